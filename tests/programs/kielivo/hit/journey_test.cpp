/*
 * Plays the hit exercise through the program's own windows. Journey signs a pupil in and opens an
 * exercise, HitPlayer clicks pictures, texts and controls, and the cases read the outcome from the
 * model, the scores, the speakers and the popups. The pictures move, so a case first waits for the
 * one it wants with awaitPicture(), which takes a slot, the index of an item in the run.
 */
#include "framework/assessment/help_window.h"
#include "support/hit_player.h"
#include "support/printers.h"

#include <QAction>
#include <QApplication>

#include <gmock/gmock.h>

namespace orvi {
namespace {

using namespace testing;
using enum Osumapaneeli::Laji;

QStringList tickedEntries()
{
    QStringList captions;
    // A popup must be open here, as activePopupWidget() is null otherwise. findChildren() searches
    // recursively, so ticked entries of submenus count too.
    for (const QAction* action : QApplication::activePopupWidget()->findChildren<QAction*>()) {
        if (action->isChecked())
            captions << action->text();
    }
    return captions;
}

class Hit : public Test {
protected:
    HitPlayer open(int number)
    {
        journey.signIn();
        // Feedback sounds are off so that the speakers record only the items' own clips. The
        // glossary is on for the popup case, which expects its entries.
        journey.changeOptions([](Oppilasasetukset& options) {
            options.Palauteäänet = false;
            options.Sanasto_käytössä = true;
        });
        journey.openExercise(number);
        return HitPlayer(journey);
    }
    // Slot n has its result at index n + 1. Index 0 serves for the exercise as a whole.
    const Kohtatulos& score(int item) { return journey.workbook().arviointi().pisteytys.Kohtatulokset()[item]; }

