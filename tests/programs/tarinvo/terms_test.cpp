/*
 * Checks the term list first as a bare search over a small file and then through the whole
 * program, driven by clicks and keys. The program tests open the list from the toolbar, from
 * exercises of three kinds and from the menu, and look at which term's text is on show. The last
 * one removes the file before sign-in and expects the list to stay out of reach.
 */
#include "platform/base/files.h"
#include "programs/tarinvo/term_window.h"
#include "programs/tarinvo/terms.h"
#include "support/crossword_player.h"
#include "support/gap_player.h"
#include "support/matching_player.h"

#include <QListWidget>

#include <gmock/gmock.h>

namespace orvi {
namespace {

QString shownTerm(const Journey& journey)
{
    // Without a chosen row the answer is empty; otherwise it is the heading of the text on show,
    // so the row and its text are tested together.
    return journey.get<frmTermistö>().findChild<QListWidget*>()->currentItem()
               ? journey.get<TextView>().document().firstBlock().text()
               : QString();
}

TEST(Terms, TheSearchPrefersTheWordItselfAndThenTheLongestBeginning)
{
    const QTemporaryDir folder;
    const QString file = folder.filePath("termit.rul");
    saveFile(file, Kirjoita_termistötiedosto(
                       {{"novelli", ""}, {"romaani", ""}, {"runous", ""}, {"runo", ""}, {"Äänensävy", "ö"}}));
    mTerm terms;
    ASSERT_FALSE(terms.Lue_termistö(file));
    // Indexes count from 0. Case and spaces do not matter, and "runo" finds itself at 3 although
    // "runous" at 2 begins with it. "Runomitta" shares four letters with both, and the earlier one
    // wins. A word with nothing in common gives 0.
    const std::pair<QString, int> cases[] = {{"ROMAANI", 1},    {"runo", 3}, {"Runomitta", 2},
                                             {"äänen sävy", 4}, {"r", 1},    {"xyz", 0}};
    for (const auto& [word, index] : cases)
        EXPECT_EQ(terms.Etsi_termi(word), index) << word.toStdString();

    // The good file is read while this list is built, before the loop overwrites it. A failed read
    // also drops the terms loaded earlier, so the search then gives -1.
    for (const QByteArray& bad : {readFile(file).chopped(1), QByteArray(4, '\0'), QByteArray(4, '\x7f')}) {
        saveFile(file, bad);
        EXPECT_TRUE(terms.Lue_termistö(file));
        EXPECT_EQ(terms.Etsi_termi("runo"), -1);
    }
}

TEST(Terms, TheMenuOpensTheListForSearching)
{
    Journey journey(Ohjelma::Tarinvo);
    journey.signIn();
    journey.clickBar(Palkkiosa::Termistö);
    journey.screenshot("tarinvo-terms-empty");
    journey.clickButton("Hae");
    EXPECT_EQ(shownTerm(journey), "");

    // Moves the focus from the button back to the search field; the line break typed next starts
    // the search.
    journey.key(Qt::Key_Backtab, Qt::ShiftModifier);
    journey.type("Vuoros\n");
    journey.screenshot("tarinvo-terms");
    EXPECT_EQ(shownTerm(journey), "vuorosana"); // the last of the list
    const QTextDocument& text = journey.get<TextView>().document();
    EXPECT_TRUE(documentText(text).startsWith("vuorosana\n\nSe, minkä"));
    EXPECT_EQ(formatAt(text, 0).fontPointSize(), 14);
    // The word fills positions 0 to 8 and the two breaks 9 and 10, so 12 lies in the explanation.
    EXPECT_EQ(formatAt(text, 12).fontPointSize(), 11);
}

TEST(Terms, AnExerciseOpensItOnTheCurrentWordAndTheMenuOnTheLastOne)
{
    Journey journey(Ohjelma::Tarinvo);
    const auto returnToMenu = [&] {
        // One close may shut only the term list lying over the exercise, so closing goes on until
        // no exercise is running.
        while (journey.services().harjoitus.Harjoitus_käynnissä)
            journey.act([&] { journey.window()->close(); });
    };
    journey.signIn();
    journey.openExercise(61);
    MatchingPlayer matcher(journey);
    matcher.click(matcher.word("päähenkilön"));
    journey.clickBar(Palkkiosa::Termistö);
    EXPECT_EQ(shownTerm(journey), "päähenkilö");

    returnToMenu();
    journey.openExercise(81);
    const QString answer = CrosswordPlayer(journey).model().Sana(0).Tiedot.Sana;
    // The word is left one letter short, yet the list must open on the whole answer.
    journey.type(answer.chopped(1));
    journey.clickBar(Palkkiosa::Termistö);
    EXPECT_EQ(shownTerm(journey), answer.toLower());

    returnToMenu();
    journey.openExercise(11);
    GapPlayer filler(journey);
    journey.click(filler.page(), filler.wordPoint("Metafora"));
    journey.clickBar(Palkkiosa::Termistö);
    EXPECT_EQ(shownTerm(journey), "metafora");

    returnToMenu();
    journey.clickBar(Palkkiosa::Termistö);
    EXPECT_EQ(shownTerm(journey), "metafora");
}

TEST(Terms, WithoutTheFileThePupilIsToldAndNothingOpensTheList)
{
    Journey journey(Ohjelma::Tarinvo);
    // The terms are read at sign-in, so the file has to be gone before that step.
    QFile::remove(journey.contentPath("Data/termit.rul"));
    journey.signIn();
    EXPECT_EQ(journey.messageText(),
              "Virhe 1.20 Tiedostoa ei löytynyt luettaessa termistöä.\nTermistö ei ole käytettävissä!");
    journey.clickButton("OK");
    EXPECT_FALSE(journey.toolbar().Tila().Käytössä(Palkkiosa::Termistö));
    journey.act([&] { journey.workbook().harjoitukset().Sanahaku("runo"); });
    EXPECT_FALSE(journey.find<frmTermistö>());
}

} // namespace
} // namespace orvi
