/*
 * Plays matching exercises through the running application, from opening one by its number to the
 * result stored for the pupil. A Journey drives the program, MatchingPlayer turns words and
 * sentences into clicks and drags on the board, and the tests read the outcome from the model, the
 * info text, the popups, the speakers and the stored results. The journey has to exist before a
 * helper or player is used. open() covers the usual start in one call, while tests that need to
 * look or prepare something between its steps spell them out.
 */
#include "framework/assessment/feedback_window.h"
#include "framework/assessment/help_window.h"
#include "platform/base/files.h"
#include "support/matching_player.h"

#include <QApplication>
#include <QMessageBox>

#include <gmock/gmock.h>

namespace orvi {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Text colours of a solved and a wrongly paired label while the backgrounds are lightened. With
// that option off, the first test expects a brighter green.
constexpr QColor green(0, 128, 0);
constexpr QColor red(192, 0, 0);
constexpr auto sentence = MatchingPlayer::sentence;

// Each test runs on a new fixture object, so no journey or look-up carries over. The helpers below
// dereference the optional journey without checking it, and open() is the one that fills it.
class Matching : public testing::Test {
protected:
    MatchingPlayer open(Ohjelma program, int number)
    {
        journey.emplace(program);
        journey->signIn();
        journey->openExercise(number);
        return MatchingPlayer(*journey);
    }

    std::string info() const { return journey->infoText().toStdString(); }
    // Items count from zero, and the counts of help, listening and look-ups used are read from the
    // exercise in progress, not from the stored results.
    const Kohtatulos& score(int item) const
    {
        return journey->workbook().arviointi().pisteytys.Kohtatulokset().at(item);
    }
    // Takes the exercise number, not an item index. An exercise without a stored result reads as
    // 0.
    double best(int number) const { return journey->services().oppilas.Tiedot().Pura_tulos(number); }
    void closeFront()
    {
        // Closes whatever window is in front at that moment, be it feedback, help or a message, so
        // a test first makes sure that the expected one is open.
        journey->act([this] { journey->window()->close(); });
    }

    /// The top-level entries of a label's popup.
    QStringList popupOf(MatchingPlayer& pupil, MatchingPlayer::Label label)
    {
        pupil.click(label, Qt::RightButton);
        QStringList entries;
        // A right click that opens no popup gives an empty list.
        if (!QApplication::activePopupWidget())
            return entries;
        // An entry in a submenu is listed as a path, so "A > x" and "A > y" both become "A" here
        // and are merged below.
        for (const QString& entry : journey->popupEntries())
            entries.append(entry.section(" > ", 0, 0));
        entries.removeDuplicates();
        // The popup has to be gone before the next click, which is meant for the board.
        journey->key(Qt::Key_Escape);
        return entries;
    }

    /// Stands in for the word book or the terminology list.
    void recordLookUps()
    {
        // Replaces the handler in the workbook of the present journey, so it is called after the
        // journey has been set up.
        journey->workbook().harjoitukset().Sanahaku = [this](const QString& word) { lookUps.append(word); };
    }

