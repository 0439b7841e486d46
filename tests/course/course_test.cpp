#include "framework/menu/menu_window.h"
#include "support/any_exercise.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

class SampleCourse : public testing::TestWithParam<Ohjelma> {};

TEST_P(SampleCourse, EveryExerciseCanBeSolvedForTheFullScore)
{
    Journey journey(GetParam());
    journey.signIn();
    const QString screens = "course-" + journey.description.tuote.Tuotekoodi + u'-';
    for (const MenuExercise& exercise : listExercises(journey)) {
        const QString name = QString("%1-%2").arg(exercise.number, 3, 10, QChar(u'0')).arg(exercise.part);
        SCOPED_TRACE(name.toStdString());
        openPastHelp(journey, exercise);
        journey.screenshot(screens + name);
        solveExercise(journey);
        journey.wait(3000);
        ASSERT_TRUE(returnToMenu(journey));

        const auto& rows = journey.get<frmPäävalikko>().Laatikot().back().Rivit;
        const auto row = std::ranges::find_if(rows, &Rivin_ulkoasu::Valittu);
        ASSERT_TRUE(row != rows.end() && row->Harjoitus);
        EXPECT_NEAR(journey.services().oppilas.Tiedot().Pura_tulos(exercise.number, exercise.part), 100, 0.01);
        EXPECT_TRUE(row->Harjoitus->Tulosteksti == u"100%" || row->Harjoitus->Palkki);
    }
    journey.screenshot(screens + "menu");
}

INSTANTIATE_TEST_SUITE_P(, SampleCourse, testing::Values(Ohjelma::Kielivo, Ohjelma::Tarinvo), programName);

} // namespace
} // namespace orvi
