#pragma once

#include "programs/mettiset/reading/window/big_picture_window.h"
#include "support/journey.h"

#include <limits>

namespace orvi {

/// Names every spot of the open big picture rightly, or the first `atMost` open ones: by typing, or by dragging each
/// word's card onto its number.
void solveBigPicture(Journey& journey, int atMost = std::numeric_limits<int>::max());
/// Names the first spot wrongly: types this where the pupil types, else drops the second spot's card on it.
void tryWrongBigPicture(Journey& journey, const QString& typed);

} // namespace orvi