    // Declared before the journey and therefore destroyed after it, so the list outlives the
    // handler that appends to it.
    QStringList lookUps;
    std::optional<Journey> journey;
};

// Pairs by drag, by two clicks and Return, and by double click, then follows the result through
// feedback to storage.
TEST_F(Matching, FromTheMenuToTheStoredResult)
{
    journey.emplace(Ohjelma::Kielivo);
    journey->signIn();
    journey->openExercise(60);
    // open() would make the player at once; here the help window that comes up after opening is
    // checked first.
    journey->wait(1);
    ASSERT_TRUE(journey->find<frmPalaute>());
    journey->screenshot("matching-help");
    MatchingPlayer pupil(*journey);
    ASSERT_EQ(pupil.model().Yhdistelykohteiden_määrä(), 4);
    EXPECT_EQ(pupil.model().Lauseen_teksti(0), "Kissa nukkuu _____ koko päivän.");

    pupil.drag(pupil.word("talossa"), sentence(0));
    EXPECT_EQ(pupil.model().Lauseen_teksti(0), "Kissa nukkuu talossa koko päivän.");
    EXPECT_EQ(pupil.board().Väri(sentence(0)), green);
    EXPECT_EQ(pupil.board().Väri(pupil.word("talossa")), green);
    EXPECT_THAT(journey->speakers.takeClips(), ElementsAre(pupil.model().Yhdistelykohteet()[0].Lauseen_ääni));

    // Both drags use up nothing: the word and sentence 0 are already solved, and the second drop
    // lands in the row of sentence 1. The score stays at one right out of four, 25,0, with no
    // wrong answers.
    pupil.drag(pupil.word("talosta"), sentence(0));
    journey->drag(pupil.board(), pupil.centre(pupil.word("talosta")), pupil.board(),
                  {50, pupil.centre(sentence(1)).y()});
    // Pointing at a word or sentence puts its hint in the info text, so the mouse goes to the
    // corner to bring back the score.
    journey->hover(pupil.board(), {2, 2});
    EXPECT_THAT(info(), testing::StartsWith("Tulos: 25,0   Paras tulos: 0,0   Yritykset: 1   0"));

    pupil.click(sentence(1));
    pupil.click(pupil.word("taloon"));
    journey->key(Qt::Key_Return);
    journey->wait(3000);
    EXPECT_EQ(pupil.board().Väri(sentence(1)), red);
    EXPECT_EQ(pupil.board().Väri(pupil.word("taloon")), red);
    EXPECT_THAT(info(), testing::HasSubstr("Yritykset: 1   1"));
    journey->screenshot("matching-wrong");
    // No word is clicked after the wrong try, so the double click works with the selection which
    // that try left behind.
    journey->doubleClick(pupil.board(), pupil.centre(sentence(2)));
    EXPECT_TRUE(pupil.model().Lause_ratkaistu(2));

    // Resizing and changing the options lay the board out again, which must not shuffle the words
    // a second time.
    const auto order = pupil.model().Sanajärjestys();
    journey->act([&] {
        pupil.window().showNormal();
        pupil.window().resize(900, 640);
    });
    journey->changeOptions([](Oppilasasetukset& options) { options.Taustojen_vaalennus = false; });
    EXPECT_EQ(pupil.board().width(), 900);
    EXPECT_EQ(pupil.model().Sanajärjestys(), order);
    EXPECT_EQ(pupil.board().Väri(sentence(0)), QColor(0, 255, 0));
    journey->screenshot("matching-dark");

    pupil.solve();
    EXPECT_EQ(journey->toolbar().Tila().AnnaPalkkiTila(), cPalkkiTila::Tila::Palaute);
    journey->wait(3000);
    ASSERT_TRUE(journey->find<frmPalaute>());
    closeFront();
    journey->clickBar(Palkkiosa::Palaa);
    EXPECT_FALSE(journey->services().harjoitus.Harjoitus_käynnissä);
    // Item 1 was first paired wrongly and earns nothing even though it was solved later: 3 of 4
    // items give 75.
    EXPECT_NEAR(best(60), 75, 0.01); // a wrong choice costs the whole item
}

TEST_F(Matching, GoingBackAtOnceGivesTheFeedbackOnce)
{
    open(Ohjelma::Kielivo, 62).solve();
    // Comes before the delay after the last pair has run out, so the click itself has to bring up
    // the feedback.
    journey->clickBar(Palkkiosa::Palaa);
    ASSERT_TRUE(journey->find<frmPalaute>());
    journey->wait(5000);
    closeFront();
    // Gives a delayed second feedback window time to appear, which would also risk counting the
    // exercise twice.
    journey->wait(5000);
    EXPECT_FALSE(journey->find<frmPalaute>());
    EXPECT_EQ(journey->services().oppilas.Tiedot().Suoritukset(62), 1);
    EXPECT_NEAR(best(62), 100, 0.01);
}

TEST_F(Matching, HintsTopicsAndHelp)
{
    MatchingPlayer pupil = open(Ohjelma::Kielivo, 60);
    const QPoint word = pupil.centre(pupil.word("talossa"));
    journey->hover(pupil.board(), word);
    EXPECT_EQ(info(), "Sana: talossa  Perusmuoto: talo  Vihje: Pääte -ssa kertoo, missä ollaan.");
    // Counts change signals from the toolbar. A move of 3 pixels stays on the same word, so the
    // info text has nothing new to show.
    int repaints = 0;
    const Connection counting = journey->toolbar().Muuttui.connect([&] { ++repaints; });
    journey->hover(pupil.board(), word + QPoint(3, 0));
    EXPECT_EQ(repaints, 0);
    journey->hover(pupil.board(), pupil.centre(sentence(0)));
    EXPECT_THAT(info(), testing::HasSubstr("Vihje: Missä kissa nukkuu?"));
    EXPECT_EQ(pupil.board().toolTip(), "Vihje: Missä kissa nukkuu?");

    pupil.click(pupil.word("talossa"));
    // A click plays the clip of the word itself, whereas a right pair plays the clip of the
    // sentence.
    EXPECT_THAT(journey->speakers.takeClips(),
                ElementsAre(pupil.model().Yhdistelykohteet()[0].Vastaukset[0].Ääninumero));

    EXPECT_THAT(popupOf(pupil, sentence(0)), ElementsAre("Kielioppiaiheet", "Apunäyttö"));
    pupil.click(sentence(0), Qt::RightButton);
    journey->choosePopupEntry(journey->popupEntries().filter("Sisäpaikallissijat").value(0));
    EXPECT_THAT(journey->takeReaderCommands(), Contains("open=2.4"));

    // The textbook menu lists the topics of the whole exercise apart from those of the current
    // item.
    journey->clickBar(Palkkiosa::Oppikirja);
    EXPECT_EQ(journey->popupEntries().filter("Tehtävän kielioppiaiheet > ").size(), 2);
    EXPECT_EQ(journey->popupEntries().filter("Tehtäväkohdan kielioppiaiheet > ").size(), 1);
    journey->choosePopupEntry("Sisällysluettelo");
    EXPECT_THAT(journey->takeReaderCommands(), Contains("sisällys"));

    journey->clickBar(Palkkiosa::Apuohje);
    ASSERT_TRUE(journey->find<frmApu>());
    journey->screenshot("matching-item-help");
    closeFront();
    EXPECT_EQ(score(1).Apunäytöt, 1);
}

TEST_F(Matching, ImmigrantLearnersListenAndLookUpButNotInATest)
{
    MatchingPlayer pupil = open(Ohjelma::Kielivo, 61);
    recordLookUps();
    journey->screenshot("matching-food");
    EXPECT_THAT(popupOf(pupil, pupil.word("omena")),
                ElementsAre("Kuuntele", "Sanasto", "Kielioppiaiheet", "Apunäyttö"));
    // Five pixels in from the left edge hits the first word, and that word alone is looked up, not
    // the sentence.
    journey->click(pupil.board(), {pupil.board().Alue(sentence(1)).left() + 5, pupil.centre(sentence(1)).y()},
                   Qt::RightButton);
    journey->choosePopupEntry("Sanasto");
    EXPECT_THAT(lookUps, ElementsAre("Leipuri"));
    EXPECT_EQ(score(2).Sanakirjat, 1);

    journey->clickBar(Palkkiosa::Kuuntelu);
    pupil.drag(pupil.word("maitoa"), sentence(0));
    pupil.click(sentence(0));
    EXPECT_EQ(journey->speakers.takeClips().size(), 3u);
    EXPECT_EQ(score(0).Kuuntelut, 1); // only the open sentence costs

    journey->changeOptions([](Oppilasasetukset& options) { options.Testitila = true; });
    // Makes the toolbar take up the changed option. takeClips() above emptied the list, so the
    // check for silence covers just the click that follows.
    journey->act([&] { journey->toolbar().Palauta_tila(); });
    pupil.click(pupil.word("omena"));
    EXPECT_THAT(journey->speakers.played, IsEmpty());
    EXPECT_THAT(popupOf(pupil, sentence(1)), ElementsAre("Sanasto"));
}

TEST_F(Matching, SteppingWrapsRoundAndStoresUnderTheExerciseShown)
{
    MatchingPlayer pupil = open(Ohjelma::Kielivo, 60);
    EXPECT_EQ(pupil.model().Yhdistelykohteiden_määrä(), 4) << "the window opens on the practice set";
    // The test set has one item more than the practice set, so the item count tells which one is
    // loaded.
    journey->act([&] { pupil.window().Testitila(); });
    EXPECT_EQ(pupil.model().Yhdistelykohteiden_määrä(), 5);
    pupil.drag(pupil.word("taloon"), sentence(0));
    journey->act([&] { pupil.window().Harjoitustila(); });
    EXPECT_EQ(pupil.model().Yhdistelykohteiden_määrä(), 4);
    EXPECT_EQ(pupil.model().Väärät_vastaukset(), 1) << "a switch of set keeps the wrong answers";
    // Exercise 60 is the first match, so stepping back wraps round to 63, where the result is
    // stored below.
    journey->act([&] { pupil.window().ppEdellinenharjoitus(); });
    EXPECT_EQ(pupil.model().Väärät_vastaukset(), 1);
    journey->screenshot("matching-long");

    pupil.click(pupil.word("olen lukenut"));
    journey->wait(5000);
    EXPECT_EQ(journey->speakers.takeClips().size(), 2u);
    pupil.solve();
    journey->clickBar(Palkkiosa::Palaa);
    closeFront();
    // The wrong answer carried over was given in 60, so it takes nothing off the result of 63.
    EXPECT_NEAR(best(63), 100, 0.01);
    EXPECT_EQ(best(60), 0);
}

// Stepping on goes by the database's types: a file of another type on the way, even one that cannot be read, is not
// read.
TEST_F(Matching, SteppingReadsOnlyTheFileOfTheExerciseItFinds)
{
    MatchingPlayer pupil = open(Ohjelma::Kielivo, 63);
    // A file that opens, and whose first read fails.
    const QString dictation = journey->services().asetukset.Harjoituksen_polku(70, ".eat");
    // The link needs the old name to be free. Opening the process's own memory succeeds on Linux,
    // but reading from offset 0 fails because nothing is mapped there, so an attempt to read would
    // show up as an error.
    ASSERT_TRUE(QFile::remove(dictation) && QFile::link("/proc/self/mem", dictation));
    journey->act([&] { pupil.window().ppSeuraavaharjoitus(); });
    EXPECT_EQ(journey->find<QMessageBox>(), nullptr);
    EXPECT_EQ(journey->services().harjoitus.Harjoituksen_numero, 60) << "round past the dictations to the first match";
    EXPECT_EQ(pupil.model().Yhdistelykohteiden_määrä(), 4);
}

TEST_F(Matching, TarinvoIsSilentAndOffersItsTerms)
{
    MatchingPlayer pupil = open(Ohjelma::Tarinvo, 62);
    recordLookUps();
    journey->act([&] {
        // The toolbar has to have an action for the terms before the popups are checked, and it is
        // refreshed to take notice of it.
        journey->toolbar().Toiminnot().Termistö = [] {};
        journey->toolbar().Palauta_tila();
    });
    pupil.click(pupil.word("vertaus"));
    pupil.drag(pupil.word("vertaus"), sentence(0));
    journey->screenshot("matching-tarinvo");
    EXPECT_THAT(popupOf(pupil, sentence(0)), ElementsAre("Oppikirjan aiheet", "Termistö"));
    // Sentence 0 is solved and has no help left to offer, while the open sentence 1 still lists
    // it.
    EXPECT_FALSE(journey->toolbar().Tila().Käytössä(Palkkiosa::Apuohje));
    EXPECT_THAT(popupOf(pupil, sentence(1)), ElementsAre("Oppikirjan aiheet", "Apunäyttö", "Termistö"));
    pupil.click(pupil.word("symboli"), Qt::RightButton);
    journey->choosePopupEntry("Termistö");
    EXPECT_THAT(lookUps, ElementsAre("symboli"));

    pupil.solve();
    journey->wait(3000);
    closeFront();
    // Closing the feedback also closes the exercise window, without a click on the back button.
    EXPECT_FALSE(journey->find<frmYhdistely>());
    EXPECT_GT(best(62), 0);
    EXPECT_THAT(journey->speakers.played, IsEmpty());
}

TEST_F(Matching, MettisetTilesHasNoTopicsAndRefusesAnEmptyExercise)
{
    journey.emplace(Ohjelma::Mettiset);
    // The tile is 40 pixels wide, with a green stripe over its first 10 and yellow over the rest,
    // so a pixel's colour shows its place within the tile.
    const QByteArray tile = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">
        <rect width="40" height="40" fill="#ffffcc"/><rect width="10" height="40" fill="#ccffcc"/></svg>)";
    saveFile(journey->contentPath("Kuvat/pin.kiz"),
             Ohjelmapaketti::write(std::vector<Ohjelmapaketti::Member>(33, {"", tile})));
    // Has the right type but no items. It is written before the exercise is opened below.
    saveFile(journey->contentPath("Tehtavat/FIN062.eat"), Kirjoita_harjoitus({.Numero = 62, .Tyyppi = "yhdistely"}));
    journey->signIn();
    journey->workbook().arviointi().apu.Alakoulun_paikka.Valittu_luokka = 3; // the help is not read aloud
    journey->openExercise(60);
    journey->wait(1);
    EXPECT_TRUE(journey->find<frmPalaute>());
    MatchingPlayer pupil(*journey);
    journey->screenshot("matching-mettiset");
    const QImage shown = pupil.board().grab().toImage();
    // Tiles repeat from the left edge at their own size: 405 is 5 pixels into the eleventh tile,
    // in the green stripe, and 425 is 25 pixels in, on yellow.
    EXPECT_EQ(shown.pixelColor(405, 1), QColor(0xccffcc));
    EXPECT_EQ(shown.pixelColor(425, 1), QColor(0xffffcc));
    EXPECT_THAT(popupOf(pupil, sentence(0)), ElementsAre("Kuuntele lause", "Apunäyttö"));
    journey->act([&] { pupil.window().ppExit(); });
    // Leaving the exercise must not end the program, as another one is opened next.
    EXPECT_FALSE(journey->exitCode());

    journey->openExercise(62);
    EXPECT_EQ(journey->messageText(), "Yhdistelyharjoitusta ei saatu ladattua.");
    EXPECT_TRUE(journey->loggedOnce("Yhdistelyharjoitusta ei saatu ladattua."))
        << journey->logLines().join(u'\n').toStdString();
    closeFront();
    // A refused exercise must not stay marked as running once its message is closed.
    EXPECT_FALSE(journey->services().harjoitus.Harjoitus_käynnissä);
}

} // namespace
} // namespace orvi
