/*
 * Plays the which-one game in its own window, with clicks and passing time supplied by a
 * BoardJourney, and checks the size and place of its buttons. Clicks go to the window's widgets,
 * while the results are read from the game object behind them. A new task says its word after 2 s
 * and an answer is followed by a pause of 2 s, so the waits have to be added in that order. The
 * layout functions are also tested without a window, from the size of the task area alone.
 */
#include "programs/mettiset/games/open_game.h"
#include "programs/mettiset/games/which_one_window.h"

#include "platform/ui/fonts.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

namespace orvi {
namespace {

using Puoli = Kumman_kuulet::Puoli;

Harjoituskohde Rivi(const QString& sana, int leike)
{
    return {.Osat = {{.Sana = sana, .Ääninumero = leike}}, .Käännös = "Sana " + sana + "."};
}

class WhichOne : public testing::Test {
protected:
    // The window is looked up in the journey after opening. gtest makes a new fixture for each
    // test, so no game carries over.
    frmKummankuulet& open(std::vector<Harjoituskohde> rows)
    {
        Avaa_peli(journey, "Kumman kuulet", Mettisten_tyyppi::Kumman_kuulet, std::move(rows), 3);
        return journey.get<frmKummankuulet>();
    }
    /// Presses and releases the alternative on this side.
    void pick(frmKummankuulet& ikkuna, Puoli puoli) { journey.click(ikkuna.Vaihtoehto(puoli)); }
    // The draw is not scripted here, so the correct side is found by comparing the left text with
    // the task's first word. The two words must differ, and the result holds for the current task
    // only, so ask again before each pick.
    Puoli right(const frmKummankuulet& ikkuna) const
    {
        const auto& peli = ikkuna.Peli();
        return peli.Teksti(Puoli::Vasen) == peli.Nykyinen_tehtävä().Sana1 ? Puoli::Vasen : Puoli::Oikea;
    }
    static Puoli other(Puoli puoli) { return puoli == Puoli::Vasen ? Puoli::Oikea : Puoli::Vasen; }

