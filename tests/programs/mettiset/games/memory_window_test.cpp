/*
 * Plays the memory game in its window, with clicks on the cards and waits in place of ticks.
 * open() signs in and starts the game over the menu, and turn() clicks one card and gives it time
 * to open. What happened is read from the game and from the pixels of its side panel while the
 * window is up, and from pelattu and parhaat once it has closed.
 */
#include "framework/start/workbook.h"
#include "programs/mettiset/games/memory_window.h"
#include "support/board_journey.h"

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

namespace orvi {
namespace {

// The section has a block of three pairs and a block of one, so a game has 6 or 2 cards, depending
// on the draw.
const QStringList Sisältö{"[1:1]", "", "kissa;koira", "talo;tupa", "kuu;aurinko", "", "omena;päärynä"};

class Memory : public testing::Test {
protected:
    Muistipelin_palvelut services() const
    {
        const Harjoituspalvelut& palvelut = journey.services();
        return {.clock = palvelut.clock,
                .random = palvelut.random,
                .kuvat = palvelut.kuvat,
                .oppilas = palvelut.oppilas,
                .ilmoita = palvelut.Ilmoittaja()};
    }
    frmMuistipeli& open()
    {
        journey.signIn();
        journey.act([this] {
            // pelattu is assigned when this call returns, so it tells nothing until the game has
            // closed.
            pelattu = Pelaa_muistipeliä(services(), journey.toolbar(), Sisältö, 1, 1, parhaat, &journey.menu());
        });
        return journey.get<frmMuistipeli>();
    }
    /// Clicks card k and lets its turn run.
    void turn(frmMuistipeli& peli, int k)
    {
        journey.click(peli, peli.Kortin_alue(k).center());
        journey.wait(500);
    }

