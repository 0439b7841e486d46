#pragma once

#include "programs/mettiset/games/which_one.h"
#include "support/journey.h"

namespace orvi {

/// Solves the open hidden-word puzzle: clicks each unfound word's first and last letter.
void solveHiddenWords(Journey& journey);
/// Marks the puzzle's first word of three letters or more one letter short.
void markHiddenWordShort(Journey& journey);
/// Waits for the alternatives and clicks the word that was not heard: its side.
Kumman_kuulet::Puoli pickOtherWord(Journey& journey);
/// Waits for the pupil's turn and gives a wrong line: writes this where the lines are written, else double-clicks
/// another option. A written line stays, selected, to be written again.
void answerConversationWrong(Journey& journey, const QString& typed);
/// Solves the open which-one exercise: waits for each word to be spoken and picks the alternative heard.
void solveWhichOne(Journey& journey);
/// Solves the open conversation: types each line or double-clicks the right option when its turn waits.
void solveConversation(Journey& journey);
/// Plays the open memory game without a wrong pair: turns card k and its pair N / 2 + k for each k, and answers the
/// congratulation that closes it.
void solveMemoryGame(Journey& journey);

} // namespace orvi