    BoardJourney journey;
};

TEST_F(WhichOne, the_word_wakes_the_alternatives_two_seconds_after_the_help_and_the_last_answer_ends)
{
    auto& ikkuna = open({Rivi("tuli", 1), Rivi("tuuli", 2), Rivi("kisa", 3), Rivi("kissa", 4)});
    const Kumman_kuulet& peli = ikkuna.Peli();
    EXPECT_FALSE(peli.Vaihtoehdot_käytössä());
    // 1900 ms is still too early; the next 100 complete the 2000 ms before the word.
    journey.wait(1900);
    EXPECT_FALSE(peli.Vaihtoehdot_käytössä());
    journey.wait(100);
    ASSERT_TRUE(peli.Vaihtoehdot_käytössä());
    journey.screenshot("mettiset-which-one-start");

    pick(ikkuna, other(right(ikkuna)));
    EXPECT_EQ(peli.Väärät_vastaukset(), 1);
    journey.screenshot("mettiset-which-one-wrong");
    journey.wait(2000);
    pick(ikkuna, right(ikkuna));
    EXPECT_TRUE(peli.Ratkaistu(1));
    // This wait ends the pause and brings task 2. Its word needs the further 2 s below before a
    // pick can count.
    journey.wait(2000);
    EXPECT_EQ(peli.Nykyinen(), 2);
    journey.wait(2000);
    pick(ikkuna, right(ikkuna));
    EXPECT_EQ(peli.Nykyinen_vaihe(), Kumman_kuulet::Vaihe::Valmis);
    journey.screenshot("mettiset-which-one-solved");
    // The result has reached the workbook, with points earned in spite of the wrong try.
    EXPECT_GT(journey.workbook().arviointi().pisteytys.Kohtatulokset().front().Ansaittu, 0);
}

TEST_F(WhichOne, two_digit_numbers_fit_their_buttons)
{
    std::vector<Harjoituskohde> rivit;
    rivit.reserve(28);
    // 28 rows with clips 1 to 28 make 14 tasks, so the last number button has two digits.
    for (int i = 0; i < 28; ++i)
        rivit.push_back(Rivi(QString("sana%1").arg(i), i + 1));
    auto& ikkuna = open(std::move(rivit));
    journey.screenshot("mettiset-which-one-many");
    Näppäin& nappi = ikkuna.Numero(14);
    const auto& o = nappi.Malli().Ominaisuudet();
    EXPECT_EQ(o.toptext, "14");
    EXPECT_LE(QFontMetrics(sansFont(o.toptextFontSize)).horizontalAdvance("14"), Numeron_tila(nappi.width()));
    // The lower bound keeps the fit from being reached by shrinking the number until it cannot be
    // read.
    EXPECT_GT(o.toptextFontSize, 8);
    // An open task's number is white on a blue face: no face picture covers the colour that tells its state.
    EXPECT_FALSE(o.TopPicture);
    EXPECT_EQ(o.TopColor, QColor(0, 0, 255));
    EXPECT_EQ(o.toptextColor, QColor(Qt::white));
}

// Worked out by stepping the placement's loops twip by twip on a task area of 19200 x 9990 twips; those loops stop
// within 10 twips of the centre, which the factor 1.2 turns into 12.
TEST(Kumman_kuulet_asettelu, the_number_buttons_lie_in_twips_of_the_task_area)
{
    const QSizeF alue(19200, 9990);
    const Kumman_kuulet_asettelu asettelu = Asettele_kumman_kuulet(alue);
    // A quarter of the width, centred: 19200 / 4 = 4800 and (19200 - 4800) / 2 = 7200.
    EXPECT_EQ(asettelu.kuuntele, QRectF(7200, 375, 4800, 9990.0 / 7 - 250));
    EXPECT_DOUBLE_EQ(asettelu.vasen.bottom(), 2 * 9990.0 / 7 + 125 + 9990.0 / 5 - 250);
    EXPECT_DOUBLE_EQ(asettelu.oikea.right(), 19200 - 1920);
    // Neighbouring buttons are one side plus 250 twips apart. With 12 buttons the step is 1530:
    // eleven fill the first row and the twelfth starts the second, at the same x. With 28 the side
    // drops to 880 and the step to 1130: sixteen stand in the first row and twelve in the second,
    // so the last x is 689 + 11 * 1130 = 13119.
    const struct {
        int n;
        QPointF ensimmäinen, viimeinen;
        double sivu;
    } tapaukset[] = {
        {2, {8191, 8057}, {9721, 8057}, 1280},
        {12, {1306, 7139}, {1306, 8669}, 1280},
        {28, {689, 7619}, {13119, 8749}, 880},
    };
    for (const auto& t : tapaukset) {
        const auto paikat = Numeropainikkeiden_paikat(t.n, alue, asettelu.vasen.bottom(), 0);
        ASSERT_EQ(paikat.size(), size_t(t.n));
        EXPECT_EQ(paikat.front().width(), t.sivu) << t.n;
        EXPECT_NEAR(paikat.front().x(), t.ensimmäinen.x(), 12) << t.n;
        EXPECT_NEAR(paikat.front().y(), t.ensimmäinen.y(), 12) << t.n;
        EXPECT_NEAR(paikat.back().x(), t.viimeinen.x(), 12) << t.n;
        EXPECT_NEAR(paikat.back().y(), t.viimeinen.y(), 12) << t.n;
    }
}

TEST_F(WhichOne, one_row_leaves_no_task)
{
    // A single row makes no pair and so no task. The game is opened directly because open() would
    // go on to fetch the window, and only the message and its log line matter here.
    Avaa_peli(journey, "Kumman kuulet", Mettisten_tyyppi::Kumman_kuulet, {Rivi("tuli", 1)}, 3);
    EXPECT_EQ(journey.messageText(), "Tehtävää ei saada ladattua!");
    EXPECT_TRUE(journey.loggedOnce("Tehtävää ei saada ladattua!")) << journey.logLines().join(u'\n').toStdString();
}

} // namespace
} // namespace orvi
