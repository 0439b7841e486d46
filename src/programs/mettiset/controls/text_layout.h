#pragma once

#include "platform/ui/fonts.h"

#include <QSizeF>
#include <QString>

#include <optional>
#include <vector>

namespace orvi {

/// How a `TextControl` lays its words out: 0 wraps at the set size, 1 shrinks until the text fits the box, 2
/// shrinks until it fits one line.
struct Tekstin_asetukset {
    int PrintMode = 0;
    QString FontName = QStringLiteral("Arial");
    double FontSize = 15;
    double MaxFontSize = 90;
    double MinFontSize = 6;
    int LeftMargin = 100;
    int TopMargin = 100;
    int RightMargin = 0;
    int BottomMargin = 0;
};

struct Sanan_paikka {
    QString sana;
    int x = 0; ///< twips, the top left corner
    int y = 0;
};

struct Tekstin_asettelu {
    std::vector<Sanan_paikka> sanat;
    double koko = 0;                     ///< the size the words are laid out and drawn in
    std::optional<double> uusi_FontSize; ///< set when the layout had to shrink
};

/// The words of a text: every single space separates, so two in a row give an empty word.
std::vector<QString> Tekstin_sanat(const QString& teksti);

/// Lays the words out in a box of the given inner size (twips). The shrinking modes stop at `MinFontSize` (at least
/// 1 point), where a text that still does not fit runs over the box.
Tekstin_asettelu Asettele_teksti(const std::vector<QString>& sanat, const Tekstin_asetukset& asetukset, QSizeF koko,
                                 const TextMeasurer& mittaa);

/// The first word whose box holds the point (twips), or the empty text.
QString Sana_kohdassa(const Tekstin_asettelu& asettelu, const QString& fontti, QPointF kohta,
                      const TextMeasurer& mittaa);

QFont Tekstin_fontti(const QString& nimi, double koko);

} // namespace orvi
