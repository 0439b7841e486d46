#include "support/board_journey.h"
#include "support/picture_word_player.h"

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

// A word dropped on a wrong picture turns dark red; on its own picture it leaves the list and the caption shows it.
TEST(PictureWordJourney, WordsGoOntoTheirPictures)
{
    BoardJourney journey;
    journey.signIn();
    journey.openSection(1, 1);
    journey.openBoardExercise(Board_button(journey, 6));
    frmKuvasana& window = journey.get<frmKuvasana>();
    const Kuvasana& model = window.Harjoitus();
    journey.screenshot("picturewords-open");

    const int sana = *model.Valittu_sana();
    const int väärä = (sana + 1) % model.Kohtia();
    journey.drag(window.Sana(sana), window.Sana(sana).rect().center(), window.Kuva(väärä),
                 window.Kuva(väärä).rect().center());
    EXPECT_TRUE(model.Sana_väärin(sana));
    EXPECT_TRUE(window.Sana(sana).styleSheet().contains("#C00000"));
    journey.drag(window.Sana(sana), window.Sana(sana).rect().center(), window.Kuva(sana),
                 window.Kuva(sana).rect().center());
    EXPECT_FALSE(window.Sana(sana).isVisible());
    EXPECT_TRUE(window.Kuvateksti(sana).isVisible());
    EXPECT_EQ(window.Kuvateksti(sana).text(), model.Kohta(sana).Sana);
    journey.screenshot("picturewords-placed");

    solvePictureWords(journey);
    EXPECT_TRUE(model.Valmis());
    journey.wait(3000);
    ASSERT_TRUE(journey.returnToBoard());
    EXPECT_NEAR(journey.services().oppilas.Tiedot().Pura_tulos(6), 100 - 100.0 / 11 / 5, 0.01);
}

// The missing parts, and the words heard first: both solved for the full score.
TEST(PictureWordJourney, PartsAndHeardWords)
{
    BoardJourney journey;
    journey.signIn();
    journey.openSection(1, 1);
    for (const int numero : {7, 8}) {
        SCOPED_TRACE(numero);
        journey.openBoardExercise(Board_button(journey, numero));
        frmKuvasana& window = journey.get<frmKuvasana>();
        journey.screenshot(QString("picturewords-%1-open").arg(numero));
        if (numero == 8) {
            EXPECT_TRUE(window.Kuuntelunappi().isVisible());
        }
        solvePictureWords(journey);
        EXPECT_TRUE(window.Harjoitus().Valmis());
        journey.wait(3000);
        ASSERT_TRUE(journey.returnToBoard());
        EXPECT_NEAR(journey.services().oppilas.Tiedot().Pura_tulos(numero), 100, 0.01);
    }
}

} // namespace
} // namespace orvi
