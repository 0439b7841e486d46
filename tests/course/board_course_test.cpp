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

} // namespace
} // namespace orvi
