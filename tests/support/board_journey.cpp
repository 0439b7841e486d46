/*
 * Drives Mettiset from its start screen through grades and section boards to single exercises and
 * back. `openSection` works from the start screen and the board methods from an open section, so a
 * walk has to press Back before it opens the next one. `forEachType` does this itself, and relies
 * on its visitor to end on the board, for which `returnToBoard` serves. Grades, sections and board
 * buttons are counted from 1.
 */
#include "support/board_journey.h"

#include <stdexcept>
#include <string>

#include "programs/mettiset/mettiset.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <set>

namespace orvi {

BoardJourney::BoardJourney() : Journey(Ohjelma::Mettiset)
{
    description = Mettiset();
}

void BoardJourney::openSection(int grade, int section)
{
    // The grade is clicked only when another one is chosen; the section button then belongs to the
    // right grade.
    if (menu().Valittu_luokka() != grade)
        click(menu().Aloitus().Luokkanappi(grade));
    click(menu().Aloitus().Jaksonappi(section));
}

void BoardJourney::forEachType(
    const std::function<void(int grade, int section, int k, const Tietokantarivi& row)>& visit)
{
    // Shared by all grades and sections, so a type and sub-type is visited once in the whole
    // course, at the first place where it stands.
    std::set<std::pair<QString, int>> seen;
    for (int grade = 1; grade <= int(menu().Luokat().size()); ++grade) {
        for (int section = 1; section <= menu().Luokat()[grade - 1].Jaksoja; ++section) {
            openSection(grade, section);
            if (menu().Kulku().sanakoesivu == Valikon_kulku::Sanakoesivu::Kiinni) {
                for (int k = 1; k <= Kohtia_jaksossa; ++k) {
                    const Tietokantarivi* row = services().tietokanta.Etsi(menu().Harjoitusnumero(k));
                    // The null test comes first: a button without a database row is skipped before
                    // its type is read.
                    if (row && seen.emplace(row->Tyyppinimi, row->Alatyyppi).second)
                        visit(grade, section, k, *row);
                    // A fatal assertion leaves only the function it stands in, so after `visit`
                    // the loop has to look for the failure itself.
                    if (testing::Test::HasFatalFailure())
                        return; // the board may not be on show
                }
            }
            // Needed after a section with word tests too, as the next `openSection` expects the
            // start screen.
            clickBar(Palkkiosa::Palaa);
        }
    }
}

void BoardJourney::openBoardExercise(int k)
{
    click(menu().Jakso().Nappi(k));
    wait(0);
    // With neither a bar window in front nor a message box open, the screen help is taken to be
    // there and Escape closes it. A message box is left for the caller to answer.
    if (!dynamic_cast<Palkkilomake*>(window()) && !find<QMessageBox>())
        key(Qt::Key_Escape);
}

bool BoardJourney::returnToBoard()
{
    for (int step = 0; step < 20; ++step) {
        // Popups go first, because the menu may be the front window beneath one. The menu is
        // tested before Back is pressed, since Back on a board would leave the section.
        if (QApplication::activePopupWidget())
            key(Qt::Key_Escape);
        else if (onMenu())
            return true;
        else if (const auto* box = find<QMessageBox>())
            click(*box->defaultButton());
        else if (dynamic_cast<Palkkilomake*>(window()))
            clickBar(Palkkiosa::Palaa);
        else if (QWidget* front = window())
            act([front] { front->close(); });
    }
    return false;
}

void BoardJourney::openNumbered(int grade, int section, int number)
{
    openSection(grade, section);
    const int k = boardButton(number);
    if (k == 0)
        throw std::runtime_error("exercise " + std::to_string(number) + " is not on the board");
    openBoardExercise(k);
}

// Buttons start at 1, which leaves 0 free to mean that the exercise is not there; `openNumbered`
// throws on it instead of clicking.
int BoardJourney::boardButton(int number) const
{
    for (int k = 1; k <= Kohtia_jaksossa; ++k)
        if (menu().Harjoitusnumero(k) == number)
            return k;
    return 0;
}

std::vector<BoardGrade> sampleBoardGrades()
{
    // Omitted bounds mean the whole grade: {1} is all of grade 1, while grade 2 is split into
    // sections 1 to 4 and 5 to the last.
    return {{1}, {2, 1, 4}, {2, 5}, {3}, {4}, {5}, {6}};
}

std::string boardGradeName(const BoardGrade& boards)
{
    // Both bounds must be the defaults for the bare number. {2, 5} ends at the last section but
    // starts at 5, so it gets a name with its sections and stays distinct from {2, 1, 4}.
    const bool whole = boards.first == 1 && boards.last == Jaksoja_enintään;
    return std::to_string(boards.grade) +
           (whole ? "" : "Sections" + std::to_string(boards.first) + "To" + std::to_string(boards.last));
}

} // namespace orvi
