/*
 * Checks how a menu's look is read from style lines and how its boxes are then sized, placed and
 * scrolled. Lines go through Tyyli into a Valikkotyyli, and the fixed measure Mittaa replaces real
 * font metrics, so that expected pixels can be worked out by hand. Mitoita_valikko turns rows and
 * style into measures, a Sijoita function places them in an area and settles how many rows show,
 * and scrolling works from the result. A long column must therefore be placed before its visible
 * rows are checked.
 */
#include "framework/menu/geometry.h"
#include "framework/menu/shades.h"
#include "platform/base/error.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

Valikkotyyli Tyyli(const QStringList& rivit = {})
{
    return Jäsennä_valikkotyyli(rivit, true);
}

/// Ten pixels a character, and two a point of height.
QSize Mittaa(const QString& teksti, const QFont& fontti, int)
{
    return {10 * int(teksti.size()), 2 * fontti.pointSize()};
}

TEST(MenuStyle, DerivesEverythingFromAnEmptyFile)
{
    // None of these lines sets VALIKKO: one starts with a semicolon, one with a space, and one has
    // no space before its equals sign. The menu colour thus stays at grey 220.
    const auto t = Tyyli({"; VALIKKO = 1 2 3", " VALIKKO = 1 2 3", "VALIKKO= 1 2 3"});
    const std::pair<QColor, int> harmaat[] = {{t.ValikkoColor, 220},
                                              {t.ValintaColor, 55},
                                              {t.PassiiviAktiiviColor, 132},
                                              {t.HarjoitusColor[0], 234},
                                              {t.HarjoitusColor[1], 204},
                                              {t.HarjoitusColor[2], 177},
                                              {t.PassiiviHarjoitusColor[0], 214},
                                              {t.PassiiviHarjoitusColor[2], 162},
                                              {t.PassiiviValikkoTxt.FontColor, 158},
                                              {t.HarjoitusTxt.FontColor, 248},
                                              {t.PassiiviHarjoitusTxt.FontColor, 250},
                                              {Laske_sävyt(Qt::white).Tumma10, 230},
                                              {Laske_sävyt(Qt::black).Vaalea10, 26}};
    for (const auto& [väri, sävy] : harmaat)
        EXPECT_EQ(väri, QColor(sävy, sävy, sävy)) << sävy;
    EXPECT_EQ(t.PassiiviHarjoitusTxt.FontName, "Arial");
}

TEST(MenuStyle, ReadsKeysInAnyCaseAndRejectsBadValues)
{
    const QStringList rivit{"color = 0 0 128",           "vämuke = 0.5",           "Harjoitus = 300 100 0",
                            "HARJOITUSCOLOR(1) = 1 2 3", "FONT = Times New Roman", "FONTSIZE = 10,5",
                            "VALIKKOTXT.FONTBOLD = 2",   "MARGINAALI = 10"};
    const auto t = Tyyli(rivit);
    EXPECT_EQ(t.AktiiviValikkoColor, QColor(0, 0, 32));
    // A channel above 255 is capped, not refused: 300 counts as 255, a quarter of which is 63.75,
    // rounded to 64, and a quarter of 100 is 25. The line for HARJOITUSCOLOR(1) does not reach
    // this shade.
    EXPECT_EQ(t.HarjoitusColor[2], QColor(64, 25, 0));
    EXPECT_EQ(t.AktiiviHarjoitusTxt.FontName, "Times New Roman");
    EXPECT_EQ(t.PassiiviHarjoitusTxt.FontSize, 10.5);
    EXPECT_TRUE(t.PassiiviValikkoTxt.FontBold);
    EXPECT_EQ(t.Marginaali.Top, 4);
    EXPECT_EQ(Jäsennä_valikkotyyli(rivit, false).Marginaali.Top, 10);
    // Each bad line is parsed alone, so that one refusal cannot hide another: a word for a number,
    // a number too large, a colour of two parts and a colour with a letter in it.
    for (const char* rivi : {"LEFT = vasen", "TOP = 40000", "VALIKKO = 1 2", "PASSIIVI = 1 x 3"})
        EXPECT_THROW(Tyyli({rivi}), FileError) << rivi;
}

