#pragma once

#include "framework/content/exercise_record.h"
#include "pack/course.h"

#include <functional>

// What the sources of all ".eat" exercises have in common. The step of each type fills in the rest.

namespace orvi {

/// Number, title, "ohje" (Markdown) and "aiheet".
Harjoitustietue readExerciseHead(const Course& course, const ExerciseSource& exercise, const QString& type);

/// An item's "vihje", "käännös", "kuva", "aiheet", "vaihtoehdot", "vain_testissä" and "vain_harjoittelussa".
Harjoituskohde readItemHead(Course& course, const Source& item);

void writeExerciseFile(Course& course, const Harjoitustietue& record);

/// The exercise's file, and for each book series with content of its own ("kirjasarjat") the series' file, which the
/// program reads in place of the plain one when the school uses that series.
void writeExerciseFiles(Course& course, const ExerciseSource& exercise,
                        const std::function<Harjoitustietue(const ExerciseSource&)>& read);

} // namespace orvi
