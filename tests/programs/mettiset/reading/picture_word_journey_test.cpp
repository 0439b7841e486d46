#include "support/board_journey.h"
#include "support/mettiset/picture_word_player.h"

#include "platform/ui/units.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

// A word dropped on a wrong picture turns dark red; on its own picture it leaves the list and the caption shows it.
TEST(PictureWordJourney, WordsGoOntoTheirPictures)
{
    BoardJourney journey;
    journey.signIn();
    journey.openSection(1, 1);
    journey.openBoardExercise(journey.boardButton(6));
    frmKuvasana& window = journey.get<frmKuvasana>();
    const Kuvasana& model = window.Harjoitus();
    journey.screenshot("picturewords-open");
    // Eleven words and the empty cell lie in three columns, a line between each two.
    const auto& järjestys = model.Sanajärjestys();
    for (int viiva = 0; viiva < 2; ++viiva) {
        SCOPED_TRACE(viiva);
        const QRect vasen = window.Sana(järjestys[viiva]).geometry(),
                    oikea = window.Sana(järjestys[viiva + 1]).geometry();
        const QRect erotin = window.Erotinviiva(viiva).geometry();
        EXPECT_TRUE(window.Erotinviiva(viiva).isVisible());
        EXPECT_GT(erotin.left(), vasen.right());
        EXPECT_LT(erotin.right(), oikea.left());
        EXPECT_LE(erotin.top(), vasen.top());
        EXPECT_GT(erotin.height(), 3 * vasen.height());
    }

    const int sana = *model.Valittu_sana();
    const int väärä = (sana + 1) % model.Kohtia();
    journey.drag(window.Sana(sana), window.Sana(sana).rect().center(), window.Kuva(väärä),
                 window.Kuva(väärä).rect().center());
    EXPECT_TRUE(model.Sana_väärin(sana));
    EXPECT_TRUE(window.Sana(sana).styleSheet().contains("#c00000", Qt::CaseInsensitive));
    journey.drag(window.Sana(sana), window.Sana(sana).rect().center(), window.Kuva(sana),
                 window.Kuva(sana).rect().center());
    EXPECT_FALSE(window.Sana(sana).isVisible());
    EXPECT_TRUE(window.Kuvateksti(sana).isVisible());
    EXPECT_EQ(window.Kuvateksti(sana).text(), model.Kohta(sana).Sana);
    journey.screenshot("picturewords-placed");
    // The info line tells a done picture from an open one.
    journey.hover(window.Kuva(sana), {5, 5});
    EXPECT_TRUE(journey.infoText().startsWith("Tämä kuva on valmis.")) << journey.infoText().toStdString();
    journey.hover(window.Kuva(väärä), window.Kuva(väärä).rect().center());
    EXPECT_TRUE(journey.infoText().startsWith("Vedä sana kuvan päälle.")) << journey.infoText().toStdString();

    solvePictureWords(journey);
    EXPECT_TRUE(model.Valmis());
    EXPECT_FALSE(window.Erotinviiva(0).isVisible());
    EXPECT_FALSE(window.Erotinviiva(1).isVisible());
    journey.wait(3000);
    ASSERT_TRUE(journey.returnToBoard());
    EXPECT_NEAR(journey.services().oppilas.Tiedot().Pura_tulos(6), 100 - 100.0 / 11, 0.01);
}

// The missing parts, and the words heard first: both solved for the full score.
TEST(PictureWordJourney, PartsAndHeardWords)
{
    BoardJourney journey;
    journey.signIn();
    journey.openSection(1, 1);
    for (const int numero : {7, 8}) {
        SCOPED_TRACE(numero);
        journey.openBoardExercise(journey.boardButton(numero));
        frmKuvasana& window = journey.get<frmKuvasana>();
        journey.screenshot(QString("picturewords-%1-open").arg(numero));
        if (numero == 8) {
            // The big listen button says the word asked again, as the dictation's does; it draws no new one.
            EXPECT_TRUE(window.Kuuntelunappi().isVisible());
            const int kysytty = window.Harjoitus().Nykyinen_kohta();
            journey.speakers.takeClips();
            journey.click(window.Kuuntelunappi());
            EXPECT_EQ(window.Harjoitus().Nykyinen_kohta(), kysytty);
            EXPECT_EQ(journey.speakers.takeClips(), std::vector{window.Harjoitus().Kohta(kysytty).Ääninumero});
        }
        solvePictureWords(journey);
        EXPECT_TRUE(window.Harjoitus().Valmis());
        journey.wait(3000);
        ASSERT_TRUE(journey.returnToBoard());
        EXPECT_NEAR(journey.services().oppilas.Tiedot().Pura_tulos(numero), 100, 0.01);
    }
}

// Word tests 1 and 2 from the picker: revealing each picture, and typing each heard word, where a short answer
// comes back with a red star and a second Enter on it counts nothing.
TEST(PictureWordJourney, WordTestsRevealAndType)
{
    BoardJourney journey;
    journey.signIn();
    journey.openSection(2, 8);
    auto& page = journey.menu().Sanakokeet();
    for (const int laatikko : {1, 2}) {
        SCOPED_TRACE(laatikko);
        journey.click(page, toPixels(page.Ruutu(laatikko - 1)).center());
        journey.wait(0);
        if (!journey.find<frmKuvasana>())
            journey.key(Qt::Key_Escape);
        frmKuvasana& window = journey.get<frmKuvasana>();
        const Kuvasana& model = window.Harjoitus();
        EXPECT_EQ(model.Sovellus(), laatikko == 1 ? 4 : 5);
        EXPECT_FALSE(window.Erotinviiva(0).isVisible());
        journey.screenshot(QString("wordtest-%1-open").arg(laatikko));
        if (laatikko == 2) {
            journey.click(window.Kuva(0));
            const QString sana = model.Kohta(0).Sijoitettava;
            journey.type(sana.left(sana.size() - 1));
            journey.key(Qt::Key_Return);
            EXPECT_EQ(window.Kirjoituslaatikko().toPlainText(), sana.left(sana.size() - 1) + "*");
            journey.key(Qt::Key_Return);
            EXPECT_EQ(model.Väärät(), 1);
            journey.screenshot("wordtest-2-wrong");
            journey.act([&] { window.Kirjoituslaatikko().clear(); });
        }
        solvePictureWords(journey);
        EXPECT_TRUE(model.Valmis());
        journey.screenshot(QString("wordtest-%1-done").arg(laatikko));
        journey.wait(3000);
        ASSERT_TRUE(journey.returnToBoard());
    }
}

} // namespace
} // namespace orvi
