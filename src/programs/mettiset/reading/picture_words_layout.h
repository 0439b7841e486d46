#pragma once

#include <QRect>

#include <vector>

namespace orvi {

/// The word list beside the pictures: n + 1 cells, column by column along each row, and the lines between columns.
struct Sanalista {
    int sarakkeet = 1;
    int sarakkeen_leveys = 0;
    int rivin_korkeus = 0;    ///< what a word may be high
    std::vector<QRect> solut; ///< each a column wide and `sanan_korkeus` high
    std::vector<int> viivat;  ///< the x of each line, from the area's top to its bottom
};

/// In the area the pictures left free; `sanan_korkeus` is the height of a word in the size chosen for the list.
Sanalista Asettele_sanalista(QRect alue, int kohtia, int sanan_korkeus);

/// The word tests' pictures filling an area of `leveys` x `korkeus` twips, row by row.
std::vector<QRect> Asettele_sanakoe(int kuvia, int leveys, int korkeus);

} // namespace orvi