TEST(MenuGeometry, FitsTheFontBetweenEightAndFourteenPoints)
{
    const std::tuple<Ohjelma, int, int> tapaukset[] = {{Ohjelma::Kielivo, 2000, 14},  {Ohjelma::Kielivo, 540, 11},
                                                       {Ohjelma::Kielivo, 539, 10},   {Ohjelma::Kielivo, 0, 8},
                                                       {Ohjelma::Mettiset, 2000, 12}, {Ohjelma::Mettiset, 480, 11}};
    for (const auto& [ohjelma, korkeus, koko] : tapaukset) {
        // Fitting writes the size into the style, so each case starts from a new one. The 12 given
        // here is replaced both upwards, to 14, and downwards, to 8.
        auto tyyli = Tyyli({"FONTSIZE = 12"});
        Sovita_valikkofontti(tyyli, Valitse_valikkosäännöt(ohjelma), korkeus, Mittaa);
        EXPECT_EQ(tyyli.ValikkoTxt.FontSize, koko) << korkeus;
    }
}

// The result column holds the widest result a row can show, "kesken" wider than "100%".
TEST(MenuGeometry, SizesBoxesAndKeepsThemInTheArea)
{
    std::vector<Rivin_ulkoasu> rivit{{"Sanaluokat"}, {"Verbit"}};
    EXPECT_EQ(Mitoita_valikko(rivit, Tyyli(), Mittaa).Koko(), QSize(174, 50));
    rivit[1].Harjoitus.emplace();
    auto mitat = Mitoita_valikko(rivit, Tyyli(), Mittaa);
    EXPECT_EQ(mitat.Koko(), QSize(200, 50));
    EXPECT_EQ(mitat.Tulosleveys, Mittaa("kesken", {}, 0).width());
    EXPECT_EQ(mitat.Rivi_korkeudella(49), 2);

    const QRect alue(0, 40, 600, 300);
    EXPECT_EQ(Sijoita_valikko(mitat, {4, 44, 200, 300}, 3, alue, false), QPoint(204, 92));
    EXPECT_EQ(Sijoita_valikko(mitat, {4, 44, 200, 300}, 3, alue, true), QPoint(104, 92));
    // At the parent's right edge, x 500, the 200 pixels would pass the area's 600, so x becomes
    // 400. Row 12 starts at 44 + 11 * 24 = 308 and the box would end at 358, past 340, so it is
    // raised to end at 302.
    EXPECT_EQ(Sijoita_valikko(mitat, {300, 44, 200, 300}, 12, alue, false), QPoint(400, 252));
    EXPECT_FALSE(mitat.Vierittyy());
}

/// Rows 24 pixels high; the area is 300 pixels from y 40, and the main menu's box stands at y 44.
Valikon_mitat Sarake(int rivejä)
{
    return Mitoita_valikko(std::vector<Rivin_ulkoasu>(rivejä, {"Rivi"}), Tyyli(), Mittaa);
}

// A box stands whole where it did, until it would run past the area's bottom or, raised, under the caption bar.
TEST(MenuGeometry, AColumnTallerThanItsAreaShowsTheRowsThatFit)
{
    const QRect alue(0, 40, 600, 300), päävalikko(4, 44, 200, 300);
    struct Tapaus {
        int rivejä;
        int avannut_rivi; ///< 0 for the main menu.
        QPoint paikka;
        int näkyvät;
    };
    const Tapaus tapaukset[] = {{12, 0, {4, 44}, 12},   {13, 0, {4, 44}, 12},   {400, 0, {4, 44}, 12},
                                {10, 1, {204, 44}, 10}, {10, 5, {204, 60}, 10}, {11, 1, {204, 44}, 11},
                                {12, 1, {204, 44}, 12}, {13, 9, {204, 44}, 12}, {400, 1, {204, 44}, 12}};
    for (const auto& [rivejä, avannut_rivi, paikka, näkyvät] : tapaukset) {
        auto mitat = Sarake(rivejä);
        ASSERT_EQ(mitat.Rivikorkeus, 24);
        EXPECT_EQ(avannut_rivi == 0 ? Sijoita_päävalikko(mitat, alue)
                                    : Sijoita_valikko(mitat, päävalikko, avannut_rivi, alue, false),
                  paikka)
            << rivejä << " rows from row " << avannut_rivi;
        EXPECT_EQ(mitat.Näkyvät_rivit, näkyvät) << rivejä << " rows from row " << avannut_rivi;
        // QRect::bottom() is the last row of pixels inside, 339 here, so the first one outside is
        // 340. Twelve rows from y 44 end at 44 + 290 = 334.
        EXPECT_LE(paikka.y() + mitat.Koko().height(), alue.bottom() + 1);
    }
}