    BoardJourney journey;
    // Owned here and lent to the game, so that the results can still be read after the window has
    // gone.
    Muistipelin_parhaat parhaat;
    bool pelattu = false;
};

/// The dark pixels of the side panel's lower part, where the best results are listed under their heading.
int inkUnderTheHeading(frmMuistipeli& peli)
{
    auto* paneeli = peli.findChild<QWidget*>("picOhjeet");
    // Without the panel the image is empty, neither loop runs and the count is 0.
    const QImage kuva = paneeli ? paneeli->grab().toImage() : QImage();
    int määrä = 0;
    for (int y = kuva.height() * 2 / 3; y < kuva.height() * 19 / 20; ++y)
        for (int x = kuva.width() / 10; x < kuva.width() * 9 / 10; ++x)
            määrä += qGray(kuva.pixel(x, y)) < 90;
    return määrä;
}

TEST_F(Memory, a_won_game_enters_the_best_results_congratulates_and_closes)
{
    // Seeded before open(), because the block is drawn while the game is being opened.
    journey.random = Random(1);
    auto& peli = open();
    const int n = peli.Peli().Korttien_määrä();
    ASSERT_TRUE(n == 6 || n == 2);
    journey.screenshot("mettiset-memory-start");
    // Whatever is dark in this area before any result is entered is counted first, so that the
    // later count shows the growth alone.
    const int inkAtStart = inkUnderTheHeading(peli);
    turn(peli, 0);
    // With 6 cards, card 1 is a wrong partner for card 0. With 2 cards no wrong pair exists, and
    // the click falls on the open card 0, which refuses it.
    turn(peli, n / 2 == 3 ? 1 : 0);
    journey.screenshot("mettiset-memory-wrong");
    journey.wait(2000);
    for (int k = 0; k < n / 2; ++k) {
        turn(peli, k);
        turn(peli, k + n / 2);
        if (k == 0)
            journey.screenshot("mettiset-memory-pair");
        // Lets the pause after a found pair pass, since clicks are refused until it ends.
        journey.wait(1500);
    }
    EXPECT_EQ(journey.messageText(), "Onneksi olkoon!\r\n\r\nLöysit kaikki parit!");
    EXPECT_GT(inkUnderTheHeading(peli), inkAtStart + 40) << "the best results show beside the congratulation";
    // Return closes the message, and the won game closes with it.
    journey.key(Qt::Key_Return);
    EXPECT_FALSE(journey.find<frmMuistipeli>());
    EXPECT_TRUE(pelattu);
    EXPECT_GT(parhaat.Tulokset()[0].Tulospisteet, 0);
    EXPECT_EQ(parhaat.Tulokset()[0].Tulospäivä, "09.03.2026") << "the day of the program's clock";
}

// The score bar is the buttons' bevelled one: over its green fill lies the dark inner edge of the well, above that
// the light frame, and above that the white outer edge.
TEST_F(Memory, the_score_fills_a_sunken_bar)
{
    journey.random = Random(1);
    auto& peli = open();
    const int n = peli.Peli().Korttien_määrä();
    turn(peli, 0);
    turn(peli, n / 2);
    journey.wait(1500);
    ASSERT_GT(peli.Peli().Pistesumma(), 0);
    auto* paneeli = peli.findChild<QWidget*>("picOhjeet");
    ASSERT_TRUE(paneeli);
    const QImage kuva = paneeli->grab().toImage();
    const QRgb vihreä = qRgb(0, 255, 0), harmaa = qRgb(207, 207, 207);
    std::optional<QPoint> alku;
    // Searching row by row from the left, and stopping at the first hit, finds the top left pixel
    // of the fill. The pixels just above and to the left of it are then the edge of the well.
    for (int y = kuva.height() * 35 / 100; y < kuva.height() && !alku; ++y)
        for (int x = 0; x < kuva.width() && !alku; ++x)
            if (kuva.pixel(x, y) == vihreä)
                alku = QPoint(x, y);
    ASSERT_TRUE(alku);
    EXPECT_LT(alku->x(), kuva.width() / 5);
    EXPECT_EQ(kuva.pixel(alku->x(), alku->y() - 1), qRgb(0, 0, 0));
    EXPECT_EQ(kuva.pixel(alku->x() - 1, alku->y()), qRgb(0, 0, 0));
    // Starts above the one-pixel dark edge and climbs through the grey frame. y must have moved,
    // which proves there is a frame, and must stop on white.
    int y = alku->y() - 2;
    while (y > 0 && kuva.pixel(alku->x(), y) == harmaa)
        --y;
    EXPECT_LT(y, alku->y() - 2);
    EXPECT_EQ(kuva.pixel(alku->x(), y), qRgb(255, 255, 255));
}

TEST_F(Memory, closing_before_a_pair_costs_no_play)
{
    auto& peli = open();
    // One open card is not yet a play; it takes a found pair to use one up.
    turn(peli, 0);
    journey.act([&] { peli.ppPalaa(); });
    EXPECT_FALSE(journey.find<frmMuistipeli>());
    EXPECT_FALSE(pelattu);
}

// The game runs modally over the menu, so that the screen help, once closed, hands the keyboard back to the game
// and not to the board under it.
TEST_F(Memory, stays_in_front_after_the_screen_help)
{
    auto& peli = open();
    EXPECT_EQ(QApplication::activeModalWidget(), &peli);
    journey.clickBar(Palkkiosa::NäytönOhje);
    // Makes sure that the help is in front, so that Escape goes to it and not to the game.
    ASSERT_NE(journey.window(), &peli);
    journey.key(Qt::Key_Escape);
    EXPECT_EQ(journey.window(), &peli);
    journey.act([&] { peli.ppPalaa(); });
    EXPECT_TRUE(journey.onMenu());
}

TEST_F(Memory, a_section_without_pairs_is_reported)
{
    // Signs in by itself instead of using open(), which expects a game window: the content has no
    // [1:2], so a message comes up in its place.
    journey.signIn();
    journey.act([this] {
        pelattu = Pelaa_muistipeliä(services(), journey.toolbar(), Sisältö, 1, 2, parhaat, &journey.menu());
    });
    EXPECT_EQ(journey.messageText(), "Sisällön luvussa virhe!");
}

} // namespace
} // namespace orvi
