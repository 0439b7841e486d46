/*
 * Plays whole dictations through the program's windows: it signs in, opens an exercise, types and
 * clicks, then reads the boxes, the model, the score and the clips played. The fixture owns one
 * Journey and open() builds a DictationPlayer on it, so both act on the same session. Tests that
 * need words of their own write the exercise file before opening it. Rows count from 0 in the
 * boxes and the model, but a row's score stands one place further on in Kohtatulokset().
 */
#include "framework/menu/menu_window.h"
#include "support/dictation_player.h"
#include "support/tiles.h"

#include <QScrollBar>

#include <gmock/gmock.h>

namespace orvi {
namespace {

using testing::ElementsAre;

class Dictation : public testing::Test {
protected:
    DictationPlayer open(int exercise)
    {
        journey->signIn();
        journey->openExercise(exercise);
        return DictationPlayer(*journey);
    }

    // Each word becomes a target of its own, repeats included. Call it before open(70), and after
    // any replacement of the journey, whose contentPath() decides where the file goes.
    void replaceWords(const QStringList& words)
    {
        Harjoitustietue record{.Numero = 70, .Tyyppi = "sanelu"};
        for (const QString& word : words)
            record.Harjoituskohteet.push_back({.Osat = {{word}}});
        saveFile(journey->contentPath("Tehtavat/FIN070.eat"), Kirjoita_harjoitus(record));
    }

    static QTextCharFormat formatAt(const Vastauslaatikko& box, int position)
    {
        // QTextCursor::charFormat() describes the character before the cursor, so the letter at
        // position 0 is read with the cursor at 1. The position must lie inside the text.
        QTextCursor cursor(box.document());
        cursor.setPosition(position + 1);
        return cursor.charFormat();
    }
    static QColor colourAt(const Vastauslaatikko& box, int position)
    {
        return formatAt(box, position).foreground().color();
    }

    const mPisteytys& scoring() const { return journey->workbook().arviointi().pisteytys; }

