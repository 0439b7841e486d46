#pragma once

#include "programs/mettiset/reading/window/comprehension_window.h"
#include "support/journey.h"

#include <limits>

namespace orvi {

/// Answers every question of the open reading comprehension rightly, or the first `atMost`, by double clicks on the
/// right options.
void solveComprehension(Journey& journey, int atMost = std::numeric_limits<int>::max());
/// Double-clicks a wrong option of the question asked.
void chooseWrongAnswer(Journey& journey);

} // namespace orvi
