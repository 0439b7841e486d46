#pragma once

#include "programs/mettiset/main_window.h"
#include "programs/mettiset/menu/catalogue.h"
#include "support/journey.h"

#include <functional>

namespace orvi {

/// Some sections of one grade of the sample course, for a test that walks a grade's boards.
struct BoardGrade {
    int grade;
    int first = 1, last = Jaksoja_enintään; ///< of its sections
};
/// The course's grades a test each, and the longest grade's sections in two, so that each keeps within its time and
/// the tests run side by side in about the same time.
std::vector<BoardGrade> sampleBoardGrades();
/// "3", or "2Sections1To4".
std::string boardGradeName(const BoardGrade& boards);

/// Mettiset with its own sample course, driven through its grades, section boards and word tests.
class BoardJourney : public Journey {
public:
    BoardJourney();

    frmMettisetValikko& menu() const { return get<frmMettisetValikko>(); }
    /// Whether the menu is the front window, with nothing open over it.
    bool onMenu() const { return dynamic_cast<frmMettisetValikko*>(window()) != nullptr; }
    /// On the start screen: picks the grade and opens its section.
    void openSection(int grade, int section);
    /// On a section board: releases button k, and closes the screen help if it comes up.
    void openBoardExercise(int k);
    /// The board button of exercise `number` on the section on show; 0 when it is not there.
    int boardButton(int number) const;
    /// Opens the section and, from its board, exercise `number`, which must be there.
    void openNumbered(int grade, int section, int number);
    /// Closes what the exercise left open and presses Back until the board or page is on show again.
    bool returnToBoard();
    /// Opens every grade's sections in turn and, on each board, calls `visit` with the button of the first exercise
    /// of each type and sub-type; a section that shows its word tests is passed by. `visit` leaves the board on show.
    void forEachType(const std::function<void(int grade, int section, int k, const Tietokantarivi& row)>& visit);
};

} // namespace orvi
