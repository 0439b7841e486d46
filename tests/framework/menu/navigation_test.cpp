/*
 * Tests moving in the menu tree without any window, and the reading of the menu files. One small
 * tree serves most of the navigation tests: keys, mouse calls or paths are applied to it, and the
 * state is compared as a short string of highlighted rows. Steps in a table build on each other,
 * so their order matters.
 */
#include "framework/menu/navigation.h"
#include "platform/base/error.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

// A row with a text and no target is a heading: it is drawn but cannot be chosen.
const Valikkorivi Otsikko{"otsikko"};

Valikkorivi Harjoitus(int numero)
{
    // The true makes the number an exercise. Without it the number is the index of a submenu in
    // Valikot.
    return {"harjoitus", numero, true};
}

// Menus are indexed from 0 and rows from 1. Row 1 of the main menu opens menu 1, whose row 4 opens
// menu 2. Menu 3 is empty, and no row leads to menu 4, so exercise 14 cannot be reached.
const Valikkorakenne Puu{.Valikot = {{{"a", 1}, {"tyhjä", 3}, Harjoitus(10)},
                                     {Otsikko, Harjoitus(11), Otsikko, {"b", 2}},
                                     {Harjoitus(12), Harjoitus(13), Otsikko},
                                     {},
                                     {Harjoitus(14)}}};

/// The selected row of each open box; the active one is starred.
QString Kuvaa(const Valikkonavigointi& valikko)
{
    // "1 4*" means row 1 in the main box and row 4 in the active submenu. A 0 is an open box with
    // no highlight.
    QStringList osat;
    for (int taso = 0; taso < int(valikko.Tasot().size()); ++taso)
        osat << QString::number(valikko.Korostettu_rivi(taso)) + (taso == valikko.Aktiivinen_taso() ? "*" : "");
    return osat.join(' ');
}

TEST(MenuNavigation, ReachesAnExerciseFiveMenusDeepByKeysAndByItsPath)
{
    const Valikkorakenne syvä{
        .Valikot = {{{"a", 1}}, {Otsikko, {"b", 2}}, {{"c", 3}}, {{"d", 4}}, {Otsikko, Harjoitus(7)}}};
    Valikkonavigointi näppäimin(syvä);
    // Four steps open the four submenus, each on its first row that is not a heading. The fifth
    // finds an exercise and must change nothing.
    for (int askel = 0; askel < 5; ++askel)
        näppäimin.Eteenpäin();
    EXPECT_EQ(Kuvaa(näppäimin), "1 2 1 1 2*");

    Valikkonavigointi polulla(syvä);
    ASSERT_TRUE(polulla.Näytä_valikkopolku(syvä.Polku(7)));
    EXPECT_EQ(Kuvaa(polulla), "1 2 1 1 2*");
}

TEST(MenuNavigation, KeysSkipHeadingsAndStopAtTheEnds)
{
    using V = Valikkonavigointi;
    // Up from row 2 stays, as only a heading lies above, and Down from 2 jumps over the heading to
    // 4. An empty submenu can be opened and left, but has no row to highlight: "2 0*".
    const std::pair<bool (V::*)(), const char*> askeleet[] = {
        {&V::Ylös, "1*"},        {&V::Takaisin, "1*"}, {&V::Eteenpäin, "1 2*"}, {&V::Ylös, "1 2*"},
        {&V::Eteenpäin, "1 2*"}, {&V::Alas, "1 4*"},   {&V::Alas, "1 4*"},      {&V::Eteenpäin, "1 4 1*"},
        {&V::Takaisin, "1 4*"},  {&V::Ylös, "1 2*"},   {&V::Takaisin, "1*"},    {&V::Alas, "2*"},
        {&V::Eteenpäin, "2 0*"}, {&V::Alas, "2 0*"},   {&V::Takaisin, "2*"}};
    V valikko(Puu);
    for (const auto& [näppäin, tila] : askeleet) {
        (valikko.*näppäin)();
        ASSERT_EQ(Kuvaa(valikko), tila);
    }
}

