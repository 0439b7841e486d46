#pragma once

#include "exercises/matching/model.h"
#include "framework/exercise/words.h"

#include <QRectF>

namespace orvi {

/// Where everything of a matching exercise lies, in twips from the corner of the exercise area.
struct Yhdistelyasettelu {
    struct Rivi {
        QRectF Kehys; ///< the picture's white frame
        QRectF Lause;
        QRectF Sana;
    };

    std::vector<Rivi> Rivit;
    int Kuvan_koko = 0;
    int Lauseen_fonttikoko = Pienin_fonttikoko;
    int Sanan_fonttikoko = Pienin_fonttikoko;
    double Varjon_siirto = 0;
    /// Where the sentences' band of the background meets the words', as a fraction of the width; none without items.
    std::optional<double> Kaistojen_raja;
};

/// `alue` is in twips. The margins grow with the screen's width in pixels.
Yhdistelyasettelu Asettele_harjoitus(const Yhdistely& harjoitus, QSize alue, int näytön_leveys,
                                     const Yhdistelysäännöt& säännöt, const TextMeasurer& mittaa = measureText);

/// The next size to try when a sentence does not fit.
int Pienennä_Fonttikokoa(int koko);

/// The word under the last press, which fell `painallus` pixels from its label's corner. Empty when there is none.
Osoitettu_sana Anna_Sana(const Yhdistely& harjoitus, const Yhdistelyasettelu& asettelu, QPoint painallus,
                         const QStringList& alkusanat, const TextMeasurer& mittaa = measureText);

} // namespace orvi
