#pragma once

#include "exercises/dictation/rows.h"
#include "platform/ui/fonts.h"

#include <QRectF>

namespace orvi {

/// Where the rows of a dictation lie before any scrolling, in twips from the corner of the work area.
struct Saneluasettelu {
    struct Rivi {
        QRectF Kaiutin; ///< as high as the row; without width where there are no speakers
        QRectF Teksti;
    };

    std::vector<Rivi> Rivit;
    int Fonttikoko = 0;
    /// The band of the answer boxes, between the bands of the speakers.
    QRectF Paneeli;
    QRectF Skrolli; ///< empty when all rows fit
    int Vierityksen_maksimi = 0;
    double Vieritysaskel = 0;

    /// The scroll position nearest to `nykyinen` at which the whole row shows.
    int Skrollaa_teksti_näkyviin(int rivi, int nykyinen) const;
};

/// Words go into two columns and sentences into one. `koko` is the work area in twips.
Saneluasettelu Asettele_sanelu(const Sanelutehtävä& tehtävä, QSize koko, bool kaiuttimet,
                               const TextMeasurer& mittaa = measureText);

} // namespace orvi
