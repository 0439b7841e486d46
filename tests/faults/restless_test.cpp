/*
 * Random typing, clicking, dragging and waiting is aimed at open exercise windows, and the tests
 * then check that the program still finds its way back to its menu or board. A pupil object makes
 * one random move per call and looks afresh at what is in front, so a test simply calls it in a
 * loop with a step limit. The workbook test also checks the score after every move. Seeds are
 * worked out from ORVI_SEED and the exercise, round or place being played, and the seed is how a
 * run's choices are varied or repeated.
 */
#include "framework/menu/menu_window.h"
#include "platform/base/files.h"
#include "platform/base/numbers.h"
#include "platform/ui/units.h"
#include "programs/mettiset/games/memory_window.h"
#include "programs/mettiset/menu/catalogue.h"
#include "support/any_exercise.h"
#include "support/board_journey.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace orvi {
namespace {

/// Does one thing after another, at random, to whatever is in front.
class RestlessPupil {
public:
    RestlessPupil(Journey& journey, quint32 seed) : m_journey(journey), m_random(seed) {}

    /// No key or button that leaves the exercise: she stays with it while its timers and sounds run.
    void keepToTheExercise() { m_staying = true; }

    // Makes one move. An open popup comes first, then a window that is not an exercise, and only
    // an exercise in front gets the weighted choice below.
    void fidget()
    {
        // Fetched anew for each move, because the move before may have closed this window or
        // opened another.
        QWidget& window = *m_journey.window();
        auto* exercise = dynamic_cast<Palkkilomake*>(&window);
        if (QApplication::activePopupWidget())
            return usePopup();
        if (!exercise)
            return visit(window);
        // The limits are cumulative: 22 in 100 type, 20 press a key, 42 use the mouse, 6 press the
        // bar, 3 resize and 7 wait. A staying pupil who draws 86 fails the bar's condition and
        // falls through to resizing, so her resizes rise to 9 in 100.
        const int dice = m_random.below(100);
        if (dice < 22)
            m_journey.type(pick<QString>({"a", "b", "ä", "K", " ", ".", "*", "talossa", "ß", "\n", "\t"}));
        else if (dice < 42)
            pressKey();
        else if (dice < 84)
            useMouse(window, exercise->Työalue());
        else if (dice < 90 && !m_staying)
            pressBarButton();
        else if (dice < 93)
            m_journey.act([&window, size = QSize(m_random.between(500, 1400), m_random.between(400, 900))] {
                window.resize(size);
            });
        else
            m_journey.wait(pick<int>({20, 300, 1600}));
    }

private:
    // The list must not be empty. Repeating an entry is how a choice is given more weight: with
    // Return listed twice and Escape once, Return comes up two times in three.
    template <typename T>
    T pick(const std::vector<T>& choices)
    {
        return choices[m_random.below(sizeOf(choices))];
    }

    // Raising a draw between 0 and 1 to the power 1.6 pulls it towards 0: 0.5 becomes about 0.33,
    // which in an area 600 high lands 197 below its top. The braces also fix the order of the
    // draws, x before y, so a seed gives the same points.
    QPoint pointIn(const QRect& area)
    {
        // The exercise tends to be in the upper part.
        return {m_random.between(area.left(), area.right()),
                area.top() + static_cast<int>(area.height() * std::pow(m_random.next(), 1.6))};
    }

    void pressKey()
    {
        using enum Qt::Key;
        // Escape could leave the exercise, so a staying pupil gets Space in its place; the list
        // keeps its length and the other keys their odds.
        const auto key = pick<Qt::Key>({Key_Return, Key_Tab, Key_Backspace, Key_Delete, Key_Left, Key_Right, Key_Up,
                                        Key_Down, Key_Home, Key_End, Key_PageDown, Key_F2,
                                        m_staying ? Key_Space : Key_Escape, Key_A, Key_S, Key_V, Key_Z});
        // Three of the five entries are empty, so three presses in five carry no modifier.
        m_journey.key(key, pick<Qt::KeyboardModifier>({{}, {}, {}, Qt::ShiftModifier, Qt::ControlModifier}));
    }

