#include "framework/assessment/feedback_window.h"
#include "framework/toolbar/toolbar.h"
#include "support/any_exercise.h"

#include <gmock/gmock.h>

namespace orvi {
namespace {

class GapExerciseAsATest : public testing::TestWithParam<Ohjelma> {};

TEST_P(GapExerciseAsATest, HasNoAidsMovesTheMeterAndEndsInTheProgramsFeedback)
{
    using enum Palkkiosa;
    Journey journey(GetParam());
    journey.signIn();
    journey.changeOptions([](auto& options) { options.Testitila = true; });
    const auto exercises = listExercises(journey);
    const auto gap = std::ranges::find(exercises, QString("Aukko"), &MenuExercise::type);
    ASSERT_NE(gap, exercises.end());
    openPastHelp(journey, *gap);

    const auto& state = journey.toolbar().Tila();
    for (const auto aid : {Oppikirja, Termistö, Apuohje, Kuuntelu, Rec, Play, Tekstivihko, Asetukset})
        EXPECT_FALSE(state.Käytössä(aid)) << int(aid);
    for (const auto part : {Palaa, NäytönOhje, Tulostus, Raportti, Ohjekirja, Edistyminen})
        EXPECT_TRUE(state.Käytössä(part)) << int(part);

    solveExercise(journey);
    EXPECT_EQ(journey.toolbar().Edistymisaskel(), 15);
    journey.wait(3000);
    if (!journey.find<frmPalaute>())
        journey.clickBar(Palaa);
    EXPECT_THAT(journey.get<frmPalaute>().Teksti().document().toPlainText().toStdString(),
                testing::HasSubstr(GetParam() == Ohjelma::Tarinvo ? "Osaamisesi aihealueittain:"
                                                                  : "Osaamisesi kielioppiasioittain:"));
    ASSERT_TRUE(returnToMenu(journey));
    EXPECT_EQ(journey.toolbar().Edistymisaskel(), 0);
}

INSTANTIATE_TEST_SUITE_P(, GapExerciseAsATest, testing::Values(Ohjelma::Kielivo, Ohjelma::Tarinvo), programName);

} // namespace
} // namespace orvi
