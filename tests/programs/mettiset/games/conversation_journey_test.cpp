#include "programs/mettiset/games/conversation_window.h"
#include "programs/mettiset/games/open_game.h"
#include "support/board_journey.h"

#include "framework/assessment/help_window.h"
#include "framework/start/workbook.h"
#include "platform/richtext/text_view.h"

#include <QApplication>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace orvi {
namespace {

using Kulku = Keskustelun_kulku;

class ConversationJourney : public testing::Test {
protected:
    frmTokaDialogi& open(int grade, int section, int number)
    {
        journey.signIn();
        journey.openNumbered(grade, section, number);
        return journey.get<frmTokaDialogi>();
    }
    /// The place of the option that holds this text.
    int option(const frmTokaDialogi& ikkuna, const QString& teksti) const
    {
        const auto& vaihtoehdot = ikkuna.Kulku().Vaihtoehdot();
        for (size_t i = 0; i < vaihtoehdot.size(); ++i)
            if (vaihtoehdot[i].Teksti == teksti)
                return static_cast<int>(i);
        ADD_FAILURE() << teksti.toStdString();
        return 0;
    }
    int rightOption(const frmTokaDialogi& ikkuna) const { return option(ikkuna, ikkuna.Kulku().Nykyinen().Repliikki); }
    int wrongOption(const frmTokaDialogi& ikkuna) const { return rightOption(ikkuna) == 0 ? 1 : 0; }
    /// Waits until the next speaker turn waits for the pupil.
    void awaitTurn(const frmTokaDialogi& ikkuna)
    {
        for (int i = 0; i < 200 && (ikkuna.Kulku().Vuoroajastin().käy || ikkuna.Kulku().Nykyinen().Puhuja == 0) &&
                        !ikkuna.Kulku().Valmis();
             ++i)
            journey.wait(100);
    }
    float result() const { return journey.workbook().arviointi().pisteytys.Kohtatulokset().front().Ansaittu; }

