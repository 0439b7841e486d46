/*
 * Checks the texts that guide a pupil through an exercise: tooltips and info lines, captions of
 * grammar topics, the word under a point, and the wrapping of text. The hint cases join the
 * messages that the exercise windows add with the message file of the sample content. The word and
 * wrapping cases measure letters on a fixed grid instead of a real font, so that their pixel
 * limits are exact.
 */
#include "exercises/crossword/window/window.h"
#include "exercises/dictation/window.h"
#include "exercises/matching/window.h"
#include "framework/content/exercise_types.h"
#include "framework/exercise/hint_texts.h"
#include "framework/exercise/topics.h"
#include "framework/exercise/words.h"
#include "framework/toolbar/info_text.h"
#include "platform/base/files.h"
#include "programs/kielivo/hit/window.h"
#include "support/grid_measurer.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

/// The types' messages as the programs' windows add them.
Tyyppien_ohjeet Types(Ohjelma program)
{
    Tyyppien_ohjeet types;
    for (const auto add : {&frmIsoristikko::Lisää_ohjeet, &frmSanelu::Lisää_ohjeet, &frmYhdistely::Lisää_ohjeet})
        add(types, program, 0);
    // This window's messages go in under the type's own number, and a program where that number is
    // 0 goes without them.
    if (const int hit = Tyyppinumero("Osuma", program))
        frmOsuma::Lisää_ohjeet(types, program, hit);
    return types;
}

/// The program's messages as its sample content has them.
Viestitaulu Messages(Ohjelma program)
{
    // The folder is named by the product's title and the file by its code, so the sample content
    // must have been built before these tests run.
    const auto product = Aseta_tuotetiedot(program);
    return Lataa_viestit(locate(ORVI_BUILD_DIR "/bin/sisalto/" + product.Ohjelman_otsikko + "/Data/" +
                                product.Tuotekoodi + Viestitiedosto));
}

TEST(HintTexts, TheMessageFollowsProgramTypeAndState)
{
    using enum Ohjelma;
    // An info line of nullopt means that there is no line, while an empty text is a line with
    // nothing in it. Solving a matching exercise takes its hints away, except in an immigrant
    // exercise, where they turn to listening. For Kuuntelu, Muoto changes the wording: 2 asks for
    // a sentence and 4 for a word.
    const struct {
        Ohjelma program;
        int type;
        bool immigrant, solved;
        Vihjelaji kind;
        QString tooltip;
        std::optional<QString> line; ///< as the info line shows it
    } cases[] = {
        {Kielivo,
         Tyyppi::Yhdistely,
         false,
         false,
         {.Sanalla = true},
         "Vedä sana lauseeseen, johon se sopii.",
         "Vedä sopiva sana tähän lauseeseen tai valitse lause ja sana ja paina Enter."},
        {Kielivo, Tyyppi::Yhdistely, false, true, {}, "", std::nullopt},
        {Kielivo,
         Tyyppi::Yhdistely,
         true,
         true,
         {.Sanalla = true},
         "Kuuntele sana napsauttamalla sitä.",
         "Tämä lause on ratkaistu. Voit kuunnella sen napsauttamalla sitä."},
        {Kielivo,
         Tyyppi::Kuuntelu,
         false,
         true,
         {.Muoto = 1},
         "Kuuntele uudelleen napsauttamalla.",
         "Tämä kohta on ratkaistu. Voit kuunnella sen napsauttamalla sitä."},
        {Kielivo,
         Tyyppi::Kuuntelu,
         false,
         false,
         {.Muoto = 2},
         "Kirjoita kuulemasi lause.",
         "Kirjoita kuulemasi lause ja paina Enter. Kuulet lauseen uudelleen, kun napsautat kuulokkeita."},
        {Kielivo,
         Tyyppi::Osuma,
         false,
         false,
         {.Muoto = 3},
         "Vedä teksti oikean kuvan päälle.",
         "Napsauta kuvaa, joka sopii lukemaasi tai kuulemaasi tekstiin."},
        {Kielivo, Tyyppi::Cloze, false, false, {}, "", ""},
        {Tarinvo, Tyyppi::Ristikko, true, true, {}, "", std::nullopt},
        {Mettiset,
         Tyyppi::Ristikko,
         false,
         true,
         {},
         "Kuuntele sana napsauttamalla sitä.",
         "Tämä sana on ratkaistu. Voit kuunnella sen napsauttamalla sitä."},
        {Mettiset,
         Tyyppi::Kuuntelu,
         false,
         false,
         {.Muoto = 4},
         "Kirjoita kuulemasi sana.",
         "Napsauta ensin oikeaa kuvaa. Kirjoita sitten sana ja paina Enter."},
    };
    for (const auto& c : cases) {
        // The distance from the table's start is the row's index, which a failure then shows.
        SCOPED_TRACE(&c - cases);
        const Viestitaulu messages = Messages(c.program);
        const Nykyinen_harjoitus exercise{.Harjoitustyyppi = c.type, .Maahanmuuttajaharjoitus = c.immigrant};
        const Tyyppien_ohjeet types = Types(c.program);
        const Vihjetekstit texts(c.program, messages, exercise, types);
        // A solved row is given a hint that none of the expected texts contain, so the test fails
        // if a solved item still shows it.
        const QString hint = c.solved ? "no longer shown" : "";
        EXPECT_EQ(texts.Tooltip(hint, c.solved, c.kind), c.tooltip);
        const std::optional<QString> line = texts.Vihjerivi(hint, c.solved, c.kind);
        // Must stop the test on a mismatch, since the expected line is dereferenced below.
        ASSERT_EQ(line.has_value(), c.line.has_value());
        if (line) {
            // The wording is compared without its formatting codes, and the colour code is then
            // checked on the raw line.
            EXPECT_EQ(Poista_muotoilukoodit(*line), *c.line);
            EXPECT_TRUE(c.line->isEmpty() || line->startsWith("¤#c000")) << line->toStdString(); // the messages' colour
        }
    }
}

