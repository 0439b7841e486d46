#include "support/any_exercise.h"
#include "support/board_journey.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

// Every exercise on the sample course's boards opens from its button and can be solved for the full score, and
// the board shows it done once the pupil is back.
TEST(SampleBoards, EveryBoardExerciseCanBeSolvedForTheFullScore)
{
    BoardJourney journey;
    journey.signIn();
    int solved = 0;
    for (int grade = 1; grade <= Luokkia; ++grade) {
        for (int section = 1; section <= journey.menu().Luokat()[grade - 1].Jaksoja; ++section) {
            if (grade == 2 && section == 8)
                continue;
            journey.openSection(grade, section);
            for (int k = 1; k <= Kohtia_jaksossa; ++k) {
                const int number = journey.menu().Harjoitusnumero(k);
                if (number == 0)
                    continue;
                SCOPED_TRACE(
                    QString("grade %1, section %2, exercise %3").arg(grade).arg(section).arg(number).toStdString());
                journey.openBoardExercise(k);
                ASSERT_FALSE(journey.onMenu());
                solveExercise(journey);
                journey.wait(3000);
                ASSERT_TRUE(journey.returnToBoard());
                EXPECT_NEAR(journey.services().oppilas.Tiedot().Pura_tulos(number), 100, 0.01);
                EXPECT_TRUE(journey.menu().Jakso().Nappi(k).Malli().Ominaisuudet().ProgressBarVisible);
                ++solved;
            }
            journey.screenshot(QString("board-%1-%2").arg(grade).arg(section));
            journey.clickBar(Palkkiosa::Palaa);
        }
    }
    EXPECT_GT(solved, 20);
}

// Exercise 212 has a version of its own for book series 1. In grade 3 a school of series 1, or of series 0 (which
// falls back to 1 there), gets that version from the board under the menu's title, and series 2 the plain one.
TEST(SampleBoards, TheBookSeriesPicksItsOwnVersionOfAnExercise)
{
    for (const auto& [series, firstWord, fromSeries] :
         {std::tuple{"1", "tuoli", true}, {"0", "tuoli", true}, {"2", "kynä", false}}) {
        SCOPED_TRACE(series);
        BoardJourney journey;
        journey.setIni("Kirjasarja", series);
        journey.signIn();
        journey.openNumbered(3, 1, 212);
        ASSERT_FALSE(journey.onMenu());
        const Nykyinen_harjoitus& exercise = journey.services().harjoitus;
        EXPECT_EQ(exercise.Kirjasarjasta_ladattu, fromSeries);
        EXPECT_EQ(exercise.Tietue.Numero, 212);
        EXPECT_EQ(exercise.Tietue.Otsikko, "Koulun tavarat");
        ASSERT_FALSE(exercise.Tietue.Harjoituskohteet.empty());
        EXPECT_EQ(exercise.Tietue.Harjoituskohteet.front().Osat.front().Sana, firstWord);
        solveExercise(journey);
        journey.wait(3000);
        ASSERT_TRUE(journey.returnToBoard());
        EXPECT_NEAR(journey.services().oppilas.Tiedot().Pura_tulos(212), 100, 0.01);
    }
}

// Every type that reads an exercise file has a series-1 version in the sample. A school of series 1 gets it in
// any grade; its window runs on it to the full score, and each of its clips is found among the word clips, which
// the program plays for content from a series' file.
TEST(SampleBoards, EveryExerciseFileTypeLoadsItsBookSeriesVersion)
{
    struct Case {
        int grade, section, number;
        const char* type;
        QString firstText;
    };
    const Case cases[] = {
        {1, 1, 6, "kuvasana", "lehmä"},
        {1, 1, 10, "kumman kuulet", "sukka"},
        {1, 3, 46, "keskustelu", "Aino menee kauppaan ostamaan leipää ja maitoa."},
        {2, 2, 82, "sanelu", "lammas"},
        {3, 1, 212, "ristikko", "tuoli"},
        {5, 1, 251, "yhdistely", "makea"},
        {6, 1, 272, "piilosana", "kuu"},
    };
    BoardJourney journey;
    journey.setIni("Kirjasarja", "1");
    journey.signIn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        journey.openNumbered(c.grade, c.section, c.number);
        ASSERT_FALSE(journey.onMenu());
        const Nykyinen_harjoitus& exercise = journey.services().harjoitus;
        EXPECT_TRUE(exercise.Kirjasarjasta_ladattu);
        EXPECT_EQ(exercise.Tietue.Tyyppi, c.type);
        EXPECT_EQ(exercise.Tietue.Numero, c.number);
        ASSERT_FALSE(exercise.Tietue.Harjoituskohteet.empty());
        EXPECT_EQ(exercise.Tietue.Harjoituskohteet.front().Osat.front().Sana, c.firstText);
        int clips = 0;
        for (const Harjoituskohde& item : exercise.Tietue.Harjoituskohteet)
            for (const Kohteen_osa& part : item.Osat)
                if (part.Ääninumero != 0) {
                    ++clips;
                    EXPECT_GT(journey.services().äänet.Soita_leike(part.Ääninumero), 0) << part.Sana.toStdString();
                }
        EXPECT_GT(clips, 0);
        journey.services().äänet.Pysäytä_äänet();
        solveExercise(journey);
        journey.wait(3000);
        ASSERT_TRUE(journey.returnToBoard());
        EXPECT_NEAR(journey.services().oppilas.Tiedot().Pura_tulos(c.number), 100, 0.01);
        journey.clickBar(Palkkiosa::Palaa);
    }
}

} // namespace
} // namespace orvi
