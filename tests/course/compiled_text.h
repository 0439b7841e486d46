#pragma once

#include "framework/content/product.h"

namespace orvi {

/// The folder of a program's compiled exercises in the build.
QString compiledExercises(Ohjelma program);

/// Everything that a pupil reads of one exercise of a program's compiled course: its gap text with the answers in
/// place, its story, and each item's words, options, hints and clues, a line each.
QString compiledExerciseText(Ohjelma program, int number);

} // namespace orvi
