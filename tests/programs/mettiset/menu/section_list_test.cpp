/*
 * Checks the section menu's lookups by grade and section, the layout of the grade buttons, and the
 * section list, whose names are first split into words and then wrapped and shrunk to fit a box.
 */
#include "programs/mettiset/menu/section_list.h"

#include "support/grid_measurer.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

TEST(Jaksot, pictures_and_info_numbers_go_by_grade_and_section)
{
    EXPECT_EQ(Jaksokuva(1, 1), "Suomi01.jpg");
    EXPECT_EQ(Jaksokuva(2, 8), "Suomi11.jpg");
    EXPECT_EQ(Jaksokuva(6, 2), "Suomi19.jpg");
    // A pair without a picture gives an empty name, as a pair without an info page gives 0 below.
    EXPECT_EQ(Jaksokuva(4, 2), "");
    EXPECT_EQ(Hae_jakson_tietonumero(3, 1), 428);
    EXPECT_EQ(Hae_jakson_tietonumero(3, 2), 420);
    EXPECT_EQ(Hae_jakson_tietonumero(2, 8), 0) << "the word-test page";
    EXPECT_EQ(Hae_jakson_tietonumero(6, 2), 427);
}

TEST(Jaksot, grade_buttons_stand_down_the_left_edge_above_the_explanation)
{
    const Luokkanappien_asettelu asettelu = Asettele_luokkanapit(1000, 700);
    // a = [930 div 6 x 1.3] = [201.5] = 202, b = 56.
    EXPECT_EQ(asettelu.napit[0], QRect(10, 7, 202, 56));
    // Each button is 56 high with a gap of 7, so the sixth starts at 7 + 5 x 63 = 322. The
    // explanation begins one step lower, at 385, and ends 7 above the bottom: 385 + 308 = 693.
    EXPECT_EQ(asettelu.napit[5], QRect(10, 322, 202, 56));
    EXPECT_EQ(asettelu.selite, QRect(10, 385, 202, 308));
}

TEST(Jaksot, a_single_digit_stays_with_the_word_before_it)
{
    // The joined words are the units the list wraps by, so "Sanakoe" and its "2" cannot land on
    // different lines. A leading digit has no word to join.
    EXPECT_EQ(Jakson_sanat("Sanakoe 2 ja 3"), QStringList({"Sanakoe 2", "ja 3"}));
    EXPECT_EQ(Jakson_sanat("3 pientä porsasta"), QStringList({"3", "pientä", "porsasta"}));
    EXPECT_EQ(Jakson_sanat("Luku 10"), QStringList({"Luku", "10"}));
}

TEST(Jaksot, the_list_wraps_under_its_first_word_and_shrinks_to_the_box)
{
    // On the grid: s pixels a character, 2 s a line. A box of 100 x 200 pixels.
    const Jaksoluettelo luettelo =
        Asettele_jaksoluettelo({"Aakkoset", "Tavut ja sanat", "Lauseet"}, {1500, 3000}, measureOnGrid);
    // "Aakkoset" (8) with m = 30 twips and "9) " must stay under 1470 twips: 15 s x 11 + 30 <= 1470 at s = 8.
    EXPECT_EQ(luettelo.koko, 8);
    // Size 9 would be too wide: 15 x 9 x 11 + 30 = 1515 twips, over the 1470 allowed.
    ASSERT_EQ(luettelo.jaksot.size(), 3u);
    const auto& toinen = luettelo.jaksot[1];
    ASSERT_EQ(toinen.sanat.size(), 3u);
    // At size 8 "9) Tavut ja" has the 11 characters that fit, so "sanat" moves to the next line.
    EXPECT_EQ(toinen.sanat[0].second.x(), toinen.sanat[2].second.x()) << "continuation under the first word";
    EXPECT_GT(toinen.sanat[2].second.y(), toinen.sanat[0].second.y());
    EXPECT_EQ(toinen.numero.y(), toinen.sanat[0].second.y());

    const QStringList pitkä(8, "Sana sana sana sana");
    EXPECT_LT(Asettele_jaksoluettelo(pitkä, {1500, 3000}, measureOnGrid).koko, 8) << "a long list shrinks further";
    // At 15 twips a pixel this box is 10 x 10 pixels. Nothing fits it even at 6, so the search has
    // to end there.
    EXPECT_EQ(Asettele_jaksoluettelo(pitkä, {150, 150}, measureOnGrid).koko, 6) << "and stops at 6";
}

} // namespace
} // namespace orvi