    // Out of ten draws, four click, one right-clicks, two double-click and three drag. A drag
    // starts inside the area but may end anywhere in the window, so drops outside the working area
    // are tried too.
    void useMouse(QWidget& window, const QRect& area)
    {
        const QPoint point = pointIn(area);
        const int dice = m_random.below(10);
        if (dice < 4)
            m_journey.click(window, point);
        else if (dice < 5)
            m_journey.click(window, point, Qt::RightButton);
        else if (dice < 7)
            m_journey.doubleClick(window, point);
        else
            m_journey.drag(window, point, window, pointIn(window.rect()));
    }

    void pressBarButton()
    {
        using enum Palkkiosa;
        const auto part = pick<Palkkiosa>({NäytönOhje, Oppikirja, Termistö, Apuohje, Apuohje, Kuuntelu, Rec, Play,
                                           Tekstivihko, Tulostus, Raportti, Asetukset, Erikoismerkit});
        // A part that is not enabled is left alone, and the move then does nothing.
        if (m_journey.toolbar().Tila().Käytössä(part))
            m_journey.clickBar(part);
    }

    void usePopup()
    {
        // The number of steps is drawn once, when the loop starts, not again at each turn.
        for (int step = m_random.between(1, 4); step > 0; --step)
            m_journey.key(Qt::Key_Down);
        m_journey.key(pick<Qt::Key>({Qt::Key_Return, Qt::Key_Return, Qt::Key_Escape}));
    }

    // Handles a window that is not an exercise: a click or a close, at even odds. Print and file
    // dialogs are always closed, and the test for them comes first, so no random number is drawn
    // for them. Staying makes no difference here.
    void visit(QWidget& window)
    {
        // Not the system's dialogs, which would really print and save.
        if (!window.inherits("QPrintDialog") && !window.inherits("QFileDialog") && m_random.below(2))
            m_journey.click(window, pointIn(window.rect()));
        else
            m_journey.act([&window] { window.close(); });
    }

