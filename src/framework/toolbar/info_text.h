#pragma once

#include <QColor>
#include <QString>

#include <functional>
#include <vector>

// An info text may hold five-character codes: "#", a colour letter and the flags for bold, italic and underline, as
// in "#K100". The letter "@" lights the lamp instead. Two "¤" enclose the part that may be shortened.

namespace orvi {

/// A stretch of an info text in one look.
struct Infojakso {
    QString Teksti;
    QColor Väri = Qt::white;
    bool Lihavoitu = false;
    bool Kursivoitu = false;
    bool Alleviivattu = false;
};

struct Inforivi {
    std::vector<Infojakso> Jaksot;
    bool Merkkivalo = false;
};

using Jakson_mittaaja = std::function<int(const Infojakso&)>;

/// The code for a colour letter; the bits 4, 2 and 1 of `tyyli` are bold, italic and underline.
QString Muodosta_koodietuliite(QChar kirjain, int tyyli);

Inforivi Jäsennä_infoteksti(const QString& teksti);
QString Poista_muotoilukoodit(const QString& teksti);
int Laske_tekstin_leveys(const QString& teksti, const Jakson_mittaaja& mittaa);

/// Shortens the marked part, or the whole text when nothing is marked, to end in "..." within `tila` pixels.
QString Sovita_infoteksti(const QString& teksti, int tila, const Jakson_mittaaja& mittaa);

} // namespace orvi
