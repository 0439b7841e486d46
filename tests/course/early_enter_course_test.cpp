#include "framework/menu/menu_window.h"
#include "framework/toolbar/bar_window.h"
#include "support/any_exercise.h"
#include "support/board_journey.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

/// A pupil's double press: Enter opens the exercise and the second Enter follows it 0.4 s later, before the pupil
/// can have seen what opened. The exercise books nothing for it.
void enterTwice(Journey& journey, const QWidget& opener, const std::string& exercise)
{
    journey.key(Qt::Key_Return);
    ASSERT_TRUE(dynamic_cast<Palkkilomake*>(journey.window()) && journey.window() != &opener)
        << exercise << ": Enter opened no exercise";
    journey.wait(400);
    journey.key(Qt::Key_Return);
    journey.wait(1000);
    const auto& items = journey.workbook().harjoitukset().pisteytys.Kohtatulokset();
    for (std::size_t item = 0; item < items.size(); ++item) {
        const Kohtatulos& result = items[item];
        EXPECT_FALSE(result.Vastattu || result.Virheet > 0 || result.Ansaittu > 0 || result.Apunäytöt > 0)
            << exercise << ": item " << item << " took the Enter that was meant for the menu";
    }
}

class EarlyEnterCourse : public testing::TestWithParam<Ohjelma> {};

// One exercise of each type and sub-type, opened by Enter on its menu row.
TEST_P(EarlyEnterCourse, ASecondEnterFromTheMenuAnswersNothing)
{
    Journey journey(GetParam());
    journey.signIn();
    for (const MenuExercise& exercise : oneOfEachKind(journey)) {
        const std::string name =
            QString("%1-%2 %3").arg(exercise.number).arg(exercise.part).arg(exercise.type).toStdString();
        SCOPED_TRACE(name);
        auto& menu = journey.get<frmPäävalikko>();
        const int position = journey.services().tietokanta.Harjoitusindeksi(exercise.number);
        journey.act([&] { menu.Siirry_harjoitukseen(QString::number(position)); });
        for (int row = 1; row < exercise.part; ++row)
            journey.key(Qt::Key_Down);
        enterTwice(journey, menu, name);
        journey.wait(3000);
        ASSERT_TRUE(returnToMenu(journey));
    }
}

INSTANTIATE_TEST_SUITE_P(, EarlyEnterCourse, testing::Values(Ohjelma::Kielivo, Ohjelma::Tarinvo), programName);

// The same on Mettiset's boards, one exercise of each type: its button chosen by its number, and Enter twice.
TEST(EarlyEnterBoards, ASecondEnterFromTheBoardAnswersNothing)
{
    BoardJourney journey;
    journey.signIn();
    journey.forEachType([&](int grade, int section, int k, const Tietokantarivi& row) {
        const std::string name =
            QString("%1.%2 button %3 %4").arg(grade).arg(section).arg(k).arg(row.Tyyppinimi).toStdString();
        SCOPED_TRACE(name);
        if (k >= 10)
            journey.key(Qt::Key(Qt::Key_0 + k / 10));
        journey.key(Qt::Key(Qt::Key_0 + k % 10));
        enterTwice(journey, journey.menu(), name);
        journey.wait(3000);
        ASSERT_TRUE(journey.returnToBoard());
    });
}

} // namespace
} // namespace orvi