TEST(MenuGeometry, AScrolledColumnShowsTheRowAskedForWithTheLeastMovement)
{
    auto mitat = Sarake(200);
    Sijoita_päävalikko(mitat, {0, 40, 600, 300});
    ASSERT_EQ(mitat.Näkyvät_rivit, 12);
    // The scroll is the number of rows hidden above, so 200 rows with 12 in view allow 0 to 188.
    // From 50, rows 51 to 62 show: row 63 needs one step down, and row 13 comes first at 12. Row 0
    // asks for no row and only brings the scroll into range.
    const std::tuple<int, int, int> tapaukset[] = {{0, 0, 0},    {-5, 0, 0},   {500, 0, 188}, {0, 12, 0},
                                                   {0, 13, 1},   {50, 13, 12}, {50, 51, 50},  {50, 62, 50},
                                                   {50, 63, 51}, {0, 200, 188}};
    for (const auto& [ennen, rivi, vieritys] : tapaukset)
        EXPECT_EQ(mitat.Vieritys_näkyviin(ennen, rivi), vieritys) << ennen << " to show " << rivi;
    EXPECT_EQ(Sarake(3).Vieritys_näkyviin(5, 3), 0);

    // A row comes into view with the headings right above it, unless they would push it out.
    std::vector<Rivin_ulkoasu> rivit(200, {"Rivi"});
    for (const int otsikko : {1, 40, 41, 100})
        rivit[otsikko - 1].Otsikko = true;
    // Row 42 has headings 40 and 41 right above it: coming from below, the scroll stops at 39 to
    // show both. Coming from above, 30 makes row 42 the last in view, and the headings are already
    // there.
    const std::tuple<int, int, int> otsikoin[] = {{50, 2, 0}, {50, 42, 39}, {0, 42, 30}, {0, 101, 89}, {100, 101, 99}};
    for (const auto& [ennen, rivi, vieritys] : otsikoin)
        EXPECT_EQ(Vieritys_valinnalle(rivit, mitat, ennen, rivi), vieritys) << ennen << " to show " << rivi;

    mitat.Vieritys = 50;
    EXPECT_EQ(mitat.Rivi_korkeudella(0), 51);
    EXPECT_EQ(mitat.Rivi_korkeudella(mitat.Koko().height() - 1), 62);
    EXPECT_EQ(mitat.Rivin_alue(51).top(), 0);
    EXPECT_LT(mitat.Rivin_alue(50).top(), 0);

    // The thumb is 12 rows of 200 long, at least 12 pixels, and runs between the box's rounded corners.
    const std::pair<int, QRect> osoittimet[] = {
        {0, {107, 4, 6, 16}}, {94, {107, 137, 6, 16}}, {188, {107, 270, 6, 16}}};
    // The box is 290 high and the thumb moves between y 4 and 286. Of those 282 pixels 12 / 200 is
    // 16.9, cut to 16. A scroll of 94 is half of 188, so the thumb starts at 4 + 266 / 2 = 137.
    for (const auto& [vieritys, osoitin] : osoittimet) {
        mitat.Vieritys = vieritys;
        EXPECT_EQ(mitat.Vierityksen_osoitin(), osoitin) << vieritys;
    }
}

} // namespace
} // namespace orvi
