#include "framework/exercise/comparison.h"

#include <gtest/gtest.h>

#include <algorithm>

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
        {"tuuli", "tuli", Molemmat, 300, "VVKK"},     // the letters after a missing one are right but shifted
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

/// Where an answer plainly misses a part of its model, the mark stands there and the letters around it stay right; an
/// answer wrong otherwise too gets its mark at the end.
TEST(Comparison, TheMarkOfAMissingPartStandsWhereItIsMissing)
{
    const struct {
        const char *model, *answer;
        std::string marked, classes; ///< of the word, as its box shows it
    } cases[] = {
        {"mökillä", "mökilä", "mökil*ä", "VVVVVPV"},
        {"kissa", "kisa", "kis*a", "VVVPV"},
        {"talo", "tlo", "t*lo", "VPVV"},
        {"talo", "tal", "tal*", "VVVP"},
        {"puu", "pu", "pu*", "VVP"},
        {"kukka", "ka", "k*a", "VPV"},
        {"mökillä", "mökla", "mökla*", "VVVPPP"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " / " + c.answer);
        const Merkitty_vastaus word = Merkitse_sana(c.model, c.answer);
        std::string classes;
        for (const QColor& colour : word.Värit)
            classes += colour == Väri(Merkkiluokka::Oikein) ? 'V' : colour == Väri(Merkkiluokka::Väärin) ? 'P' : 'K';
        EXPECT_EQ(word.Teksti.toStdString(), c.marked);
        EXPECT_EQ(classes, c.classes);

        // The same word in a sentence, in its place and moved.
        const auto inPlace = Vertaa_lauseet(QString("isä keittää ") + c.model, QString("isä keittää ") + c.answer);
        EXPECT_EQ(inPlace.merkitty.toStdString(), "isä keittää " + c.marked + " ");
        EXPECT_EQ(inPlace.luokat.toStdString(), "VVV VVVVVVV " + c.classes + " ");
        if (c.classes.find('K') == std::string::npos) {
            const auto moved = Vertaa_lauseet(QString("isä ") + c.model, QString(c.answer) + " isä");
            std::string shifted = c.classes;
            std::ranges::replace(shifted, 'V', 'K');
            EXPECT_EQ(moved.merkitty.toStdString(), c.marked + " isä ");
            EXPECT_EQ(moved.luokat.toStdString(), shifted + " KKK ");
        }
    }
    // The letters around the mark count as right.
    EXPECT_EQ(Vertaa_lauseet("kahvia mökillä", "kahvia mökilä").pisteet, 100 + 83);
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
