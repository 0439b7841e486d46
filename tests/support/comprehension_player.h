#pragma once

#include "programs/mettiset/reading/window/comprehension_window.h"
#include "support/journey.h"

namespace orvi {

/// Answers every question of the open reading comprehension rightly, by double clicks on the right options.
void solveComprehension(Journey& journey);

} // namespace orvi