    // Held by reference, so the journey must outlive the pupil.
    Journey& m_journey;
    Random m_random;
    bool m_staying = false;
};

class ARestlessPupil : public testing::TestWithParam<Ohjelma> {};

// Mettiset is not among this test's programs; it is played through its boards in the tests further
// down.
TEST_P(ARestlessPupil, BreaksNothingAndAlwaysGetsBackToTheMenu)
{
    // Gives 0 when the variable is unset or not a number, so a plain run uses the same seeds each
    // time.
    const int firstSeed = qEnvironmentVariableIntValue("ORVI_SEED");
    Journey journey(GetParam(), firstSeed + 1);
    journey.signIn();
    for (const MenuExercise& exercise : oneOfEachKind(journey)) {
        SCOPED_TRACE(exercise.number);
        openPastHelp(journey, exercise);
        // With ORVI_SEED at 3, exercise 18 gets seed 3018, so an exercise's random choices do not
        // depend on those played before it.
        RestlessPupil pupil(journey, firstSeed * 1000 + exercise.number);
        // Ends early if a move has already led back to the menu.
        for (int step = 0; step < 120 && !journey.find<frmPäävalikko>(); ++step) {
            pupil.fidget();
            const int score = roundToEven(journey.workbook().arviointi().pisteytys.Tulos());
            ASSERT_TRUE(score >= 0 && score <= 100) << score << " at step " << step;
        }
        ASSERT_TRUE(returnToMenu(journey));
    }
}

INSTANTIATE_TEST_SUITE_P(, ARestlessPupil, testing::Values(Ohjelma::Kielivo, Ohjelma::Tarinvo), programName);

/// Where on Mettiset's boards the first exercise of each type and sub-type sits; the word tests have a page of
/// their own.
struct BoardPlace {
    // Grade, section and item count from 1, while the table of grades is indexed from 0.
    int grade = 0;
    int section = 0;
    int item = 0;
};

// Maps exercise numbers to places on the boards, then walks the database rows and keeps the first
// placed row of each type and sub-type. The result follows the order of the rows, not of the
// boards.
std::vector<BoardPlace> oneOfEachKindOnTheBoards(BoardJourney& journey)
{
    const Luokkataulu& grades = journey.menu().Luokat();
    // An exercise number met again keeps its first place, since try_emplace leaves an existing
    // entry as it is.
    std::map<int, BoardPlace> places;
    for (int grade = 1; grade <= Luokkia; ++grade)
        for (int section = 1; section <= grades[grade - 1].Jaksoja; ++section)
            for (int item = 1; item <= Kohtia_jaksossa && !(grade == 2 && section == 8); ++item)
                places.try_emplace(Laske_harjoitusnumero(grades, grade, section, item),
                                   BoardPlace{grade, section, item});
    std::vector<BoardPlace> kinds;
    std::set<std::pair<QString, int>> seen;
    // The place is looked up before the kind is marked as seen, so a row that is on no board does
    // not use up its kind for a later row that is.
    for (const Tietokantarivi& row : journey.services().tietokanta.Tietokantarivit()) {
        const auto place = places.find(row.Numero);
        if (place != places.end() && seen.emplace(row.Tyyppinimi, row.Alatyyppi).second)
            kinds.push_back(place->second);
    }
    return kinds;
}

// A failed assertion here ends only this function, which is why the tests ask HasFatalFailure
// after calling down to it.
void backToStartScreen(BoardJourney& journey)
{
    ASSERT_TRUE(journey.returnToBoard());
    // The bar's button is pressed only when another view or a word test page is showing.
    if (journey.menu().Kulku().näkymä != Valikon_kulku::Näkymä::Aloitus ||
        journey.menu().Kulku().sanakoesivu != Valikon_kulku::Sanakoesivu::Kiinni)
        journey.clickBar(Palkkiosa::Palaa);
    ASSERT_EQ(journey.menu().Kulku().näkymä, Valikon_kulku::Näkymä::Aloitus);
}

/// Lets the pupil loose on the window in front until she is back on the board.
void fidgetUntilTheBoard(BoardJourney& journey, int seed)
{
    RestlessPupil restless(journey, seed);
    // Reaching the limit of 100 moves is no failure: the return below is tried either way.
    for (int step = 0; step < 100 && !journey.onMenu(); ++step)
        restless.fidget();
    backToStartScreen(journey);
}

TEST(ARestlessPupilOnTheBoards, BreaksNothingInMettisetsWindowsAndAlwaysGetsBackToTheBoard)
{
    const int firstSeed = qEnvironmentVariableIntValue("ORVI_SEED");
    BoardJourney journey;
    journey.signIn();
    Random random(firstSeed + 1);
    for (const BoardPlace& place : oneOfEachKindOnTheBoards(journey)) {
        SCOPED_TRACE(
            QString("grade %1, section %2, item %3").arg(place.grade).arg(place.section).arg(place.item).toStdString());
        journey.openSection(place.grade, place.section);
        journey.openBoardExercise(place.item);
        // Grade 2, item 3 gives 203 when ORVI_SEED is 0.
        fidgetUntilTheBoard(journey, firstSeed * 1000 + place.grade * 100 + place.item);
        if (HasFatalFailure())
            return;
    }
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("word test");
        journey.openSection(2, 8);
        auto& page = journey.menu().Sanakokeet();
        journey.click(page, toPixels(page.Ruutu(random.between(1, 8))).center());
        journey.wait(0);
        // If the click brought up something other than an exercise, one Escape is sent before the
        // random moves begin.
        if (!dynamic_cast<Palkkilomake*>(journey.window()))
            journey.key(Qt::Key_Escape);
        fidgetUntilTheBoard(journey, firstSeed * 1000 + 2 + round);
        if (HasFatalFailure())
            return;
    }
    // The pupil's files stay readable: she signs in again.
    journey.quit();
    journey.signIn();
    EXPECT_TRUE(journey.onMenu());
}

