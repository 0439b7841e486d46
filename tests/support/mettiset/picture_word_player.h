#pragma once

#include "programs/mettiset/reading/window/picture_word_window.h"
#include "support/journey.h"

#include <limits>

namespace orvi {

/// Solves the open picture-word window in any variant, or gives its first `atMost` answers: clicks each word heard,
/// drags each word onto its picture, reveals each picture or types each word.
void solvePictureWords(Journey& journey, int atMost = std::numeric_limits<int>::max());
/// Gives the open picture-word window one wrong answer: clicks another word than the one heard, drags the first word
/// onto a picture of another, or types a wrong word over the first picture. False in the variant whose presses only
/// reveal the pictures' words, where nothing can be wrong.
bool tryWrongPictureWord(Journey& journey);

} // namespace orvi
