#pragma once

#include "platform/ui/fonts.h"
#include "programs/kielivo/hit/items.h"

#include <QRect>

namespace orvi {

/// Where the parts of the hit device lie on its panel, in pixels, and the sizes of its texts, in points.
struct Osuma_asettelu {
    QRect Osuma_Pohja; ///< the band
    QRect Nopeus_pohja;
    QRect Miinus;
    QRect Plus;
    QRect Kuuntelu_pohja;
    QRect Tyypin_valinta;
    QRect Kuuntelutyyppi; ///< the buttons of the mode chooser
    QRect Tekstityyppi;
    std::vector<QRect> Tekstilaatikot;

    int Kuvan_koko = 0;   ///< in twips
    int Kuvien_määrä = 0; ///< that it takes to keep the band full

    int Tekstifontti = 0;
    int Suomennosfontti = 0;
    /// The words are too long for a picture, so a right hit is marked with `Oikein_teksti`.
    bool Oikein_kuvaan = false;
};

inline constexpr QLatin1StringView Oikein_teksti("OIKEIN!");

Osuma_asettelu Aseta_osumanäkymä(QSize paneeli, const std::vector<Osumakohde>& kohteet, bool lauseasettelu,
                                 const TextMeasurer& mittaa = measureText);

/// The largest bold size up to `suurin` at which the text fits the room, and 1 at the least.
int Kuvatekstin_koko(const QString& teksti, int Suurin, QSize tila, const TextMeasurer& mittaa = measureText);

} // namespace orvi