// The picture exercises, where clicks, timers and sounds meet: a picture dictation of each kind, the picture words
// and the word tests that ask by pictures, each played by a few restless pupils.
TEST(ARestlessPupilOnTheBoards, BreaksNothingInThePictureExercisesAndWordTests)
{
    const int firstSeed = qEnvironmentVariableIntValue("ORVI_SEED");
    BoardJourney journey;
    journey.signIn();
    // The third value is the exercise's own number, not its item on the board.
    const struct {
        int grade, section, number;
    } exercises[] = {{2, 2, 83}, {2, 2, 84}, {1, 3, 59}, {1, 1, 8}, {2, 3, 119}, {3, 1, 228}};
    for (int round = 0; round < 3; ++round) {
        for (const auto& place : exercises) {
            SCOPED_TRACE(QString("exercise %1, round %2").arg(place.number).arg(round).toStdString());
            journey.openNumbered(place.grade, place.section, place.number);
            journey.wait(0);
            // Exercise 83 in round 2 gets seed 832 when ORVI_SEED is 0, so the three rounds play
            // it differently.
            RestlessPupil staying(journey, firstSeed * 1000 + place.number * 10 + round);
            staying.keepToTheExercise();
            // Up to 200 moves keep to the exercise; a second pupil, free to leave, then takes over
            // from whatever state these moves left.
            for (int step = 0; step < 200 && !journey.onMenu(); ++step)
                staying.fidget();
            fidgetUntilTheBoard(journey, firstSeed * 1000 + place.number * 10 + round);
            if (HasFatalFailure())
                return;
        }
        for (const int box : {6, 7}) {
            SCOPED_TRACE(QString("word test %1, round %2").arg(box).arg(round).toStdString());
            journey.openSection(2, 8);
            auto& page = journey.menu().Sanakokeet();
            journey.click(page, toPixels(page.Ruutu(box)).center());
            journey.wait(0);
            if (!dynamic_cast<Palkkilomake*>(journey.window()))
                journey.key(Qt::Key_Escape);
            fidgetUntilTheBoard(journey, firstSeed * 1000 + 500 + box * 10 + round);
            if (HasFatalFailure())
                return;
        }
    }
}

TEST(ARestlessPupilOnTheBoards, BreaksNothingInTheMemoryGame)
{
    const int firstSeed = qEnvironmentVariableIntValue("ORVI_SEED");
    BoardJourney journey;
    journey.signIn();
    // Plays of the memory game, which the board offers after good results.
    auto& pupil = journey.services().oppilas.Tiedot();
    // Results and run counts for exercises 1 to 10 are written straight into the pupil's data, in
    // place of playing them.
    for (int number = 1; number <= 10; ++number) {
        pupil.Harjoitustulokset[number][0] = 80;
        pupil.Suorituskerrat[number] = 1;
    }
    // Three games left for grade 1, section 1, the section opened next; the data is set before the
    // board page is shown.
    pupil.Muistipelejä_jäljellä[Laske_osion_indeksi(journey.menu().Luokat(), 1, 1)] = 3;
    journey.openSection(1, 1);
    // Checked first, so that a button that is not on offer fails here and not as a puzzling click.
    ASSERT_TRUE(journey.menu().Jakso().Muistipeli().isVisible());
    journey.click(journey.menu().Jakso().Muistipeli());
    fidgetUntilTheBoard(journey, firstSeed * 1000 + 1);
    EXPECT_FALSE(journey.find<frmMuistipeli>());
    // The program ends: no window is left running under the menu.
    journey.quit();
    EXPECT_EQ(journey.exitCode(), 0);
}

} // namespace
} // namespace orvi
