#include "support/board_journey.h"
#include "support/gap_player.h"

#include <gmock/gmock.h>

namespace orvi {
namespace {

/// A sentence written without its end mark is marked where the mark is missing; the pupil types the mark after the
/// sign, as the sign shows, and the sign is not part of the answer.
TEST(TypedSentence, TheMarkOfAMissingCharacterIsNotPartOfTheNextAnswer)
{
    BoardJourney journey;
    journey.signIn();
    journey.openNumbered(2, 5, 143);
    GapPlayer pupil(journey);
    const int gap = pupil.model().Teksti().Aukkojärjestys().front();
    pupil.type(gap, "Koulu alkaa kahdeksalta\n");
    EXPECT_FALSE(pupil.model().Aukko(gap).Ratkaistu);
    journey.key(Qt::Key_End);
    journey.type(".\n");
    EXPECT_TRUE(pupil.model().Aukko(gap).Ratkaistu) << pupil.gapText(gap).toStdString();
    EXPECT_EQ(pupil.gapText(gap), "Koulu alkaa kahdeksalta.");
}

} // namespace
} // namespace orvi
