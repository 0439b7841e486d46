/*
 * Plays exercises in test mode through the program's own windows and checks that nothing on the
 * way helps the pupil. Both tests sign in, switch the option on, pick the first exercise of a type
 * from the list and open it past its help. One then solves it and follows the meter and the
 * feedback back to the menu; the other looks for the answers in the popup and the help screen.
 */
#include "framework/assessment/feedback_window.h"
#include "framework/toolbar/toolbar.h"
#include "support/any_exercise.h"
#include "support/gap_player.h"

#include <QApplication>
#include <QTabBar>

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
    // Solving may already have opened the feedback during the wait; Palaa is clicked only where it
    // has not.
    if (!journey.find<frmPalaute>())
        journey.clickBar(Palaa);
    EXPECT_THAT(journey.get<frmPalaute>().Teksti().document().toPlainText().toStdString(),
                testing::HasSubstr(GetParam() == Ohjelma::Tarinvo ? "Osaamisesi aihealueittain:"
                                                                  : "Osaamisesi kielioppiasioittain:"));
    ASSERT_TRUE(returnToMenu(journey));
    EXPECT_EQ(journey.toolbar().Edistymisaskel(), 0);
}

INSTANTIATE_TEST_SUITE_P(, GapExerciseAsATest, testing::Values(Ohjelma::Kielivo, Ohjelma::Tarinvo), programName);

// A test leaves the screen help, whose instruction may tell of the help screen's possible answer: neither the help
// nor any popup shows that answer.
TEST(RulesExerciseAsATest, ShowsNoPossibleAnswer)
{
    Journey journey(Ohjelma::Tarinvo);
    journey.signIn();
    journey.changeOptions([](auto& options) { options.Testitila = true; });
    const auto exercises = listExercises(journey);
    const auto rules = std::ranges::find(exercises, QString("Sääntö"), &MenuExercise::type);
    ASSERT_NE(rules, exercises.end());
    openPastHelp(journey, *rules);
    journey.wait(1000);
    GapPlayer pupil(journey);
    const std::vector<int> gaps = pupil.model().Teksti().Aukkojärjestys();
    ASSERT_FALSE(gaps.empty());
    EXPECT_FALSE(journey.toolbar().Tila().Käytössä(Palkkiosa::Apuohje));
    pupil.clickGap(gaps.front(), Qt::RightButton);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    journey.clickBar(Palkkiosa::NäytönOhje);
    auto& help = journey.get<frmPalaute>();
    QString shown = help.Teksti().document().toPlainText();
    // The help may be split over tabs. The second one is opened too and its text added, so that
    // the search below covers both.
    if (auto* tabs = help.findChild<QTabBar*>()) {
        journey.click(*tabs, tabs->tabRect(1).center());
        shown += journey.get<frmPalaute>().Teksti().document().toPlainText();
    }
    // Without this check an empty help screen would pass the search below, since no answer can be
    // found in no text.
    EXPECT_FALSE(shown.trimmed().isEmpty());
    for (const int gap : gaps) {
        // QString::contains finds an empty string in every text, so an empty answer would fail the
        // search for the wrong reason; the assertion stops the test first.
        const QString answer = pupil.model().Kohta(gap).Mallivastaus();
        ASSERT_FALSE(answer.isEmpty());
        EXPECT_FALSE(shown.contains(answer, Qt::CaseInsensitive)) << answer.toStdString();
    }
}

} // namespace
} // namespace orvi
