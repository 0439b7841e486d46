#pragma once

#include "framework/content/exercise_record.h"
#include "platform/base/numbers.h"
#include "platform/base/random.h"

#include <QStringList>

namespace orvi {

/// A row of a picture-word exercise or of a generated word test.
struct Kuvasanakohta {
    bool Ei_testissä = false;
    bool Ei_harjoituksessa = false;
    int Kuvanumero = 0; ///< a member of PW.KIZ, 0 = none
    QString Sana;
    QString Lisäteksti; ///< the picture's tooltip in the word tests
    int Ääninumero = 0;
    QString Kuvateksti;
    QString Muu;
    QStringList Muut_kirjoitusasut; ///< other answers that are right, such as a word shown with syllable hyphens
};

/// The rows that the mode and the variant let in. Variants 4 and 5, the word tests' grids, need a picture.
std::vector<Kuvasanakohta> Lue_kuvasanat(const std::vector<Harjoituskohde>& rivit, int sovellus, bool testi);

/// A random order, the pictured items first.
void Sekoita_kohdat(std::vector<Kuvasanakohta>& kohdat, Random& random);

/// One picture of the board with its word.
struct Kuvasanataulun_kohta {
    int Kohde = 0;        ///< the item it came from, counted from 0
    QString Sijoitettava; ///< what the word label shows; in variant 2 the marked part
    QString Sana;         ///< the whole word, which the caption shows once it is placed
    QString Kuvateksti;   ///< in variant 2 the word with its part as " _ "
    QString Lisäteksti;
    int Kuvanumero = 0;
    int Ääninumero = 0;
    QStringList Muut_kirjoitusasut;
};

/// 30 entries in word test 1's grid, 20 in word test 2's, else 22.
int Kuvasanojen_enimmäismäärä(int sovellus);

/// The board: duplicate words (by trimmed text, any case) and pictures dropped, a row without a picture kept only with
/// "[" in its caption. A row whose word, or in variant 2 whose marked part, is empty could never be placed, so it is
/// dropped too. An empty board means the exercise cannot be run.
std::vector<Kuvasanataulun_kohta> Muodosta_kuvasanat(const std::vector<Kuvasanakohta>& kohdat, int sovellus);

/// Variant 2: "ki|ss|a" becomes the part "ss" under the caption "ki _ a"; the whole word loses its bars.
void Erota_puuttuva_osa(Kuvasanataulun_kohta& kohta);

/// The word tests' grid of pictures, a columns by b rows.
struct Sanakoeruudukko {
    int sarakkeet = 0;
    int rivit = 0;
};
Sanakoeruudukko Sanakokeen_ruudukko(int kuvia);

/// Columns of the word list beside n pictures; the list has n + 1 cells, one of them empty.
int Sanasarakkeita(int kohtia);

} // namespace orvi
