#pragma once

#include "support/journey.h"

namespace orvi {

/// A menu row that opens an exercise.
struct MenuExercise {
    int number = 0;
    int part = 0; ///< 1 to 3 in a triple
    QString type; ///< as the database names it
    int subtype = 1;
};

/// Every exercise row of the running workbook.
std::vector<MenuExercise> listExercises(const Journey& journey);
/// The first row of each type and sub-type.
std::vector<MenuExercise> oneOfEachKind(const Journey& journey);

/// Opens the exercise and closes its screen help, if that comes up.
void openPastHelp(Journey& journey, const MenuExercise& exercise);
/// Solves the exercise that has just been opened, whatever its type, through its window.
void solveExercise(Journey& journey);
/// Gives the exercise that has just been opened one wrong first try, whatever its type, through its window: the keys,
/// the drag or the click that a pupil gives, which leaves the exercise to be solved by `solveExercise`. False where
/// the window has no wrong answer to give.
bool tryWrongFirst(Journey& journey);
/// Closes popups, answers questions, dismisses windows and presses Back. False when that never reaches the menu.
/// `feedback`, if given, keeps the text of the final feedback when it shows on the way.
bool returnToMenu(Journey& journey, QString* feedback = nullptr);
/// What the info bar says of the menu's chosen row when the pointer is on it.
QString menuInfo(Journey& journey);

} // namespace orvi
