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

/// One size for every caption under the pictures: the largest from 8 to 30 at which two spaces and the widest word
/// fit a picture's square; and the caption's height in twips, the word's height in bold at that size with a little
/// room.
struct Kuvatekstien_mitat {
    int koko = 8;
    int korkeus = 0;
};
Kuvatekstien_mitat Mitoita_kuvatekstit(const QStringList& sanat, int kuvan_koko,
                                       const TextMeasurer& mittaa = measureText);

/// One size for every word of the word tests' pictures, from 7 to 30: the widest of the words and their extra texts,
/// which show under the word once it is revealed, with two spaces fits `leveys` x `korkeus` twips.
int Sanakokeen_fonttikoko(const QStringList& tekstit, int leveys, int korkeus,
                          const TextMeasurer& mittaa = measureText);

/// While variant 3 listens, the top row keeps only its first and its right-most picture, so that the words can
/// not be read off the pictures' order: the pictures to hide.
std::vector<int> Kuuntelussa_piilotettavat(const std::vector<QRect>& kuvat);

/// The "Kuuntele" button of variant 3 over the word area `sanat`: a quarter of its width and a fifth of its height,
/// centred in the band above it, where the pictures hidden while listening stand.
QRect Kuuntelunapin_alue(QRect sanat);

/// The word tests' pictures filling an area of `leveys` x `korkeus` twips, row by row.
std::vector<QRect> Asettele_sanakoe(int kuvia, int leveys, int korkeus);

} // namespace orvi
