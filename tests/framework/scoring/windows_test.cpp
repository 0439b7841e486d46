// The feedback, help, report and about windows in the running program.

#include "framework/assessment/report_window.h"
#include "framework/content/exercise_types.h"
#include "pack/steps.h"
#include "platform/base/cipher.h"
#include "platform/base/files.h"
#include "platform/base/numbers.h"
#include "platform/base/text.h"
#include "platform/richtext/inline_pictures.h"
#include "platform/richtext/markup.h"
#include "programs/mettiset/reading/window/picture_word_window.h"
#include "support/journey.h"
#include "support/pdf_printing.h"

#include <QDirIterator>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>

#include <gmock/gmock.h>

#include <filesystem>

namespace orvi {
namespace {

// Gives the tests their shared steps on top of Journey: begin sets up an exercise, solve plays it
// to its final feedback, and the help, report and about helpers each open one window. Scoring
// events go straight to the workbook's Arviointi, so no exercise window has to be open.
class Session : public Journey {
public:
    using Journey::Journey;

    Arviointi& arviointi() const { return workbook().arviointi(); }
    // Looked up at every call and not kept, because the tests close and reopen windows between one
    // reading and the next.
    TextView& view() const { return get<TextView>(); }
    QString text() const { return documentText(view().document()); }
    bool shows(const QString& part) const { return text().contains(part); }
    // Judges the whole bar by one part, NäytönOhje. The tests expect it disabled while a feedback,
    // gap help or about window is open, and enabled again once that window has closed.
    bool barIsEmpty() const { return !workbook().palkki().Tila().Käytössä(Palkkiosa::NäytönOhje); }
    void close() { clickButton("Sulje"); }

    // Clicks the first character of the first place where the part occurs. The part must be in the
    // text, because indexOf gives -1 otherwise; where a word occurs twice, a longer part is needed
    // to reach the later one.
    void clickText(const QString& part)
    {
        const int position = static_cast<int>(text().indexOf(part));
        // Scrolling comes first because the rectangle is used as a place in the viewport, and text
        // outside the visible part could not be hit there.
        view().ensureVisible(position);
        click(*view().viewport(), view().rangeRects(position, position + 1).at(0).center().toPoint());
    }

    /// Sets up exercise 60 as the dispatch and its window would: a gap exercise's content is its gap file, every
    /// other type's its exercise file.
    void begin(int type, int subtype = 1)
    {
        // Assigns the whole record, so fields not named here fall back to their defaults. Whatever
        // a test sets in the running exercise, such as Maahanmuuttajaharjoitus or
        // Tietue.Ohjeteksti, must therefore be set after begin.
        runningExercise() = {.Harjoitus_käynnissä = true,
                             .Harjoituksen_numero = 60,
                             .Harjoitustyyppi = type,
                             .Harjoituksen_alatyyppi = subtype,
                             .Harjoituksen_aihe = 2,
                             .Sisällön_lähde =
                                 type == Tyyppi::Aukko ? Sisältölähde::Aukkotehtävä : Sisältölähde::Harjoitustiedosto};
        // Four items, three under topic 2.1 and one under 2.2. A wrong answer in item 1 thus
        // counts against 2.1 and leaves 2.2 clean.
        arviointi().pisteytys.Alusta_pisteytys(4, {"2.1", "2.1", "2.1", "2.2"});
    }

    /// What `solve(1)` leaves of the 100: one wrong answer in one of four gaps, at the compiled price.
    double scoreWithOneWrong()
    {
        begin(Tyyppi::Aukko);
        // Each of the four gaps is worth 25 of the 100. A coefficient of 0.5, for example, would
        // give 100 - 12.5 = 87.5. Asking for the coefficient keeps the expectation right when the
        // price in the content changes.
        return 100 - 25 * arviointi().pisteytys.Anna_vähennyskerroin(Tapahtuma::Väärin);
    }

