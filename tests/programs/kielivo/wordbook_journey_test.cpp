/*
 * Plays a signed-in pupil who opens the word book from a matching exercise, a gap text and a
 * crossword, and compares what it shows as plain text. A journey sets options, opens an exercise,
 * right-clicks a word and picks "Sanasto" from the popup; tabs() and page() then read the tab bar
 * and TextView that the Journey finds at that moment. The helpers keep no widget between calls, so
 * they follow the windows as these open and close.
 */
#include "platform/base/numbers.h"
#include "platform/richtext/text_view.h"
#include "programs/kielivo/wordbook/window.h"
#include "support/crossword_player.h"
#include "support/gap_player.h"
#include "support/matching_player.h"

#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QTabBar>

#include <gmock/gmock.h>

namespace orvi {
namespace {

using testing::ElementsAre;

// googletest builds a new fixture for each test, so every journey starts with its own Journey,
// already signed in.
class WordBookJourney : public testing::Test {
protected:
    WordBookJourney() { journey.signIn(); }

    QStringList tabs() const
    {
        QStringList captions;
        // The number of captions gathered so far is the index of the next tab; a bar without tabs
        // gives an empty list.
        for (const QTabBar& bar = journey.get<QTabBar>(); captions.size() < bar.count();)
            captions.append(bar.tabText(sizeOf(captions)));
        return captions;
    }
    void clickTab(const QString& caption)
    {
        QTabBar& bar = journey.get<QTabBar>();
        // The caption must be on the bar just as tabText gives it, mnemonic sign included, as in
        // "&Sanasto": for an unknown one indexOf gives -1, which is no tab.
        journey.click(bar, bar.tabRect(static_cast<int>(tabs().indexOf(caption))).center());
    }
    QString page() const { return journey.get<TextView>().document().toPlainText(); }
    void rightPress(const QString& label, Qt::KeyboardModifiers modifiers)
    {
        // Sends a press with no release after it. sendEvent delivers before it returns, so the
        // event can live on the stack.
        journey.act([widget = &journey.named(label), modifiers] {
            const QPoint point(5, 5);
            QMouseEvent press(QEvent::MouseButtonPress, point, widget->mapToGlobal(point), Qt::RightButton,
                              Qt::RightButton, modifiers);
            QApplication::sendEvent(widget, &press);
        });
    }

    Journey journey;
};

TEST_F(WordBookJourney, AnInflectedWordOfAMatchingExerciseInBothLanguages)
{
    // One character a language: both are in use, and the 2 marks the one whose tab is in front on
    // opening, so page() reads the Russian text before any tab is clicked.
    journey.changeOptions([](Oppilasasetukset& options) { options.Sanastokielet = "12"; });
    journey.openExercise(61);
    MatchingPlayer pupil(journey);
    pupil.click(pupil.word("juustossa"), Qt::RightButton);
    journey.choosePopupEntry("Sanasto");
    journey.screenshot("wordbook-languages");
    EXPECT_EQ(journey.window()->windowTitle(), "Sanasto");
    EXPECT_THAT(tabs(), ElementsAre("Englanti", "Venäjä"));
    // A line feed before each heading and after the last translation.
    EXPECT_EQ(page(), "\njuusto [substantiivi]\nсыр\n");
    clickTab("Englanti");
    EXPECT_EQ(page(), "\njuusto [substantiivi]\ncheese\n");

    journey.key(Qt::Key_Escape);
    EXPECT_TRUE(journey.find<frmYhdistely>());
    EXPECT_EQ(journey.services().oppilas.Tiedot().Sanakirjakerrat, 1);
}

TEST_F(WordBookJourney, TheSettingsChooseWhatAWordOfAGapTextShows)
{
    journey.act([this] { journey.workbook().Näytä_asetukset(); });
    clickTab("&Sanasto");
    journey.screenshot("wordbook-settings");
    QListWidget& languages = journey.get<QListWidget>();
    ASSERT_EQ(languages.count(), 2);
    journey.act([&] { languages.item(1)->setCheckState(Qt::Unchecked); });
    journey.clickButton("OK");
    // With false the tabs stand for base forms, and the languages become headings on the page.
    journey.changeOptions([](Oppilasasetukset& options) { options.Kielet_välilehdillä = false; });

    journey.openExercise(23);
    GapPlayer pupil(journey);
    journey.click(pupil.page(), pupil.wordPoint("maksaa"), Qt::RightButton);
    journey.choosePopupEntry("Sanasto");
    journey.screenshot("wordbook-base-forms");
    // The form maksaa belongs to a verb and to the noun maksa, so it gets a tab for each. The page
    // has one language heading because the other language was unchecked above.
    EXPECT_THAT(tabs(), ElementsAre("maksaa [verbi]", "maksa [substantiivi]"));
    EXPECT_EQ(page(), "\nEnglanti\nto pay, to cost\n");
    EXPECT_EQ(journey.services().oppilas.Tiedot().Sanakirjakerrat, 1) << "an opening that costs nothing still counts";
}

TEST_F(WordBookJourney, ACrosswordWordAndTheTeachersHiddenActions)
{
    journey.openExercise(80);
    CrosswordPlayer pupil(journey);
    const Sanataulukon_rivi first = pupil.model().Sana(0);
    pupil.solve();
    // Alku is the cell where the model's first word starts, so the click hits a word whatever the
    // crossword contains.
    pupil.click(first.Alku, Qt::RightButton);
    journey.choosePopupEntry("Sanasto");
    journey.wait(3000); // the feedback must not come on top of the word book
    ASSERT_TRUE(journey.find<frmMamukirja>());
    EXPECT_THAT(page().toStdString(), testing::HasSubstr(" [substantiivi]\n"));

    const auto all = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    // Control alone must leave the word book as it was; the three modifiers together let a
    // sentence be typed.
    rightPress("Sana", Qt::ControlModifier);
    ASSERT_TRUE(journey.find<frmMamukirja>());
    rightPress("Sana", all);
    journey.type("koko talven\n");
    journey.screenshot("wordbook-sentence");
    EXPECT_EQ(page(), "\nkoko [adjektiivi, substantiivi]\nwhole (the whole day), size (of shoes)\n\n"
                      "talvi [substantiivi]\nwinter\n");
    // The same press on the heading regroups the typed sentence from language tabs to base form
    // tabs.
    rightPress("Sanaotsikko", all);
    EXPECT_THAT(tabs(), ElementsAre("koko [adjektiivi, substantiivi]", "talvi [substantiivi]"));
    clickTab("talvi [substantiivi]");
    EXPECT_EQ(page(), "\nEnglanti\nwinter\n\nVenäjä\nзима\n");
}

} // namespace
} // namespace orvi
