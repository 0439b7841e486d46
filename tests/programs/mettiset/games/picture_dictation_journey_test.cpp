#include "exercises/dictation/picture_layout.h"
#include "exercises/dictation/window.h"
#include "support/board_journey.h"
#include "support/dictation_player.h"

#include "platform/ui/units.h"

#include "framework/start/workbook.h"

#include <QLabel>
#include <QMessageBox>

#include <gtest/gtest.h>

namespace orvi {
namespace {

class PictureDictationJourney : public testing::Test {
protected:
    frmSanelu& open(int number, int grade = 2, int section = 2)
    {
        journey.signIn();
        journey.openNumbered(grade, section, number);
        // The screen help comes after a moment.
        journey.wait(frmSanelu::Aloituksen_viive);
        if (!dynamic_cast<frmSanelu*>(journey.window()))
            journey.key(Qt::Key_Escape);
        return journey.get<frmSanelu>();
    }
    void clickPicture(frmSanelu& ikkuna, int kuva)
    {
        journey.click(ikkuna.Kuvataulu(), ikkuna.Kuvataulu().Kuvan_alue(kuva).center());
    }
    /// The clips said since the last call, as row numbers.
    std::vector<int> saidRows(const frmSanelu& ikkuna)
    {
        std::vector<int> rivit;
        for (const int leike : journey.speakers.takeClips())
            for (int i = 0; i < ikkuna.Harjoitus().Sanelurivien_määrä(); ++i)
                if (ikkuna.Harjoitus().Rivi(i).Ääninumero == leike)
                    rivit.push_back(i);
        return rivit;
    }

