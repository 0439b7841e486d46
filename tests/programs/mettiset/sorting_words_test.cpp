#include "exercises/gapfill/window/gap_view.h"
#include "support/board_journey.h"
#include "support/gap_player.h"

#include <gmock/gmock.h>

namespace orvi {
namespace {

// The words of a sorting exercise are dragged from the text itself: on a screen of 1024 x 768 they are as large for a
// grade 2 pupil as on a larger one, and the lines still fit the view.
TEST(SortingWords, TheWordsToDragStayLargeOnASmallScreen)
{
    BoardJourney journey;
    journey.signIn();
    journey.openNumbered(2, 2, 97);
    GapPlayer pupil(journey);
    QWidget& window = *journey.window();
    for (const QSize screen : {QSize(1024, 768 - 40), QSize(1280, 800 - 40)}) {
        SCOPED_TRACE(screen.width());
        window.resize(screen);
        journey.wait(0);
        const QRectF word = pupil.view().Hae_aukon_sijainti(pupil.model().Teksti().Aukkojärjestys().at(0));
        EXPECT_GE(word.height(), 21) << "the word to drag, in pixels";
        EXPECT_LE(pupil.view().document().size().width() * pupil.view().zoom() / 100,
                  pupil.view().viewport()->width() + 1);
        journey.screenshot(QString("mettiset-sorting-97-%1").arg(screen.width()));
    }
}

} // namespace
} // namespace orvi
