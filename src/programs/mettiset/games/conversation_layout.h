#pragma once

#include "platform/ui/fonts.h"
#include "programs/mettiset/games/conversation.h"

#include <QRect>

#include <array>
#include <vector>

namespace orvi {

/// The places of the conversation window, in twips, measured from the top left of the area between the bars. Speaker
/// 1 stands on the left, speaker 2 on the right, the conversation column between them.
struct Keskusteluasettelu {
    struct Puoli {
        QRect kuuntelu;    ///< the listen button, over the half of the frame nearer the column
        QRect reunus;      ///< the white frame
        QRect kuva;        ///< the picture inside the frame
        QRect ohje;        ///< the instruction panel; with listening it holds the options
        QRect vaihtoehdot; ///< the option panel of reading; empty otherwise
        int nimen_x = 0;   ///< where the name begins; speaker 2's name ends at its frame's right edge instead
    };
    std::array<Puoli, 2> puolet;
    /// Four option boxes, inside whichever panel holds the options.
    std::array<QRect, 4> vaihtoehtolaatikot;
    QRect keski;
    /// Inside the column: the boxes that turn labels stand in, and the scroll bar.
    std::vector<QRect> vuorolaatikot;
    QRect vierityspalkki;
    /// The room for the speakers' names left of speaker 1's listen button.
    int nimien_tila = 0;
    /// The lit band of each side: speaker 1's from the left edge, speaker 2's to the right edge.
    std::array<QRect, 2> kaistat;
};

/// `koko` is the area between the bars, `näytön_korkeus` the window's full height. `muunnelma` 3 (reading) gives
/// each side an option panel; `vuoroja` sets the column's boxes.
Keskusteluasettelu Asettele_keskustelu(QSize koko, int näytön_korkeus, int muunnelma, int vuoroja);

/// Where an instruction wraps inside its panel (twips, from the panel's top left): 5 % and 10 % in from its left and
/// top edges, 90 % of its width and 80 % of its height.
QRect Ohjeen_laatikko(QSize paneeli);

/// One size for the instructions of every turn, so that they do not change size from turn to turn: the largest from
/// 50 points down at which the widest of them wraps into the instruction box of a panel this size; 10 when no turn has
/// an instruction.
double Laske_ohjeen_fonttikoko(const std::vector<Keskusteluvuoro>& vuorot, QSize paneeli,
                               const TextMeasurer& mittaa = measureText);

} // namespace orvi
