#pragma once

#include <QRect>

#include <vector>

namespace orvi {

/// Where the reading-comprehension window puts its parts, in twips of its exercise area. Variant 1 has the story at
/// the right; variant 2 only the picture there, and the player under the options.
struct Ymmärtämisasettelu {
    int reunus = 0;
    QRect kuva;
    QRect kysymys;
    std::vector<QRect> vaihtoehdot;
    std::vector<QRect> numeronapit;
    QRect tarina; ///< empty in variant 2
    QRect vierityspalkki;
    QRect soita;
    QRect pysäytä;
    QRect liukusäädin;
};

/// `koko` is the exercise area and `näyttö` the window's size, both in twips.
Ymmärtämisasettelu Asettele_ymmärtäminen(QSize koko, QSize näyttö, int sovellus, int vaihtoehtoja, int kysymyksiä,
                                         int vierityspalkin_leveys);

} // namespace orvi
