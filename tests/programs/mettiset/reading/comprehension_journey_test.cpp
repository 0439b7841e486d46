#include "support/board_journey.h"
#include "support/mettiset/comprehension_player.h"

#include "framework/assessment/help_window.h"
#include "framework/start/workbook.h"
#include "platform/audio/player.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

/// Whether the number button wears this colour, as its face or, on the question shown, as its number.
bool Värinen(const Näppäin& nappi, const QColor& väri)
{
    const Näppäimen_ominaisuudet& o = nappi.Malli().Ominaisuudet();
    return o.TopColor == väri || o.toptextColor == väri;
}

/// Play reads from the slider's sentence to the end of the story; the slider follows, and stop silences it.
void playFromTheSlider(BoardJourney& journey, frmYmmärtäminen& window, int from)
{
    window.Liukusäädin().setValue(from);
    journey.click(window.Soita());
    const Player& soitin = journey.services().äänet.Soitin();
    EXPECT_TRUE(soitin.isPlaying());
    journey.wait(10000);
    EXPECT_GT(window.Liukusäädin().value(), from);
    journey.click(window.Pysäytä());
    EXPECT_FALSE(soitin.isPlaying());
}

// The story about the lost cat: the story stands without its markers; a wrong option is red for the lock, during
// which the number buttons do nothing; a right one turns green and the lowest open question follows; a key in the
// story moves one question; the last answer ends the exercise.
TEST(ComprehensionJourney, QuestionsOnTheStory)
{
    BoardJourney journey;
    journey.signIn();
    journey.openNumbered(1, 3, 44);
    frmYmmärtäminen& window = journey.get<frmYmmärtäminen>();
    const Ymmärtäminen& model = window.Harjoitus();
    ASSERT_EQ(model.Kysymysten_määrä(), 7);
    journey.screenshot("comprehension-open");

    const QString tarina = window.Tarina().document().toPlainText();
    EXPECT_TRUE(window.Tarina().isVisible());
    EXPECT_GT(window.Tarina().geometry().left(), window.width() / 2);
    EXPECT_TRUE(tarina.startsWith(u'\n'));
    EXPECT_TRUE(tarina.contains("Eetu asuu pienessä keltaisessa talossa."));
    for (int i = 1; i <= 7; ++i)
        EXPECT_FALSE(tarina.contains(QString("(%1)").arg(i))) << i;

    // Down until a wrong option is selected, then Enter.
    do
        journey.key(Qt::Key_Down);
    while (model.Valinnan_tila() != Ymmärtäminen::Valinta::Väärä);
    const int väärä = *model.Valittu_vaihtoehto();
    journey.key(Qt::Key_Return);
    EXPECT_EQ(model.Vaihtoehdon_ilme(väärä), Ymmärtäminen::Ilme::Väärin);
    // What the pupil sees of an option: the face inside its frame.
    const auto face = [&](int j) { return window.Vaihtoehto(j).grab().toImage().pixelColor(3, 3); };
    EXPECT_EQ(face(väärä), QColor(192, 0, 0));
    journey.click(window.Numeronappi(3));
    EXPECT_EQ(model.Nykyinen_kysymys(), 0);
    journey.screenshot("comprehension-wrong");
    journey.wait(1500);
    EXPECT_EQ(model.Nykyinen_kysymys(), 0);
    // The red stays past the lock, for a child who looked away, until the next choice.
    EXPECT_EQ(model.Vaihtoehdon_ilme(väärä), Ymmärtäminen::Ilme::Väärin);
    EXPECT_EQ(face(väärä), QColor(192, 0, 0));
    EXPECT_EQ(model.Väärät(), 1);

    int oikea = 0;
    while (model.Vaihtoehdon_teksti(oikea) != "langankerällä")
        ++oikea;
    journey.doubleClick(window.Vaihtoehto(oikea), window.Vaihtoehto(oikea).rect().center());
    EXPECT_EQ(model.Vaihtoehdon_ilme(oikea), Ymmärtäminen::Ilme::Oikein);
    EXPECT_EQ(model.Vaihtoehdon_ilme(väärä), Ymmärtäminen::Ilme::Tavallinen);
    EXPECT_EQ(face(väärä), QColor(0xFF, 0xFF, 0xE0));
    EXPECT_EQ(face(oikea), QColor(0, 128, 0));
    // Answered, but only after a wrong answer that cost it all: orange, not the green of a right first answer.
    EXPECT_TRUE(Värinen(window.Numeronappi(0), QColor(255, 140, 0)));
    EXPECT_FALSE(Värinen(window.Numeronappi(0), QColor(0, 0xC0, 0)));
    journey.screenshot("comprehension-right");
    journey.wait(1500);
    EXPECT_EQ(model.Nykyinen_kysymys(), 1);

    // Question 4 has four options where the first had three.
    journey.click(window.Numeronappi(3));
    EXPECT_EQ(model.Nykyinen_kysymys(), 3);
    int näkyvät = 0;
    for (int j = 0; j < model.Vaihtoehtopaikkoja(); ++j)
        näkyvät += window.Vaihtoehto(j).isVisible() && !window.Vaihtoehto(j).text().isEmpty();
    EXPECT_EQ(näkyvät, 4);
    journey.screenshot("comprehension-four");

    // The answer screen shows the question with its right answer and books its cost on question 4.
    journey.clickBar(Palkkiosa::Apuohje);
    ASSERT_TRUE(journey.find<frmApu>());
    const QString apu = journey.get<TextView>().document().toPlainText();
    EXPECT_TRUE(apu.contains("Missä Mirri oli?"));
    EXPECT_TRUE(apu.contains("omenapuun oksalla"));
    EXPECT_TRUE(apu.contains("Ääni tuli korkealta."));
    journey.screenshot("comprehension-answer-screen");
    journey.act([&] { journey.window()->close(); });
    EXPECT_EQ(journey.workbook().arviointi().pisteytys.Kohtatulokset()[4].Apunäytöt, 1);

    // After a click into the story, Right moves one question, not two.
    auto& teksti = const_cast<TextView&>(window.Tarina());
    journey.click(*teksti.viewport(), {20, 20});
    journey.key(Qt::Key_Right);
    EXPECT_EQ(model.Nykyinen_kysymys(), 4);

    playFromTheSlider(journey, window, 3);

    solveComprehension(journey);
    EXPECT_TRUE(model.Valmis());
    EXPECT_EQ(model.Oikeat(), 7);
    journey.screenshot("comprehension-done");
    journey.wait(3000);
    ASSERT_TRUE(journey.returnToBoard());
    const double tulos = journey.services().oppilas.Tiedot().Pura_tulos(44);
    EXPECT_LT(tulos, 100);
    EXPECT_GT(tulos, 75); // a wrong choice costs its whole question
}

// The story to listen to: no story on show, its picture at the right and the player under the options.
TEST(ComprehensionJourney, QuestionsOnAStoryHeard)
{
    BoardJourney journey;
    journey.signIn();
    journey.openNumbered(1, 3, 48);
    frmYmmärtäminen& window = journey.get<frmYmmärtäminen>();
    EXPECT_FALSE(window.Tarina().isVisible());
    ASSERT_TRUE(window.Soita().isVisible());
    EXPECT_LT(window.Soita().geometry().right(), window.width() / 2);
    journey.screenshot("comprehension-heard");

    playFromTheSlider(journey, window, 1);

    solveComprehension(journey);
    EXPECT_TRUE(window.Harjoitus().Valmis());
    EXPECT_EQ(window.Harjoitus().Oikeat(), 4);
}

} // namespace
} // namespace orvi
