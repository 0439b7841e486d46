/*
 * Drives the program's windows offscreen through one signed-in BoardJourney and prints three rows:
 * a board after a section click, a hover on a board's button, and the slowest word test.
 * measureBoards hands the same journey to each helper in turn, so a helper starts from the screen
 * the one before it left. Only the clicks, keys and moves inside milliseconds count; navigation
 * between samples stays outside, and a step that leads to the wrong window throws instead of
 * yielding a figure.
 */
#include "framework/toolbar/bar_window.h"
#include "measures.h"
#include "platform/base/numbers.h"
#include "platform/ui/units.h"
#include "programs/mettiset/menu/word_test_page.h"
#include "support/board_journey.h"

#include <set>

// Mettiset's own windows offscreen, driven as a pupil drives them.

namespace orvi {
namespace {

constexpr int samples = 21;
constexpr int wordTestSection = 8; // of grade 2: the page of word tests

/// A board of each grade's sections by turns, clicked on the start screen.
double boardAfterSectionClick(BoardJourney& journey)
{
    const Luokkataulu& grades = journey.menu().Luokat();
    std::vector<std::pair<int, int>> boards;
    for (int grade = 1; grade <= Luokkia; ++grade)
        for (int section = 1; section <= grades[grade - 1].Jaksoja; ++section)
            if (!(grade == 2 && section == wordTestSection)) // not a board
                boards.emplace_back(grade, section);
    // Every board once at least, in their order: the grades' boards differ in their pictures and buttons.
    std::size_t next = 0;
    std::set<std::pair<int, int>> opened;
    const double figure = median(
        samples,
        [&] {
            // Wraps round once every board has had its turn, when there are fewer boards than
            // samples.
            const auto [grade, section] = boards[next++ % boards.size()];
            opened.emplace(grade, section);
            if (journey.menu().Valittu_luokka() != grade)
                journey.click(journey.menu().Aloitus().Luokkanappi(grade));
            // Only the section's click is timed; choosing the grade, needed when the turn passes
            // to another grade, has already happened.
            const double time = milliseconds([&] { journey.click(journey.menu().Aloitus().Jaksonappi(section)); });
            if (!journey.menu().Jakso().isVisible())
                throw std::runtime_error("no board");
            journey.clickBar(Palkkiosa::Palaa);
            return time;
        },
        sizeOf(boards));
    if (opened.size() != boards.size())
        throw std::runtime_error("boards left unmeasured");
    return figure;
}

double buttonHover(BoardJourney& journey)
{
    journey.openSection(1, 1);
    int next = 0;
    // The button number runs 2, 3, 4, 1, 2 and so on, so each move ends on a different button from
    // the last.
    const double time = median(101, [&] {
        Näppäin& button = journey.menu().Jakso().Nappi(++next % 4 + 1);
        QWidget& board = journey.menu().Jakso();
        const QPoint point = button.mapTo(&board, button.rect().center());
        return milliseconds([&] { journey.hover(board, point); });
    });
    journey.clickBar(Palkkiosa::Palaa);
    return time;
}

/// Box to the painted test, the screen help's own time left out.
std::pair<double, int> slowestWordTest(BoardJourney& journey)
{
    std::pair<double, int> slowest{0, 0};
    for (int box = 1; box <= 8; ++box) {
        const double time = median(5, [&] {
            // Leaving a test may lead back to the page of tests, so the section is opened only
            // when that page is closed.
            if (journey.menu().Kulku().sanakoesivu == Valikon_kulku::Sanakoesivu::Kiinni)
                journey.openSection(2, wordTestSection);
            auto& page = journey.menu().Sanakokeet();
            // Escape closes a window that comes up before the test, and its time is added to the
            // click's.
            double opening = milliseconds([&] { journey.click(page, toPixels(page.Ruutu(box)).center()); });
            if (!dynamic_cast<Palkkilomake*>(journey.window()))
                opening += milliseconds([&] { journey.key(Qt::Key_Escape); });
            if (!dynamic_cast<Palkkilomake*>(journey.window()))
                throw std::runtime_error("no word test");
            if (!journey.returnToBoard())
                throw std::runtime_error("no way back from the word test");
            return opening;
        });
        // Pairs compare by time first, so the box travels with its time; on equal times the higher
        // box wins.
        slowest = std::max(slowest, {time, box});
    }
    return slowest;
}

} // namespace

void measureBoards()
{
    BoardJourney journey;
    journey.signIn();
    report("Mettiset: a board painted after a section click", boardAfterSectionClick(journey), 30, "ms");
    report("Mettiset: a board button's hover", buttonHover(journey), 2, "ms");
    const auto [time, box] = slowestWordTest(journey);
    report("Mettiset: a word test generated and painted, slowest box", time, 60, "ms", QString("box %1").arg(box));
}

} // namespace orvi
