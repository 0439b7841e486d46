#pragma once

#include "programs/mettiset/reading/window/big_picture_window.h"
#include "support/journey.h"

namespace orvi {

/// Names every spot of the open big picture rightly: by typing, or by dragging each word's card onto its number.
void solveBigPicture(Journey& journey);

} // namespace orvi
