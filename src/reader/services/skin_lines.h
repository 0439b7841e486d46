#pragma once

#include <QString>

#include <functional>

namespace orvi {

/// One key line of a skin's definition text: the section it stands in, its key in lower case and its value.
struct Skinirivi {
    QString osio;
    int indeksi = -1; ///< the element of "[name(3)]", -1 for a section without one
    QString avain;
    QString arvo;
};

/// Goes through the lines of region.ini, skin.ini or sisallys.ini, split at `erotin` and cleared of line feeds.
/// A header "[name]" or "[name(3)]" opens a section; comments (";") and lines before the first named section are
/// passed over. The value is what follows the first "=", with any further "=" dropped.
/// Each cleaned line is offered first to `oma_rivi` when one is given: a line that it takes goes no further.
void Käy_skinirivit(const QString& teksti, QChar erotin, const std::function<void(const Skinirivi&)>& rivi,
                    const std::function<bool(const QString&)>& oma_rivi = {});

/// The book area of a skin, in the coordinates of a window x wide and y high. 0 until a skin gives it.
struct Näkymäalue {
    qint32 x = 0;
    qint32 y = 0;
    qint32 width = 0;
    qint32 height = 0;
    qint32 left = 0;
    qint32 top = 0;
    bool operator==(const Näkymäalue&) const = default;
};

/// Updates the area from region.ini: lines split at CR, later lines winning, values that are no numbers 0.
void Lue_ikkuna_alueet(Näkymäalue& alue, const QString& region_ini);

/// How the skin moves each panel, by the control's exact name.
class Paneelisiirrot {
public:
    void Tallenna_paneelin_suunta(const QString& nimi, int suunta);
    /// -1 for a name the skin did not give.
    int Anna_paneelin_tila(const QString& nimi) const;
    void Tallenna_paneelin_siirto(const QString& nimi, const QString& arvo, bool ylös);
    /// The move as the skin wrote it, "-1" when it gave only the other; "0" for a name it did not give.
    QString Anna_paneelin_siirto(const QString& nimi, bool ylös) const;
    void Tyhjennä() { m_rivit.clear(); }

private:
    struct Rivi {
        QString nimi;
        int suunta = -1;
        QString movetop = "-1";
        QString moveleft = "-1";
    };
    Rivi& Rivi_nimelle(const QString& nimi);
    const Rivi* Hae(const QString& nimi) const;

    std::vector<Rivi> m_rivit;
};

} // namespace orvi
