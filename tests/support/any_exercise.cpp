/*
 * Lists the exercises of the running workbook and drives any of them from opening to the return to
 * the menu. `listExercises` or `oneOfEachKind` supplies a row, `openPastHelp` opens it, and
 * `tryWrongFirst` and `solveExercise` then play in the window that came up. These two first offer
 * the window to the players of declared windows and fall back on the gap player. `returnToMenu`
 * finally clears whatever is left open.
 */
#include "support/any_exercise.h"

#include "framework/assessment/feedback_window.h"
#include "framework/menu/menu_window.h"
#include "platform/richtext/document.h"
#include "support/gap_player.h"
#include "support/players.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace orvi {

std::vector<MenuExercise> listExercises(const Journey& journey)
{
    std::vector<MenuExercise> rows;
    for (const Tietokantarivi& row : journey.services().tietokanta.Tietokantarivit()) {
        // A "Tripla" row becomes three rows with parts 1, 2 and 3, the part serving as sub-type
        // too. Any other row gives one, with part 0 and its own sub-type.
        const bool triple = row.Tyyppinimi == u"Tripla";
        for (const int part : triple ? std::vector{1, 2, 3} : std::vector{0})
            rows.push_back({row.Numero, part, row.Tyyppinimi, triple ? part : row.Alatyyppi});
    }
    return rows;
}

std::vector<MenuExercise> oneOfEachKind(const Journey& journey)
{
    std::vector<MenuExercise> rows = listExercises(journey);
    std::set<std::pair<QString, int>> seen;
    // The set is captured by reference, so copies of the predicate share it. A row stays only if
    // its pair of type and sub-type is new, which makes the three parts of a triple count as three
    // kinds.
    std::erase_if(rows, [&](const MenuExercise& row) { return !seen.emplace(row.type, row.subtype).second; });
    return rows;
}

void openPastHelp(Journey& journey, const MenuExercise& exercise)
{
    journey.openExercise(exercise.number, exercise.part);
    journey.wait(0);
    if (!journey.find<Palkkilomake>())
        journey.key(Qt::Key_Escape);
}

void solveExercise(Journey& journey)
{
    journey.wait(1);
    // A window that a type's folder declares has its player; the rest are the gap family's.
    if (!solveInDeclaredWindow(journey))
        solveGapExercise(journey);
}

bool tryWrongFirst(Journey& journey)
{
    journey.wait(1);
    // This tests whether there is an answer, not what it is. A declared window that answers false
    // has no wrong try to give and must not fall through to the gap player.
    if (const std::optional<bool> given = tryWrongInDeclaredWindow(journey))
        return *given;
    return tryWrongInGapExercise(journey);
}

QString menuInfo(Journey& journey)
{
    auto& menu = journey.get<frmPäävalikko>();
    const Valikkolaatikko& box = menu.Laatikot().back();
    // The last box must have a chosen row. Row areas are numbered from 1, so the first row, at
    // index 0, asks for area 1.
    const auto row = std::ranges::find_if(box.Rivit, &Rivin_ulkoasu::Valittu);
    journey.hover(menu, box.Paikka + box.Mitat.Rivin_alue(int(row - box.Rivit.begin()) + 1).center());
    return journey.infoText();
}

bool returnToMenu(Journey& journey, QString* feedback)
{
    // Each round takes one step and then looks again, since closing one window may bring up
    // another. The limit of 20 keeps a window that will not close from hanging the test.
    for (int step = 0; step < 20; ++step) {
        // Read before the step below, which may close the feedback window and take its text away.
        if (const auto* window = journey.find<frmPalaute>(); window && feedback)
            *feedback = documentText(window->findChild<TextView*>()->document());
        if (QApplication::activePopupWidget())
            journey.key(Qt::Key_Escape);
        else if (journey.find<frmPäävalikko>())
            return true;
        else if (const auto* box = journey.find<QMessageBox>())
            journey.click(*box->defaultButton());
        else if (journey.find<Palkkilomake>())
            journey.clickBar(Palkkiosa::Palaa);
        else if (QWidget* window = journey.window())
            journey.act([window] { window->close(); });
    }
    return false;
}

} // namespace orvi