    BoardJourney journey;
};

// The word is heard at once and twice more, 5 s apart. A wrong click crosses the picture clicked, never the one
// asked, which looks as the open ones do and is asked again after the rest; a right one rings it. Nothing is said after
// the last answer.
TEST_F(PictureDictationJourney, ClickingThePictureHeard)
{
    frmSanelu& ikkuna = open(83);
    ASSERT_NE(ikkuna.Kuvat(), nullptr);
    const Kuvasanelu& kuvat = *ikkuna.Kuvat();
    ASSERT_EQ(kuvat.Kuvia(), 8);
    ASSERT_NE(ikkuna.Kuuntelunappi(), nullptr);
    EXPECT_TRUE(ikkuna.Kuuntelunappi()->Ohjain().isVisible());
    const int ensimmäinen = kuvat.Kysyttävä_kohta();
    const auto sanotut = saidRows(ikkuna);
    ASSERT_FALSE(sanotut.empty());
    EXPECT_EQ(sanotut.back(), ensimmäinen);
    // Heard again 5 s and 10 s after the first, by the program's clock: a real desktop's test can only hear them.
    std::vector<int> kuullut_ms;
    for (int ms = 0; ms < 12'000; ms += 50) {
        journey.wait(50);
        for (const int rivi : saidRows(ikkuna)) {
            EXPECT_EQ(rivi, ensimmäinen);
            kuullut_ms.push_back(ms + 50);
        }
    }
    EXPECT_EQ(kuullut_ms, (std::vector{5000, 10'000}));
    journey.screenshot("mettiset-picture-dictation");

    const int väärä = (ensimmäinen + 1) % 8;
    const auto punaisia = [&](int kuva) {
        const QImage kuvataulu = ikkuna.Kuvataulu().grab().toImage();
        const QRect alue = ikkuna.Kuvataulu().Kuvan_alue(kuva);
        int määrä = 0;
        for (int y = alue.top(); y <= alue.bottom(); ++y)
            for (int x = alue.left(); x <= alue.right(); ++x)
                määrä += kuvataulu.pixelColor(x, y) == QColor(255, 0, 0);
        return määrä;
    };
    const int punaista_ennen = punaisia(ensimmäinen);
    clickPicture(ikkuna, väärä);
    EXPECT_EQ(kuvat.Kuvan_tila(ensimmäinen), Kuvasanelu::Tila::Epäonnistunut);
    EXPECT_EQ(kuvat.Kuvan_tila(väärä), Kuvasanelu::Tila::Avoin);
    EXPECT_GT(punaisia(väärä), 100);
    EXPECT_LE(punaisia(ensimmäinen), punaista_ennen);
    journey.screenshot("mettiset-picture-dictation-wrong");
    for (int kierros = 0; kierros < 40 && !kuvat.Valmis(); ++kierros) {
        journey.wait(1000);
        clickPicture(ikkuna, kuvat.Kysyttävä_kohta());
    }
    ASSERT_TRUE(kuvat.Valmis());
    EXPECT_EQ(kuvat.Oikeat_vastaukset(), 8);
    EXPECT_EQ(kuvat.Kuvan_tila(ensimmäinen), Kuvasanelu::Tila::Oikein);
    journey.screenshot("mettiset-picture-dictation-solved");
    saidRows(ikkuna);
    journey.wait(2900);
    EXPECT_TRUE(saidRows(ikkuna).empty());
}

// Clicking then typing: the right picture opens the box, the right word rings the picture and the next word comes
// 3 s later. A wrong picture is framed red for 2 s.
TEST_F(PictureDictationJourney, ClickingThenTyping)
{
    frmSanelu& ikkuna = open(84);
    ASSERT_NE(ikkuna.Kuvat(), nullptr);
    const Kuvasanelu& kuvat = *ikkuna.Kuvat();
    ASSERT_EQ(kuvat.Kuvia(), 14);
    EXPECT_TRUE(ikkuna.Kuvan_vastaus().isReadOnly());
    // The button and the box lie between the top and the bottom rows.
    const QRect ylä = ikkuna.Kuvataulu().Kuvan_alue(0), ala = ikkuna.Kuvataulu().Kuvan_alue(1);
    const QRect laatikko = ikkuna.Kuvan_vastaus().geometry();
    EXPECT_GT(laatikko.top(), ylä.bottom());
    EXPECT_LT(laatikko.bottom(), ala.top());

    const int kysytty = kuvat.Kysyttävä_kohta();
    const int väärä = (kysytty + 1) % 14;
    clickPicture(ikkuna, väärä);
    EXPECT_EQ(kuvat.Kuvan_kehys(väärä), Kuvasanelu::Kehys::Punainen);
    journey.screenshot("mettiset-picture-typing-wrong");
    journey.wait(2000);
    EXPECT_EQ(kuvat.Kuvan_kehys(väärä), Kuvasanelu::Kehys::Ei);
    journey.wait(1000);

    const int nyt = kuvat.Kysyttävä_kohta();
    clickPicture(ikkuna, nyt);
    EXPECT_EQ(kuvat.Kuvan_kehys(nyt), Kuvasanelu::Kehys::Vihreä);
    ASSERT_FALSE(ikkuna.Kuvan_vastaus().isReadOnly());
    journey.type(ikkuna.Harjoitus().Rivi(nyt).Malli);
    journey.key(Qt::Key_Return);
    EXPECT_EQ(kuvat.Kuvan_tila(nyt), Kuvasanelu::Tila::Oikein);
    journey.screenshot("mettiset-picture-typing-right");
    journey.wait(3000);
    EXPECT_NE(kuvat.Kysyttävä_kohta(), nyt);
    EXPECT_TRUE(ikkuna.Kuvan_vastaus().toPlainText().isEmpty());
}

// Words: "Kuuntele" stands above the current row's picture; it plays the current row and gives its box the focus.
TEST_F(PictureDictationJourney, TheListenButtonAboveThePicture)
{
    frmSanelu& ikkuna = open(82);
    EXPECT_EQ(ikkuna.Kuvat(), nullptr);
    ASSERT_NE(ikkuna.Kuuntelunappi(), nullptr);
    QWidget& nappi = ikkuna.Kuuntelunappi()->Ohjain();
    ASSERT_TRUE(nappi.isVisible());
    EXPECT_LT(nappi.geometry().right(), ikkuna.Taulu().geometry().left());
    const auto kuvat = ikkuna.findChildren<QLabel*>();
    EXPECT_TRUE(std::ranges::any_of(
        kuvat, [&](QLabel* kuva) { return kuva->isVisible() && kuva->geometry().top() > nappi.geometry().bottom(); }));
    journey.screenshot("mettiset-dictation-listen");
    const int rivi = ikkuna.Harjoitus().Nykyinen_kohta();
    journey.act([&] { ikkuna.setFocus(); });
    saidRows(ikkuna);
    journey.click(nappi);
    EXPECT_EQ(saidRows(ikkuna), std::vector{rivi});
    EXPECT_TRUE(ikkuna.Taulu().Teksti(rivi).hasFocus());

    // A right word: the word written is heard again, then the next one, whose picture now shows.
    const QImage kuva = ikkuna.Sanelun_kuva().pixmap().toImage();
    journey.type(ikkuna.Harjoitus().Rivi(rivi).Malli + "\n");
    const int seuraava = ikkuna.Harjoitus().Nykyinen_kohta();
    ASSERT_NE(seuraava, rivi);
    journey.wait(3000);
    EXPECT_EQ(saidRows(ikkuna), (std::vector{rivi, seuraava}));
    EXPECT_TRUE(ikkuna.Sanelun_kuva().isVisible());
    EXPECT_NE(ikkuna.Sanelun_kuva().pixmap().toImage(), kuva) << "the picture is the word asked";
}

// Sentences: rows without pictures show the exercise's own picture under the button.
TEST_F(PictureDictationJourney, SentencesShowTheExercisesPicture)
{
    frmSanelu& ikkuna = open(280, 4, 1);
    EXPECT_EQ(ikkuna.Harjoitus().Tehtävä().Laji, Sanelun_laji::Lauseet);
    EXPECT_EQ(ikkuna.Harjoitus().Sanelurivien_määrä(), 5);
    const auto kuvat = ikkuna.findChildren<QLabel*>();
    EXPECT_TRUE(std::ranges::any_of(kuvat, [](QLabel* kuva) { return kuva->isVisible() && !kuva->pixmap().isNull(); }));
    // The picture keeps its own shape.
    const QSize oma = journey.services()
                          .kuvat
                          .Kuva("TJ" + journey.services().asetukset.tuote.Tuotekoodi + ".KIZ",
                                QString("Corel %1.jpg").arg(ikkuna.Harjoitus().Tehtävä().Sanelun_kuvanumero))
                          .size();
    ASSERT_FALSE(oma.isEmpty());
    const QRect näkyvä = ikkuna.Sanelun_kuva().geometry();
    EXPECT_NEAR(double(näkyvä.width()) / näkyvä.height(), double(oma.width()) / oma.height(), 0.02);
    journey.screenshot("mettiset-dictation-sentences");
}

// "Muista iso alkukirjain": one sentence of four first begun with a small letter, then mended, costs what a wrong
// sentence costs, so that the score and the feedback show it; the full stop left out costs nothing.
TEST_F(PictureDictationJourney, AMissedCapitalShowsInTheScore)
{
    frmSanelu& ikkuna = open(85);
    EXPECT_TRUE(journey.services().harjoitus.Tietue.Ohjeteksti.contains("Muista iso alkukirjain"));
    const Sanelu& malli = ikkuna.Harjoitus();
    const int ensimmäinen = malli.Nykyinen_kohta();
    const QString lause = malli.Rivi(ensimmäinen).Malli;
    journey.type(lause.left(1).toLower() + lause.mid(1) + u'\n');
    EXPECT_FALSE(malli.Ratkaistu(ensimmäinen));
    DictationPlayer(journey).solve();
    for (int rivi = 0; rivi < malli.Sanelurivien_määrä(); ++rivi)
        EXPECT_TRUE(malli.Ratkaistu(rivi));
    journey.wait(3000);
    ASSERT_TRUE(journey.returnToBoard());
    // 4 - 0.5 of 4 sentences.
    EXPECT_NEAR(journey.services().oppilas.Tiedot().Pura_tulos(85), 87.5, 0.01);
}

// The picture layout takes 1 to 26 pictures. A window that asks it for another count, as a picture dictation with
// more rows than that would, tells so in a message box under the program's title, logged, and lays out nothing.
TEST_F(PictureDictationJourney, APictureCountTheLayoutCannotTakeIsTold)
{
    frmSanelu& ikkuna = open(85);
    Kuvien_asettelu asettelu;
    journey.act([&] {
        asettelu = SkaalaaKuvat(27, 12000, 8000, journey.toolbar().Ohjelman_otsikko(), journey.services().Ilmoittaja());
    });
    ASSERT_NE(journey.find<QMessageBox>(), nullptr);
    EXPECT_EQ(journey.window()->windowTitle(), journey.services().asetukset.tuote.Ohjelman_otsikko);
    EXPECT_EQ(journey.messageText(), Skaalausvirhe(27));
    journey.clickButton("OK");
    EXPECT_EQ(journey.window(), &ikkuna);
    EXPECT_FALSE(asettelu.tehty);
    EXPECT_TRUE(journey.loggedOnce(Skaalausvirhe(27))) << journey.logLines().join(u'\n').toStdString();
}

// Word tests 6 and 7 ask the vocabulary's words by their pictures, round the screen.
TEST_F(PictureDictationJourney, WordTestsSixAndSevenAskByPictures)
{
    journey.signIn();
    for (const int laatikko : {6, 7}) {
        journey.openSection(2, 8);
        auto& sivu = journey.menu().Sanakokeet();
        journey.click(sivu, toPixels(sivu.Ruutu(laatikko)).center());
        journey.wait(frmSanelu::Aloituksen_viive);
        if (!dynamic_cast<frmSanelu*>(journey.window()))
            journey.key(Qt::Key_Escape);
        frmSanelu& ikkuna = journey.get<frmSanelu>();
        ASSERT_NE(ikkuna.Kuvat(), nullptr) << laatikko;
        EXPECT_GE(ikkuna.Kuvat()->Kuvia(), 2);
        EXPECT_LE(ikkuna.Kuvat()->Kuvia(), 18);
        journey.screenshot(QString("mettiset-word-test-%1").arg(laatikko));
        solveDictation(journey);
        EXPECT_TRUE(ikkuna.Kuvat()->Valmis()) << laatikko;
        journey.wait(3000);
        ASSERT_TRUE(journey.returnToBoard());
        journey.clickBar(Palkkiosa::Palaa);
    }
}

} // namespace
} // namespace orvi