    BoardJourney journey;
};

// Typing: the first line is spoken and its side lit, the other picture faded. A reply with a word left out comes
// back marked and costs one error, once however often Enter is pressed; the mended reply is locked green, spoken,
// and the next turn follows. An accepted wording is right and plays its own clip.
TEST_F(ConversationJourney, TypingTheLines)
{
    frmTokaDialogi& ikkuna = open(3, 1, 214);
    const Kulku& kulku = ikkuna.Kulku();
    ASSERT_EQ(kulku.Muoto(), Kulku::Muunnelma::Kirjoita);
    EXPECT_EQ(kulku.Korostettu_puhuja(), 1);
    EXPECT_TRUE(kulku.Haalistettu(2));
    EXPECT_FALSE(kulku.Haalistettu(1));
    EXPECT_EQ(journey.speakers.takeClips().back(), kulku.Vuoro(1).Ääni);
    ASSERT_TRUE(ikkuna.Vastaus().isVisible());
    EXPECT_TRUE(ikkuna.Kuuntelunappi(1).isVisible());
    EXPECT_FALSE(ikkuna.Kuuntelunappi(2).isVisible());
    journey.screenshot("mettiset-conversation-typing");

    journey.type("Moi, Eetu! Missä sinä olit kesällä?");
    journey.key(Qt::Key_Return);
    EXPECT_EQ(kulku.Oikeat(), 1);
    EXPECT_TRUE(ikkuna.Vastaus().isReadOnly());
    EXPECT_EQ(ikkuna.Vastaus().toPlainText(), "Moi, Eetu! Missä sinä olit kesällä?");
    EXPECT_EQ(kulku.Vuoro(1).Repliikki, "Moi, Eetu! Missä sinä olit kesällä?");
    const auto soitetut = journey.speakers.takeClips();
    ASSERT_EQ(soitetut.size(), 1u);
    EXPECT_EQ(soitetut.back(), kulku.Vuoro(1).Ääni);
    // No turn passes while the answer screen is in front.
    journey.clickBar(Palkkiosa::Apuohje);
    ASSERT_NE(journey.find<frmApu>(), nullptr);
    journey.wait(5000);
    EXPECT_EQ(kulku.Nykyinen_vuoro(), 1);
    journey.act([&] { journey.window()->close(); });
    awaitTurn(ikkuna);
    ASSERT_EQ(kulku.Nykyinen_vuoro(), 2);
    EXPECT_EQ(kulku.Vuoron_ilme(1), Kulku::Ilme::Ratkaistu);
    EXPECT_EQ(kulku.Korostettu_puhuja(), 2);

    journey.type("Olin mummon luona.");
    journey.key(Qt::Key_Return);
    journey.key(Qt::Key_Return);
    EXPECT_EQ(kulku.Väärät(), 1);
    EXPECT_TRUE(ikkuna.Vastaus().toPlainText().contains(u'*'));
    journey.screenshot("mettiset-conversation-typing-wrong");
    // A line longer than the box wraps inside it: its beginning stays in sight.
    journey.act([&] { ikkuna.Vastaus().selectAll(); });
    journey.type("Olin Oulussa mummon luona koko kesän, ja me kävimme joka päivä uimassa järvellä.");
    const Vastauslaatikko& laatikko = ikkuna.Vastaus();
    EXPECT_LE(laatikko.document()->size().width(), laatikko.viewport()->width() + 1);
    EXPECT_TRUE(laatikko.viewport()->rect().contains(laatikko.cursorRect(QTextCursor(laatikko.document())).center()));
    journey.screenshot("mettiset-conversation-typing-long");
    journey.act([&] { ikkuna.Vastaus().selectAll(); });
    journey.type("Olin Oulussa mummon luona.");
    EXPECT_EQ(ikkuna.Vastaus().toPlainText(), "Olin Oulussa mummon luona.");
    journey.key(Qt::Key_Return);
    EXPECT_EQ(kulku.Oikeat(), 2);
    EXPECT_EQ(kulku.Väärät(), 1);
    journey.screenshot("mettiset-conversation-typing-right");
}

// Typing shows a turn's instruction on its speaker's panel, every instruction in one size: the largest at which
// the longest of them wraps into the panel's box.
TEST_F(ConversationJourney, TypingShowsEachInstructionInOneSize)
{
    frmTokaDialogi& ikkuna = open(3, 1, 214);
    const Kulku& kulku = ikkuna.Kulku();
    ASSERT_FALSE(kulku.Nykyinen().Ohje.isEmpty());
    const double koko = ikkuna.Ohjeen_fonttikoko();
    EXPECT_GT(koko, 10);
    EXPECT_LE(koko, 50);
    // The speaking side's panel shows the instruction's ink on its tiles; the silent side's none.
    const auto tummia = [&](int puhuja) {
        const QImage kuva = ikkuna.grab().toImage();
        const QRect paneeli = ikkuna.Ohjepaneeli(puhuja);
        int määrä = 0;
        for (int y = paneeli.top(); y <= paneeli.bottom(); y += 2)
            for (int x = paneeli.left(); x <= paneeli.right(); x += 2)
                määrä += qGray(kuva.pixel(x, y)) < 80;
        return määrä;
    };
    EXPECT_GT(tummia(1), 50);
    EXPECT_EQ(tummia(2), 0);
    journey.screenshot("mettiset-conversation-typing-instruction");
}

// Listening and choosing: the opening narration speaks and passes by itself. A wrong option stays dark red, past
// its second's pause, until an option is pressed again; turns are answered by double-click, by a drop on the open
// label, by a drop on the column and by a press and Enter. From the sixth turn the scroll bar shows right of the
// labels. Narration at the end gives one feedback.
TEST_F(ConversationJourney, ChoosingWhatWasHeard)
{
    frmTokaDialogi& ikkuna = open(1, 3, 46);
    const Kulku& kulku = ikkuna.Kulku();
    ASSERT_EQ(kulku.Muoto(), Kulku::Muunnelma::Kuuntele_ja_valitse);
    ASSERT_EQ(kulku.Vuoroja(), 8);
    EXPECT_EQ(kulku.Vuoron_ilme(1), Kulku::Ilme::Kertoja);
    // Choosing by ear has no help message of its own: the screen help says what the exercise's instructions say.
    journey.clickBar(Palkkiosa::NäytönOhje);
    ASSERT_NE(journey.find<TextView>(), nullptr);
    EXPECT_TRUE(journey.get<TextView>().document().toPlainText().contains("Valitse sama lause"));
    journey.act([&] { journey.window()->close(); });
    awaitTurn(ikkuna);
    ASSERT_EQ(kulku.Nykyinen_vuoro(), 2);

    const int väärä = wrongOption(ikkuna);
    journey.doubleClick(ikkuna, ikkuna.Vaihtoehdon_alue(väärä).center());
    EXPECT_EQ(kulku.Vaihtoehdon_ilme(väärä), Kulku::Valinta::Väärin);
    EXPECT_EQ(kulku.Väärät(), 1);
    journey.screenshot("mettiset-conversation-choosing-wrong");
    journey.wait(1000);
    EXPECT_EQ(kulku.Vaihtoehdon_ilme(väärä), Kulku::Valinta::Väärin);

    journey.doubleClick(ikkuna, ikkuna.Vaihtoehdon_alue(rightOption(ikkuna)).center());
    EXPECT_EQ(kulku.Vuoron_ilme(2), Kulku::Ilme::Ratkaistu);
    EXPECT_EQ(kulku.Vaihtoehdon_ilme(väärä), Kulku::Valinta::Tavallinen);
    awaitTurn(ikkuna);
    journey.drag(ikkuna, ikkuna.Vaihtoehdon_alue(rightOption(ikkuna)).center(), ikkuna, ikkuna.Vuoron_alue(3).center());
    EXPECT_EQ(kulku.Vuoron_ilme(3), Kulku::Ilme::Ratkaistu);
    awaitTurn(ikkuna);
    const QRect palsta = ikkuna.Palstan_alue();
    journey.drag(ikkuna, ikkuna.Vaihtoehdon_alue(rightOption(ikkuna)).center(), ikkuna,
                 QPoint(palsta.center().x(), palsta.bottom() - 3));
    EXPECT_EQ(kulku.Vuoron_ilme(4), Kulku::Ilme::Ratkaistu);
    awaitTurn(ikkuna);
    journey.press(ikkuna, ikkuna.Vaihtoehdon_alue(rightOption(ikkuna)).center());
    journey.release(ikkuna, ikkuna.Vaihtoehdon_alue(rightOption(ikkuna)).center());
    journey.key(Qt::Key_Return);
    journey.key(Qt::Key_Return);
    EXPECT_EQ(kulku.Vuoron_ilme(5), Kulku::Ilme::Ratkaistu);
    EXPECT_EQ(kulku.Oikeat(), 4);
    awaitTurn(ikkuna);
    ASSERT_EQ(kulku.Nykyinen_vuoro(), 6);
    EXPECT_TRUE(ikkuna.Vierityspalkki().isVisible());
    EXPECT_GE(ikkuna.Vierityspalkki().mapTo(&ikkuna, QPoint()).x(), ikkuna.Vuoron_alue(6).right());
    EXPECT_FALSE(ikkuna.Vuoron_alue(6).isEmpty());
    journey.screenshot("mettiset-conversation-choosing-scrolled");
    // A new layout, as after a change of settings, leaves the column where the run has it.
    journey.act([&] { journey.services().asetukset.Valinnat_muuttuivat(); });
    EXPECT_EQ(ikkuna.Vierityspalkki().value(), 1);
    EXPECT_TRUE(ikkuna.Vierityspalkki().isVisible());
    EXPECT_FALSE(ikkuna.Vuoron_alue(6).isEmpty());

    for (int t = 6; t <= 7; ++t) {
        journey.doubleClick(ikkuna, ikkuna.Vaihtoehdon_alue(rightOption(ikkuna)).center());
        awaitTurn(ikkuna);
    }
    EXPECT_TRUE(kulku.Valmis());
    EXPECT_FALSE(kulku.Vuoroajastin().käy);
    EXPECT_EQ(kulku.Vuoron_ilme(8), Kulku::Ilme::Kertoja);
    EXPECT_LT(result(), 100);
    EXPECT_GT(result(), 80); // a wrong choice costs its whole turn

    // Opened again, the conversation starts at the top of its column, with no scroll bar.
    ASSERT_TRUE(journey.returnToBoard());
    journey.openBoardExercise(journey.boardButton(46));
    frmTokaDialogi& uusi = journey.get<frmTokaDialogi>();
    EXPECT_FALSE(uusi.Vierityspalkki().isVisible());
    EXPECT_EQ(uusi.Vierityspalkki().maximum(), 0);
    EXPECT_EQ(uusi.Vierityspalkki().value(), 0);
    EXPECT_FALSE(uusi.Vuoron_alue(1).isEmpty());
}

// Reading and choosing: a speaker turn comes in silence with its instruction. Toolbar Listen after pressing an
// option plays that option free of charge; the right choice is spoken.
TEST_F(ConversationJourney, ChoosingWhatFitsTheInstruction)
{
    frmTokaDialogi& ikkuna = open(1, 3, 47);
    const Kulku& kulku = ikkuna.Kulku();
    ASSERT_EQ(kulku.Muoto(), Kulku::Muunnelma::Lue_ja_valitse);
    awaitTurn(ikkuna);
    ASSERT_EQ(kulku.Nykyinen_vuoro(), 2);
    journey.speakers.takeClips();
    journey.wait(3000);
    EXPECT_TRUE(journey.speakers.takeClips().empty());
    journey.screenshot("mettiset-conversation-reading");
    // The screen help tells how this variant is answered, after the exercise's own instruction.
    journey.clickBar(Palkkiosa::NäytönOhje);
    ASSERT_NE(journey.find<TextView>(), nullptr);
    EXPECT_TRUE(journey.get<TextView>().document().toPlainText().contains("Valitse oikea vuorosana."));
    journey.act([&] { journey.window()->close(); });

    const int väärä = wrongOption(ikkuna);
    journey.press(ikkuna, ikkuna.Vaihtoehdon_alue(väärä).center());
    journey.release(ikkuna, ikkuna.Vaihtoehdon_alue(väärä).center());
    const float ennen = result();
    journey.clickBar(Palkkiosa::Kuuntelu);
    EXPECT_EQ(journey.speakers.takeClips(), std::vector{kulku.Vaihtoehdot()[static_cast<size_t>(väärä)].Ääni});
    EXPECT_EQ(result(), ennen);

    journey.doubleClick(ikkuna, ikkuna.Vaihtoehdon_alue(rightOption(ikkuna)).center());
    EXPECT_EQ(journey.speakers.takeClips(), std::vector{kulku.Vuoro(2).Ääni});
}

TEST(ConversationWindow, a_conversation_without_a_speaker_turn_is_refused)
{
    BoardJourney journey;
    Harjoituskohde kertoja{.Osat = {{.Sana = "Oli kaunis aamu.", .Ääninumero = 1}}, .Kuvanumero = 1};
    Avaa_peli(journey, "Keskustelu", Mettisten_tyyppi::Keskustelu, {kertoja}, 1);
    EXPECT_EQ(journey.messageText(), "Tehtävää ei saada ladattua!");
    EXPECT_TRUE(journey.loggedOnce("Tehtävää ei saada ladattua!")) << journey.logLines().join(u'\n').toStdString();
}

} // namespace
} // namespace orvi
