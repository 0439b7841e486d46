#include "framework/exercise/comparison.h"

#include <gtest/gtest.h>

namespace orvi::mLausetarkastus {
namespace {

TEST(Comparison, MarksAndScoresAWord)
{
    using enum Vertailutapa;
    const struct {
        const char *model, *answer;
        Vertailutapa method;
        int score;
        std::string classes;
    } cases[] = {
        {"kissa", "kissa", Molemmat, 500, "VVVVV"},
        {"kissa", "kisa", Paikoittain, 290, "VVVP"},
        {"koulu", "oulu", Paikoittain, 200, "KKKK"},
        {"omena", "naome", Paikoittain, 70, "KKPPP"}, // pieces must keep their order
        {"omena", "naome", Molemmat, 250, "KKKKK"},
        {"talo", "tulo", Osajonoin, 290, "VPVV"},
        {"abab", "xabab", Osajonoin, 190, "PKKKK"},
        {"talo", "kivi", Molemmat, -40, "PPPP"},
        {"talo", "kivi", Osajonoin, 0, "PPPP"},
        {"t", "tarpeettomasti", Osajonoin, 0, "PPPPPPPPPPPPPP"}, // -30 loses its one green too
        {"", "abc", Molemmat, 0, "PPP"},
        {"abc", "", Molemmat, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " / " + c.answer);
        const auto result = Vertaa_merkit(c.model, c.answer, c.method);
        std::string classes;
        for (const auto luokka : result.Merkkien_värit)
            classes += static_cast<char>(luokka);
        EXPECT_EQ(result.pisteet, c.score);
        EXPECT_EQ(classes, c.classes);
    }
}

TEST(Comparison, MarksAndScoresASentence)
{
    const struct {
        const char *model, *answer;
        int score;
        std::string marked, classes;
        int missing;
    } cases[] = {
        {"se on iso", "  se  on iso ", 300, "se on iso ", "VV VV VVV ", 0},
        {"se on iso", "on se iso", 200, "on se iso ", "KK KK VVV ", 0},
        {"iso talo", "iso tulo", 170, "iso tulo ", "VVV VPVV ", 0},
        {"iso talo", "tulo iso", 82, "tulo iso ", "KPKK KKK ", 0}, // 32.5 rounds to 32
        {"iso talo", "iso talo nyt", 180, "iso talo nyt ", "VVV VVVV PPP ", 0},
        {"se on iso", "se iso", 130, "se * iso ", "VV P KKK ", 1},
        {"a b c d", "a d", 110, "a * * d ", "V P P K ", 2},
        {"se on", "", -40, "* * ", "P P ", 2},
        {"kissa", "kiss", 76, "kiss* ", "VVVVP ", 0},
        {"iso talo", "iso xy", 80, "iso xy* ", "VVV PPP ", 0},
        {"a b a", "b a a", 200, "b a a ", "K K V ", 0},
        // The longer word picks "talo" first, but the shorter fits it better and takes it over.
        {"talo", "xxxxxta tal", 30, "xxxxxta tal ", "PPPPPPP KKK ", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " / " + c.answer);
        const auto result = Vertaa_lauseet(c.model, c.answer);
        EXPECT_EQ(result.pisteet, c.score);
        EXPECT_EQ(result.merkitty.toStdString(), c.marked);
        EXPECT_EQ(result.luokat.toStdString(), c.classes);
        EXPECT_EQ(result.puuttuvat, c.missing);
    }
}

TEST(Comparison, CountsSpacesFromTheStart)
{
    EXPECT_EQ(Lisää_sana_välin_jälkeen("se on iso", 2, "aika"), "se on aika iso");
    EXPECT_EQ(Lisää_sana_välin_jälkeen("se on", 5, "iso"), "se on iso");
    EXPECT_EQ(Laske_esiintymät_alussa("aaa aa aa", 2, "aa"), 2);
    EXPECT_EQ(Laske_esiintymät_alussa("aaa aa aa", 0, "aa"), 0);
}

} // namespace
} // namespace orvi::mLausetarkastus
