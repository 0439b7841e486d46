// The gap window in the literature workbook: answers from the book, the term list and compositions.

#include "gap_window_fixture.h"

#include "exercises/gapfill/window/book_view.h"
#include "framework/assessment/feedback_window.h"
#include "framework/assessment/help_window.h"
#include "framework/start/workbook.h"
#include "framework/toolbar/info_text.h"
#include "platform/base/files.h"
#include "support/pdf_printing.h"

#include <QScrollBar>

#include <gmock/gmock.h>

namespace orvi {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

TEST_F(GapWindow, AnAnalysisIsAnsweredFromTheBook)
{
    GapPlayer pupil = open(Analysis, Ohjelma::Tarinvo);
    // The book takes two fifths of the window, give or take a pixel of rounding.
    EXPECT_NEAR(pupil.book().width(), 0.4 * pupil.window().width(), 1);
    // A selection in the book goes to the active gap, so the gap has to be chosen first.
    pupil.clickGap(3);
    pupil.selectInBook("lakki kädessä");
    EXPECT_EQ(pupil.gapText(3), "lakki kädessä");
    EXPECT_EQ(pupil.model().Ratkaistut_kohdat(), 1);
    // Any passage is taken, for the teacher to read: it earns no points, and the two questions judged share them.
    const auto& scores = journey().workbook().arviointi().pisteytys;
    EXPECT_FLOAT_EQ(scores.Tulos(), 0);
    EXPECT_FLOAT_EQ(scores.Kohtatulokset()[1].Arvo, 50);

    // The passages must be unmarked to begin with; the help button then switches the marking on
    // and off.
    EXPECT_FALSE(shows(pupil.book(), colours.Lähteen_väri));
    journey().clickBar(Palkkiosa::Apuohje);
    EXPECT_TRUE(shows(pupil.book(), colours.Lähteen_väri));
    journey().screenshot("gapfill-analysis");
    journey().clickBar(Palkkiosa::Apuohje);
    EXPECT_FALSE(shows(pupil.book(), colours.Lähteen_väri));

    // Right-clicks a character near the start of the book, which is in view without scrolling.
    const auto choose = [&](const QString& entry) {
        journey().click(*pupil.book().viewport(), pupil.book().positionRect(60).center().toPoint(), Qt::RightButton);
        journey().choosePopupEntry(entry);
    };
    choose("Kuuntele > Koko teksti");
    journey().wait(6000);
    choose("Pysäytä");
    // Copied before takeClips, so that the length and the cut can still be checked.
    const FakeAudioOutput::Played reading = journey().speakers.played.back();
    EXPECT_THAT(journey().speakers.takeClips(), ElementsAre(7'0001));
    // The recording lasts over half a minute and was given six seconds, so it can only have ended
    // because it was stopped.
    EXPECT_GT(reading.lengthMs, 30'000);
    EXPECT_TRUE(reading.cutOff);
}

TEST_F(GapWindow, TheTermListOpensOnTheWordLastPressed)
{
    QStringList lookedUp;
    // The journey is started here with its program, and the hook is in place before the exercise
    // opens; open() below then goes on in the same journey.
    start(Ohjelma::Tarinvo).workbook().harjoitukset().Sanahaku = [&](const QString& word) { lookedUp << word; };
    journey().toolbar().Toiminnot().Termistö = [] {};
    GapPlayer pupil = open(Analysis);
    // Nothing has been pressed in the book yet, so the list opens with an empty word. The lookup
    // is booked on gap 1, before gap 3 is chosen.
    journey().clickBar(Palkkiosa::Termistö);
    pupil.clickGap(3);
    const int word = static_cast<int>(documentText(pupil.book().document()).indexOf("lakki"));
    // A character has a usable point only while it is in view, so the book is scrolled before the
    // point is asked for.
    pupil.book().ensureVisible(word);
    journey().click(*pupil.book().viewport(), pupil.book().positionRect(word + 2).center().toPoint(), Qt::RightButton);
    journey().choosePopupEntry("Termistö");
    EXPECT_THAT(lookedUp, ElementsAre("", "lakki"));
    EXPECT_EQ(score().Kohtatulokset()[1].Sanakirjat, 1) << "booked on the gap, though an alternative was active";
    EXPECT_EQ(score().Kohtatulokset()[3].Sanakirjat, 1);
}

TEST_F(GapWindow, ACompositionIsFiledAndCanBeContinued)
{
    QStringList filed;
    // A filing adds its text and then its references to one flat list. Here that makes three
    // entries: the text, "5.3" and "TYHJÄ".
    const auto file = [&](int, const QString& text, const QStringList& references) { filed << text << references; };
    Rekisteröi_aukkoharjoitukset(start(Ohjelma::Tarinvo).workbook().harjoitukset(), {file});
    GapPlayer pupil = open(Essay);
    pupil.type(1, "Venla lähtee.\nVaari jää.");
    journey().click(pupil.page(), pupil.linkPoint(Linkkilaji::Valmis));
    auto& composition = static_cast<TextView&>(journey().named("txtulkinta"));
    // The finished text is for reading: neither the typing nor Escape may change or close it.
    journey().type("ei muutu");
    journey().key(Qt::Key_Escape);
    journey().screenshot("gapfill-composition");
    const QString written = "Tulkintani novellista Viimeinen lautta\nVenla lähtee.\nVaari jää.";
    EXPECT_THAT(documentText(composition.document()), Has(written));
    // The first link of the finished text leads back to the gaps.
    const Field edit = fields(composition.document()).at(0);
    journey().click(*composition.viewport(), composition.rangeRects(edit.start, edit.end).at(0).center().toPoint());
    EXPECT_TRUE(pupil.view().isVisible());

    // The text is filed when the pupil leaves, not when the composition is marked as done.
    journey().clickBar(Palkkiosa::Palaa);
    closeFront();
    EXPECT_THAT(filed, ElementsAre(written, "5.3", "TYHJÄ"));

    journey().openExercise(Essay);
    EXPECT_EQ(journey().messageText(), "Haluatko jatkaa aikaisempaa harjoitusta?");
    journey().clickButton("Kyllä");
    GapPlayer again(journey());
    EXPECT_EQ(again.gapText(1), "Venla lähtee.\nVaari jää.");
    again.type(2, "Vaari on hiljainen.");
    // Kept as a copy, since this window is closed before the next visit is compared with it.
    const QString left = again.gapText(2);
    ASSERT_EQ(left, "Vaari on hiljainen.");
    journey().clickBar(Palkkiosa::Palaa);
    // Yes replaces what the next visit goes on from; the notebook keeps a text of each visit, and the question says
    // so rather than promising to replace that too.
    EXPECT_EQ(journey().messageText(), "Haluatko korvata aikaisemman harjoituksen?\n\nHarjoituksesta on tallessa "
                                       "aikaisempi keskeneräinen versio. Jos korvaat sen tällä, jatkat ensi kerralla "
                                       "tästä. Valintasi ei muuta vihkoon tallennettuja tekstejä.");
    journey().screenshot("gapfill-composition-replace");
    journey().clickButton("Kyllä");
    closeFront();
    // Three entries from each of the two visits: continuing files a second text and leaves the
    // first.
    EXPECT_EQ(filed.size(), 6);
    journey().openExercise(Essay);
    journey().clickButton("Kyllä");
    EXPECT_EQ(GapPlayer(journey()).gapText(2), left) << "the next visit goes on from the answers of the last";
}

TEST_F(GapWindow, ACompositionThatCannotBeSavedIsReported)
{
    open(Essay, Ohjelma::Tarinvo).type(1, "Teksti");
    const Harjoituspalvelut& services = journey().services();
    // A plain file takes the place of the pupil's folder, so nothing can be written under it when
    // the exercise is left.
    saveFile(pathIn(services.asetukset.Tulkintakansio, services.oppilas.Käyttäjä().Tiedostotunnus), "not a folder");
    journey().clickBar(Palkkiosa::Palaa);
    EXPECT_THAT(journey().messageText(), Has("ei voitu tallentaa"));
}

} // namespace
} // namespace orvi