    // Puts every wrong answer in gap 1 and then solves all four gaps, so solve(0) is a faultless
    // run. The final feedback is open when this returns, and the caller has to close it before
    // going on to another window.
    void solve(int wrongAnswers)
    {
        begin(Tyyppi::Aukko);
        for (int i = 0; i < wrongAnswers; ++i)
            arviointi().pisteytys.Kirjaa_tapahtuma(1, Tapahtuma::Väärin);
        for (int item = 1; item <= 4; ++item)
            arviointi().pisteytys.Kirjaa_tapahtuma(item, Tapahtuma::Oikein);
        act([this] {
            // As a window does: its last item solved, and later left.
            arviointi().palaute.Suoritus_valmis();
            arviointi().palaute.Päätä_harjoitus();
        });
    }

    // With automatic set, this is the help that opens by itself, which may decide to show nothing;
    // without it, the help is asked for outright.
    void screenHelp(bool automatic = false)
    {
        act([this, automatic] { arviointi().apu.Näytä_näytön_ohje(automatic); });
    }

    void itemHelp(const Apunäytön_tiedot& item)
    {
        act([this, item] { arviointi().apu.Näytä_apunäyttö(item); });
    }

    void gapHelp()
    {
        act([this] {
            Aukkotehtävätietue task{.Leikenumero = 1};
            // Three answers, of which the third has its flag set. The gap help test expects that
            // one, talolla, in the example sentence. No extra hint is given, so the heading
            // Lisävihje must not appear.
            task.Tehtäväkohdat.push_back({.Vastaukset = {{"talossa"}, {"mökissä"}, {"talolla", true}},
                                          .Vihje = "talo",
                                          .Pykäläviitteet = {{"2.1", ""}}});
            // The text before the gap ends in a space and the text after it begins with one, so
            // the sentence reads properly once an answer is put between them.
            arviointi().apu.Näytä_kohdan_apunäyttö(task, 1, "Mummo asuu punaisessa ", " järven rannalla.");
        });
    }

    void report()
    {
        // Goes through the callbacks that the bar holds, so the wiring between the bar and the
        // window is tested as well.
        act([this] { workbook().palkki().Kutsut().Näytä_raportti(); });
    }

