#include "platform/ui/units.h"
#include "programs/mettiset/games/hidden_window.h"
#include "programs/mettiset/reading/window/picture_word_window.h"
#include "support/board_journey.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace orvi {
namespace {

// On a screen of two device pixels to a pixel the buttons, the word tests' boxes and the pictures of the exercises
// are drawn at that resolution, not at half of it and stretched. ctest runs this once more with QT_SCALE_FACTOR=2.
TEST(ScaledScreen, ButtonsAndPicturesAreDrawnAtTheScreensResolution)
{
    if (qApp->devicePixelRatio() < 2)
        GTEST_SKIP() << "for a scaled screen";
    BoardJourney journey;
    journey.signIn();
    journey.openSection(1, 1);
    const Näppäin& button = journey.menu().Jakso().Nappi(1);
    EXPECT_EQ(button.Malli().Kehys().devicePixelRatio(), 2);
    EXPECT_EQ(button.Malli().Kehys().size(), button.size() * 2);
    EXPECT_EQ(button.Malli().Kuvan_näkymä().devicePixelRatio(), 2);

    journey.openBoardExercise(journey.boardButton(6));
    const frmKuvasana& window = journey.get<frmKuvasana>();
    for (int i = 0; i < window.Harjoitus().Kohtia(); ++i) {
        const QLabel& picture = window.Kuva(i);
        EXPECT_EQ(picture.pixmap().devicePixelRatio(), 2) << i;
        EXPECT_EQ(picture.pixmap().size(), picture.contentsRect().size() * 2) << i; // inside its frame
    }
    ASSERT_TRUE(journey.returnToBoard());

    journey.openBoardExercise(journey.boardButton(9));
    const frmPiilosana& puzzle = journey.get<frmPiilosana>();
    const int cells = puzzle.Peli().Koko();
    const QRect grid = puzzle.Ruudun_alue({0, 0}).united(puzzle.Ruudun_alue({cells - 1, cells - 1}));
    EXPECT_EQ(puzzle.Piilokuva().devicePixelRatio(), 2);
    EXPECT_EQ(puzzle.Piilokuva().size(), grid.size() * 2);
    ASSERT_TRUE(journey.returnToBoard());
    journey.clickBar(Palkkiosa::Palaa);

    journey.openSection(2, 8);
    const Sanakokeiden_alku& page = journey.menu().Sanakokeet();
    for (const int box : {0, 8}) {
        EXPECT_EQ(page.Ruudun_kuva(box).devicePixelRatio(), 2) << box;
        EXPECT_EQ(page.Ruudun_kuva(box).deviceIndependentSize().toSize(), toPixels(page.Ruutu(box)).size()) << box;
    }
}

} // namespace
} // namespace orvi
