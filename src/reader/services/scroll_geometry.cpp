/*
 * Computes a scroll bar's thumb and converts between thumb and text positions. The ratio from
 * Asettele_vierityspalkki, track over corrected range, is what both conversions need.
 */
#include "reader/services/scroll_geometry.h"

#include "platform/base/numbers.h"

#include <cmath>

namespace orvi {

// A range of 10000 becomes 8750 at zoom 50 and 13750 at zoom 150.
qint32 Korjattu_vieritysalue(qint32 alue, int zoom)
{
    if (zoom < 100)
        return roundToEven(alue - zoom * (100.0 - zoom) / 2);
    if (zoom > 100)
        return roundToEven(alue + (zoom - 100.0) / 2 * zoom);
    return alue;
}

Palkin_mitat Asettele_vierityspalkki(qint32 raide, qint32 alue, int zoom)
{
    const qint32 korjattu = Korjattu_vieritysalue(alue, zoom);
    // Avoids dividing by zero; Tekstin_kohta in turn treats the ratio 0 as 1.
    if (korjattu == 0)
        return {0, float(raide)};
    const float suhde = float(raide) / float(korjattu);
    return {suhde, suhde > 1 ? float(raide) : std::abs(suhde) * float(raide)};
}

double Tekstin_kohta(double palkin_yläreuna, float palkkisuhde)
{
    return palkin_yläreuna / (palkkisuhde == 0 ? 1.0f : palkkisuhde);
}

double Palkin_kohta(double tekstin_kohta, float palkkisuhde)
{
    return palkkisuhde * tekstin_kohta;
}

Palkin_rajaus Vieritä_palkin_mukaan(double yläreuna, double korkeus, double raide)
{
    Palkin_rajaus tulos{yläreuna, std::nullopt};
    // A thumb of 30 at 80 in a track of 100 is moved to 70, and the text follows 70.
    if (yläreuna + korkeus > raide) {
        tulos.Palkin_yläreuna = raide - korkeus;
        tulos.Siirrä_teksti = roundToEven(tulos.Palkin_yläreuna);
    }
    if (tulos.Palkin_yläreuna < 0)
        tulos.Palkin_yläreuna = 0;
    return tulos;
}

bool Palkki_pohjassa(double yläreuna, double korkeus, double raide)
{
    return raide - korkeus <= yläreuna;
}

} // namespace orvi