TEST(MenuNavigation, HomeEndAndPagesLandOnTheNearestRowThatCanBeChosen)
{
    const Valikkorakenne pitkä{
        .Valikot = {{{"a", 1}},
                    {Otsikko, Harjoitus(1), Harjoitus(2), Otsikko, Harjoitus(3), Harjoitus(4), Harjoitus(5), Otsikko}}};
    using V = Valikkonavigointi;
    // The bool tells whether the highlight moved. Rows 1, 4 and 8 are headings: two down from 2
    // lands on 4 and goes on to 5, and three up from 7 lands on 4 and goes on to 3. A page past
    // the end stops at the last row that can be chosen.
    const std::tuple<std::function<bool(V&)>, bool, const char*> askeleet[] = {
        {&V::Loppuun, true, "1 7*"},
        {&V::Loppuun, false, "1 7*"},
        {&V::Alkuun, true, "1 2*"},
        {[](V& v) { return v.Sivu_alas(2); }, true, "1 5*"},
        {[](V& v) { return v.Sivu_alas(2); }, true, "1 7*"},
        {[](V& v) { return v.Sivu_alas(2); }, false, "1 7*"},
        {[](V& v) { return v.Sivu_ylös(3); }, true, "1 3*"},
        {[](V& v) { return v.Sivu_ylös(5); }, true, "1 2*"},
        {[](V& v) { return v.Sivu_ylös(1); }, false, "1 2*"}};
    V valikko(pitkä);
    valikko.Eteenpäin();
    for (const auto& [näppäin, siirtyi, tila] : askeleet) {
        ASSERT_EQ(näppäin(valikko), siirtyi) << tila;
        ASSERT_EQ(Kuvaa(valikko), tila);
    }
    // Opened by the mouse, the box has no highlight yet: a page down counts from above its first row.
    V hiirellä(pitkä);
    hiirellä.Napsauta(0, 1);
    EXPECT_TRUE(hiirellä.Sivu_alas(3));
    EXPECT_EQ(Kuvaa(hiirellä), "1 3*");
    const Valikkorakenne tyhjiä{.Valikot = {{{"a", 1}}, {}}};
    V tyhjä(tyhjiä);
    tyhjä.Napsauta(0, 1);
    // All three are called, since each must return false for the next to be evaluated.
    EXPECT_FALSE(tyhjä.Loppuun() || tyhjä.Alkuun() || tyhjä.Sivu_alas(3));
}

TEST(MenuNavigation, MouseOpensAndClosesSubmenus)
{
    Valikkonavigointi valikko(Puu);
    // A click returns true only when it chooses an exercise. Opening a submenu or hitting a
    // heading gives false.
    EXPECT_FALSE(valikko.Napsauta(0, 1));
    EXPECT_FALSE(valikko.Osoita(0, 1, true));
    EXPECT_FALSE(valikko.Napsauta(1, 3));
    EXPECT_EQ(Kuvaa(valikko), "1 0*");
    EXPECT_TRUE(valikko.Napsauta(1, 2));
    EXPECT_EQ(valikko.Valittu().Kohde, 11);

    valikko.Napsauta(1, 4);
    // With false, pointing at an upper box makes it active but leaves the deeper ones open. With
    // true, the boxes below the pointed one close, and the main box gets back row 1, the one its
    // open submenu belongs to.
    valikko.Osoita(0, 3, false);
    EXPECT_EQ(Kuvaa(valikko), "3* 4 0");
    valikko.Osoita(2, 1, false);
    valikko.Osoita(1, 2, true);
    EXPECT_EQ(Kuvaa(valikko), "1 2*");
    valikko.Napsauta(0, 1);
    EXPECT_EQ(Kuvaa(valikko), "1*");
}