TEST(Topics, ACaptionNamesTheSectionByItsPosition)
{
    const Aiheindeksi index("1 Sanat\r\n1.1 Verbit\r\n");
    // Topic 1.1 is the second line of the index, hence §2, whatever its own number says. The
    // caption drops the # of the section, while the reference below keeps it and trims the topic
    // number.
    EXPECT_EQ(Anna_kielioppiaiheen_otsikko(index, {"1.1", "#Aikamuodot"}), " Verbit §2 --> Aikamuodot");
    EXPECT_EQ(Anna_kielioppiaiheen_otsikko(index, {"9.9", ""}), "");
    EXPECT_EQ(Anna_kielioppiaiheen_viite({" 1.1 ", "#Aikamuodot"}), "1.1#Aikamuodot");
}

TEST(Words, FindsTheWordUnderAPoint)
{
    // At size 10 each letter takes 10 pixels, so "iso" ends at x 30 and the whole text at 150; the
    // space belongs to the word after it. In a label 100 wide "palaa." wraps to a second line,
    // which begins below y 20. The full stop is left out of the word found, and a text of a single
    // word gives none.
    const struct {
        QString text;
        QPoint point;
        QSize label;
        QString word;
        int index;
    } cases[] = {
        {"yksi", {5, 5}, {200, 20}, "", -1},
        {"iso talo palaa.", {30, 5}, {200, 20}, "iso", 0},
        {"iso talo palaa.", {31, 15}, {200, 20}, "talo", 1},
        {"iso talo palaa.", {150, 5}, {200, 20}, "palaa", 2},
        {"iso talo palaa.", {151, 5}, {200, 20}, "", -1},
        {"iso talo palaa.", {5, 20}, {100, 40}, "iso", 0},
        {"iso talo palaa.", {5, 21}, {100, 40}, "palaa", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        // No word found becomes an empty word with index -1, so that such rows compare like the
        // others.
        const auto found = Etsi_rivinvaihtokohta(c.point, c.text, c.label, sansFont(10), measureOnGrid)
                               .value_or(Osoitettu_sana{"", -1});
        EXPECT_EQ(found.Sana, c.word);
        EXPECT_EQ(found.Osoitetun_sanan_indeksi, c.index);
    }
}

TEST(Words, WrappingShrinksForALongWordButNotBelowTheFloor)
{
    // Gives the number of lines and the font size that the text ended up with, starting from size
    // 20.
    const auto wrap = [](const QString& text, int width) {
        const Rivitys result = Rivitä_teksti(text, width, sansFont(20), measureOnGrid);
        return std::pair(result.Rivejä, result.Fonttikoko);
    };
    // An empty text still counts as one line.
    EXPECT_EQ(wrap("", 100), std::pair(1, 20));
    EXPECT_EQ(wrap("se on iso", 100), std::pair(2, 20));
    // "valtava" has seven letters: at size 15 it needs 105 pixels, at 14 only 98, so 14 is the
    // largest size that fits in 100.
    EXPECT_EQ(wrap("se on valtava", 100), std::pair(2, 14));
    // No size would fit here, so shrinking stops at 8 and each word gets its own line.
    EXPECT_EQ(wrap("se on valtava", 10), std::pair(3, 8));
}

} // namespace
} // namespace orvi
