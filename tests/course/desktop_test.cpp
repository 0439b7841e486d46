#include "exercises/gapfill/engine/saved_answers.h"
#include "framework/common/reader_channel.h"
#include "framework/content/edition.h"
#include "framework/content/program_file.h"
#include "framework/signin/error_log.h"
#include "framework/signin/pupil_record.h"
#include "platform/base/files.h"
#include "reader/content/book.h"
#include "reader/services/state_record.h"
#include "support/book_window.h"
#include "support/desktop_pupil.h"
#include "support/patience.h"
#include "support/sound_server.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <map>
#include <optional>
#include <sys/stat.h>

namespace orvi {
namespace {

TEST(RealDesktop, AResultOutlivesExitAndCrash)
{
    constexpr int exercise = 1;
    const DesktopPupil pupil;
    const Desktop& desktop = pupil.desktop;
    const auto stored = [&] {
        return Lue_oppilastiedosto(listFiles(desktop.dataPath("Orvi/Users/Kielivo"), "*").value(0));
    };
    const auto exitCodeOf = [](QProcess& program) {
        return program.waitForFinished(patienceMs) && program.exitStatus() == QProcess::NormalExit ? program.exitCode()
                                                                                                   : -1;
    };

    auto program = pupil.start();
    // A second copy tells the pupil that one runs, and ends when the message has been read.
    const auto second = desktop.start(DesktopPupil::programPath());
    Desktop::waitUntil([&] { return desktop.activeTitle().trimmed() == "Kielivo"; }, "the second copy's message");
    desktop.key("Return");
    EXPECT_EQ(exitCodeOf(*second), 0) << "a second instance ends after its message";
    desktop.activate("Kirjautuminen");
    pupil.signIn(true);
    pupil.openExercise(exercise);
    desktop.type(" "); // takes the caret into the first gap
    desktop.type("talossa\nkorissa\npesässä\nmetsässä\n");
    desktop.await("Loppupalaute");
    desktop.key("Escape");
    pupil.awaitExercise(exercise);
    pupil.clickBar(Palkkiosa::Palaa);
    desktop.await("Päävalikko");
    pupil.clickBar(Palkkiosa::Sulje);
    EXPECT_EQ(exitCodeOf(*program), 0);

    program = pupil.start();
    program->kill();
    program->waitForFinished(patienceMs);

    program = pupil.start();
    pupil.signIn(false);
    pupil.clickBar(Palkkiosa::Sulje);
    EXPECT_EQ(exitCodeOf(*program), 0);
    EXPECT_EQ(stored().Käyttökerrat, 2);
    EXPECT_NEAR(stored().Pura_tulos(exercise), 100, 0.01);
}

// A pupil signs in to Mettiset, opens an exercise from a section's board, answers its gaps from the keyboard and
// gets its feedback, and the result is saved when the program ends.
TEST(RealDesktop, AMettisetPupilSolvesABoardExerciseAndGetsItsFeedback)
{
    constexpr int exercise = 3;
    const DesktopPupil pupil(Ohjelma::Mettiset);
    const Desktop& desktop = pupil.desktop;
    auto program = pupil.start();
    pupil.signIn(true);
    pupil.openBoardExercise(1, 1, exercise);
    desktop.type("k\nk\nr\nu\nl\n");
    desktop.await("Loppupalaute");
    // Leaving the feedback leaves the exercise too.
    desktop.key("Escape");
    pupil.awaitMenu();
    pupil.clickBar(Palkkiosa::Palaa); // from the board to the grade's start screen
    pupil.quitFromStartScreen();
    ASSERT_TRUE(program->waitForFinished(patienceMs));
    EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program->exitCode(), 0);
    const QStringList pupils = listFiles(desktop.dataPath("Orvi/Users/Mettiset"), "*");
    ASSERT_EQ(pupils.size(), 1) << desktop.dataPath("Orvi/Users/Mettiset").toStdString();
    EXPECT_NEAR(Lue_oppilastiedosto(pupils[0]).Pura_tulos(exercise), 100, 0.01);
}

/// When the stretches of sound in a recording begin, in milliseconds after `from`: a stretch begins after more than
/// half a second of silence, and the first one is whatever sounds at `from` or after.
std::vector<double> soundsAfter(const std::vector<SpeakerMonitor::Sample>& samples, double from)
{
    std::vector<double> starts;
    double lastSound = -1e9;
    for (const LoudStretch& stretch : loudStretches(samples, 1500)) {
        const double begins = samples[stretch.first].arrivedMs, ends = samples[stretch.last].arrivedMs;
        if (ends >= from && (starts.empty() || begins - lastSound > 500))
            starts.push_back(std::max(begins, from) - from);
        lastSound = ends;
    }
    return starts;
}

/// Runs the event loop until `holds` of what the speakers have given, looking again every fifth of a second; throws
/// when patience runs out.
void listenUntil(SpeakerMonitor& monitor, const std::function<bool(const std::vector<SpeakerMonitor::Sample>&)>& holds,
                 const std::string& what)
{
    for (const QDeadlineTimer deadline(patienceMs); !holds(monitor.samples());) {
        if (deadline.hasExpired())
            throw std::runtime_error("listened in vain for " + what);
        spinEvents(200);
    }
}

// In a picture dictation the word is heard as the help promises, "Kuulet sanan kolme kertaa": once when it is
// drawn, as the help that a young pupil hears read aloud is closed, and twice more, five seconds apart, and then no
// more until the pupil answers. So it is for a pupil who listens to the whole help, and for one who closes it at once,
// while it is still being read. A loaded machine starts each sound late, so the test waits for the sounds themselves
// and judges them by the time between them.
/// Opens the picture dictation 59 as a pupil who listens to the whole help before closing it, or who closes it at
/// once, and hears the word three times.
void hearThreeWords(bool wholeHelp)
{
    const PrivateSoundServer server;
    if (!nullSinkIsDefault())
        GTEST_SKIP() << "no sound server with a null sink as its default output";
    const DesktopPupil pupil(Ohjelma::Mettiset);
    auto program = pupil.start();
    pupil.signIn(true);
    QElapsedTimer timer;
    timer.start();
    SpeakerMonitor monitor(timer, 100);
    ASSERT_TRUE(monitor.ready());
    // A pupil who listens to the whole help closes it once it has been read for as long as it lasts and the
    // speakers have been quiet for two seconds since.
    double closed = 0;
    pupil.openBoardExercise(1, 3, 59, [&] {
        if (wholeHelp) {
            spinEvents(11'000);
            listenUntil(
                monitor,
                [&](const std::vector<SpeakerMonitor::Sample>& samples) {
                    const std::vector<LoudStretch> loud = loudStretches(samples, 1500);
                    return !loud.empty() && timer.elapsed() - samples[loud.back().last].arrivedMs > 2000;
                },
                "the end of the help");
        }
        closed = double(timer.elapsed());
    });
    const auto words = [&](const std::vector<SpeakerMonitor::Sample>& samples) { return soundsAfter(samples, closed); };
    listenUntil(
        monitor, [&](const std::vector<SpeakerMonitor::Sample>& samples) { return words(samples).size() >= 3; },
        "three words");
    // A fourth would come five seconds after the third.
    spinEvents(7000);
    const std::vector<double> heard = words(monitor.samples());
    ASSERT_EQ(heard.size(), 3u) << testing::PrintToString(heard);
    // The first as the help closes, which the keys and the display can delay on a loaded machine by a moment,
    // far less than the five seconds to the next. The spacing itself is the program's clock's, which the journey
    // on the manual clock holds to the millisecond (PictureDictationJourney); here the three are heard in turn, each
    // whole word seconds after the one before, however busy the machine.
    EXPECT_LT(heard[0], 1500);
    EXPECT_NEAR(heard[1] - heard[0], 5000, 2000);
    EXPECT_NEAR(heard[2] - heard[1], 5000, 2000);
    pupil.clickBar(Palkkiosa::Palaa);
    pupil.awaitMenu();
    pupil.clickBar(Palkkiosa::Palaa);
    pupil.quitFromStartScreen();
    EXPECT_TRUE(program->waitForFinished(patienceMs));
}

TEST(RealDesktop, APictureDictationSaysItsWordThreeTimes)
{
    hearThreeWords(true);
}

TEST(RealDesktop, APictureDictationSaysItsWordThreeTimesThoughTheHelpIsClosedAtOnce)
{
    hearThreeWords(false);
}

/// The pupil's reader state, the one file of the data folder that reads as one. The workbook's own folder is left
/// out: a results file can happen to read as a state.
std::pair<QString, Kielen_tilatietue> readerState(const Desktop& desktop)
{
    std::vector<std::pair<QString, Kielen_tilatietue>> states;
    for (QDirIterator file(desktop.dataPath("Orvi"), QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
        try {
            const QString path = file.next();
            if (path.contains("/Users/Kielivo/"))
                continue;
            states.emplace_back(path, Pura_kielen_tila(readFile(path), path));
        } catch (const FileError&) {
            // one of the workbook's own files
        }
    }
    if (states.size() != 1) {
        QStringList paths;
        for (const auto& state : states)
            paths << state.first;
        throw std::runtime_error(std::to_string(states.size()) + " reader states: " + paths.join(", ").toStdString());
    }
    return states.front();
}

// The reader that the sign-in started, hidden, comes up at the section that an exercise's textbook link names, and
// ends with the workbook, having kept that page in the pupil's history and the pupil's own note in that section.
TEST(RealDesktop, AnExercisesTextbookLinkShowsItsSectionAndTheReaderEndsWithTheWorkbook)
{
    constexpr int exercise = 1;
    const DesktopPupil pupil;
    const Desktop& desktop = pupil.desktop;
    const QPoint link = pupil.textbookLink(exercise);
    const QString reader = "Lukumo";
    const QString texts = ORVI_BUILD_DIR "/bin/kirja/suomi/tekstit/";
    Kirja book(Lue_aiheindeksi(texts + "index.fin"), "Su");
    book.Aseta_kohteet(Lue_ohjelmatiedosto(texts + "target.fin"));

    const auto readTheLinkedSection = [&](bool isNew) {
        auto program = pupil.start();
        pupil.signIn(isNew);
        pupil.openExercise(exercise);
        desktop.click(link);
        desktop.await(reader);
        // The pupil goes back to the workbook by its task bar button, and again when it closes the exercise, which
        // hands the keyboard to the reader above the menu.
        desktop.activate(pupil.exerciseTitle(exercise));
        pupil.clickBar(Palkkiosa::Palaa);
        desktop.activate("Päävalikko");
        pupil.clickBar(Palkkiosa::Sulje);
        ASSERT_TRUE(program->waitForFinished(patienceMs));
        EXPECT_EQ(program->exitCode(), 0);
        desktop.awaitGone(reader);
        // Its state is written as it ends, after its window has gone.
        Desktop::waitUntil([&] { return !desktop.runs("lukumo"); }, "the reader to end");
    };

    readTheLinkedSection(true);
    // The reader's state, written as it ended, has the section it showed selected in the contents and in the page
    // history.
    auto [path, state] = readerState(desktop);
    const std::vector<Puurivi> rows = book.Sisällyspuun_rivit(state.Kohteet_näkyvissä, false);
    ASSERT_FALSE(state.Sisällyspuun_tila.empty());
    const int selected = state.Sisällyspuun_tila.front().Valittu;
    ASSERT_TRUE(selected >= 1 && selected <= int(rows.size())) << selected;
    EXPECT_EQ(rows[selected - 1].Avain, "key2.4");
    const std::vector<QString>& pages = state.Tallennetut_sivuhistoriat[0].Sivut;
    EXPECT_NE(std::ranges::find(pages, "2.4"), pages.end()) << "in the tab's history";

    // A note of the pupil's own in that section is still there after the next visit.
    const Muistilappu_tietue note{.Tyyppi = 1, // the info kind, kinds counting from 0
                                  .Otsikko = "Muista",
                                  .Teksti = "Talossa, metsässä: missä? -ssa tai -ssä.",
                                  .Auki = true,
                                  .Vasen = 7000,
                                  .Ylä = 600,
                                  .Korkeus = 1800,
                                  .Leveys = 3600};
    state.Merkinnät(book.Anna_pykälän_indeksi("2.4")).Muistilaput = {note};
    saveFile(path, Koodaa_kielen_tila(state));
    readTheLinkedSection(false);
    const Kielen_tilatietue after = readerState(desktop).second;
    const Pykälän_merkinnät* marks = after.Merkinnät(book.Anna_pykälän_indeksi("2.4"));
    ASSERT_TRUE(marks);
    EXPECT_EQ(marks->Muistilaput, std::vector{note});
}

// The pupil opens the book from the menu's book button and a section from its contents page, where a section's line
// opens that section and not its chapter.
TEST(RealDesktop, TheBookButtonShowsTheContentsAndASectionsLineOpensIt)
{
    const QString section = "5.2";
    // Where the section's line lies in the reader's window, in shares of the window, as an offscreen run shows it;
    // the window places its contents in shares of its size.
    QPointF share;
    {
        const Kirjaikkuna rehearsal("suomi");
        const QWidget& window = *rehearsal.ikkuna;
        for (int i = 0; QWidget* spot = rehearsal.ikkuna->Kontrolli("ImageNappi", i); ++i)
            if (spot->property("tag").toString() == section) {
                const QPointF centre = spot->mapTo(&window, spot->rect().center());
                share = {centre.x() / window.width(), centre.y() / window.height()};
            }
    }
    ASSERT_FALSE(share.isNull()) << "the contents page has a line for " << section.toStdString();

    const DesktopPupil pupil;
    const Desktop& desktop = pupil.desktop;
    auto program = pupil.start();
    pupil.signIn(true);
    pupil.clickBar(Palkkiosa::Oppikirja);
    desktop.await("Lukumo");
    const QRect window = desktop.activeGeometry();
    desktop.click(window.topLeft() + QPoint(int(share.x() * window.width()), int(share.y() * window.height())));
    // The reader ends with the workbook and keeps what it showed.
    desktop.activate("Päävalikko");
    pupil.clickBar(Palkkiosa::Sulje);
    ASSERT_TRUE(program->waitForFinished(patienceMs));
    desktop.awaitGone("Lukumo");
    Desktop::waitUntil([&] { return !desktop.runs("lukumo"); }, "the reader to end");
    const Kielen_tilatietue state = readerState(desktop).second;
    EXPECT_EQ(Valittu_sisällysavain(state), "key" + section);
    const std::vector<QString>& pages = state.Tallennetut_sivuhistoriat[0].Sivut;
    EXPECT_NE(std::ranges::find(pages, section), pages.end()) << "in the tab's history";
}

// A workbook started with a settings file of another class opens the reader in that class: the pupil's notes are kept
// there, and the reader makes no account in the users folder that its own settings name.
TEST(RealDesktop, TheReaderOfAWorkbookOfAnotherClassKeepsToThatClass)
{
    const DesktopPupil pupil;
    const Desktop& desktop = pupil.desktop;
    const QString classFolder = desktop.dataPath("luokka2");
    QString settings = QString::fromUtf8(readFile(ORVI_BUILD_DIR "/bin/OrviVR.ini"));
    for (const QString folder : {"Users", "Vihkot", "Tulkinta"}) {
        ASSERT_TRUE(settings.contains("$(USERDATA)\\" + folder)) << folder.toStdString();
        settings.replace("$(USERDATA)\\" + folder, classFolder + u'/' + folder.toLower());
        ASSERT_TRUE(Luo_kansiopolku(classFolder + u'/' + folder.toLower()));
    }
    const QString file = desktop.dataPath("luokka2.ini");
    saveFile(file, settings.toUtf8());

    auto program = desktop.start(DesktopPupil::programPath("kielivo"), {"/INI:" + file});
    desktop.awaitTyping("Kirjautuminen");
    pupil.signIn(true);
    pupil.clickBar(Palkkiosa::Oppikirja);
    desktop.await("Lukumo");
    desktop.activate("Päävalikko");
    pupil.clickBar(Palkkiosa::Sulje);
    ASSERT_TRUE(program->waitForFinished(patienceMs));
    desktop.awaitGone("Lukumo");
    Desktop::waitUntil([&] { return !desktop.runs("lukumo"); }, "the reader to end");

    const QStringList states = listFiles(classFolder + "/users/Suomi", "*.*");
    int read = 0;
    for (const QString& state : states) {
        try {
            Pura_kielen_tila(readFile(state), state);
            ++read;
        } catch (const FileError&) {
            // the lock of its saves
        }
    }
    EXPECT_EQ(read, 1) << states.join(", ").toStdString();
    QStringList elsewhere;
    for (QDirIterator made(desktop.dataPath("Orvi/Users"), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         made.hasNext();)
        elsewhere << made.next();
    EXPECT_TRUE(elsewhere.isEmpty()) << elsewhere.join(", ").toStdString();
}

// A pupil who leaves at once, while the reader that the sign-in started is still coming up, leaves no reader behind
// signed in as them for the next pupil.
TEST(RealDesktop, LeavingAtOnceLeavesNoReaderBehind)
{
    const DesktopPupil pupil;
    const Desktop& desktop = pupil.desktop;
    auto program = pupil.start();
    pupil.signIn(true);
    ASSERT_TRUE(desktop.runs("lukumo"));
    pupil.clickBar(Palkkiosa::Sulje);
    ASSERT_TRUE(program->waitForFinished(patienceMs));
    Desktop::waitUntil([&] { return !desktop.runs("lukumo"); }, "the reader to end");
}

// A workbook killed outright, or told to end and then killed, leaves no reader behind signed in as its pupil; the
// next pupil at that desktop gets a reader of their own, which keeps their notes in their own state file.
TEST(RealDesktop, AKilledWorkbooksReaderEndsAndTheNextPupilGetsOneOfTheirOwn)
{
    const DesktopPupil pupil;
    const Desktop& desktop = pupil.desktop;
    const QPoint link = pupil.textbookLink(1);
    const auto readerFor = [&](const QString& name) {
        return desktop.running("lukumo") ==
               QList<QStringList>{{Oppikirjan_komentorivi(name, "suomi", desktop.dataPath("Orvi/Users"))}};
    };
    for (const auto& [name, end] : std::vector<std::pair<QString, std::function<void(QProcess&)>>>{
             {"Maija", [](QProcess& program) { program.kill(); }}, {"Pekka", [](QProcess& program) {
                                                                        // A logout that the session ends before the
                                                                        // workbook has finished.
                                                                        program.terminate();
                                                                        program.kill();
                                                                    }}}) {
        auto program = pupil.start();
        pupil.signIn(true, name);
        Desktop::waitUntil([&] { return readerFor(name); }, "the pupil's reader");
        end(*program);
        program->waitForFinished(patienceMs);
        Desktop::waitUntil([&] { return desktop.running("lukumo").isEmpty(); }, "the reader to end with its workbook");
    }

    auto program = pupil.start();
    pupil.signIn(true, "Liisa");
    pupil.openExercise(1);
    desktop.click(link);
    desktop.await("Lukumo");
    EXPECT_TRUE(readerFor("Liisa"));
}

// While one pupil's workbook has its book open, the other edition's book opens too, from another workbook at the
// same desktop or by hand.
TEST(RealDesktop, BothBooksOpenSideBySide)
{
    const auto awaitBook = [](const Desktop& desktop, const char* edition) {
        Desktop::waitUntil([&] { return desktop.activeTitle().trimmed() == Hae_painos(edition)->Otsikko; },
                           QString("the book of ") + edition);
    };
    const DesktopPupil literature(Ohjelma::Tarinvo);
    const Desktop& desktop = literature.desktop;
    auto first = literature.start();
    literature.signIn(true);
    literature.clickBar(Palkkiosa::Oppikirja);
    awaitBook(desktop, "suomikir");

    const DesktopPupil grammar(Ohjelma::Kielivo, literature);
    auto second = grammar.start();
    grammar.signIn(true, "Pekka");
    grammar.clickBar(Palkkiosa::Oppikirja);
    awaitBook(desktop, "suomi");
    EXPECT_EQ(desktop.running("lukumo").size(), 2);

    const auto byHand = desktop.start(DesktopPupil::programPath("lukumo"), {"kieli=suomi"});
    awaitBook(desktop, "suomi"); // its sign-in
    EXPECT_EQ(desktop.running("lukumo").size(), 3);
    EXPECT_EQ(byHand->state(), QProcess::Running);
}

/// The pupil types a composition, which is not saved yet, and the program is ended in this way.
void endWhileWriting(const std::function<void(const DesktopPupil&, QProcess&)>& end)
{
    constexpr int essay = 18;
    const DesktopPupil pupil(Ohjelma::Tarinvo);
    const Desktop& desktop = pupil.desktop;
    auto program = pupil.start();
    pupil.signIn(true);
    pupil.openExercise(essay);
    desktop.type("Kirjoitin tämän juuri.");
    desktop.awaitIdle();
    end(pupil, *program);
    ASSERT_TRUE(program->waitForFinished(patienceMs));
    EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
    const QDir answers(desktop.dataPath("Orvi/Tulkinta"));
    const QString pupilsFolder = answers.entryList(QDir::Dirs | QDir::NoDotAndDotDot).value(0);
    const QStringList saved = listFiles(answers.filePath(pupilsFolder), "*.TLK");
    ASSERT_EQ(saved.size(), 1) << "in " << answers.path().toStdString();
    const QString text = Lue_tulkinta(saved[0]).join(u'|');
    EXPECT_TRUE(text.contains("tämän juuri")) << text.toStdString();
}

TEST(RealDesktop, AShutdownKeepsTheCompositionBeingWritten)
{
    // what a logout or a shutdown sends
    endWhileWriting([](const DesktopPupil&, QProcess& program) { program.terminate(); });
}

// A thin client's network drops: the display goes, and with it the program's connection to it.
TEST(RealDesktop, ALostDisplayKeepsTheCompositionBeingWritten)
{
    endWhileWriting([](const DesktopPupil& pupil, QProcess&) { pupil.desktop.loseDisplay(); });
}

// A classmate's pipe in place of the shared error log freezes no one: a link at the pupil's results, which is logged
// as it is refused, is told, and a logout ends the program.
TEST(RealDesktop, APipeForTheLogFreezesNoOne)
{
    const DesktopPupil pupil;
    const Desktop& desktop = pupil.desktop;
    auto program = pupil.start();
    pupil.signIn(true);
    pupil.clickBar(Palkkiosa::Sulje);
    ASSERT_TRUE(program->waitForFinished(patienceMs));

    const QString users = desktop.dataPath("Orvi/Users");
    const QString results = listFiles(users + "/Kielivo", "*").value(0);
    const QTemporaryDir elsewhere;
    saveFile(elsewhere.filePath("kohde"), "toisen tiedosto");
    ASSERT_TRUE(QFile::remove(results));
    ASSERT_TRUE(QFile::link(elsewhere.filePath("kohde"), results));
    ASSERT_EQ(mkfifo(QFile::encodeName(users + u'/' + Lokin_nimi()).constData(), 0666), 0);

    program = pupil.start();
    desktop.type("Maija\nkuu\n");
    desktop.await("Virhe");
    program->terminate(); // what a logout sends
    EXPECT_TRUE(program->waitForFinished(patienceMs));
    EXPECT_EQ(readFile(elsewhere.filePath("kohde")), "toisen tiedosto");
}

} // namespace
} // namespace orvi
