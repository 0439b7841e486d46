#pragma once

#include "platform/ui/fonts.h"

#include <QRect>

#include <vector>

namespace orvi {

/// The big picture's board in twips of the window: the picture and, in variants 2 and 3, the word cards and the
/// small boxes. Variant 3 shows one card at a time, all at the one place.
struct Isokuvan_asettelu {
    QRect kuva;
    std::vector<QRect> kortit;
    std::vector<QRect> ruudut;
    QSize kirjoituslaatikko; ///< variant 1's typing box, and what the number boxes' font is fitted to
};

/// `ylä` and `ala` bound the room between the caption bar and the button bar.
Isokuvan_asettelu Asettele_isokuva(int sovellus, int leveys, int ylä, int ala, int kohtia);

/// The one size of the word cards for the widest word. The list of variant 2 wraps it with room for the "000. " that
/// a matched card gets in front, from 60 points down; the single card of variant 3 shows the bare word on one line,
/// from 70 points down. Never below 8.
double Korttien_fonttikoko(int sovellus, QSize kortti, const QFont& fontti, const QString& pisin_sana,
                           const TextMeasurer& mittaa = measureText);

/// A number box of `koko` centred on a spot.
QRect Keskitä(QPointF keskipiste, QSize koko);

} // namespace orvi
