#include "programs/mettiset/controls/text_control.h"
#include "programs/mettiset/controls/text_layout.h"

#include "programs/mettiset/controls/mouse.h"
#include "support/grid_measurer.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

// On the grid a character of size s is s pixels (15 s twips) wide and a line 2 s pixels high.

std::vector<QPoint> Paikat(const Tekstin_asettelu& asettelu)
{
    std::vector<QPoint> paikat;
    for (const auto& sana : asettelu.sanat)
        paikat.emplace_back(sana.x, sana.y);
    return paikat;
}

TEST(Tekstin_asettelu, words_are_split_at_every_single_space)
{
    EXPECT_EQ(Tekstin_sanat("koira  ja kissa"), std::vector<QString>({"koira", "", "ja", "kissa"}));
    EXPECT_TRUE(Tekstin_sanat("").empty());
}

TEST(Tekstin_asettelu, mode_0_wraps_at_the_set_size_and_a_too_long_word_takes_a_line_of_its_own)
{
    Tekstin_asetukset a;
    a.FontSize = 10; // 150 twips a character, lines of 300
    // "kala " is 750 twips and "kissa " 900: "lintu" would end at 2500, past 2000.
    const auto asettelu = Asettele_teksti(Tekstin_sanat("kala kissa lintu"), a, {2000, 3000}, measureOnGrid);
    EXPECT_EQ(Paikat(asettelu), std::vector<QPoint>({{100, 100}, {850, 100}, {100, 400}}));

    const auto pitkä = Asettele_teksti(Tekstin_sanat("kaksitoistamerkkinen"), a, {3000, 3000}, measureOnGrid);
    EXPECT_EQ(Paikat(pitkä), std::vector<QPoint>({{100, 400}})) << "the first line stays empty";
    EXPECT_FALSE(asettelu.uusi_FontSize);
}

TEST(Tekstin_asettelu, mode_1_shrinks_until_the_longest_word_and_the_lines_fit)
{
    Tekstin_asetukset a;
    a.PrintMode = 1;
    a.MaxFontSize = 40;
    // The longest word by characters, "kissa", fits 2900 twips at 38 points; the three lines then need more
    // height than 1500 twips, down to 13 points where the last line at 100 + 2 x 390 ends before 1500 - 390.
    const auto asettelu = Asettele_teksti(Tekstin_sanat("kala kissa lintu"), a, {3000, 1500}, measureOnGrid);
    ASSERT_TRUE(asettelu.uusi_FontSize);
    EXPECT_EQ(asettelu.koko, *asettelu.uusi_FontSize);
    const double koko = asettelu.koko;
    const double viimeinen = asettelu.sanat.back().y;
    EXPECT_LT(viimeinen + 30 * koko, 1500);
    const auto suurempi = [&] {
        Tekstin_asetukset b = a;
        b.PrintMode = 0;
        b.FontSize = koko + 1;
        return Asettele_teksti(Tekstin_sanat("kala kissa lintu"), b, {3000, 1500}, measureOnGrid);
    }();
    EXPECT_GE(suurempi.sanat.back().y + 30 * (koko + 1), 1500) << "one point more would not fit";

    const auto mahtuu = Asettele_teksti(Tekstin_sanat("a"), a, {30000, 30000}, measureOnGrid);
    EXPECT_EQ(mahtuu.koko, 40);
    EXPECT_FALSE(mahtuu.uusi_FontSize) << "FontSize keeps its value when the text fits at the largest size";
}

TEST(Tekstin_asettelu, mode_2_shrinks_by_two_points_to_one_line)
{
    Tekstin_asetukset a;
    a.PrintMode = 2;
    a.MaxFontSize = 30;
    // 11 characters must fit 3000 - 100 twips: 15 x 11 x s <= 2900 first at s = 16, stepping 30, 28, ...
    const auto asettelu = Asettele_teksti(Tekstin_sanat("kala kissat"), a, {3000, 600}, measureOnGrid);
    EXPECT_EQ(asettelu.koko, 16);
    EXPECT_EQ(Paikat(asettelu), std::vector<QPoint>({{100, 100}, {100 + 5 * 15 * 16, 100}}));
}

TEST(Tekstin_asettelu, shrinking_stops_at_the_smallest_size)
{
    Tekstin_asetukset a;
    a.PrintMode = 1;
    a.MinFontSize = 6;
    EXPECT_EQ(Asettele_teksti(Tekstin_sanat(QString(100, u'x')), a, {200, 200}, measureOnGrid).koko, 6);
    a.PrintMode = 2;
    a.MinFontSize = 0;
    EXPECT_EQ(Asettele_teksti(Tekstin_sanat(QString(100, u'x')), a, {200, 200}, measureOnGrid).koko, 1);
}

TEST(TextControl, a_press_reports_the_word_under_the_pointer_and_a_space_the_empty_text)
{
    TextControl teksti(nullptr, measureOnGrid);
    teksti.resize(202, 102); // an inner box of 200 x 100 pixels
    teksti.setFontSize(10);
    teksti.setText("kala kissa");
    teksti.RefreshTextControl();
    EXPECT_EQ(teksti.FontSize(), 10);
    QStringList sanat;
    const Connection alas = teksti.MouseDown.connect([&](const Hiiren_tila&, const QString& sana) { sanat << sana; });
    const Connection ylös = teksti.MouseUp.connect([&](const Hiiren_tila&, const QString& sana) { sanat << sana; });
    // "kala" at 100 twips (7 pixels) is 40 pixels wide; the space after it ends at 57; "kissa" starts there.
    Paina(teksti, {10, 12});
    Päästä(teksti, {52, 12});
    Paina(teksti, {65, 12});
    EXPECT_EQ(sanat, QStringList({"kala", "", "kissa"}));
}

TEST(TextControl, setting_the_size_clamps_and_a_bad_mode_is_0)
{
    TextControl teksti;
    teksti.resize(100, 40);
    teksti.setFontSize(200);
    EXPECT_EQ(teksti.FontSize(), 90);
    teksti.setFontSize(2);
    EXPECT_EQ(teksti.FontSize(), 6);
    teksti.setPrintMode(3);
    EXPECT_EQ(teksti.Asetukset().PrintMode, 0);
    teksti.setTopMargin(500); // the inner 38 pixels are 570 twips: 100 must stay between the margins
    EXPECT_EQ(teksti.Asetukset().TopMargin, 100);
    teksti.setTopMargin(400);
    EXPECT_EQ(teksti.Asetukset().TopMargin, 400);
    teksti.setBottomMargin(100);
    EXPECT_EQ(teksti.Asetukset().BottomMargin, 0);
    teksti.setBottomMargin(70);
    EXPECT_EQ(teksti.Asetukset().BottomMargin, 70);
}

} // namespace
} // namespace orvi