    void about()
    {
        act([this] { workbook().palkki().Kutsut().Näytä_tietoja_ohjelmasta(); });
    }
};

/// Runs some steps of the content compiler for a program and lays their files over the session's content.
void addContent(Session& session, Ohjelma program, const std::function<void(Course&)>& steps)
{
    // The folder is deleted when the function returns, so the compiled files must be in the
    // session's content before then.
    const QTemporaryDir folder;
    // The compiler works on a copy, because the lines below delete exercises and overwrite the
    // topic list, which must not touch the sources that other tests read.
    std::filesystem::copy(Journey::contentSources().toStdString(), folder.path().toStdString(),
                          std::filesystem::copy_options::recursive);
    // The folder is named by the product's title in lower case. Without its exercises, the course
    // holds what the given steps add.
    QDir(folder.filePath(lower(Aseta_tuotetiedot(program).Ohjelman_otsikko) + "/exercises")).removeRecursively();
    saveFile(folder.filePath("mettiset/topics.txt"), "1 Aihe\n");
    Course course(Aseta_tuotetiedot(program), folder.path(), folder.filePath("out"), folder.filePath("cache"));
    steps(course);
    course.finish();

    const QDir compiled(locate(folder.filePath("out/sisalto/" + course.product.Ohjelman_otsikko)));
    for (QDirIterator it(compiled.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString file = it.next();
        // The relative path is kept, so a compiled file takes the place of a borrowed one of the
        // same name, and the other borrowed files stay.
        saveFile(session.contentPath(compiled.relativeFilePath(file)), readFile(file));
    }
}

/// Gives a journey of Mettiset its own product code, feedback, templates and spoken help on top of the borrowed
/// content.
void useMettisetContent(Session& session)
{
    // Copies each borrowed file under the other product code, so that FINYHDISTELY.TX is also
    // there as zadYHDISTELY.TX. The compiled files come afterwards and are laid over these copies.
    for (QDirIterator it(session.contentPath(""), {"*FIN*"}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();) {
        const QFileInfo file(it.next());
        QFile::copy(file.filePath(), file.dir().filePath(file.fileName().replace("FIN", "zad")));
    }
    addContent(session, Ohjelma::Mettiset, [](Course& course) {
        packScoring(course);
        packTemplates(course);
    });
    // Only these three fields are taken over; the rest of the session's description stays as it
    // was. The tests call this before signIn, so the program starts with the new values.
    const Tuote own = Aseta_tuotetiedot(Ohjelma::Mettiset);
    session.description.tuote.Tuotekoodi = own.Tuotekoodi;
    session.description.tuote.Pohjien_etuliite = own.Pohjien_etuliite;
    session.description.tuote.Pisteytystiedosto = own.Pisteytystiedosto;
}

// Plays the exercise twice: first with one wrong answer and points shown, then without faults and
// with a grade shown. The second feedback must know of the first run.
TEST(FinalFeedback, ComparesWithEarlierRunsAndLinksTheTopics)
{
    Session s;
    s.signIn();
    s.begin(Tyyppi::Aukko);
    // The item's value has to be on the bar before the wrong answer, or there would be no full
    // value to compare the lowered one with.
    s.arviointi().pisteytys.Näytä_kohdan_arvo(1);
    const int full = s.workbook().palkki().Edistymisaskel();
    s.arviointi().pisteytys.Kirjaa_tapahtuma(1, Tapahtuma::Väärin);
    EXPECT_LT(s.workbook().palkki().Edistymisaskel(), full);

    // This begins the exercise anew, and solve does so again, so the wrong answer recorded above
    // does not count in the expected score.
    const double score = s.scoreWithOneWrong();
    // The window shows whole points, so the expected text is rounded, while the stored result is
    // compared unrounded to within 0.01.
    const QString shown = QString::number(roundToEven(score));
    s.solve(1);
    s.screenshot("scoring-feedback");
    EXPECT_EQ(s.window()->windowTitle(), "Loppupalaute");
    const QString results = s.services().oppilas.Käyttäjä().Tulostiedosto;
    EXPECT_NEAR(Lue_oppilastiedosto(results).Pura_tulos(60), score, 0.01) << "stored before the feedback";
    EXPECT_EQ(Lue_oppilastiedosto(results).Suoritukset(60), 1);
    EXPECT_TRUE(s.text().startsWith("Teit tämän harjoituksen ensimmäisen kerran.\nPisteet: " + shown + "\n"));
    EXPECT_TRUE(s.shows("Osaamisesi kielioppiasioittain:"));
    EXPECT_GE(formatAt(s.view().document(), 0).fontPointSize(), 12);
    // Finds the first character after the score and its blank line. With 88 at position 50, that
    // is 50 + 2 for the digits + 2 for the line breaks = 54.
    EXPECT_EQ(formatAt(s.view().document(), static_cast<int>(s.text().indexOf(shown + "\n\n") + shown.size()) + 2)
                  .foreground()
                  .color(),
              QColor(0, 128, 0));
    EXPECT_TRUE(s.barIsEmpty());
    s.screenHelp();
    EXPECT_EQ(s.window()->windowTitle(), "Loppupalaute");
    // Empties the commands gathered so far, so that only the click below can satisfy the next
    // check.
    s.takeReaderCommands();
    s.clickText("2.2 Genetiivi");
    EXPECT_TRUE(s.takeReaderCommands().contains("open=2.2"));
    s.close();
    EXPECT_FALSE(s.barIsEmpty());
    EXPECT_NEAR(Lue_oppilastiedosto(results).Pura_tulos(60), score, 0.01);
    EXPECT_EQ(Lue_oppilastiedosto(results).Suoritukset(60), 1) << "stored once";

    s.changeOptions([](Oppilasasetukset& options) { options.Tuloksen_esitystapa = Tulostapa::Arvosana; });
    s.solve(0);
    EXPECT_TRUE(s.shows("teit harjoituksen toisen kerran"));
    EXPECT_TRUE(s.shows("Arvosana: "));
    s.key(Qt::Key_Space);
    EXPECT_EQ(s.find<frmPalaute>(), nullptr) << "Enter and Space close it as Escape does";
}

TEST(FinalFeedback, ADamagedFileEndsTheStartWithItsOwnMessage)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Data/palFIN.khk", "Virhe luettaessa palautetekstejä tiedostosta: "},
        {"Data/FINPisteet.khk", "Ohjelmatiedoston avauksessa tapahtui virhe!"},
    };
    for (const auto& [file, message] : cases) {
        // Each case needs a session of its own: the file must be damaged before the start, and
        // that start ends in a message.
        Session s;
        saveFile(s.contentPath(file), SalaaTeksti("1;2\r\n"));
        s.start();
        EXPECT_TRUE(s.messageText().startsWith(message)) << file;
    }
}

TEST(ScreenHelp, OpensOnceByItselfOnTheInstruction)
{
    Session s;
    // The clip has the same number as the instruction set below, 12345, which is how the link
    // Kuuntele finds it.
    addContent(s, Ohjelma::Kielivo, [](Course& course) { course.speech.add(Leikelaji::Ohje, 12345, {"Ohje"}); });
    s.signIn();
    // No exercise is running yet, so there is no instruction and the window has a single tab.
    s.screenHelp();
    s.screenshot("scoring-menu-help");
    EXPECT_EQ(s.get<QTabBar>().count(), 1);
    s.close();

    s.begin(Tyyppi::Aukko);
    s.arviointi().apu.Aseta_tehtävän_ohje([] {
        // Only the link labels are to be seen in the text. The first link plays the clip numbered
        // at the end of this record. The second names two topics, 2.1 and 2.2, so a click on it
        // opens a menu to choose from.
        return Tehtävän_ohje{
            {markupToRtf("[Kuuntele](field:ääninumero) ohje ja kertaa [sijamuodot](field:2.1#Monikko;2.2;id).",
                         Markup::Markdown),
             markupToRtf("**Täydennä** aukot.", Markup::Markdown)},
            "12345"};
    });
    s.screenHelp(true);
    s.screenshot("scoring-instruction");
    EXPECT_EQ(s.text(), "Kuuntele ohje ja kertaa sijamuodot.\nTäydennä aukot.");
    s.clickText("Kuuntele");
    EXPECT_EQ(s.speakers.takeNames(), QStringList{"FIN_easy#12345"});
    s.clickText("sijamuodot");
    EXPECT_EQ(s.popupEntries().first(), "VALITSE LINKKI:");
    s.choosePopupEntry("2.1 Yksikkö ja monikko   § 2 --> Monikko");
    EXPECT_TRUE(s.takeReaderCommands().contains("open=2.1#Monikko"));

    // The automatic opening landed on the instruction, so the screen help on tab 0 has to be
    // chosen by hand.
    s.click(s.get<QTabBar>(), s.get<QTabBar>().tabRect(0).center());
    s.screenshot("scoring-screen-help");
    const QString help = s.text();
    EXPECT_TRUE(help.contains("pisteitä. Kirjoita vastaus aukkoon"));
    // The click puts the focus in the text, so that the typing and Page Down that follow would
    // show if the text could be edited.
    s.click(*s.view().viewport());
    s.type("abc");
    s.key(Qt::Key_PageDown);
    EXPECT_EQ(s.text(), help);
    EXPECT_LE(s.view().contentSize().height(), s.view().height());
    s.close();

    // The help has already opened by itself for this exercise, so a second automatic request shows
    // nothing. Asked for outright it opens, and on the screen help, not on the instruction.
    s.screenHelp(true);
    EXPECT_FALSE(s.find<frmPalaute>());
    s.screenHelp();
    EXPECT_EQ(s.text(), help);
}

// What a type's instruction tab shows follows where its content comes from, not its number: a type numbered among
// the gap exercises that reads an exercise file shows that file's instruction.
TEST(ScreenHelp, ATypeThatReadsAnExerciseFileShowsItsInstruction)
{
    Session s;
    s.signIn();
    s.begin(Tyyppi::Muunnos);
    // Stops the test if this type no longer reads an exercise file, since the instruction set on
    // the next line would then prove nothing.
    ASSERT_EQ(s.services().harjoitus.Sisällön_lähde, Sisältölähde::Harjoitustiedosto);
    s.runningExercise().Tietue.Ohjeteksti = "Valitse, onko väite totta.";
    s.screenHelp(true);
    EXPECT_EQ(s.text(), "Valitse, onko väite totta.");
}

TEST(ItemHelp, AGapsHelpClosesOnAKeyOnlyInTarinvoAndOnEscapeEverywhere)
{
    for (const Ohjelma program : {Ohjelma::Kielivo, Ohjelma::Tarinvo}) {
        Session s(program);
        s.signIn();
        s.begin(Tyyppi::Aukko);
        s.gapHelp();
        s.screenshot("scoring-gap-help-" + s.description.tuote.Tuotekoodi);
        EXPECT_TRUE(s.shows("(Mummo asuu punaisessa talolla järven rannalla.)"));
        // Template fields are written in angle brackets, as in <Oppilas>, so a "<" left in the
        // window betrays a field that was not filled.
        EXPECT_FALSE(s.shows("<") || s.shows("Lisävihje"));
        EXPECT_TRUE(s.barIsEmpty());
        s.clickText("Sisällysluettelo");
        EXPECT_THAT(s.takeReaderCommands(), testing::Contains(QString("sisällys")));
        // The size asked for is ignored: the width is held to 70 % of the screen and the height
        // follows from it. On a screen 1920 wide, that is 1344 by 896.
        s.act([&] { s.window()->resize(5000, 300); });
        EXPECT_EQ(s.window()->width(), qRound(s.window()->screen()->size().width() * 0.7));
        EXPECT_EQ(s.window()->height(), qRound(s.window()->width() / 1.5));
        s.type("x");
        // Compares two truths: the window must be gone after a letter key in Tarinvo and still be
        // there in Kielivo, where Escape is then tried.
        EXPECT_EQ(s.find<frmApu>() == nullptr, program == Ohjelma::Tarinvo);
        if (s.find<frmApu>()) {
            s.key(Qt::Key_Escape);
            EXPECT_EQ(s.find<frmApu>(), nullptr);
        }
    }
}

TEST(ItemHelp, TheAnswersSpeakOnlyForImmigrantLearners)
{
    Session s;
    addContent(s, Ohjelma::Kielivo, [](Course& course) {
        course.speech.add(Leikelaji::Aukko, 1001001, {"talossa"});
        course.speech.add(Leikelaji::Konteksti, 1001002, {"punaisessa mökissä"});
    });
    s.signIn();
    // The clips exist in both rounds, so the silence of the first comes from the flag alone.
    for (const bool immigrant : {false, true}) {
        s.begin(Tyyppi::Aukko);
        s.runningExercise().Maahanmuuttajaharjoitus = immigrant;
        s.gapHelp();
        s.clickText("talossa");
        s.clickText("mökissä");
        EXPECT_EQ(s.speakers.takeClips(), (immigrant ? std::vector{1001001, 1001002} : std::vector<int>()));
        s.close();
    }
}

/// The types of the table that the program shows in a window of their own: the gap family's types share the gap's
/// help.
std::vector<int> typesWithAWindowOfTheirOwn(Session& s, Ohjelma program)
{
    std::vector<int> types;
    // Passes over rows that have no number in this program, rows shown in the gap window, and rows
    // whose name is not among the workbook's registered types.
    for (const Harjoitustyypin_rivi& row : Harjoitustyyppien_taulu)
        if (row.Numero(program) != 0 && !row.Aukkoikkuna && s.workbook().harjoitukset().tyypit.Hae(row.Nimiteksti()))
            types.push_back(row.Numero(program));
    return types;
}

/// Every row of the table with a window of its own, in each workbook, finds its item help's template by its number,
/// so that no type's help is a blank window.
TEST(ItemHelp, EveryTypeHasItsTemplateWithPictureAndSound)
{
    for (const Ohjelma program : {Ohjelma::Tarinvo, Ohjelma::Kielivo}) {
        Session s(program);
        s.signIn();
        for (const int type : typesWithAWindowOfTheirOwn(s, program)) {
            s.begin(type);
            s.itemHelp({.Oikea_ratkaisu = "Kissa nukkuu sohvalla.", .Lisävihje_1 = "Millä?"});
            EXPECT_TRUE(s.arviointi().apu.tyypit.Apunäytön_pohja(type)) << type;
            EXPECT_TRUE(s.shows("Millä?")) << type << ": " << s.text().toStdString();
            s.close();
        }
    }

    Session s;
    s.signIn();
    for (const int type : typesWithAWindowOfTheirOwn(s, Ohjelma::Kielivo)) {
        s.begin(type);
        // Odd types get one picture and even ones none, so templates are tried both with and
        // without. The number doubles as the count of pictures expected below.
        const int picture = type % 2;
        s.itemHelp({.Oikea_ratkaisu = "Kissa nukkuu sohvalla.",
                    .Ratkaisun_ääni = 1,
                    .Oikeat_ratkaisut = {{"sohvalla"}},
                    .Kuvan_numero = picture,
                    .Kohdan_pykälät = {"2.5"},
                    .Lisävihje_1 = "Millä?"});
        EXPECT_FALSE(s.shows("<")) << type;
        EXPECT_TRUE(s.shows("Millä?")) << type << ": every template shows the extra hint";
        EXPECT_EQ(sizeOf(pictures(s.view().document())), picture);
        s.clickText("Kissa");
        EXPECT_EQ(s.speakers.takeClips(), std::vector{1});
        if (type == Tyyppi::Yhdistely)
            s.screenshot("scoring-matching-help");
        s.close();
    }

    // No begin follows the loop, so the help is asked for under the last type listed, and the
    // template removed has to be that type's. After the message the bar must come back, although
    // no help window opened.
    QFile::remove(s.contentPath("Data/FINYHDISTELY.TX"));
    s.itemHelp({});
    EXPECT_TRUE(s.messageText().endsWith("FINYHDISTELY.TX"));
    s.key(Qt::Key_Return);
    EXPECT_FALSE(s.barIsEmpty());
}

TEST(Mettiset, HelpAndFeedbackSpeak)
{
    Session s(Ohjelma::Mettiset);
    useMettisetContent(s);
    s.signIn();
    s.arviointi().apu.Alakoulun_paikka = {.Valittu_luokka = 1, .Päävalikon_näkymä = 2};
    s.screenHelp();
    EXPECT_EQ(s.window()->windowTitle(), " Näytön ohje");
    s.clickButton("Kuuntele ohje");
    s.key(Qt::Key_Escape);
    // The help speaks once on opening and once more for the button, and Escape cuts the second
    // off. The count is asserted because back() on an empty list is undefined.
    ASSERT_EQ(s.speakers.played.size(), 2u);
    EXPECT_TRUE(s.speakers.played.back().cutOff);
    EXPECT_EQ(s.speakers.takeNames(), (QStringList{"zad_ohje2#2", "zad_ohje2#2"}));

    s.begin(Tyyppi::Aukko);
    // The exercise's own help file must exist before the help is opened. Its text comes ahead of
    // the type's help, and nothing is read aloud.
    saveFile(s.services().asetukset.Harjoituksen_polku(60, ".sa2"), SalaaTeksti("{\\rtf1 Oma ohje.}"));
    s.screenHelp();
    s.screenshot("scoring-mettiset-help");
    EXPECT_TRUE(s.text().startsWith("Oma ohje.\n\nKirjoita"));
    EXPECT_TRUE(s.speakers.played.empty());
    s.close();

    s.gapHelp();
    EXPECT_FALSE(s.shows("<"));
    EXPECT_EQ(fields(s.view().document()).size(), 4u);
    s.close();
    // The journey runs the workbooks' windows; the picture words' help comes with their own.
    frmKuvasana::Lisää_ohjeet(s.arviointi().apu.tyypit, Ohjelma::Mettiset, 0);
    s.begin(Mettisten_tyyppi::Kuvasana);
    s.itemHelp({.Oikea_ratkaisu = "omena", .Ratkaisun_ääni = 1, .Kuvan_numero = 1, .Vaihtoehdot = {{"hedelmä", 2}}});
    s.screenshot("scoring-mettiset-item-help");
    EXPECT_EQ(s.text(), "Oikea vastaus\nomena\nVaihtoehtoiset ratkaisut\nhedelmä");
    s.close();

    s.solve(2);
    s.screenshot("scoring-mettiset-feedback");
    EXPECT_FALSE(s.shows("Osaamisesi"));
    // Clicks the first field by its own text, whichever feedback was chosen. If nothing plays,
    // value(0) gives an empty string and the check fails without a crash.
    s.clickText(fieldText(s.view().document(), fields(s.view().document()).at(0)));
    EXPECT_TRUE(s.speakers.takeNames().value(0).startsWith("zad_pal#"));
}

// An exercise's help file that is there but cannot be read leaves only the type's help, as a missing one does.
TEST(Mettiset, AnUnreadableHelpFileIsPassedOver)
{
    Session s(Ohjelma::Mettiset);
    useMettisetContent(s);
    s.signIn();
    // Grade 5 is not read aloud.
    s.arviointi().apu.Alakoulun_paikka = {.Valittu_luokka = 5, .Päävalikon_näkymä = 2};
    s.begin(Tyyppi::Aukko);
    // A regular file that opens, and whose first read fails.
    const QString polku = s.services().asetukset.Harjoituksen_polku(60, ".sa2");
    // Opening succeeds, but reading at address 0, where nothing is mapped, gives an error. Unlike
    // a file without read permission, this also fails for a test run as root.
    ASSERT_TRUE(QFile::link("/proc/self/mem", polku));
    s.screenHelp();
    EXPECT_TRUE(s.text().startsWith("Kirjoita")) << s.text().toStdString();
    s.close();
}

TEST(ReportWindow, HasRowsOnlyForWhatThePupilHasDone)
{
    Session s;
    s.signIn();
    s.report();
    EXPECT_FALSE(s.shows("<") || s.shows("%") || s.shows("Sijamuodot"));
    s.close();

    // Worked out before solve, because it begins the exercise itself and would wipe a run in
    // progress.
    const double score = s.scoreWithOneWrong();
    s.solve(1);
    s.close();
    s.report();
    s.screenshot("scoring-report");
    // Topic 2.1 received three right answers and one wrong, which agrees with 75 %.
    EXPECT_TRUE(s.shows("(Sijamuodot)   Yksikkö ja monikko\n75 %"));
    EXPECT_TRUE(s.shows("Sijamuodot\n5\n1\n" + QString::number(roundToEven(score))));
    EXPECT_FALSE(s.view().horizontalScrollBar()->isVisible());
    s.clickText("Genetiivi");
    EXPECT_TRUE(s.takeReaderCommands().contains("open=2.2"));
}

TEST(ReportWindow, CountsAnExerciseAsSoonAsItIsSolved)
{
    Session s;
    s.signIn();
    s.begin(Tyyppi::Aukko);
    for (int item = 1; item <= 4; ++item)
        s.arviointi().pisteytys.Kirjaa_tapahtuma(item, Tapahtuma::Oikein);
    // Unlike solve, this shows the feedback without ending the exercise, so the report is read
    // while the pupil is still in it.
    s.act([&] {
        s.arviointi().palaute.Suoritus_valmis();
        s.arviointi().palaute.Näytä_loppupalaute();
    });
    s.close();
    s.report();
    EXPECT_TRUE(s.shows("Tehtyjä harjoituksia\n1 / ")) << s.text().toStdString();
    EXPECT_TRUE(s.shows("Tehtyjen harjoitusten keskiarvo\n100,00"));
    s.close();

    s.act([&] { s.arviointi().palaute.Päätä_harjoitus(); });
    EXPECT_EQ(s.services().oppilas.Tiedot().Suoritukset(60), 1) << "leaving the window counts it no second time";
}

TEST(ReportWindow, PrintsTheChosenPagesUnlessPrintingIsOff)
{
    Session s;
    // Three pages, the second with the pupil's name as a field, so the printed text tells which
    // page came out and whether its field was filled.
    saveFile(s.contentPath("Data/FINRAPORTTI.TX"), SalaaTeksti("{\\rtf1 1\\page 2 <Oppilas>\\page 3}"));
    s.signIn();
    s.report();
    s.clickButton("Tulosta");
    // Pages 2 to 3 in two copies. The copies come out one after the other, as 2, 3, 2, 3.
    printToPdf(s, s.path("raportti.pdf"), {2, 3, 2});
    EXPECT_EQ(pdfPages(s.path("raportti.pdf")), (QStringList{"2 Maija", "3", "2 Maija", "3"}));

    // The setting is changed between two runs of the program, so the second run starts with it.
    s.quit();
    s.setIni("Tulostus", "0");
    s.signIn();
    s.report();
    EXPECT_EQ(s.get<frmRaportti>().findChildren<QAbstractButton*>().size(), 1);
}

// Every failure that a window tells the pupil is in the pupil's log, by what was being done and why.
TEST(ToldFailures, AreEachInThePupilsLog)
{
    Session s;
    s.signIn();
    // Checks the message and also dismisses it, so that the next failure can be brought about.
    const auto told = [&s](const QString& text) {
        EXPECT_THAT(s.messageText().toStdString(), testing::HasSubstr(text.toStdString()));
        s.clickButton("OK");
    };

    s.report();
    s.clickButton("Tulosta");
    printToPdf(s, s.path("ei/ole/raportti.pdf"));
    told("Tulostus epäonnistui.");
    s.close();

    QFile::remove(s.contentPath("Data/FINRAPORTTI.TX"));
    s.report();
    told("Ikkunaa ei voi näyttää");

    const mAsetukset& settings = s.services().asetukset;
    QFile::remove(pathIn(settings.Ohjelmakansio, settings.tuote.Ohjekirja));
    s.clickBar(Palkkiosa::Ohjekirja);
    told("Ohjetiedostoa");

    // The microphone refuses in both rounds, so its presence alone decides which message is told:
    // missing first, then there but not recording.
    for (const bool present : {false, true}) {
        s.microphone.present = present;
        s.microphone.refuses = true;
        s.act([&s] { s.services().äänet.Aloita_äänitys(); });
        told(present ? "Äänittäminen ei onnistu!" : "Mikrofonia ei löytynyt.");
    }

    // Read once, after all the failures. The tabs around each name match a whole column of the
    // log, so the same word inside a message is not counted.
    const QString log = s.logLines().join(u'\n');
    for (const char* doing : {"\tTulostus\t", "\tIkkunan näyttäminen\t", "\tKäyttöohje\t"})
        EXPECT_EQ(log.count(QString::fromUtf8(doing)), 1) << doing << "\n" << log.toStdString();
    // One entry for each round of the microphone loop above.
    EXPECT_EQ(log.count("\tÄänitys\t"), 2) << log.toStdString();
    EXPECT_THAT(log.toStdString(), testing::HasSubstr("FINRAPORTTI.TX"));
}

TEST(AboutBox, RemembersItsPageAndPlaceAndStaysOnTheScreen)
{
    Session s;
    s.signIn();
    s.about();
    s.screenshot("scoring-about");
    // A set keeps equal texts once, so a size of 4 proves that no two tabs show the same page.
    std::set<QString> pages;
    for (const QRect& tab : frmTietoja_ohjelmasta::Välilehdet) {
        s.click(*s.window(), tab.center());
        pages.insert(s.text());
        EXPECT_FALSE(s.view().verticalScrollBar()->isVisible());
    }
    EXPECT_EQ(pages.size(), 4u);
    EXPECT_TRUE(s.barIsEmpty());

    const int top = s.window()->y();
    // The pointer goes from y 10 to y 30, which moves the window down by 20, and so far to the
    // left that the window must stop at the screen's edge. Reopened, it is expected at 0 and top +
    // 20.
    s.press(*s.window(), {300, 10});
    s.hover(*s.window(), {-5000, 30});
    s.release(*s.window(), {300, 10});
    s.type("x");
    s.key(Qt::Key_Escape);
    EXPECT_FALSE(s.barIsEmpty());
    s.about();
    // The page is the one clicked last before closing, not the first.
    EXPECT_TRUE(s.text().startsWith("Tekijät"));
    EXPECT_EQ(s.window()->pos(), QPoint(0, top + 20));
    s.click(*s.window(), frmTietoja_ohjelmasta::Sulkunappi.center());
    EXPECT_FALSE(s.find<frmTietoja_ohjelmasta>());

    s.quit();
    // The package is well formed but lacks what the window needs, and this must lead to the same
    // message as a missing or damaged file.
    saveFile(s.contentPath("Kuvat/FINTietoja.KIZ"), Ohjelmapaketti::write({{"muu.sal", "x"}}));
    s.signIn();
    s.about();
    EXPECT_EQ(s.messageText(), "Tietoja ohjelmasta -ikkunaa ei saatu ladattua!\n\nTiedosto FINTietoja.KIZ puuttuu tai "
                               "on vioittunut. Kerro asiasta opettajalle.");
}

} // namespace
} // namespace orvi
