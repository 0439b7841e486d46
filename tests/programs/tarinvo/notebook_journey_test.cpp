/*
 * Runs the writing program from sign-in to exit to check the pupil's notebook, where compositions
 * are filed, edited, saved, printed and deleted. Texts get there by composing in an exercise or by
 * writing a notebook file while the program is closed; the tests then work through the tree on the
 * first tab and the text on the second. What must last is checked by leaving and reopening the
 * notebook or by restarting the program. The journey and the player are shared by a test's steps,
 * so a window or text left open affects the next step.
 */
#include "framework/toolbar/button_strip.h"
#include "platform/base/files.h"
#include "platform/richtext/rtf.h"
#include "programs/tarinvo/notebook_window.h"
#include "support/notebook_player.h"
#include "support/pdf_printing.h"

#include <QFileDialog>
#include <QTabWidget>

#include <gmock/gmock.h>

namespace orvi {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// The empty description makes gMock build the failure message from the matcher's name and its
// argument.
MATCHER_P(Has, part, "")
{
    return arg.contains(part);
}

// The compositions of the sample course, with one, two and no textbook references.
constexpr int Essay = 18;
constexpr int Fable = 19;
constexpr int Poem = 20;

// The pupil is signed in before each test, but the notebook is left closed, so that a test can
// compose texts or replace the file first.
class Notebook : public testing::Test {
protected:
    Notebook() { journey.signIn(); }

    void openFable()
    {
        pupil.compose(Fable, "Olipa kerran etana.");
        pupil.open();
        pupil.openText("faabeli");
    }

    /// Starts the program again on a notebook with these texts.
    void restartWith(std::vector<Vihkoteksti> texts)
    {
        // The path is asked for while the pupil is signed in, and the file is written only after
        // the program has quit, so the running program cannot write its own version over it.
        const QString file = pupil.file();
        journey.quit();
        saveFile(file, Kirjoita_vihkotiedosto({.Tekstit = std::move(texts), .Omistaja = "Maija", .Versio = 1}));
        journey.signIn();
        pupil.open();
    }

    // An empty type leaves the dialog on the file type it offers by itself.
    void saveAs(const QString& name, const QString& type = {})
    {
        journey.clickButton("Tallenna valittu teksti erilliseen tiedostoon");
        auto& dialog = journey.get<QFileDialog>();
        if (!type.isEmpty())
            journey.act([&dialog, type] { dialog.selectNameFilter(type); });
        journey.type(journey.path(name));
        // QFileDialog declares accept() protected; through QDialog it is public, and the virtual
        // call still reaches the file dialog's own version.
        journey.act([&dialog] { static_cast<QDialog&>(dialog).accept(); });
    }

    // Left edges of the visible buttons only, so one list tells both which buttons are offered and
    // where: two without an open text, five with one.
    std::vector<int> buttonPlaces() const
    {
        std::vector<int> places;
        for (const auto* button : journey.get<Painikenauha>().findChildren<QAbstractButton*>())
            if (button->isVisible())
                places.push_back(button->x());
        return places;
    }

    bool textTabEnabled() const { return journey.get<QTabWidget>().isTabEnabled(1); }
    // Headings and tree lines number an exercise by its place in the database, not by its exercise
    // number, so the expected texts are built from this.
    QString position(int exercise) const
    {
        return QString::number(journey.services().tietokanta.Harjoitusindeksi(exercise));
    }

