#pragma once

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

} // namespace orvi
