#include "support/big_picture_player.h"
#include "support/board_journey.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

int Board_button(BoardJourney& journey, int number)
{
    for (int k = 1; k <= Kohtia_jaksossa; ++k)
        if (journey.menu().Harjoitusnumero(k) == number)
            return k;
    return 0;
}

// The yard: a press on a number opens the box there, a wrong word comes back marked, and the right one turns the
// number into its word with the translation at its answer place.
TEST(BigPictureJourney, TypingNamesTheSpotsOfTheYard)
{
    BoardJourney journey;
    journey.signIn();
    journey.openSection(1, 2);
    const int nappi = Board_button(journey, 24);
    ASSERT_NE(nappi, 0);
    journey.openBoardExercise(nappi);
    frmIsokuva& window = journey.get<frmIsokuva>();
    const Isokuva& model = window.Harjoitus();
    journey.screenshot("bigpicture-open");

    journey.click(window.Numero(2));
    EXPECT_EQ(model.Kirjoituskohta(), 2);
    EXPECT_TRUE(window.Kirjoituslaatikko().isVisible());
    journey.type("pu");
    journey.key(Qt::Key_Return);
    EXPECT_EQ(window.Kirjoituslaatikko().toPlainText(), "pu*");
    EXPECT_EQ(model.Väärät(), 1);
    journey.key(Qt::Key_Return); // unedited: nothing counts
    EXPECT_EQ(model.Väärät(), 1);
    journey.screenshot("bigpicture-wrong");

    journey.act([&] { window.Kirjoituslaatikko().clear(); });
    journey.type("puu");
    journey.key(Qt::Key_Return);
    EXPECT_TRUE(model.Kohde_vastattu(2));
    EXPECT_EQ(window.Numero(2).text(), " puu - Se kasvaa ja sillä on lehtiä. ");
    EXPECT_EQ(model.Kirjoituskohta(), 1); // the first open spot
    journey.screenshot("bigpicture-right");

    solveBigPicture(journey);
    EXPECT_TRUE(model.Valmis());
    journey.screenshot("bigpicture-done");
    journey.wait(3000);
    ASSERT_TRUE(journey.returnToBoard());
    // One wrong answer cost a fifth of one of the seven spots.
    EXPECT_NEAR(journey.services().oppilas.Tiedot().Pura_tulos(24), 100 - 100.0 / 7 / 5, 0.01);
}

} // namespace
} // namespace orvi