    // GoogleTest makes a fresh fixture for each test, so no session is shared. It is optional so
    // that a test can put a Journey for another program in its place.
    std::optional<Journey> journey{std::in_place};
};

TEST_F(Dictation, WordsAreHeardMarkedAndSolved)
{
    DictationPlayer pupil = open(70);
    const auto clip = [&](int row) { return pupil.model().Rivi(row).Ääninumero; };
    // Five rows make each worth 100 / 5 = 20 points, which the cost reckoned below relies on.
    ASSERT_EQ(pupil.model().Sanelurivien_määrä(), 5);
    pupil.clickSpeaker(0);
    journey->key(Qt::Key_Tab);
    // Clip 0 is heard at the opening and again from the speaker; Tab then moves to the second row
    // and brings clip 1.
    EXPECT_THAT(journey->speakers.takeClips(), ElementsAre(clip(0), clip(0), clip(1)));

    pupil.clickBox(0);
    journey->type("tal\n\n");
    EXPECT_EQ(pupil.box(0).toPlainText(), "tal*");
    EXPECT_EQ(colourAt(pupil.box(0), 2), QColor(0, 128, 0));
    // The "*" is painted red and as large as a letter over its unseen glyph (SmallScreen measures it). Not by its
    // colour alone: the wrong answer is underlined in red throughout, and its red mark is bold.
    for (const int position : {0, 2, 3}) {
        EXPECT_TRUE(formatAt(pupil.box(0), position).fontUnderline()) << position;
        EXPECT_EQ(formatAt(pupil.box(0), position).underlineColor(), QColor(192, 0, 0)) << position;
    }
    EXPECT_EQ(formatAt(pupil.box(0), 3).fontWeight(), QFont::Bold);
    EXPECT_NE(formatAt(pupil.box(0), 2).fontWeight(), QFont::Bold) << "a right letter";
    EXPECT_EQ(pupil.model().Väärät_vastaukset(), 1) << "an unchanged box is not judged again";

    // Clears the clips gathered so far, so that the check after the wait sees just what the solved
    // word sets off.
    journey->speakers.takeClips();
    journey->type("o\n");
    EXPECT_TRUE(pupil.box(0).isReadOnly() && pupil.box(1).hasFocus());
    journey->wait(3000);
    EXPECT_THAT(journey->speakers.takeClips(), ElementsAre(clip(0), clip(1)))
        << "the word just written is heard first, the one to write next last";
    // The first box is solved by now, so going back from the second passes it over and wraps round
    // to the fifth.
    journey->key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_TRUE(pupil.box(4).hasFocus());
    journey->type("tuli\n");
    journey->screenshot("dictation-words");

    // One wrong try in the first box and one in the fifth. The factor is the part of a row's
    // points that one error takes.
    const double cost = 2 * 20 * scoring().Anna_vähennyskerroin(Tapahtuma::Väärin);
    pupil.solve();
    EXPECT_FALSE(pupil.board().Korostettu());
    journey->wait(20'000);
    EXPECT_EQ(journey->window()->windowTitle(), "Loppupalaute");
    journey->key(Qt::Key_Escape);
    journey->clickBar(Palkkiosa::Palaa);
    EXPECT_TRUE(journey->find<frmPäävalikko>());
    EXPECT_NEAR(journey->services().oppilas.Tiedot().Pura_tulos(70), 100 - cost, 0.01); // two errors of 20 points
}

// "Sanelu: lauseita kotoa" says "Muista iso alkukirjain lauseen alussa": a sentence begun with a small letter costs a
// wrong sentence's whole price, not a slip's.
TEST_F(Dictation, AMissedCapitalCostsInFullWhereTheInstructionAsksForIt)
{
    DictationPlayer pupil = open(72);
    QString sentence = pupil.model().Rivi(0).Malli;
    // A sentence that began with a small letter would pass through toLower() unchanged and be
    // typed correctly, so the test would prove nothing.
    ASSERT_TRUE(sentence.front().isUpper());
    sentence[0] = sentence[0].toLower();
    pupil.clickBox(0);
    journey->type(sentence + '\n');
    // Entry 0 serves as the undiminished share, entry 1 is the first row's. With a share of 20 and
    // a factor of 0.5, for example, the row must keep 10; the lower price of a slip would leave it
    // more.
    const double share = scoring().Kohtatulokset().front().Arvo;
    EXPECT_NEAR(scoring().Kohtatulokset().at(1).Arvo, share * (1 - scoring().Anna_vähennyskerroin(Tapahtuma::Väärin)),
                0.01);
}

TEST_F(Dictation, OneEnterJudgesEveryChangedBoxAndTwinsApart)
{
    replaceWords({"kuusi", "kuusi", "šakki"});
    DictationPlayer pupil = open(70);
    // The Tabs leave two filled boxes unjudged until the Enter in the third. Results kept by word
    // instead of by row would mix up the wrong "kuuzi" and the right "kuusi".
    journey->type("kuuzi\tkuusi\t");
    // Ctrl+S supplies the "š" of "šakki".
    journey->key(Qt::Key_S, Qt::ControlModifier);
    journey->type("akki\n");
    EXPECT_FALSE(pupil.model().Ratkaistu(0));
    EXPECT_TRUE(pupil.model().Ratkaistu(1) && pupil.model().Ratkaistu(2));
    EXPECT_EQ(pupil.model().Väärät_vastaukset(), 1);
    EXPECT_EQ(scoring().Kohtatulokset()[1].Virheet, 1);
}

// Every answer box takes Ctrl+A as a gap does: the answer is selected and the next one typed replaces it.
TEST_F(Dictation, CtrlASelectsTheAnswerSoThatARetypedWordReplacesIt)
{
    replaceWords({"tuuli", "kuusi"});
    DictationPlayer pupil = open(70);
    journey->type("tuli\n");
    journey->key(Qt::Key_A, Qt::ControlModifier);
    // The mark is selected along with the letters, so the next key typed clears both.
    EXPECT_EQ(pupil.box(0).textCursor().selectedText(), "tu*li");
    journey->screenshot("dictation-select-all");
    journey->type("tuuli\n");
    EXPECT_TRUE(pupil.model().Ratkaistu(0)) << pupil.box(0).toPlainText().toStdString();
    EXPECT_EQ(pupil.model().Väärät_vastaukset(), 1) << "one wrong try, not a second for a joined word";
}

// The caret waits at the mark of a letter missing inside the word, so that the letter typed next goes there.
TEST_F(Dictation, ALetterTypedAtAMarkInsideTheWordMendsIt)
{
    replaceWords({"tuuli", "kuusi"});
    DictationPlayer pupil = open(70);
    journey->type("tuli\n");
    ASSERT_EQ(pupil.box(0).toPlainText(), "tu*li");
    journey->type("u\n");
    EXPECT_TRUE(pupil.model().Ratkaistu(0)) << pupil.box(0).toPlainText().toStdString();
    EXPECT_EQ(pupil.model().Väärät_vastaukset(), 1);
}

TEST_F(Dictation, ALongOneScrollsToTheCurrentRow)
{
    DictationPlayer pupil = open(73);
    EXPECT_TRUE(pupil.board().Skrolli().isVisible());
    const int last = pupil.model().Sanelurivien_määrä() - 1;
    // The caret starts in row 0, so as many Tabs as the last row's index reach that row.
    journey->type(QString(last, u'\t'));
    EXPECT_TRUE(pupil.board().rect().contains(pupil.board().Kaiutin(last)));
    // The box must scroll together with its speaker; a box left behind would show up here as a
    // difference in height.
    EXPECT_NEAR(pupil.box(last).geometry().center().y(), pupil.board().Kaiutin(last).center().y(), 1);
    journey->type("Illalla olimme\n");
    journey->screenshot("dictation-long");
}

TEST_F(Dictation, ThePopupOffersTopicsHelpAndTheWordBookButNotInTestMode)
{
    DictationPlayer pupil = open(74);
    pupil.clickBox(0, Qt::RightButton);
    // value(0) gives an empty string when no entry matches, where indexing an empty list would be
    // out of bounds.
    journey->choosePopupEntry(journey->popupEntries().filter("Kielioppiaiheet > ").value(0));
    EXPECT_EQ(journey->takeReaderCommands().value(0), "open=6.1");

    pupil.clickBox(0, Qt::RightButton);
    journey->choosePopupEntry("Apunäyttö");
    journey->screenshot("dictation-help");
    journey->act([&] { journey->window()->close(); });
    // Opening the help has lowered the first row's score below the full share in entry 0, though
    // nothing has been answered yet.
    EXPECT_LT(scoring().Kohtatulokset()[1].Arvo, scoring().Kohtatulokset()[0].Arvo);

    journey->type("iso koulu");
    // The caret stands after the second word, and that word alone is looked up, not the whole
    // answer.
    EXPECT_EQ(pupil.box(0).Haettava_sana(), "koulu");
    pupil.clickBox(0, Qt::RightButton);
    journey->choosePopupEntry("Sanasto");
    EXPECT_EQ(journey->window()->windowTitle(), "Sanasto");
    journey->screenshot("dictation-wordbook");
    journey->key(Qt::Key_Escape);

    journey->quit();
    journey->signIn();
    journey->changeOptions([](auto& options) { options.Testitila = true; });
    open(74).clickBox(0, Qt::RightButton);
    EXPECT_THAT(journey->popupEntries(), ElementsAre("Sanasto"));
}

TEST_F(Dictation, WithoutRowsItSaysSoAndReturnsToTheMenu)
{
    replaceWords({" "});
    // The file still holds one target, but a blank word yields no row. open() is not used here, as
    // there is no dictation to hand to a player.
    journey->signIn();
    journey->openExercise(70);
    EXPECT_EQ(journey->messageText(), "Saneluharjoitusta ei saatu ladattua.");
    EXPECT_TRUE(journey->loggedOnce("Saneluharjoitusta ei saatu ladattua."))
        << journey->logLines().join(u'\n').toStdString();
    journey->clickButton("OK");
    EXPECT_TRUE(journey->find<frmPäävalikko>());
}

TEST_F(Dictation, MettisetFiltersKeysAndHasNoPopup)
{
    // This has to come first: emplace() destroys the fixture's first Journey, and the tiles and
    // words below must go to the new one.
    journey.emplace(Ohjelma::Mettiset);
    installTiles(*journey, 64);
    replaceWords({"maße"});
    journey->signIn();
    journey->workbook().arviointi().apu.Alakoulun_paikka.Valittu_luokka = 3; // the help is not read aloud
    DictationPlayer pupil = open(70);
    pupil.clickBox(0, Qt::RightButton);
    EXPECT_TRUE(journey->popupEntries().isEmpty());
    // The "@" has to be swallowed: had it reached the box, the answer would not be "maße" and the
    // exercise would not be finished.
    journey->type("m@a");
    // The same keys that give "š" in "šakki" give "ß" here.
    journey->key(Qt::Key_S, Qt::ControlModifier);
    journey->type("e\n");
    EXPECT_TRUE(pupil.model().Valmis());
    // Right letters are white in this program, not the green that the first test expects.
    EXPECT_EQ(colourAt(pupil.box(0), 0), QColor(Qt::white));
    journey->screenshot("dictation-mettiset");
}

} // namespace
} // namespace orvi