    Journey journey;
};

TEST_F(Hit, HitsAreJudgedAgainstTheCurrentWordAndAHitPictureComesBackAsAnother)
{
    HitPlayer pupil = open(90);
    journey.wait(1500);
    journey.hover(pupil.panel(), pupil.centre({Teksti, 1}));
    journey.wait(100);
    EXPECT_THAT(journey.infoText().toStdString(), HasSubstr(pupil.model().Osumapaikat()[1].Vihje.toStdString()));

    pupil.click(pupil.awaitPicture(2));
    EXPECT_TRUE(pupil.model().Valittu_väärin());
    EXPECT_EQ(score(1).Virheet, 1) << "the word sought pays, not the picture hit";
    EXPECT_EQ(score(3).Virheet, 0);
    journey.screenshot("hit-wrong");

    pupil.click(pupil.awaitPicture(0));
    pupil.click({Kuva, 0});
    EXPECT_EQ(score(0).Virheet, 1) << "a marked picture takes no hits";
    EXPECT_FLOAT_EQ(score(1).Arvo, 0) << "a wrong choice costs the whole item";
    EXPECT_EQ(pupil.model().Valittu_teksti(), 1);
    // The solved label takes a new word, from beyond the six that the labels began with.
    EXPECT_GE(pupil.model().Tekstit()[0], 6);
    journey.screenshot("hit-right");
    // Vaihdettava is the slot that the hit picture shows next, so waiting for that slot must give
    // picture 0 itself, no longer marked.
    EXPECT_EQ(pupil.awaitPicture(pupil.model().Kuvat()[0].Vaihdettava.value()).numero, 0);
    EXPECT_FALSE(pupil.model().Kuvat()[0].Osuttu);

    pupil.solve();
    // Once all is solved the pictures stand still, even when the speed is raised and half a second
    // passes.
    const QRect stopped = pupil.panel().Alue({Kuva, 0}) | pupil.panel().Alue({Kuva, 2});
    pupil.click({Plus});
    journey.wait(500);
    EXPECT_EQ(pupil.panel().Alue({Kuva, 0}) | pupil.panel().Alue({Kuva, 2}), stopped);
    // The pictures stop wherever they happen to be, so picture 0 may be out of sight.
    const int shown = pupil.shows({Kuva, 0}) ? 0 : 3;
    journey.speakers.takeClips();
    pupil.click({Kuva, shown});
    EXPECT_THAT(journey.speakers.takeClips(),
                ElementsAre(pupil.model().Osumapaikat()[pupil.model().Kuvat()[shown].Paikka].Ääninumero));
    EXPECT_EQ(score(0).Virheet, 1);
}

TEST_F(Hit, TheSpotsTheBarAndTheSliderSetTheSpeed)
{
    HitPlayer pupil = open(90);
    EXPECT_EQ(pupil.window().Askel(), 31);
    pupil.click({Plus});
    // Plus and this click add 40 together. The drag below shows that the bar's centre means about
    // 101, so a click there steps towards that point and does not jump to it.
    pupil.click({Nopeuspohja});
    EXPECT_EQ(pupil.window().Askel(), 71);
    for (int click = 0; click < 4; ++click)
        pupil.click({Miinus});
    EXPECT_EQ(pupil.window().Askel(), 1);
    pupil.drag({Liuku}, {Nopeuspohja});
    EXPECT_NEAR(pupil.window().Askel(), 101, 1);
}

TEST_F(Hit, InTheListeningModeAHitCountsOnlyAfterListening)
{
    HitPlayer pupil = open(91);
    EXPECT_FALSE(pupil.shows({Kuuntelutyyppi}));
    journey.screenshot("hit-chooser");
    pupil.chooseMode(Kuuntelutyyppi);
    EXPECT_FALSE(pupil.shows({Teksti, 0}));
    // The right picture, but nothing has been listened to yet, so the hit solves nothing.
    pupil.click(pupil.awaitPicture(0));
    EXPECT_EQ(pupil.model().Ratkaistut(), 0);

    pupil.click({Kuulokkeet});
    const int clip = pupil.currentItem().Ääninumero;
    journey.wait(2990);
    EXPECT_THAT(journey.speakers.takeClips(), ElementsAre(clip));
    journey.wait(7000);
    // The clip repeats without another click: once by 2990 ms, twice more in the next 7000.
    // takeClips() empties the record, so only the later two are listed.
    EXPECT_THAT(journey.speakers.takeClips(), ElementsAre(clip, clip));
    pupil.click(pupil.awaitPicture(*pupil.model().Valittu_paikka()));
    EXPECT_EQ(pupil.model().Ratkaistut(), 1);
    journey.screenshot("hit-listening");

    pupil.click(pupil.awaitPicture(4));
    // The next item has not been listened to, so this hit adds neither an error nor a solved item,
    // and the sum stays at the one solved.
    EXPECT_EQ(score(0).Virheet + pupil.model().Ratkaistut(), 1);
}

TEST_F(Hit, ASentencesPopupTellsOfItsOwnItem)
{
    HitPlayer pupil = open(92);
    pupil.chooseMode(Tekstityyppi);
    // Solving the first item makes another one current, so a popup tied to the first would be
    // found out.
    pupil.click(pupil.awaitPicture(0));
    journey.wait(1500);
    journey.screenshot("hit-sentences");

    // The point near the bottom right corner falls on the sentence's last word, which the popup
    // ticks without its full stop.
    journey.click(pupil.panel(), pupil.panel().Alue({Teksti, 0}).bottomRight() - QPoint(30, 2), Qt::RightButton);
    const Osumakohde item = pupil.currentItem();
    EXPECT_THAT(tickedEntries(), ElementsAre(item.Teksti.section(u' ', -1).chopped(1)));
    EXPECT_EQ(journey.popupEntries().filter("Sanasto > ").size(), 3);
    journey.choosePopupEntry(journey.popupEntries().filter("Kielioppiaiheet > ").value(0));
    EXPECT_THAT(journey.takeReaderCommands(), Contains("open=" + item.Aiheet[0].Viite));

    pupil.click({Teksti, 0}, Qt::RightButton);
    journey.choosePopupEntry("Apunäyttö");
    ASSERT_TRUE(journey.find<frmApu>());
    journey.screenshot("hit-item-help");
    journey.clickButton("Sulje");
    EXPECT_EQ(score(*pupil.model().Valittu_paikka() + 1).Apunäytöt, 1);
}

TEST_F(Hit, AStepToANeighbourStartsAfreshAndStoresTheResultThere)
{
    HitPlayer pupil = open(90);
    pupil.click(pupil.awaitPicture(0));
    journey.act([&] { pupil.window().ppEdellinenharjoitus(); });
    // Three labels are the sentence layout, so exercise 92 is now open.
    EXPECT_EQ(pupil.model().Tekstit().size(), 3u);
    pupil.solve();
    journey.wait(3000);
    journey.key(Qt::Key_Escape);
    journey.clickBar(Palkkiosa::Palaa);
    EXPECT_NEAR(journey.services().oppilas.Tiedot().Pura_tulos(92), 100, 0.01);
}

} // namespace
} // namespace orvi
