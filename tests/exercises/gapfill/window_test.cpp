/*
 * Plays the gap window as a pupil does, with mouse, keys and drags, for typed, chosen, dragged,
 * sorted and picked answers. The fixture's open() gives a GapPlayer that tells where gaps, words,
 * labels and links lie; the journey presses there, and the outcome is read from the window, the
 * info line, the score or the stored record. Points hold for the present layout, so they are asked
 * for again once the text has moved. A test that changes program midway resets m_journey first,
 * after which earlier players may not be used.
 */
#include "gap_window_fixture.h"

#include "exercises/gapfill/window/book_view.h"
#include "framework/assessment/feedback_window.h"
#include "framework/assessment/help_window.h"
#include "framework/start/workbook.h"
#include "framework/toolbar/info_text.h"
#include "platform/base/files.h"
#include "platform/base/numbers.h"
#include "support/pdf_printing.h"

#include <QScrollBar>
#include <QToolButton>

#include <gmock/gmock.h>

namespace orvi {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

TEST_F(GapWindow, TypingByKeyboardEndsInFeedback)
{
    GapPlayer pupil = open(Homes);
    EXPECT_THAT(journey().infoText(), Has("Tulos: 0,0   Paras tulos: 0,0   Ratkaistu: 0 / 4"));
    EXPECT_EQ(background(pupil, 1), colours.Aukon_taustaväri);
    // One hint box for each of the four gaps.
    EXPECT_EQ(pupil.view().Vihjelaatikot().size(), 4U);

    // F2 brings the keyboard to the gaps, so no gap needs to be clicked before typing.
    journey().key(Qt::Key_F2);
    journey().type("talo\n");
    // "talo" is a right beginning of "talossa": it is kept in the right colour, and a star in the
    // wrong colour stands for what is missing. The pupil types on from there, and the star goes.
    EXPECT_EQ(pupil.gapText(1), "talo*");
    EXPECT_EQ(format(pupil, 1, 4).foreground().color(), colours.Oikea_väri);
    EXPECT_EQ(format(pupil, 1, 5).foreground().color(), colours.Väärä_väri);
    journey().screenshot("gapfill-wrong");
    journey().type("ssa\n");
    EXPECT_EQ(pupil.gapText(1), "talossa");
    EXPECT_FALSE(format(pupil, 1).fontUnderline());
    // One wrong answer in the first of four gaps.
    const double cost = 25 * wrongShare();
    EXPECT_THAT(journey().infoText(),
                Has("Tulos: " + formatFixed(25 - cost, 1) + "   Paras tulos: 0,0   Ratkaistu: 1 / 4"));

    journey().type("korissa\npesässään\nkorvessa\n");
    EXPECT_THAT(journey().messageText(), Has("Hyvä, ratkaisusi on periaatteessa aivan oikein!"));
    // The same words in every workbook.
    EXPECT_THAT(journey().messageText(), Has("ilmaisu, joka vastaa paremmin harjoituksen tasoa ja/tai harjoituksen "
                                             "alussa annettua ohjetta!"));
    // Return closes the message. Shift+Home then selects the answer that was not accepted, so that
    // the next word replaces it.
    journey().key(Qt::Key_Return);
    journey().key(Qt::Key_Home, Qt::ShiftModifier);
    journey().type("metsässä\n");
    // The answer that brought the message cost nothing: the first gap's mistake is still the only
    // loss.
    EXPECT_THAT(journey().infoText(), Has("Tulos: " + formatFixed(100 - cost, 1)));
    // The feedback comes about three seconds after the last answer: not yet at 2.9, but there at
    // 3.1.
    journey().wait(2900);
    EXPECT_FALSE(journey().find<frmPalaute>());
    journey().wait(200);
    EXPECT_TRUE(journey().find<frmPalaute>());
}

// The grammar workbook says it in plainer words; the others as they always have.
TEST_F(GapWindow, AnAnswerRightInPrincipleAsksForAnother)
{
    open(Concepts, Ohjelma::Tarinvo);
    journey().key(Qt::Key_F2);
    journey().type("juoni\npäähenkilö\nympäristö\n");
    EXPECT_THAT(journey().messageText(), Has("Hyvä, ratkaisusi on periaatteessa aivan oikein!"));
    EXPECT_THAT(journey().messageText(),
                Has("ilmaisu, joka vastaa paremmin harjoituksen tasoa ja/tai harjoituksen alussa annettua ohjetta!"));
}

TEST_F(GapWindow, AnAnswerWhileAMessageShowsMakesTheLineThatReturnsRightAtOnce)
{
    GapPlayer pupil = open(Homes);
    // The hint of the gap under the mouse covers the status line for a moment.
    journey().hover(pupil.page(), pupil.gapPoint(3));
    EXPECT_THAT(journey().infoText(), Has("Sanassa pesä on ä"));
    journey().key(Qt::Key_F2);
    journey().type("talossa\n");
    // The line underneath must be up to date while the hint still covers it, or an old count would
    // come back with it.
    EXPECT_THAT(Poista_muotoilukoodit(journey().toolbar().Pysyvä_infoteksti()),
                Has("Tulos: 25,0   Paras tulos: 0,0   Ratkaistu: 1 / 4"));
    journey().wait(1000);
    EXPECT_THAT(journey().infoText(), Has("Ratkaistu: 1 / 4"));
}

TEST_F(GapWindow, AMissingFileIsToldAndBackWorks)
{
    GapPlayer first = open(Homes);
    first.type(1, "talossa\n");
    journey().clickBar(Palkkiosa::Palaa);
    closeFront();
    // This is the text of the exercise opened next. It goes after the first exercise is left, so
    // the program meets the gap in its content while running.
    QFile::remove(journey().contentPath("Tehtavat/FIN003.tht"));

    GapPlayer pupil = open(Pancakes);
    EXPECT_THAT(pupil.text(), Has("Tehtävän tiedostoa ei ole"));
    EXPECT_THAT(journey().infoText(), Has("Tulos: 0,0"));
    // With no gaps to go to, letters, Tab, Enter and the help button must all pass without effect,
    // and the way back must still work.
    journey().type("a\t\n");
    journey().clickBar(Palkkiosa::Apuohje);
    journey().clickBar(Palkkiosa::Palaa);
    // Leaving closes the window at once, with no feedback on an exercise that could not be played.
    EXPECT_FALSE(journey().find<FrmAukko>() || journey().find<frmPalaute>());
}

TEST_F(GapWindow, LinksOpenTheInstructionTheSoundAndTheTextbook)
{
    GapPlayer pupil = open(Homes);
    // The answer is typed but not confirmed. It has to survive the instruction being put into the
    // text above it.
    pupil.type(1, "hyvin pitkä vastaus");
    // Kept to show that closing the instruction brings the page back exactly, pixel for pixel.
    const QImage closed = pupil.page().grab().toImage();
    journey().click(pupil.page(), pupil.linkPoint(Linkkilaji::Lisäohje));
    EXPECT_THAT(pupil.text(), Has("\nInessiivin pääte on"));
    EXPECT_EQ(pupil.gapText(1), "hyvin pitkä vastaus");
    journey().screenshot("gapfill-instruction");

    // This word has a popup to choose from, while "inessiiviä" below opens its page straight away.
    journey().click(pupil.page(), pupil.wordPoint("ulkopaikallissijoja"));
    EXPECT_THAT(journey().popupEntries(), Contains("Kielioppi > Ulkopaikallissijat §13"));
    journey().choosePopupEntry("Kielioppi > Ulkopaikallissijat §13");
    journey().click(pupil.page(), pupil.wordPoint("inessiiviä"));
    EXPECT_THAT(journey().takeReaderCommands(), IsSupersetOf({"open=2.5", "open=2.4"}));
    journey().click(pupil.page(), pupil.linkPoint(Linkkilaji::Ääni));
    EXPECT_THAT(journey().speakers.takeClips(), ElementsAre(40010));

    // The link is looked up again, since the open instruction has changed the text.
    journey().click(pupil.page(), pupil.linkPoint(Linkkilaji::Lisäohje));
    EXPECT_TRUE(pupil.page().grab().toImage() == closed);

    journey().click(pupil.page(), pupil.wordPoint("Pihalla"));
    EXPECT_THAT(journey().popupEntries(), Contains("Kielioppi > Ulkopaikallissijat"));
    journey().key(Qt::Key_Escape);
    journey().hover(pupil.page(), pupil.gapPoint(3));
    EXPECT_THAT(journey().infoText(), Has("Sanassa pesä on ä"));
    // The hint gives way to the status line within a second. The typed answer still counts as
    // unsolved, as it was not confirmed.
    journey().wait(1000);
    EXPECT_THAT(journey().infoText(), Has("Ratkaistu: 0 / 4"));
}

TEST_F(GapWindow, ThePopupLeadsToHelpExceptInATest)
{
    GapPlayer pupil = open(Homes);
    pupil.clickGap(2, Qt::RightButton);
    EXPECT_THAT(journey().popupEntries(), IsSupersetOf({"Kielioppi > Yksikkö ja monikko §9", "Apunäyttö"}));
    // This exercise has no recordings, so the popup offers nothing to listen to.
    EXPECT_THAT(journey().popupEntries(), Not(Contains(Has("Kuuntele"))));
    journey().choosePopupEntry("Apunäyttö");
    EXPECT_THAT(documentText(journey().get<frmApu>().Teksti().document()),
                AllOf(Has("Oikea ratkaisu"), Has("korissa uunin vieressä.")));
    journey().screenshot("gapfill-help");
    closeFront();
    // Seeing the solution halves the gap's worth, from 25 to 12.5.
    EXPECT_FLOAT_EQ(value(2), 12.5);

    // In a test the same right click must give no help; the gap window has to be what is found
    // afterwards.
    journey().changeOptions([](Oppilasasetukset& options) { options.Testitila = true; });
    pupil.clickGap(2, Qt::RightButton);
    EXPECT_TRUE(journey().find<FrmAukko>());
}

TEST_F(GapWindow, SideHintsFollowTheirGaps)
{
    GapPlayer pupil = open(Pancakes);
    // Pressing a hint chooses its gap, so the typing goes to gap 2 without a click in the text.
    journey().click(pupil.panel(), pupil.labelPoint("(2) maito"));
    journey().type("maitoa\n");
    EXPECT_THAT(pupil.text(), Has("litraa maitoa."));
    EXPECT_THAT(pupil.labels(), Not(Contains("(2) maito")));

    // The instruction pushes the gaps down, and the hints beside them have to move by as much. The
    // gap's point is taken after that, for the comparison.
    journey().click(pupil.page(), pupil.linkPoint(Linkkilaji::Lisäohje));
    const QPoint gap = pupil.gapPoint(10);
    EXPECT_NEAR(pupil.labelPoint("(10) pesuaine").y(), gap.y(), 4);

    EXPECT_LT(pupil.view().x(), pupil.panel().x());
    // The option takes effect in the open window: text and panel change sides.
    journey().changeOptions([](Oppilasasetukset& options) { options.Tehtäväsarake_vasemmalla = false; });
    EXPECT_GT(pupil.view().x(), pupil.panel().x());
}

TEST_F(GapWindow, TheBankFollowsScrolling)
{
    GapPlayer pupil = open(Cottage);
    // The panel shows the words of the gaps in view. "rätisee" belongs further down and comes with
    // scrolling.
    EXPECT_THAT(pupil.labels(), IsSupersetOf({"kirahvi", "sulattaa"}));
    EXPECT_THAT(pupil.labels(), Not(Contains("rätisee")));

    // Noted before the drag, as the same point serves for the hovering and for the drop.
    const QPoint gap = pupil.gapPoint(2);
    journey().press(pupil.panel(), pupil.labelPoint("kirahvi"));
    journey().hover(pupil.page(), gap);
    // While the word is held over a gap, the drag tells that it can be dropped there.
    EXPECT_TRUE(journey().get<Raahaus>().Kelpaa());
    journey().screenshot("gapfill-dragging");
    journey().release(pupil.page(), gap);
    EXPECT_EQ(background(pupil, 2), colours.Väärä_väri);
    // The wrong word stays, red, for a pupil who looked away, until the pupil takes up the next word.
    journey().wait(3000);
    EXPECT_EQ(pupil.gapText(2), "kirahvi");
    EXPECT_EQ(background(pupil, 2), colours.Väärä_väri);

    // Taking up a word clears the wrong one from the gap at once, before anything is dropped.
    journey().press(pupil.panel(), pupil.labelPoint("kirahvi"));
    // Five pixels from the lower edge: a word held there scrolls the text for as long as it stays.
    const QPoint bottomEdge(20, pupil.page().height() - 5);
    journey().hover(pupil.page(), bottomEdge);
    EXPECT_EQ(pupil.gapText(2), "");
    journey().wait(10'000);
    journey().release(pupil.page(), bottomEdge);
    journey().wait(300);
    // Dropped outside the gaps, the word is back in the panel, now together with the words of the
    // gaps scrolled into view.
    EXPECT_THAT(pupil.labels(), IsSupersetOf({"kirahvi", "rätisee"}));
}

TEST_F(GapWindow, ChoicesAreMadeByKeyClickAndDrag)
{
    GapPlayer pupil = open(Market);
    // The lists belong to this window, so the reference may not be used after the exercise is
    // closed below.
    const Vaihtoehtolistat& lists = *pupil.window().Ohjain().Listat();
    journey().doubleClick(pupil.panel(), pupil.labelPoint("torilta"));
    journey().wait(3000);
    EXPECT_TRUE(lists.Odottava_virhe()) << "the wrong option stays marked until the next answer";

    // The right word for gap 1 is dropped on gap 2. The old mark goes, but nothing is solved and
    // no mistake is added, as the count of 1 below shows.
    pupil.dragLabel("torille", pupil.gapPoint(2));
    EXPECT_FALSE(lists.Odottava_virhe());
    EXPECT_EQ(pupil.model().Ratkaistut_kohdat(), 0);
    pupil.dragLabel("torille", pupil.gapPoint(1));
    // A solved gap takes its options out of the panel, right and wrong alike.
    EXPECT_THAT(pupil.labels(), Not(Contains(Has("toril"))));
    EXPECT_EQ(pupil.model().Aktiivinen_aukko(), 2);
    // The mistakes of a choice exercise are read from result 0, whereas typed gaps have theirs
    // under their own number.
    EXPECT_EQ(score().Kohtatulokset()[0].Virheet, 1);
    journey().clickBar(Palkkiosa::Palaa);
    closeFront();

    // In this exercise the options stand in the text itself, so the double clicks go to the page
    // and not to the panel.
    GapPlayer inText = open(Wind);
    journey().doubleClick(inText.page(), inText.wordPoint("tulli"));
    EXPECT_EQ(score().Kohtatulokset()[0].Virheet, 1) << "one double click confirms once";
    EXPECT_TRUE(shows(inText.page(), colours.Väärä_väri));
    journey().wait(3000);
    EXPECT_TRUE(shows(inText.page(), colours.Väärä_väri));
    journey().doubleClick(inText.page(), inText.wordPoint("takassa"));
    EXPECT_FALSE(shows(inText.page(), colours.Väärä_väri)) << "the next answer takes the mark away";
}

TEST_F(GapWindow, TheRulesVideoButtonShowsItsPicture)
{
    GapPlayer pupil = open(CapitalRule);
    const QList<QToolButton*> buttons = pupil.window().findChildren<QToolButton*>();
    // One tool button in the window means that buttons[0] below is the one meant.
    ASSERT_EQ(buttons.size(), 1);
    // The picture is fetched at the button's size and both sides are brought to the same format,
    // so the comparison depends on the pixels alone.
    const QImage picture = journey()
                               .services()
                               .kuvat.Näytä_pakettikuva("Sääntö.KIZ", QString("video kutsu.jpg"), buttons[0]->size())
                               .toImage()
                               .convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(buttons[0]->grab().toImage().convertToFormat(QImage::Format_RGB32), picture);
    // It plays no video: it stops the sounds, and says so.
    EXPECT_EQ(buttons[0]->toolTip(), "Pysäytä äänet");
    // The mouse comes over the button after it has been compared, so a highlight cannot get into
    // the picture.
    journey().hover(*buttons[0], buttons[0]->rect().center());
    EXPECT_EQ(journey().infoText(), "Tällä painikkeella voit pysäyttää kaikki äänet.");
    journey().screenshot("gap-rules-silence-button");
}

TEST_F(GapWindow, AWrongWordOfTheRulesBankCostsItsWholeShare)
{
    // Six gaps from a bank: five right, then a wrong word dragged into the last, 100 - 100 / 6.
    GapPlayer pupil = open(CapitalRule);
    // A copy, so that the loop is not disturbed by gaps being solved. The sum in the checks needs
    // exactly six.
    const std::vector<int> order = pupil.model().Teksti().Aukkojärjestys();
    ASSERT_EQ(order.size(), 6U);
    journey().wait(400);
    for (const int gap : order) {
        if (gap == order.back())
            break;
        // The words come from the items, which keeps the five drags right whatever the exercise
        // says.
        pupil.dragLabel(Mallisana(pupil.model().Kohta(gap)), pupil.gapPoint(gap));
    }
    EXPECT_NEAR(score().Tulos(), 100 - 100.0 / 6, 0.01);
    pupil.dragLabel("verbit", pupil.gapPoint(order.back()));
    EXPECT_EQ(score().Kohtatulokset()[0].Virheet, 1);
    // The right word after the wrong one solves the last gap but earns nothing: the score stays at
    // 83.33, as after five.
    pupil.dragLabel("pienellä", pupil.gapPoint(order.back()));
    EXPECT_NEAR(score().Tulos(), 100 - 100.0 / 6, 0.01) << "a wrong word of a bank is a wrong choice";
}

TEST_F(GapWindow, ADoubleClickConfirmsItsOptionThoughTheListMoves)
{
    GapPlayer pupil = open(Market);
    // The last gap lies at the view's lower edge, so choosing one of its options scrolls the text.
    pupil.view().resize(pupil.view().width(), qRound(pupil.view().Hae_aukon_sijainti(4).bottom()));
    // The point is taken once. The first click scrolls the text and the list with it, so the
    // second lands where another option may now lie.
    const QPoint option = pupil.labelPoint("keskustasta");
    journey().doubleClick(pupil.panel(), option);
    // If nothing scrolled, the test would not have tried what it is about.
    ASSERT_GT(pupil.view().verticalScrollBar()->value(), 0);
    EXPECT_EQ(pupil.gapText(4), "keskustasta");
    // Had the second click confirmed the option that moved under it, a mistake would be booked
    // here.
    EXPECT_EQ(score().Kohtatulokset()[0].Virheet, 0);
}

TEST_F(GapWindow, WordsGoToBoxesThreeWays)
{
    GapPlayer pupil = open(Sorting);
    EXPECT_THAT(pupil.labels(), ElementsAre("Nominit", "Verbit"));
    // The first word belongs to "Verbit", so this drop is a mistake, and the box stays marked
    // until the next answer.
    pupil.dragToBox(pupil.gapPoint(1), "Nominit");
    journey().screenshot("gapfill-wrong-box");
    EXPECT_TRUE(shows(pupil.panel(), colours.Väärä_väri));
    journey().wait(3000);
    EXPECT_TRUE(shows(pupil.panel(), colours.Väärä_väri));

    // The first way is by key: Down moves on to the next box, and Return puts the word of gap 1
    // into it. Dragging and the popup follow for the other two.
    journey().key(Qt::Key_Down);
    journey().key(Qt::Key_Return);
    pupil.dragToBox(pupil.gapPoint(2), "Nominit");
    pupil.clickGap(3, Qt::RightButton);
    journey().choosePopupEntry("Laatikot > Verbit");
    EXPECT_EQ(pupil.model().Ratkaistut_kohdat(), 3);
    journey().hover(pupil.panel(), pupil.labelPoint("Verbit"));
    // A box tells the words sorted into it, the one placed by key first and then the one placed
    // from the popup.
    EXPECT_EQ(pupil.panel().toolTip(), "haukkuu, otan");
}

TEST_F(GapWindow, AGapInABoxIsHelpedFromTheBoxesTemplate)
{
    GapPlayer pupil = open(Sorting);
    pupil.clickGap(1, Qt::RightButton);
    // The help is asked for on a word not yet sorted, and has to come in the form made for boxes
    // instead of gaps.
    journey().choosePopupEntry("Apunäyttö");
    EXPECT_THAT(documentText(journey().get<frmApu>().Teksti().document()), Has("Sana ja sen laatikko"));
}

TEST_F(GapWindow, PickingIsScoredAsOneItemAlsoWhenLeftEarly)
{
    // Seven words, and a word picked that is no answer costs the exercise one word's share at once; each word found
    // earns its part of what is left, as the status line shows: 2 / 7 x (100 - 100 / 7).
    GapPlayer pupil = open(Picking);
    const auto status = [&] { return Poista_muotoilukoodit(journey().toolbar().Pysyvä_infoteksti()); };
    // A word to be found must look like the text two characters before it, or the exercise would
    // give it away.
    EXPECT_EQ(format(pupil, 1).foreground(), format(pupil, 1, -2).foreground());
    // A drop of a word that is no answer: 100 - 100 / 7 leaves 85.7 to be earned.
    pupil.dragToBox(pupil.wordPoint("teltta"), "Adjektiivit");
    journey().hover(pupil.page(), pupil.wordPoint("pelle"));
    journey().screenshot("gapfill-picking");
    // A double click picks the word as a drag would; the first of seven earns 85.7 / 7, or 12.2.
    journey().doubleClick(pupil.page(), pupil.gapPoint(1));
    EXPECT_THAT(status(), Has("Tulos: 12,2 "));
    pupil.dragToBox(pupil.gapPoint(2), "Numeraalit");
    EXPECT_THAT(status(), Has("Tulos: 24,5 "));
    journey().clickBar(Palkkiosa::Palaa);
    closeFront();
    // Leaving with two of seven found stores what they earned, and not zero.
    EXPECT_NEAR(journey().services().oppilas.Tiedot().Pura_tulos(Picking), 24.5, 0.1);

    // Five lines, one wrong pick and one found: 1 / 5 x (100 - 20).
    m_journey.reset();
    // A fresh journey in another program; the player above belongs to the one that was just ended.
    GapPlayer reader = open(Figures, Ohjelma::Tarinvo);
    reader.dragToBox(reader.wordPoint("traktori"), "Vertaukset");
    reader.dragToBox(reader.gapPoint(2), "Vertaukset");
    journey().clickBar(Palkkiosa::Palaa);
    closeFront();
    EXPECT_NEAR(journey().services().oppilas.Tiedot().Pura_tulos(Figures), 16, 0.1);
}

TEST_F(GapWindow, EveryRightPickEarnsAfterWrongOnes)
{
    // Six words picked that are no answers leave 100 - 6 x 100 / 7 of the seven words' exercise, and each of them
    // found then earns a seventh of it.
    GapPlayer pupil = open(Picking);
    for (const QString word : {"Kentälle", "teltta", "Ostimme", "lippua", "menimme", "sisään"})
        pupil.dragToBox(pupil.wordPoint(word), "Adjektiivit");
    Aukkoharjoitus& gaps = pupil.model();
    double before = score().Tulos();
    // Wrong picks lower what can be earned, not the score itself, which is 0 until something is
    // found.
    EXPECT_EQ(before, 0);
    // The loop runs over a copy, as each drag solves a gap and may change the model's own list.
    for (const int gap : std::vector<int>(gaps.Teksti().Aukkojärjestys())) {
        // The box is found from the item itself, so the words can be taken in the order of the
        // text.
        pupil.dragToBox(pupil.gapPoint(gap), Laatikon_otsikko(gaps.Kohta(gap).Laatikkoavain()));
        const double now = score().Tulos();
        // 14.29 is left, and a seventh of that is 2.04 for each word. It must be the same for the
        // first and the last.
        EXPECT_NEAR(now - before, (100 - 600.0 / 7) / 7, 0.01) << gap;
        before = now;
    }
    EXPECT_NEAR(before, 14.3, 0.1);
}

TEST_F(GapWindow, MarksArePlacedInRunningText)
{
    GapPlayer pupil = open(Stops);
    const QString untouched = pupil.text();
    // The mark is dropped after a word where no sentence ends. It goes into the text all the same,
    // as the pupil's own wrong answer.
    pupil.dragLabel("?", pupil.wordPoint("kotiin"));
    EXPECT_THAT(pupil.text(), Has("?"));
    EXPECT_NE(pupil.text(), untouched);
    journey().wait(3000);
    EXPECT_THAT(pupil.text(), Has("?")) << "the misplaced mark stays until the next one is taken up";

    pupil.dragLabel(".", pupil.gapPoint(1));
    // The misplaced mark is gone, and the word after the new full stop has got its capital.
    EXPECT_THAT(pupil.text(), Has("Satoi. Menin kotiin missä"));
    journey().clickBar(Palkkiosa::Apuohje);
    // With the first mark in place, the help shows the next one, with the words around it and dots
    // where the text is cut.
    EXPECT_THAT(documentText(journey().get<frmApu>().Teksti().document()),
                Has(". . .  Menin kotiin. Missä avaimeni oli . . ."));
    closeFront();
    journey().drag(pupil.page(), pupil.wordPoint("taskuista"), pupil.page(), pupil.gapPoint(2));
    EXPECT_EQ(pupil.model().Ratkaistut_kohdat(), 2) << "the chosen mark is taken up in the text";
}

/// Where a mark dropped at a point of "Satoi menin" goes: the pupil aims at the word, so the blank after it and its
/// last letters are its end, and its first letters its start. A drop in the blank then places the sentence's end.
TEST_F(GapWindow, AMarkDroppedInTheBlankOrOnTheLastLettersIsAtTheWordsEnd)
{
    GapPlayer pupil = open(Stops);
    const int satoi = static_cast<int>(pupil.text().indexOf("Satoi"));
    // "Satoi" has five letters, so this is the position of the blank after it.
    const int end = satoi + 5;
    Sanapankki& bank = *pupil.window().Ohjain().Pankki();
    const auto labels = bank.Laput();
    // The bank knows its labels by index, so the full stop is looked up among them.
    const int stop = static_cast<int>(std::ranges::find(labels, QString("."), &Sanalappu::Sana) - labels.begin());
    const struct {
        const char* where;
        QPoint point;
        int place;
    } cases[] = {
        {"on the blank", pupil.characterPoint(end), end},
        {"on the right edge of the blank", pupil.characterPoint(end) + QPoint(2, 0), end},
        {"on the i", pupil.characterPoint(satoi + 4), end},
        {"on the left of the i", pupil.characterPoint(satoi + 4) - QPoint(2, 0), end},
        {"on the o", pupil.characterPoint(satoi + 3), end},
        {"on the a", pupil.characterPoint(satoi + 1), satoi},
        {"on the m of menin", pupil.characterPoint(end + 1), end + 1},
        {"on the n of menin", pupil.characterPoint(end + 5), end + 6},
    };
    // Asks where the mark would go without putting it there, so the text stays still and all the
    // points hold. The middle decides: the o, at 3, counts to the end of "Satoi", and the a, at 1,
    // to its start.
    for (const auto& c : cases) {
        const Tekstikohta at = pupil.view().Kohta(c.point);
        EXPECT_EQ(bank.Sijoituskohta(stop, at.Kohta, at.Merkki), c.place) << c.where;
    }
    // One real drop, in the blank, shows that the place worked out above is also the one used.
    pupil.dragLabel(".", pupil.characterPoint(end) + QPoint(2, 0));
    EXPECT_EQ(pupil.model().Ratkaistut_kohdat(), 1);
    EXPECT_THAT(pupil.text(), Has("Satoi. Menin kotiin"));
    EXPECT_EQ(score().Kohtatulokset().front().Virheet, 0);
}

TEST_F(GapWindow, ListeningCostsOnlyWhileTheGapIsOpen)
{
    QString lookedUp;
    start(Ohjelma::Kielivo).workbook().harjoitukset().Sanahaku = [&](const QString& word) { lookedUp = word; };
    // Listening to the context is offered only with this option, which is set before the exercise
    // opens.
    journey().changeOptions([](Oppilasasetukset& options) { options.Kuuntele_konteksti = true; });
    GapPlayer pupil = open(School);
    // Plays one entry of the gap's popup and gives the clips it started, so that nothing is left
    // over for the next check.
    const auto listen = [&](int gap, const QString& entry) {
        pupil.clickGap(gap, Qt::RightButton);
        journey().choosePopupEntry("Kuuntele > " + entry);
        return journey().speakers.takeClips();
    };
    EXPECT_THAT(listen(1, "Ratkaisu"), ElementsAre(22'001'001));
    // The more a recording gives away, the more it costs: after the solution 16 is left, after the
    // context 17.2 and after the whole sentence 18.
    EXPECT_FLOAT_EQ(value(1), 16);
    EXPECT_THAT(listen(2, "Konteksti"), ElementsAre(22'002'001));
    EXPECT_FLOAT_EQ(value(2), 17.2);
    EXPECT_THAT(listen(3, "Virke"), ElementsAre(22'0005));
    EXPECT_FLOAT_EQ(value(3), 18);

    pupil.type(4, "istun\n");
    // A right answer is followed by its recordings without being asked for, and the wait lets both
    // be started.
    journey().wait(5000);
    EXPECT_THAT(journey().speakers.takeClips(), ElementsAre(22'004'001, 22'004'001)) << "solution, then context";
    // The gap is solved, so hearing its solution again is not booked.
    listen(4, "Ratkaisu");
    EXPECT_EQ(score().Kohtatulokset()[4].Kuuntelut, 0);

    pupil.clickGap(5, Qt::RightButton);
    EXPECT_THAT(journey().popupEntries(), Not(Contains("Kuuntele > Ratkaisu")));
    // The popup has to be closed first, or the next click would go to it.
    journey().key(Qt::Key_Escape);
    journey().click(pupil.page(), pupil.wordPoint("puuroa"), Qt::RightButton);
    journey().choosePopupEntry("Sanasto");
    EXPECT_EQ(lookedUp, "puuroa");
    journey().clickBar(Palkkiosa::Palaa);
    closeFront();

    GapPlayer chooser = open(Shop);
    journey().click(chooser.page(), chooser.wordPoint("porkkana"), Qt::RightButton);
    journey().choosePopupEntry("Kuuntele > Vaihtoehto");
    EXPECT_THAT(journey().speakers.takeClips(), ElementsAre(23'001'202));
    journey().clickBar(Palkkiosa::Kuuntelu);
    // The bar's listening button opens a popup too; stopping from there clears the way for the
    // answers.
    journey().choosePopupEntry("Pysäytä");
    chooser.solve();
    // Hearing an option gives nothing away, so the full 100 can still be reached.
    EXPECT_FLOAT_EQ(score().Tulos(), 100);
}

TEST_F(GapWindow, YoungPupilsGetNoHeadingButHearTheirAnswers)
{
    start(Ohjelma::Mettiset).openExercise(School);
    // Lets a message that is waiting come up before it is asked for.
    journey().wait(1);
    if (!journey().messageText().isEmpty()) // the borrowed content has no spoken help, so its disc is asked for
        closeFront();
    // In this program the feedback window is there from the start of the exercise, while in the
    // others it comes after the last answer.
    EXPECT_TRUE(journey().find<frmPalaute>());
    GapPlayer pupil(journey());
    EXPECT_TRUE(pupil.text().startsWith("\nMinun koulupäiväni"));
    // Throws away what was played on opening, so that the next check sees the answer's clip alone.
    journey().speakers.takeClips();
    pupil.type(1, "asun\n");
    EXPECT_THAT(journey().speakers.takeClips(), ElementsAre(22'001'001));
    pupil.clickGap(2, Qt::RightButton);
    EXPECT_THAT(journey().popupEntries(), Not(Contains(testing::AnyOf(Has("Konteksti"), Has("Kielioppi")))));
}

TEST_F(GapWindow, PrintingGivesThePagesAndThenTheHints)
{
    open(Pancakes).type(1, "munaa\n");
    journey().clickBar(Palkkiosa::Tulostus);
    // Two copies of the exercise come first and the hints follow once, so three pages are
    // expected.
    printToPdf(journey(), journey().path("a.pdf"), {.copies = 2});
    const auto page = testing::AllOf(Has("kolme munaa"), Not(Has("Oppilas:")));
    EXPECT_THAT(pdfPages(journey().path("a.pdf")), ElementsAre(page, page, Has("1. muna 2. maito")));

    m_journey.reset();
    Tulostusvalinnat offered{};
    const auto choose = [&](Tulostusvalinnat& choices) {
        // The choices are noted before they are changed, so the check below sees what the program
        // itself proposed.
        offered = choices;
        choices[Vihjeet_ja_vaihtoehdot] = Tulostusvalinta::Valittu;
        return true;
    };
    // The chooser has to be registered before the exercise is opened and printed. This replaces
    // the dialog by an answer.
    Rekisteröi_aukkoharjoitukset(start(Ohjelma::Tarinvo).workbook().harjoitukset(), {.Valitse_tulostettavat = choose});
    open(Concepts);
    journey().clickBar(Palkkiosa::Tulostus);
    printToPdf(journey(), journey().path("b.pdf"));
    using enum Tulostusvalinta;
    // The text is chosen beforehand, the hints are offered but not chosen, and the last two are
    // not to be had for this exercise.
    EXPECT_THAT(offered, ElementsAre(Valittu, Ei_valittu, Ei_tarjolla, Ei_tarjolla));
    EXPECT_THAT(pdfPages(journey().path("b.pdf")),
                ElementsAre(testing::AllOf(Has("Orvi-ohjelmat Tarinvo, tuloste koulun omaan käyttöön"),
                                           Has("Oppilas: Maija"), Has("rungon"), Has("1 / (2)")),
                            testing::AllOf(Has("1. tapahtumien ketju"), Has("2 / (2)"))))
        << "the pages are numbered through the printout";
}

// Paper has no side panel: the printout lists the boxes with what has been sorted into them, or the bank's words.
TEST_F(GapWindow, APrintedDragExerciseShowsTheBoxesOrTheWordBank)
{
    GapPlayer sorting = open(Sorting);
    sorting.dragToBox(sorting.gapPoint(1), "Verbit");
    journey().clickBar(Palkkiosa::Tulostus);
    printToPdf(journey(), journey().path("boxes.pdf"));
    // An empty box is printed as well, with nothing after its name.
    EXPECT_THAT(pdfPages(journey().path("boxes.pdf")).last(), Has("Nominit: Verbit: haukkuu"));

    m_journey.reset();
    GapPlayer placing = open(Stops);
    // Read from the panel before printing, to be compared with the words on paper in the same
    // order.
    const QStringList bank = placing.labels();
    ASSERT_THAT(bank, Contains("?"));
    journey().clickBar(Palkkiosa::Tulostus);
    printToPdf(journey(), journey().path("bank.pdf"));
    EXPECT_THAT(pdfPages(journey().path("bank.pdf")).last(), Has(bank.join(' ')));
}

// The panel's shrunken page needs larger letters; paper does not, so the book is printed as the exercise is.
TEST_F(GapWindow, TheBookIsPrintedAtTheSizeOfTheExercise)
{
    GapPlayer pupil = open(Analysis, Ohjelma::Tarinvo);
    // Finds the word and gives the size of its letters in that document.
    const auto sizeAt = [](const QTextDocument& document, const QString& word) {
        return document.find(word).charFormat().fontPointSize();
    };
    const double exercise = sizeAt(pupil.view().document(), "näkökulmasta");
    // The panel's letters must really be larger; otherwise the equal sizes on paper would prove
    // nothing.
    EXPECT_GT(sizeAt(pupil.book().document(), "elokuun"), exercise);
    EXPECT_EQ(sizeAt(*journey().get<Kirjanäkymä>().Muodosta_tuloste(), "elokuun"), exercise);
}

} // namespace
} // namespace orvi
