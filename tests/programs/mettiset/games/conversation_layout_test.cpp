#include "programs/mettiset/games/conversation_layout.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

// A 1024 x 768 screen with bars of 600 and 1200 twips.
constexpr QSize Alue(15360, 11520 - 1800);
constexpr int Korkeus = 11520;

TEST(Asettele_keskustelu, gives_each_side_a_quarter_less_the_margins_and_the_column_half)
{
    const auto a = Asettele_keskustelu(Alue, Korkeus, 1, 3);
    const int e = 230;
    EXPECT_EQ(a.puolet[0].reunus.left(), e);
    EXPECT_EQ(a.puolet[0].reunus.width(), 3495);
    EXPECT_EQ(a.puolet[0].kuuntelu.width(), 3495 / 2);
    EXPECT_EQ(a.puolet[0].kuuntelu.left(), e + 3495 / 2);
    EXPECT_EQ(a.puolet[1].kuuntelu.left(), a.puolet[1].reunus.left());
    EXPECT_EQ(a.keski.left(), e + 3495 + e);
    EXPECT_EQ(a.keski.width(), 7680 - e);
    EXPECT_EQ(a.puolet[1].reunus.left(), a.keski.right() + 1 + e);
    // The picture keeps 3 % of the frame's width on every side.
    EXPECT_EQ(a.puolet[0].kuva.left() - a.puolet[0].reunus.left(), 105);
}

TEST(Asettele_keskustelu, stacks_a_box_for_every_label_of_a_short_conversation_and_five_of_a_long_one)
{
    const auto lyhyt = Asettele_keskustelu(Alue, Korkeus, 2, 3);
    ASSERT_EQ(lyhyt.vuorolaatikot.size(), 4u);
    EXPECT_EQ(lyhyt.vuorolaatikot[0].height(), lyhyt.vuorolaatikot[3].height());
    EXPECT_EQ(lyhyt.vuorolaatikot[0].width(), lyhyt.keski.width() - 2 * lyhyt.vuorolaatikot[0].left());
    const auto pitkä = Asettele_keskustelu(Alue, Korkeus, 2, 7);
    ASSERT_EQ(pitkä.vuorolaatikot.size(), 5u);
    // Room is left for the scroll bar, which stands right of the labels.
    EXPECT_LT(pitkä.vuorolaatikot[0].right(), pitkä.keski.width() * 0.97);
    EXPECT_GT(pitkä.vierityspalkki.left(), pitkä.vuorolaatikot[0].right());
    EXPECT_LE(pitkä.vierityspalkki.right(), pitkä.keski.width());
}

TEST(Asettele_keskustelu, reading_splits_the_room_under_the_frame_between_instruction_and_options)
{
    const auto kuunnellen = Asettele_keskustelu(Alue, Korkeus, 2, 4);
    EXPECT_TRUE(kuunnellen.puolet[0].vaihtoehdot.isEmpty());
    const auto lukien = Asettele_keskustelu(Alue, Korkeus, 3, 4);
    const int R = kuunnellen.puolet[0].ohje.height();
    EXPECT_NEAR(lukien.puolet[0].ohje.height(), R * 0.25, 1);
    EXPECT_NEAR(lukien.puolet[0].vaihtoehdot.height(), R * 0.75 - 230, 1);
    EXPECT_EQ(lukien.puolet[1].vaihtoehdot.top(), lukien.puolet[0].vaihtoehdot.top());
    // Four option boxes, 2a apart, with a above the first and below the last.
    const auto& o = lukien.vaihtoehtolaatikot;
    const int a = o[0].top();
    EXPECT_NEAR(o[1].top() - o[0].bottom() - 1, 2 * a, 1);
    EXPECT_NEAR(lukien.puolet[0].vaihtoehdot.height() - o[3].bottom() - 1, a, 1);
}

// Half a point a character wide and 1.2 points high, in pixels.
QSize Tasalevyinen(const QString& teksti, const QFont& fontti, int)
{
    const int pt = static_cast<int>(fontti.pointSizeF());
    return {static_cast<int>(teksti.size()) * pt / 2, pt * 6 / 5};
}

std::vector<Keskusteluvuoro> Ohjeilla(std::initializer_list<QString> ohjeet)
{
    std::vector<Keskusteluvuoro> vuorot;
    for (const QString& ohje : ohjeet)
        vuorot.push_back({.Puhuja = ohje.isEmpty() ? 0 : 1, .Ohje = ohje});
    return vuorot;
}

// A panel of 3000 x 1500 twips has a box of 180 x 80 pixels. "aaaa bbbb" stays on one line up to 39 points
// (97 + 78 pixels); at 40 its second word wraps, and two lines of 48 pixels are too high.
TEST(Laske_ohjeen_fonttikoko, fits_the_longest_instruction_and_gives_10_without_any)
{
    const QSize paneeli(3000, 1500);
    EXPECT_EQ(Ohjeen_laatikko(paneeli), QRect(150, 150, 2700, 1200));
    const std::pair<std::vector<Keskusteluvuoro>, double> tapaukset[] = {
        {Ohjeilla({"", ""}), 10},
        {Ohjeilla({"aaaa bbbb"}), 39},
        {Ohjeilla({"", "ab", "aaaa bbbb", "cd"}), 39},
        {Ohjeilla({"ab"}), 50},
    };
    for (const auto& [vuorot, koko] : tapaukset)
        EXPECT_EQ(Laske_ohjeen_fonttikoko(vuorot, paneeli, Tasalevyinen), koko) << vuorot.size();
}

} // namespace
} // namespace orvi
