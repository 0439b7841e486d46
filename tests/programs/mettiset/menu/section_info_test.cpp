/*
 * Fills RTF templates with a section's or a whole grade's data and checks the text a reader of the
 * document would see. The result is loaded through readRtf into a QTextDocument, so a name that
 * broke the RTF would show up as lost or altered text. The first template describes one section
 * with grades, the second lists the sections of one grade. Both are compared line by line.
 */
#include "programs/mettiset/menu/section_info.h"

#include "platform/richtext/rtf.h"

#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace orvi {
namespace {

TEST(Jakson_tiedot, fill_the_frame_with_grades_numbers_and_names)
{
    Luokkatietue luokka;
    luokka.Otsikko = "2. luokka, syksy";
    luokka.Jaksoja = 2;
    // Braces group text in RTF and a backslash starts a control word, so the names here and below
    // come out whole only if they are escaped when filled in.
    luokka.Jaksot = {"Aakkoset", "Tavut, sanat {ja} lauseet"};
    Arvosteluasteikko asteikko;
    asteikko.Portaat = {{49, "5"}, {79, "8"}, {100, "10"}};
    Jakson_tiedot tiedot{.luokka = luokka, .jakso = 2, .asteikko = asteikko, .esittely = "Tässä jaksossa\ntavutetaan."};
    tiedot.nimet[0] = "Tavuta \\ sanat";
    tiedot.nimet[9] = "Kymmenes";
    tiedot.tulokset[0] = 85;
    tiedot.tulokset[1] = 60;
    tiedot.tulokset[2] = 0;
    tiedot.tyhjät[19] = true;

    // The places of exercise 10 stand before those of exercise 2, so that filling exercise 1 must
    // not touch <numero10>. The word after <jaksoinfo> is inside the bold group, yet is expected
    // not to be bold.
    const QByteArray pohja =
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 <luokka>, <jakso>\\par Arvosana: <arvosana>\\par "
        "<harjoitusarvosana1><numero1><harjoitusnimi1>\\par "
        "<harjoitusarvosana10><numero10><harjoitusnimi10>\\par "
        "<harjoitusarvosana2><numero2>\\par {\\b <jaksoinfo>lihavoimatta}<harjoitusarvosana20><numero20>}";
    QTextDocument dokumentti;
    ASSERT_TRUE(readRtf(dokumentti, Täytä_jakson_tiedot(pohja, tiedot)));
    const QStringList rivit = dokumentti.toPlainText().split(u'\n');
    ASSERT_GE(rivit.size(), 7);
    // The comma in the grade's title and the one in the template both become a spaced dash; the
    // section's name must not go through that replacement.
    EXPECT_EQ(rivit[0], "2. luokka  -  syksy  -  Tavut, sanat {ja} lauseet") << "the section's own comma stays";
    EXPECT_EQ(rivit[1], "Arvosana: 5") << "the average of 85, 60 and a 0 done is 48";
    // The number comes out before the grade, although the template has harjoitusarvosana before
    // numero. 85 lies above 79 and so takes the step up to 100, "10", padded to " 10".
    EXPECT_EQ(rivit[2], " 1. 10Tavuta \\ sanat");
    EXPECT_EQ(rivit[3], "10. - Kymmenes") << "an exercise not done has no grade yet";
    EXPECT_EQ(rivit[4], " 2. 8 ");
    EXPECT_EQ(rivit[5], "Tässä jaksossa");
    EXPECT_EQ(rivit[6], "tavutetaan.lihavoimatta") << "a place without an exercise leaves its line blank";

    const QTextBlock viimeinen = dokumentti.lastBlock();
    const auto muodot = viimeinen.textFormats();
    ASSERT_FALSE(muodot.empty());
    // The first and the last format of the final block are compared, because the introduction and
    // the word after it share that block.
    EXPECT_EQ(muodot.front().format.fontWeight(), QFont::Bold);
    EXPECT_NE(muodot.back().format.fontWeight(), QFont::Bold) << "bold ends after the introduction";
}

TEST(Jakson_tiedot, grades_are_padded_to_three_characters)
{
    EXPECT_EQ(Kolmen_merkin_arvosana(""), "   ");
    // A single character is centred, two are pushed to the right, and three are left as they are.
    EXPECT_EQ(Kolmen_merkin_arvosana("8"), " 8 ");
    EXPECT_EQ(Kolmen_merkin_arvosana("10"), " 10");
    EXPECT_EQ(Kolmen_merkin_arvosana("8-9"), "8-9");
}

TEST(Ohjelmainfo, fills_every_section_of_the_grade_and_leaves_no_placeholder)
{
    Luokkataulu luokat{};
    luokat[0] = {.Otsikko = "1. luokka", .Jaksoja = 3};
    luokat[1] = {.Otsikko = "2. luokka, kevät", .Jaksoja = 2, .Jaksot = {"Aakkoset", "Tavut {ja} sanat"}};
    Luokkaharjoitukset taulukko;
    // Three sections of twenty come before this grade, so its first exercise is 60 + 1 = 61, and
    // the tenth of its second section is 60 + 20 + 10 = 90.
    taulukko(2, 1, 1) = {.Nimi = "Aakkosjärjestys", .Numero = 61, .Tyyppinimi = "Aukko"};
    taulukko(2, 2, 10) = {.Nimi = "Tavuta \\ sanat", .Numero = 90, .Tyyppinimi = "Sanelu"};

    const QByteArray pohja = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 "
                             "<luokka1>#, <jakso1>\\par <numero1_1>.<juoksevanumero1_1> <harjoitusnimi1_1>\\par "
                             "<jaksoinfo1>\\par <jakso2>\\par <numero2_10>.<juoksevanumero2_10> <harjoitusnimi2_10>"
                             "\\par <jaksoinfo2>\\par <luokka1>}";
    QTextDocument dokumentti;
    ASSERT_TRUE(readRtf(dokumentti, Täytä_ohjelmainfo(pohja, 2, luokat, taulukko, {"Aakkoset järjestykseen."})));
    // The 1 in <luokka1> is no grade number: it takes the title of the chosen grade 2, at both
    // places where it stands. Here the title keeps its comma, and "#, " becomes the dash.
    const QStringList rivit = dokumentti.toPlainText().split(u'\n');
    EXPECT_EQ(rivit,
              (QStringList{"2. luokka, kevät  -  Aakkoset", " 1. 61 Aakkosjärjestys (Aukko)", "Aakkoset järjestykseen.",
                           "Tavut {ja} sanat", "10. 90 Tavuta \\ sanat (Sanelu)", "", "2. luokka, kevät"}))
        << "numbers run on through the grades; a section without its text has an empty one";
    // A grade outside the table gives empty bytes, not a half-filled template.
    EXPECT_TRUE(Täytä_ohjelmainfo(pohja, 7, luokat, taulukko, {}).isEmpty());
}

} // namespace
} // namespace orvi
