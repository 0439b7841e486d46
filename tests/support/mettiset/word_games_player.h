#pragma once

#include "support/journey.h"

namespace orvi {

/// Solves the open hidden-word puzzle: clicks each unfound word's first and last letter.
void solveHiddenWords(Journey& journey);
/// Solves the open which-one exercise: waits for each word to be spoken and picks the alternative heard.
void solveWhichOne(Journey& journey);
/// Solves the open conversation: types each line or double-clicks the right option when its turn waits.
void solveConversation(Journey& journey);
/// Plays the open memory game without a wrong pair: turns card k and its pair N / 2 + k for each k, and answers the
/// congratulation that closes it.
void solveMemoryGame(Journey& journey);

} // namespace orvi