    // The player is built on the journey, so the journey has to be declared first.
    Journey journey{Ohjelma::Tarinvo};
    NotebookPlayer pupil{journey};
};

TEST_F(Notebook, ANewPupilHasAnEmptyNotebookAndItsHelp)
{
    EXPECT_TRUE(fileExists(pupil.file()));
    pupil.open();
    journey.screenshot("tarinvo-notebook-empty");
    // Each of the five headings shows this placeholder while it has no texts. Filing one
    // composition brings the count down to four.
    EXPECT_EQ(pupil.lines().count("Ei tekstejä"), 5);
    pupil.openText("Ei tekstejä");
    EXPECT_FALSE(textTabEnabled());
    EXPECT_THAT(buttonPlaces(), ElementsAre(15, 103));

    journey.clickButton("Tekstivihkon käyttöohjeita");
    journey.screenshot("tarinvo-notebook-help");
    EXPECT_EQ(journey.window()->windowTitle(), "Ohje");
    EXPECT_THAT(documentText(journey.get<TextView>().document()), Has("Tekstivihkoon tallentuvat"));
}

TEST_F(Notebook, ACompositionIsFiledUnderAHeadingThatCannotBeChanged)
{
    // Composed first and left for the end of the test, as the text that has no textbook
    // references.
    pupil.compose(Poem, "Kaislat kuiskivat.");
    openFable();
    journey.screenshot("tarinvo-notebook-text");
    const QString exercise = position(Fable) + ". Kirjoita oma faabeli";
    const QString heading = "TEKSTIVIHKO\n\nTämä teksti on kirjoitettu harjoituksessa\n" + exercise +
                            ".\n\nTämä teksti liittyy seuraaviin oppikirjasi aiheisiin:\n\n5.4 Oma kertomus\n"
                            "1.2 Satu ja faabeli: Faabeli\n\nMaija 9.3.2026\n\n";
    const QString body = "09.03.2026 09:15 " + exercise + "\nMinun faabelini\nOlipa kerran etana.";
    EXPECT_EQ(pupil.text(), heading + body);
    EXPECT_THAT(buttonPlaces(), ElementsAre(15, 103, 223, 280, 337));

    pupil.clickText("Maija");
    journey.key(Qt::Key_Backspace);
    // Neither Backspace in the heading nor moving up from there gives access to it: the typed
    // character lands at the very start of the body.
    journey.key(Qt::Key_Up);
    journey.type("!");
    EXPECT_EQ(pupil.text(), heading + "!" + body);
    // One character was typed but undo is pressed three times: the extra presses must not take
    // away the heading or the body.
    for (int undo = 0; undo < 3; ++undo)
        journey.key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(pupil.text(), heading + body);
    // Select all followed by typing replaces the body alone.
    journey.key(Qt::Key_A, Qt::ControlModifier);
    journey.type("uusi");
    EXPECT_EQ(pupil.text(), heading + "uusi");

    // A minute passes so that the time of the last change, 09:16, differs from the time of
    // creation, 09:15.
    journey.wait(60'000);
    pupil.clickTab(0);
    journey.key(Qt::Key_Right);
    journey.screenshot("tarinvo-notebook-tree");
    EXPECT_THAT(
        pupil.lines().join(u'|'),
        Has("Lukeminen ja tulkinta|09.03.2026 09:15 " + exercise +
            "|Luotu: 09.03.2026 09:15|Muokattu viimeksi: 09.03.2026 09:16|Pohjautuu harjoitukseen: " + exercise));
    pupil.clickLine("viimeksi: 09.03.2026 09:16");
    EXPECT_FALSE(textTabEnabled());

    pupil.openText("lempipaikastasi");
    journey.screenshot("tarinvo-notebook-no-links");
    EXPECT_THAT(pupil.text(), Has("lempipaikastasi.\n\n\n\nMaija 9.3.2026\n\n09.03.2026"));
    EXPECT_THAT(pupil.text(), Not(Has("<")));
}

TEST_F(Notebook, EditsAndANewTitleLastAndAreThePupilsOwn)
{
    openFable();
    // The space is typed before bold is switched on, so the bold text starts exactly at the next
    // word.
    pupil.append(" ");
    journey.clickButton("Lihavoi");
    journey.type("Yö päättyi.");
    journey.key(Qt::Key_I, Qt::ControlModifier);
    journey.type("\nLoppu");
    journey.clickButton("Keskitä");
    journey.click(journey.named("cbZoom"));
    journey.type("15\n");
    journey.screenshot("tarinvo-notebook-zoomed");
    pupil.clickTab(0);
    pupil.clickTab(1);
    pupil.append(".");
    // The text as it stands after the last edit, heading included; it is compared with what comes
    // back after the restart.
    const QString edited = pupil.text();
    pupil.clickTab(0);
    journey.key(Qt::Key_F2);
    journey.type("Etanan yö\n");
    const QRect place(30, 40, 700, 500);
    journey.act([&] { journey.window()->setGeometry(place); });
    pupil.leave();

    pupil.open();
    pupil.openText("Etanan yö");
    EXPECT_EQ(journey.window()->geometry(), place);
    EXPECT_EQ(pupil.editor().zoom(), 150);
    // The body must not be found as plain text in the file. The search is case-sensitive, so the
    // new title with its capital letter would not match.
    EXPECT_FALSE(readFile(pupil.file()).contains("etana"));

    journey.quit();
    journey.signIn();
    pupil.open();
    pupil.openText("Etanan yö");
    // The zoom of 150 lasted while the program ran; a restart brings back 90, though the text and
    // its formats are kept.
    EXPECT_EQ(pupil.editor().zoom(), 90);
    pupil.clickText("Maija");
    journey.key(Qt::Key_Backspace);
    EXPECT_EQ(pupil.text(), edited);
    ASSERT_THAT(edited, Has("etana. Yö päättyi.\nLoppu."));
    const QTextDocument& page = pupil.editor().document();
    EXPECT_FALSE(formatAt(page, edited.indexOf("etana")).font().bold());
    EXPECT_TRUE(formatAt(page, edited.indexOf("Yö")).font().bold());
    EXPECT_TRUE(formatAt(page, edited.indexOf("Loppu")).fontItalic());
    EXPECT_EQ(page.lastBlock().blockFormat().alignment(), Qt::AlignHCenter);
    pupil.clickText("1.2 Satu");
    // The heading's line "1.2 Satu ja faabeli: Faabeli" becomes a command with the chapter number
    // and, after the hash, the topic.
    EXPECT_THAT(journey.takeReaderCommands(), Contains("open=1.2#Faabeli"));

    journey.act(journey.services().lopetus.Vaihda_käyttäjää);
    journey.signIn("Pekka");
    pupil.open();
    EXPECT_EQ(pupil.lines().count("Ei tekstejä"), 5);
}

TEST_F(Notebook, TheHeadingLeadsToTheTextbookAndTheExercise)
{
    pupil.compose(Essay, "Venla lähtee.");
    const auto click = [this](const QString& part) {
        pupil.open();
        pupil.openText("novellista");
        pupil.clickText(part);
    };
    // Empties the list of commands, so that the checks below see only what the clicks cause.
    journey.takeReaderCommands();
    click("Tämä teksti liittyy");
    EXPECT_THAT(journey.takeReaderCommands(), IsEmpty());
    pupil.clickText("5.3");
    EXPECT_THAT(journey.takeReaderCommands(), Contains("open=5.3"));
    EXPECT_FALSE(journey.find<frmTekstivihko>());

    // Level A does not include the essay's exercise, so its link gives a message instead of
    // opening it. With AKE below, the same link works.
    journey.changeOptions([](Oppilasasetukset& options) { options.Tasokirjaimet = "A"; });
    click("Kirjoita tulkinta");
    EXPECT_THAT(journey.messageText(), Has("taso ei sisällä harjoitusta"));
    journey.clickButton("OK");
    pupil.leave();

    journey.changeOptions([](Oppilasasetukset& options) { options.Tasokirjaimet = "AKE"; });
    click("Kirjoita tulkinta");
    EXPECT_EQ(journey.services().harjoitus.Harjoituksen_numero, Essay);
    journey.clickButton("Kyllä");
    click("Kirjoita tulkinta");
    EXPECT_EQ(journey.messageText(), "Ei voida siirtyä harjoitukseen: vain yksi harjoitus voi olla auki kerrallaan.");
}

TEST_F(Notebook, ATextIsSavedInEachFormat)
{
    openFable();
    pupil.append(" Hyvää yötä!");
    for (const QString name : {"a.TXT", "a.rtf", "a.doc", "a.htm", "a.html"})
        saveAs(name);
    const auto text = [this](const QString& name) { return QString::fromUtf8(readFile(journey.path(name))); };
    // Plain text gets CR LF line ends, and the ending is recognised in capitals too.
    EXPECT_THAT(text("a.TXT"), Has("Minun faabelini\r\nOlipa kerran etana. Hyvää yötä!"));
    EXPECT_EQ(rtfToText(text("a.rtf").toUtf8()), pupil.text());
    EXPECT_EQ(text("a.doc"), text("a.rtf"));
    EXPECT_THAT(text("a.htm"), testing::AllOf(Has("<html>"), Has("utf-8"), Has("Hyvää yötä!")));
    EXPECT_EQ(text("a.html"), text("a.htm"));

    // The name has a dot of its own: ".2" must not count as an ending, so the chosen type adds
    // ".rtf" and the save meets this existing file. "Ei" keeps the old contents, "Kyllä" replaces
    // them.
    saveFile(journey.path("versio.2.rtf"), "vanha");
    saveAs("versio.2", "RTF-asiakirja (*.rtf)");
    journey.clickButton("Ei");
    EXPECT_EQ(text("versio.2.rtf"), "vanha");
    saveAs("versio.2", "RTF-asiakirja (*.rtf)");
    journey.clickButton("Kyllä");
    EXPECT_EQ(text("versio.2.rtf"), text("a.rtf"));

    // A name without an ending keeps the notebook's own rich text unless another type is chosen.
    saveAs("oletus");
    EXPECT_EQ(text("oletus.rtf"), text("a.rtf"));

    // The folder does not exist, so the write fails and the pupil is told.
    saveAs("puuttuva/a.txt");
    EXPECT_THAT(journey.messageText(), Has("tallennettaessa tekstiä tiedostoon"));
}

TEST_F(Notebook, APageRangeIsPrintedInCopies)
{
    QStringList lines;
    for (int line = 1; line <= 160; ++line)
        lines << QString("Säe %1.").arg(line);
    restartWith({{.Otsikko = "Pitkä runo", .Teksti = lines.join("\r\n"), .Harjoitusnumero = Poem, .Ryhmä = "Runo"}});
    pupil.openText("Pitkä runo");
    journey.clickButton("Tulosta valittu teksti");
    EXPECT_EQ(journey.window()->windowTitle(), "Tulosta teksti");
    printToPdf(journey, journey.path("runo.pdf"), {.from = 2, .to = 3, .copies = 2});
    // The full stop matters: "Säe 10." is not found in "Säe 100.". The copies come out as whole
    // sets, pages 2, 3, 2, 3, not 2, 2, 3, 3.
    const auto second = Has("Säe 60."), third = Has("Säe 100.");
    EXPECT_THAT(pdfPages(journey.path("runo.pdf")), ElementsAre(second, third, second, third));
}

TEST_F(Notebook, OnlyAVisibleDeleteButtonDeletes)
{
    openFable();
    // The delete button is the last one, and its place is noted while it is visible, so that the
    // same spot can be clicked when it is hidden.
    const QPoint deleteButton(buttonPlaces().back() + 20, 40);
    pupil.clickTab(0);
    journey.click(journey.get<Painikenauha>(), deleteButton);
    EXPECT_EQ(pupil.lines().count("Ei tekstejä"), 4);

    pupil.clickTab(1);
    // Deleting has to work on a text with a fresh edit too, and leaving the notebook must not
    // bring the text back.
    pupil.append("muutos");
    journey.click(journey.get<Painikenauha>(), deleteButton);
    EXPECT_FALSE(textTabEnabled());
    EXPECT_THAT(buttonPlaces(), ElementsAre(15, 103));
    pupil.leave();
    pupil.open();
    EXPECT_EQ(pupil.lines().count("Ei tekstejä"), 5);
}

TEST_F(Notebook, WithoutTheTemplateTheBodyIsShownAloneAndKept)
{
    const QString pattern = journey.contentPath("Tehtavat/RULTVP.TX");
    ASSERT_TRUE(QFile::rename(pattern, pattern + ".pois"));
    openFable();
    EXPECT_EQ(pupil.text(), "Minun faabelini\nOlipa kerran etana.");
    pupil.leave();

    // The template is put back before the notebook is reopened. The heading then appears around
    // the kept body, so it is made when the text is opened and not stored with it.
    QFile::rename(pattern + ".pois", pattern);
    pupil.open();
    pupil.openText("faabeli");
    EXPECT_THAT(pupil.text(), testing::AllOf(Has("Maija"), Has("Olipa kerran etana.")));
}

TEST_F(Notebook, AnUnreadableTextIsDeletedAndOneWhoseExerciseIsGoneIsKept)
{
    // The first text is marked as RTF but is not RTF, which makes it unreadable; the second names
    // an exercise that does not exist.
    restartWith({{.Otsikko = "Rikki", .Teksti = "roskaa", .Ryhmä = "Runo", .RTF_muoto = true},
                 {.Otsikko = "Orpo", .Teksti = "Tallessa", .Harjoitusnumero = 999, .Ryhmä = "Runo"}});
    pupil.clickLine("Rikki");
    EXPECT_EQ(journey.messageText(), "Vihkon sivulla on virhe ja sivu poistetaan vihkosta!");
    journey.clickButton("OK");
    EXPECT_THAT(pupil.lines(), Not(Contains("Rikki")));

    pupil.openText("Orpo");
    // Clicking the line of the missing exercise must leave the text open, since the next step
    // types into it.
    pupil.clickText("(poistettu harjoitus)");
    pupil.append(" yhä");
    pupil.leave();
    pupil.open();
    pupil.openText("Orpo");
    EXPECT_THAT(pupil.text(), Has("Orpo\nTallessa yhä"));
}

} // namespace
} // namespace orvi
