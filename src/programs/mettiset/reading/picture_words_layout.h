#pragma once

#include "platform/ui/fonts.h"

#include <QRect>
#include <QStringList>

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

/// The size of the word list, from 30 points down, at which every word fits its cell. When none does the words
/// still show, at 8 points.
int Sanalistan_fonttikoko(const QStringList& sanat, int sarakkeen_leveys, int rivin_korkeus,
                          const TextMeasurer& mittaa = measureText);

/// While variant 3 listens, the top row keeps only its first and its right-most picture, so that the words can
/// not be read off the pictures' order: the pictures to hide.
std::vector<int> Kuuntelussa_piilotettavat(const std::vector<QRect>& kuvat);

/// The word tests' pictures filling an area of `leveys` x `korkeus` twips, row by row.
std::vector<QRect> Asettele_sanakoe(int kuvia, int leveys, int korkeus);

} // namespace orvi
