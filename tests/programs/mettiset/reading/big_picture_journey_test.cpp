#include "support/board_journey.h"
#include "support/mettiset/big_picture_player.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

// The yard: a press on a number opens the box there, a wrong word comes back marked, and the right one turns the
// number into its word with the translation at its answer place.
TEST(BigPictureJourney, TypingNamesTheSpotsOfTheYard)
{
    BoardJourney journey;
    journey.signIn();
    journey.openSection(1, 2);
    const int nappi = journey.boardButton(24);
    ASSERT_NE(nappi, 0);
    journey.openBoardExercise(nappi);
    frmIsokuva& window = journey.get<frmIsokuva>();
    const Isokuva& model = window.Harjoitus();
    journey.screenshot("bigpicture-open");
    journey.hover(window.Numero(1), window.Numero(1).rect().center());
    EXPECT_EQ(journey.infoText(), "Napsauta numeroa ja kirjoita, mitä sen kohdalla on.");

    journey.click(window.Numero(2));
    EXPECT_EQ(model.Kirjoituskohta(), 2);
    EXPECT_TRUE(window.Kirjoituslaatikko().isVisible());
    journey.type("pu");
    journey.key(Qt::Key_Return);
    EXPECT_EQ(window.Kirjoituslaatikko().toPlainText(), "pu*");
    EXPECT_EQ(model.Väärät(), 1);
    journey.key(Qt::Key_Return); // the marked text, unedited, is the same wrong answer: nothing counts
    EXPECT_EQ(model.Väärät(), 1);
    journey.screenshot("bigpicture-wrong");

    // The cursor stands after the mark; the letter typed there mends the word, and the mark is not part of it.
    journey.type("u");
    EXPECT_EQ(window.Kirjoituslaatikko().toPlainText(), "pu*u");
    journey.key(Qt::Key_Return);
    EXPECT_EQ(model.Väärät(), 1);
    EXPECT_TRUE(model.Kohde_vastattu(2));
    EXPECT_EQ(window.Numero(2).text(), " puu - Se kasvaa ja sillä on lehtiä. ");
    EXPECT_EQ(model.Kirjoituskohta(), 1); // the first open spot
    journey.screenshot("bigpicture-right");

    // Text typed at one number does not follow to another.
    journey.type("ko");
    journey.click(window.Numero(3));
    EXPECT_EQ(model.Kirjoituskohta(), 3);
    EXPECT_TRUE(window.Kirjoituslaatikko().toPlainText().isEmpty());

    solveBigPicture(journey);
    EXPECT_TRUE(model.Valmis());
    journey.screenshot("bigpicture-done");
    journey.wait(3000);
    ASSERT_TRUE(journey.returnToBoard());
    // The one wrong answer costs half of one of the seven spots.
    EXPECT_NEAR(journey.services().oppilas.Tiedot().Pura_tulos(24), 100 - 100.0 / 14, 0.01);
}

// The classroom's card list and the kitchen's one card at a time: a wrong drop turns card and number red for a
// second, a right one marks both green; the player then solves the rest. The wrong card, a chosen answer, costs its
// whole item.
TEST(BigPictureJourney, CardsGoOntoTheirNumbers)
{
    BoardJourney journey;
    journey.signIn();
    journey.openSection(1, 2);
    for (const int numero : {25, 26}) {
        SCOPED_TRACE(numero);
        journey.openBoardExercise(journey.boardButton(numero));
        frmIsokuva& window = journey.get<frmIsokuva>();
        const Isokuva& model = window.Harjoitus();
        const int kortti = model.Valittu_vihje();
        const int oikea = model.Vihjeen_kohde(kortti);
        const int väärä = oikea % model.Kohtia() + 1;
        QLabel& vedettävä = model.Sovellus() == 3 ? window.Ruutu(kortti) : window.Kortti(kortti);
        journey.drag(vedettävä, vedettävä.rect().center(), window.Numero(väärä), window.Numero(väärä).rect().center());
        EXPECT_EQ(model.Kortin_ilme(kortti), Isokuva::Ilme::Väärin);
        EXPECT_EQ(model.Numeron_ilme(väärä), Isokuva::Ilme::Väärin);
        journey.screenshot(QString("bigpicture-%1-wrong").arg(numero));
        journey.wait(1000);
        EXPECT_EQ(model.Numeron_ilme(väärä), Isokuva::Ilme::Väärin) << "the red stays after the locked second";

        solveBigPicture(journey);
        EXPECT_TRUE(model.Valmis());
        if (model.Sovellus() == 2) {
            EXPECT_EQ(window.Kortti(kortti).text(), QString("%1. %2").arg(oikea).arg(model.Kohde(oikea).Sana));
        }
        journey.screenshot(QString("bigpicture-%1-done").arg(numero));
        journey.wait(3000);
        ASSERT_TRUE(journey.returnToBoard());
        EXPECT_NEAR(journey.services().oppilas.Tiedot().Pura_tulos(numero), 100 - 100.0 / 7, 0.01);
    }
}

} // namespace
} // namespace orvi
