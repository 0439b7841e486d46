#include "programs/mettiset/reading/big_picture_layout.h"
#include "support/grid_measurer.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

// A window 15000 wide with 10000 twips between the bars, from 600 down.
TEST(Asettele_isokuva, gives_each_variant_its_picture_and_cards)
{
    const Isokuvan_asettelu kirjoitus = Asettele_isokuva(1, 15000, 600, 10600, 4);
    EXPECT_EQ(kirjoitus.kuva, QRect(0, 600, 15000, 10000));
    EXPECT_EQ(kirjoitus.kirjoituslaatikko, QSize(3000, 500));
    EXPECT_TRUE(kirjoitus.kortit.empty());

    // Four cards beside two thirds: the gap 10000 / 5 x 0.1 = 200, the cards 10000 / 4 x 0.9 = 2250 high, and
    // G = 5000 gives the left 10000 + 166 and the width 5000 - 333.
    const Isokuvan_asettelu lista = Asettele_isokuva(2, 15000, 600, 10600, 4);
    EXPECT_EQ(lista.kuva, QRect(0, 600, 10000, 10000));
    ASSERT_EQ(lista.kortit.size(), 4u);
    EXPECT_EQ(lista.kortit[0], QRect(10166, 800, 4667, 2250));
    EXPECT_EQ(lista.kortit[3].top(), 800 + 3 * 2450);

    // One card under 0.85 of the height: the gap 8500 / 5 x 0.1 = 170; the card 975 - 340 high; the small boxes
    // 525 - 340 high and (15000 - 850) / 4 wide, midway between the card and the bar.
    const Isokuvan_asettelu yksi = Asettele_isokuva(3, 15000, 600, 10600, 4);
    EXPECT_EQ(yksi.kuva, QRect(0, 600, 15000, 8500));
    EXPECT_EQ(yksi.kortit[0], QRect(170, 9270, 14660, 635));
    EXPECT_EQ(yksi.kortit[3], yksi.kortit[0]);
    EXPECT_EQ(yksi.ruudut[0], QRect(170, 9905 + (10600 - 9905 - 185) / 2, 3538, 185));
    EXPECT_EQ(yksi.ruudut[1].left(), 170 + 3538 + 170);
}

TEST(Korttien_fonttikoko, leaves_room_for_the_number_and_stops_at_eight)
{
    // On the grid a card 900 twips (60 pixels) wide takes "kuppi" at 12 points at most, 5 x 12 pixels; wrapped,
    // "000. kuppi" then needs three lines of 24 pixels, 1080 twips, lower than the card.
    EXPECT_EQ(Korttien_fonttikoko(2, {900, 2000}, QFont("Arial"), "kuppi", measureOnGrid), 12);
    EXPECT_EQ(Korttien_fonttikoko(2, {30, 30}, QFont("Arial"), "kuppi", measureOnGrid), 8);
}

TEST(Korttien_fonttikoko, the_single_card_fits_the_bare_word_on_one_line)
{
    // A line of n points is 30 n twips high and "kuppi" 75 n wide: the card of variant 3, 635 high, takes 21 points,
    // and one 3000 wide takes 39, less than 3000 / 75. Between them stand 8 and 70.
    EXPECT_EQ(Korttien_fonttikoko(3, {14660, 635}, QFont("Arial"), "kuppi", measureOnGrid), 21);
    EXPECT_EQ(Korttien_fonttikoko(3, {3000, 2000}, QFont("Arial"), "kuppi", measureOnGrid), 39);
    EXPECT_EQ(Korttien_fonttikoko(3, {30, 30}, QFont("Arial"), "kuppi", measureOnGrid), 8);
    EXPECT_EQ(Korttien_fonttikoko(3, {90000, 90000}, QFont("Arial"), "kuppi", measureOnGrid), 70);
}

TEST(Keskitä, puts_a_box_on_its_spot)
{
    EXPECT_EQ(Keskitä({4500, 3000}, {400, 300}), QRect(4300, 2850, 400, 300));
}

} // namespace
} // namespace orvi
