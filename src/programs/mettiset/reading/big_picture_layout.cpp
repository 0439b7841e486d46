/*
 * Computes the rectangles of the big-picture board for each variant, and the font size of its word
 * cards. The picture takes its share of the room first, and the cards and small boxes are then
 * laid out from its size and the gap derived from it. Nothing is kept between calls.
 */
#include "programs/mettiset/reading/big_picture_layout.h"

#include "platform/base/numbers.h"
#include "platform/ui/fonts.h"
#include "programs/mettiset/shared/text_fitting.h"

#include <algorithm>

namespace orvi {

Isokuvan_asettelu Asettele_isokuva(int sovellus, int leveys, int ylä, int ala, int kohtia)
{
    const double A = ala - ylä;
    // Only the divisions use n; the loops run on `kohtia`, so zero items give no cards and no
    // division by zero.
    const int n = std::max(1, kohtia);
    Isokuvan_asettelu a;
    a.kuva = {0, ylä, sovellus == 2 ? roundToEven(leveys * 2.0 / 3) : leveys,
              sovellus == 3 ? roundToEven(0.85 * A) : roundToEven(A)};
    a.kirjoituslaatikko = {roundToEven(0.2 * a.kuva.width()), roundToEven(0.05 * a.kuva.height())};

    // The gap is a tenth of an even share. For a height of 4200 and 20 items it is 20 and a card
    // of variant 2 is 189 high, so the last card ends at 4180.
    const int väli = roundToEven(a.kuva.height() / double(n + 1) * 0.1);
    if (sovellus == 2) {
        const int G = roundToEven(leveys / 3.0);
        const int korkeus = roundToEven(a.kuva.height() / double(n) * 0.9);
        for (int i = 0; i < kohtia; ++i)
            a.kortit.push_back({a.kuva.width() + G / 30, ylä + väli + i * (korkeus + väli), G - G / 15, korkeus});
    } else if (sovellus == 3) {
        // The lowest 15 % of the room is split: 65 % of it for the card and 35 % for the row of
        // small boxes.
        const QRect kortti(väli, ylä + väli + roundToEven(0.85 * A), leveys - 2 * väli,
                           roundToEven(A * 0.15 * 0.65 - 2 * väli));
        const int ruudun_korkeus = roundToEven(A * 0.15 * 0.35 - 2 * väli);
        const int ruudun_leveys = roundToEven(double(leveys - väli * (n + 1)) / n);
        const int kortin_ala = kortti.y() + kortti.height();
        // Centres the row of boxes between the card's lower edge and the end of the room.
        const int ruutujen_ylä = (ala - kortin_ala - ruudun_korkeus) / 2 + kortin_ala;
        for (int i = 0; i < kohtia; ++i) {
            a.kortit.push_back(kortti);
            a.ruudut.push_back({väli + i * (ruudun_leveys + väli), ruutujen_ylä, ruudun_leveys, ruudun_korkeus});
        }
    }
    return a;
}

double Korttien_fonttikoko(int sovellus, QSize kortti, const QFont& fontti, const QString& pisin_sana,
                           const TextMeasurer& mittaa)
{
    if (sovellus == 3)
        return Sovita_fonttikoko(pisin_sana, fontti, kortti.width(), kortti.height(), 8, 71, mittaa);
    return std::max(8.0, Sovita_teksti_labeliin(kortti, fontti, "000. " + pisin_sana, 60, mittaa));
}

QRect Keskitä(QPointF keskipiste, QSize koko)
{
    return {roundToEven(keskipiste.x() - koko.width() / 2.0), roundToEven(keskipiste.y() - koko.height() / 2.0),
            koko.width(), koko.height()};
}

} // namespace orvi