TEST(MenuNavigation, NextWalksTheWholeTreeAndWraps)
{
    Valikkonavigointi valikko(Puu);
    valikko.Napsauta(0, 1);
    // Forward goes into each submenu that has rows, passes over the empty one at row 2, and starts
    // again from row 1 after row 3.
    for (const char* tila : {"1 2*", "1 4*", "1 4 1*", "1 4 2*", "2*", "3*", "1*", "1 2*"}) {
        valikko.Seuraava();
        ASSERT_EQ(Kuvaa(valikko), tila);
    }
    valikko.Näytä_valikkopolku("1.4.1");
    // Backward is no mirror image: it climbs out through the parents without entering submenus,
    // and stops at the first row instead of wrapping.
    for (const char* tila : {"1 4*", "1 2*", "1 0*", "1*", "1*"}) {
        valikko.Edellinen();
        ASSERT_EQ(Kuvaa(valikko), tila);
    }
}

TEST(MenuNavigation, FollowsValidPathsOnly)
{
    EXPECT_EQ(Puu.Polku(13), "1.4.2.");
    EXPECT_EQ(Puu.Polku(14), "");
    // Spaces, a final dot and the character U+201A as a separator are accepted. A path that is
    // empty, has a plain comma, names a missing row, leads through a heading or below an exercise,
    // or overflows is refused as a whole.
    const std::pair<const char*, const char*> tapaukset[] = {
        {" 1.4.2. ", "1 4 2*"}, {"1\u201A2", "1 2*"}, {"3", "3*"},       {"", "1 4*"},           {"1,2", "1 4*"},
        {"4", "1 4*"},          {"3.1", "1 4*"},      {"1.1.1", "1 4*"}, {"99999999999", "1 4*"}};
    for (const auto& [polku, tila] : tapaukset) {
        Valikkonavigointi valikko(Puu);
        // Starts from a place other than the initial row 1, so that a refused path, which must
        // change nothing, can be told from a reset.
        valikko.Näytä_valikkopolku("1.4");
        valikko.Näytä_valikkopolku(polku);
        EXPECT_EQ(Kuvaa(valikko), tila) << polku;
    }
}

TEST(MenuFiles, ReadTheirLinesAndRejectDamage)
{
    const auto rivit = [](const char* teksti) { return QString(teksti).split('|'); };
    // Only #TRUE# in capitals marks an exercise, so "Sanat" with #true# opens menu 2. The -1 makes
    // "Loppu" a heading, and the spaces around 7 are ignored.
    const auto rakenne =
        Valikkorakenne::Jäsennä(rivit("2|2|2|Sanat|2|#true#|Loppu|-1|#TRUE#|0|1|Testi| 7 |#TRUE#"), "x");
    EXPECT_TRUE(rakenne.Rivi(0, 2).Otsikkorivi());
    EXPECT_EQ(rakenne.Polku(7), "1.1.");
    for (const char* rikki :
         {"0|1|1|a|1", "0|1|1|a|5|x", "1|1|1|a|1|x|1|b|1|x", "0|0|1|a|1|#TRUE#", "-4|1", "0|1|1|a|0|x"})
        EXPECT_THROW(Valikkorakenne::Jäsennä(rivit(rikki), "x"), FileError) << rikki;

    // The last number is not a topic: of 1, 3 and 4 only 1 and 3 are kept.
    EXPECT_EQ(Tasotiedot::Jäsennä(rivit("1|3|4")).Aiheet, (std::vector{1, 3}));
    const auto tyypit = Tyyppivastaavuudet::Jäsennä(rivit("0|Tulkinta|Tekstin tuottaminen|T"), "x");
    EXPECT_EQ(tyypit.Hae("Tulkinta").Tyyppi, "Tekstin tuottaminen");
    // A type that the file does not list keeps its own name.
    EXPECT_EQ(tyypit.Hae("Aukko").Tyyppi, "Aukko");

    const auto asteikko = Arvosteluasteikko::Jäsennä(rivit("Nimi|2|50|heikko|90|hyvä"), "x");
    // A limit must be exceeded: 50 earns no grade, 51 is "heikko" and 91 "hyvä", which joined give
    // the expected text.
    EXPECT_EQ(asteikko.Arvosana(50) + asteikko.Arvosana(51) + asteikko.Arvosana(91), "heikkohyvä");
    EXPECT_THROW(Arvosteluasteikko::Jäsennä(rivit("Nimi|1|paljon|hyvä"), "x"), FileError);
}

} // namespace
} // namespace orvi
