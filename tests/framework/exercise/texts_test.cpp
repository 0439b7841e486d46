#include "exercises/crossword/window/window.h"
#include "exercises/dictation/window.h"
#include "exercises/matching/window.h"
#include "framework/exercise/hint_texts.h"
#include "framework/exercise/topics.h"
#include "framework/exercise/words.h"
#include "programs/kielivo/hit/window.h"
#include "support/grid_measurer.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

/// The types' messages as the programs' windows add them.
Tyyppien_ohjeet Types(Ohjelma program)
{
    Tyyppien_ohjeet types;
    for (const auto add : {&frmOsuma::Lisää_ohjeet, &frmIsoristikko::Lisää_ohjeet, &frmSanelu::Lisää_ohjeet,
                           &frmYhdistely::Lisää_ohjeet})
        add(types, program);
    return types;
}

TEST(HintTexts, TheMessageFollowsProgramTypeAndState)
{
    Viestitaulu messages;
    for (int number = 100; number < 410; ++number)
        messages.Viestit[number] = {QString::number(number)};
    using enum Ohjelma;
    const struct {
        Ohjelma program;
        int type;
        bool immigrant, solved;
        Vihjelaji kind;
        QString tooltip;
        std::optional<QString> line;
    } cases[] = {
        {Kielivo, Tyyppi::Yhdistely, false, false, {.Sanalla = true}, "112", "¤#c000115¤"},
        {Kielivo, Tyyppi::Yhdistely, false, true, {}, "", std::nullopt},
        {Kielivo, Tyyppi::Yhdistely, true, true, {.Sanalla = true}, "118", "¤#c000117¤"},
        {Kielivo, Tyyppi::Kuuntelu, false, true, {.Muoto = 1}, "138", "¤#c000139¤"},
        {Kielivo, Tyyppi::Kuuntelu, false, false, {.Muoto = 2}, "136", "¤#c000137¤"},
        {Kielivo, Tyyppi::Osuma, false, false, {.Muoto = 3}, "104", "¤#c000103¤"},
        {Kielivo, Tyyppi::Cloze, false, false, {}, "", "¤¤"},
        {Tarinvo, Tyyppi::Ristikko, true, true, {}, "", std::nullopt},
        {Mettiset, Tyyppi::Ristikko, false, true, {}, "126", "¤#c000127¤"},
        {Mettiset, Tyyppi::Kuuntelu, false, false, {.Muoto = 4}, "402", "¤#c000403¤"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        const Nykyinen_harjoitus exercise{.Harjoitustyyppi = c.type, .Maahanmuuttajaharjoitus = c.immigrant};
        const Tyyppien_ohjeet types = Types(c.program);
        const Vihjetekstit texts(c.program, messages, exercise, types);
        const QString hint = c.solved ? "no longer shown" : "";
        EXPECT_EQ(texts.Tooltip(hint, c.solved, c.kind), c.tooltip);
        EXPECT_EQ(texts.Vihjerivi(hint, c.solved, c.kind), c.line);
    }
}

TEST(Topics, ACaptionNamesTheSectionByItsPosition)
{
    const Aiheindeksi index("1 Sanat\r\n1.1 Verbit\r\n");
    EXPECT_EQ(Anna_kielioppiaiheen_otsikko(index, {"1.1", "#Aikamuodot"}), " Verbit §2 --> Aikamuodot");
    EXPECT_EQ(Anna_kielioppiaiheen_otsikko(index, {"9.9", ""}), "");
    EXPECT_EQ(Anna_kielioppiaiheen_viite({" 1.1 ", "#Aikamuodot"}), "1.1#Aikamuodot");
}

TEST(Words, FindsTheWordUnderAPoint)
{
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
        const auto found = Etsi_rivinvaihtokohta(c.point, c.text, c.label, sansFont(10), measureOnGrid)
                               .value_or(Osoitettu_sana{"", -1});
        EXPECT_EQ(found.Sana, c.word);
        EXPECT_EQ(found.Osoitetun_sanan_indeksi, c.index);
    }
}

TEST(Words, WrappingShrinksForALongWordButNotBelowTheFloor)
{
    const auto wrap = [](const QString& text, int width) {
        const Rivitys result = Rivitä_teksti(text, width, sansFont(20), measureOnGrid);
        return std::pair(result.Rivejä, result.Fonttikoko);
    };
    EXPECT_EQ(wrap("", 100), std::pair(1, 20));
    EXPECT_EQ(wrap("se on iso", 100), std::pair(2, 20));
    EXPECT_EQ(wrap("se on valtava", 100), std::pair(2, 14));
    EXPECT_EQ(wrap("se on valtava", 10), std::pair(3, 8));
}

} // namespace
} // namespace orvi
