#include "framework/common/reader_channel.h"
#include "framework/content/edition.h"
#include "framework/signin/profile.h"
#include "framework/signin/workbook_account.h"
#include "platform/base/clock.h"
#include "platform/base/files.h"
#include "programs/tarinvo/notebook.h"
#include "reader/recorded_messages.h"
#include "reader/services/state_file.h"
#include "support/patience.h"

#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>

#include <QFileInfo>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <memory>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace orvi {
namespace {

constexpr int pupils = 30;
constexpr int savesEach = 25;

QString nameOf(int pupil)
{
    return QString("Oppilas ") + QChar('A' + pupil / 10) + QChar('a' + pupil % 10);
}

/// What one machine of the class has of the shared folder.
struct Machine {
    Machine(const QString& folder, quint32 seed, Ohjelma program = Ohjelma::Kielivo)
        : settings(Aseta_tuotetiedot(program), {.Käyttäjäkansio = folder, .VirheLogi = true}), random(seed),
          users(folder, ".usf", random), log(settings, clock, folder), results(settings, log, clock)
    {
    }

    SystemClock clock;
    mAsetukset settings;
    Random random;
    Käyttäjärekisteri users;
    Virheloki log;
    mOppilastiedot results;
};

/// Creates the pupil, then saves one result after another. Each finished step is a byte in the pipe.
[[noreturn]] void work(const QString& folder, int pupil, int pipe)
{
    const auto report = [pipe](bool done) {
        if (!done || write(pipe, "+", 1) != 1)
            _exit(1);
    };
    Machine machine(folder, pupil + 1);
    report(machine.users.Luo_käyttäjä(nameOf(pupil), Alusta_käyttäjätiedot(nameOf(pupil), "kuu")));
    machine.results.Avaa(Avaa_tili(machine.users, machine.settings, nameOf(pupil), "kuu"));
    for (int exercise = 1; exercise <= savesEach; ++exercise) {
        machine.results.Tiedot().Harjoitustulokset[exercise][0] = pupil + 1;
        report(machine.results.Tallenna_oppilastiedot());
    }
    _exit(0);
}

/// The reader's state of one pupil: a slot of its own in the shared folder of the edition.
struct ReaderState {
    ReaderState(const QString& folder, int pupil) : state(messages, clock)
    {
        const Painos& edition = *Hae_painos("suomi");
        Profiilitietue profile;
        profile.Kielipaikat[edition.Paikka] = {.Tilatiedosto = QString("OPPILAS%1.DAT").arg(pupil, 2, 10, QChar('0')),
                                               .Kielikansio = "Lukumo\\"};
        state.Aseta_paikka(folder, true, profile, edition);
    }

    SystemClock clock;
    Kirjatut_ilmoitukset messages;
    mKielen_tila state;
};

QString noteOf(int pupil, int save)
{
    return QString("%1 muisti kohdan %2.").arg(nameOf(pupil)).arg(save);
}

/// Adds a note to one section after another and saves the state each time, as the reader does when the pupil
/// closes a note. Each finished save is a byte in the pipe.
[[noreturn]] void readBook(const QString& folder, int pupil, int pipe)
{
    ReaderState reader(folder, pupil);
    if (reader.state.Polku().isEmpty() || reader.state.Lue_kielen_tila())
        _exit(1); // a new pupil has no state yet
    for (int save = 1; save <= savesEach; ++save) {
        reader.state.tila.Merkinnät(save).Muistilaput.push_back(
            {.Tyyppi = 2, .Otsikko = "Muista", .Teksti = noteOf(pupil, save)});
        if (!reader.state.Tallenna_kielen_tila() || write(pipe, "+", 1) != 1)
            _exit(1);
    }
    _exit(0);
}

constexpr std::array workbooks{Ohjelma::Kielivo, Ohjelma::Tarinvo, Ohjelma::Mettiset};

QString notebookFolder(const QString& folder)
{
    return pathIn(folder, "Vihkot");
}

QString compositionOf(int pupil, int round)
{
    return QString("%1 kirjoitti kierroksella %2.").arg(nameOf(pupil)).arg(round);
}

/// The class's exercise table as the notebook files texts under it: one exercise a round.
Harjoitustietokanta notebookExercises()
{
    std::vector<Tietokantarivi> rows;
    for (int round = 1; round <= savesEach; ++round)
        rows.push_back({.Numero = round, .Otsikko = QString("Kirjoitelma %1").arg(round), .Ryhmä = "Kirjoitelmat"});
    return Harjoitustietokanta(std::move(rows));
}

/// One pupil at one machine with all four programs open: each round saves a result in every workbook, a text in the
/// notebook and a note in the book. Each finished round is a byte in the pipe.
[[noreturn]] void useEveryProgram(const QString& folder, int pupil, int pipe)
{
    std::vector<std::unique_ptr<Machine>> machines;
    machines.reserve(workbooks.size());
    for (const Ohjelma program : workbooks)
        machines.push_back(std::make_unique<Machine>(folder, pupil + 1, program));
    if (!machines[0]->users.Luo_käyttäjä(nameOf(pupil), Alusta_käyttäjätiedot(nameOf(pupil), "kuu")))
        _exit(1);
    for (auto& machine : machines)
        machine->results.Avaa(Avaa_tili(machine->users, machine->settings, nameOf(pupil), "kuu"));
    ReaderState reader(folder, pupil);
    reader.state.Lue_kielen_tila();
    const Käynnistysasetukset notebookSettings{.Vihkokansio = notebookFolder(folder)};
    const Harjoitustietokanta exercises = notebookExercises();
    mVihko notebook(notebookSettings, exercises, machines[1]->clock);
    bool notebookFailed = false;
    const Connection failure = notebook.Ilmoita.connect([&](const Ilmoitus&) { notebookFailed = true; });
    notebook.Alusta_vihko(nameOf(pupil), QString("VIHKO%1").arg(pupil, 2, 10, QChar('0')));
    for (int round = 1; round <= savesEach; ++round) {
        for (auto& machine : machines) {
            machine->results.Tiedot().Harjoitustulokset[round][0] = pupil + 1;
            if (!machine->results.Tallenna_oppilastiedot())
                _exit(1);
        }
        notebook.Lisää_teksti_vihkoon(round, compositionOf(pupil, round), {});
        if (notebookFailed || !notebook.Vihko_käytettävissä())
            _exit(1);
        reader.state.tila.Merkinnät(round).Muistilaput.push_back(
            {.Tyyppi = 2, .Otsikko = "Muista", .Teksti = noteOf(pupil, round)});
        if (!reader.state.Tallenna_kielen_tila() || write(pipe, "+", 1) != 1)
            _exit(1);
    }
    _exit(0);
}

struct Child {
    pid_t pid = 0;
    int pipe = 0;
    int steps = 0;

    void readSteps(int upTo)
    {
        for (char step = 0; steps < upTo && read(pipe, &step, 1) == 1;)
            ++steps;
    }
};

Child startPupil(const QString& folder, int pupil, void (*what)(const QString&, int, int) = work)
{
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0)
        throw std::runtime_error("no pipe");
    const pid_t pid = fork();
    if (pid == 0)
        what(folder, pupil, ends[1]);
    close(ends[1]);
    return {pid, ends[0]};
}

/// Starts every pupil and kills every third after a few finished steps, at least `fewest`.
std::vector<Child> runClass(const QString& folder, void (*what)(const QString&, int, int), int fewest)
{
    Random random(7);
    std::vector<Child> children(pupils);
    std::vector<std::jthread> killers;
    for (int pupil = 0; pupil < pupils; ++pupil)
        children[pupil] = startPupil(folder, pupil, what);
    for (int pupil = 0; pupil < pupils; pupil += 3)
        killers.emplace_back([&child = children[pupil], after = random.between(fewest, savesEach / 2)] {
            child.readSteps(after);
            kill(child.pid, SIGKILL);
        });
    killers.clear();
    return children;
}

TEST(AClass, EveryFinishedSaveSurvivesWhenPupilsAreKilled)
{
    const QTemporaryDir folder;
    std::vector<Child> children = runClass(folder.path(), work, 1);
    Machine teacher(folder.path(), 0);
    for (int pupil = 0; pupil < pupils; ++pupil) {
        Child& child = children[pupil];
        child.readSteps(savesEach + 1);
        close(child.pipe);
        waitpid(child.pid, nullptr, 0);
        EXPECT_TRUE(pupil % 3 == 0 || child.steps == savesEach + 1) << pupil;

        const auto opened = teacher.results.Avaa(Avaa_tili(teacher.users, teacher.settings, nameOf(pupil), "kuu"));
        EXPECT_EQ(opened, mOppilastiedot::Avaus::Luettu) << pupil;
        for (int exercise = 1; exercise < child.steps; ++exercise)
            EXPECT_EQ(teacher.results.Tiedot().Pura_tulos(exercise), pupil + 1) << pupil << ' ' << exercise;
    }
}

/// Waits for a pupil's machine to end: one that was not killed has finished every step.
void waitFor(Child& child, int pupil, int steps)
{
    child.readSteps(steps);
    close(child.pipe);
    int status = 0;
    waitpid(child.pid, &status, 0);
    EXPECT_TRUE(pupil % 3 == 0 || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << pupil;
    EXPECT_TRUE(pupil % 3 == 0 || child.steps == steps) << pupil;
}

/// The teacher's reader finds the pupil's note of every finished save.
void expectNotes(const QString& folder, int pupil, int saves)
{
    ReaderState teacher(folder, pupil);
    EXPECT_TRUE(teacher.state.Lue_kielen_tila()) << pupil << ' ' << teacher.messages.näytetyt.join('\n').toStdString();
    for (int save = 1; save <= saves; ++save) {
        const Pykälän_merkinnät* marks = std::as_const(teacher.state.tila).Merkinnät(save);
        EXPECT_TRUE(marks && marks->Muistilaput.size() == 1 && marks->Muistilaput[0].Teksti == noteOf(pupil, save))
            << pupil << ' ' << save;
    }
}

TEST(AClass, EveryFinishedSaveOfTheReadersNotesSurvivesWhenPupilsAreKilled)
{
    const QTemporaryDir folder;
    std::vector<Child> children = runClass(folder.path(), readBook, 1);
    for (int pupil = 0; pupil < pupils; ++pupil) {
        waitFor(children[pupil], pupil, savesEach);
        expectNotes(folder.path(), pupil, children[pupil].steps);
    }
}

/// The pupil's notebook holds the text of every finished round.
void expectNotebook(const QString& folder, int pupil, int rounds)
{
    const QString file = pathIn(notebookFolder(folder), QString("VIHKO%1.VHK").arg(pupil, 2, 10, QChar('0')));
    Vihkotiedot notebook = Lue_vihkotiedosto(readFile(file), file);
    QStringList texts;
    for (Vihkoteksti& text : notebook.Tekstit) {
        text.Pura_tekstin_tiedot();
        text.Pura_vihkoteksti();
        if (!text.Tyhjä())
            texts << text.Teksti;
    }
    for (int round = 1; round <= rounds; ++round)
        EXPECT_TRUE(texts.contains(compositionOf(pupil, round))) << pupil << ' ' << round;
    // A pupil killed after a round may have saved the next one's text too, but no more.
    EXPECT_LE(texts.size(), rounds + 1) << pupil;
}

TEST(AClass, EveryFinishedSaveOfAllFourProgramsSurvivesWhenPupilsAreKilled)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(QDir().mkpath(notebookFolder(folder.path())));
    std::vector<Child> children = runClass(folder.path(), useEveryProgram, 1);
    std::vector<std::unique_ptr<Machine>> teacher;
    teacher.reserve(workbooks.size());
    for (const Ohjelma program : workbooks)
        teacher.push_back(std::make_unique<Machine>(folder.path(), 0, program));
    for (int pupil = 0; pupil < pupils; ++pupil) {
        waitFor(children[pupil], pupil, savesEach);
        const int rounds = children[pupil].steps;
        for (auto& machine : teacher) {
            const auto opened =
                machine->results.Avaa(Avaa_tili(machine->users, machine->settings, nameOf(pupil), "kuu"));
            EXPECT_EQ(opened, mOppilastiedot::Avaus::Luettu) << pupil;
            for (int round = 1; round <= rounds; ++round)
                EXPECT_EQ(machine->results.Tiedot().Pura_tulos(round), pupil + 1) << pupil << ' ' << round;
        }
        expectNotes(folder.path(), pupil, rounds);
        expectNotebook(folder.path(), pupil, rounds);
    }
}

TEST(AClass, DraftsThatKilledSavesLeftAreRemovedAtTheNextSaveAndNothingElse)
{
    const QTemporaryDir folder;
    const QString file = folder.filePath("ABCDEFGH.VOL");
    saveFile(file, "ennen");
    struct Draft {
        QString name;
        bool old;
        bool removed;
    };
    const std::vector<Draft> drafts{
        {".ABCDEFGH.VOL.sEmwyy.tallennus", true, true},
        {"ABCDEFGH.VOL.00bac8438c4d4c27b0ee1f1807c49893", true, true},
        {".ABCDEFGH.VOL.Xy12Zq.tallennus", false, false}, // perhaps another machine's save under way
        {"ABCDEFGH.VOL.vioittunut", true, false},
        {"ABCDEFGH.VOL.abc", true, false},
        {".ABCDEFGH.vol.sEmwyy.tallennus", true, false},
        {".OTHERONE.VOL.sEmwyy.tallennus", true, false},
        {".XABCDEFGH.VOL.sEmwyy.tallennus", true, false},
        // a teacher's copies beside a pupil's file, in a class that shares one login
        {"ABCDEFGH.VOL.backup", true, false},
        {"ABCDEFGH.VOL.kopio1", true, false},
        {"ABCDEFGH.VOL.vanha2", true, false},
        {"ABCDEFGH.VOL.sEmwyy", true, false},
    };
    for (const Draft& draft : drafts) {
        QFile made(folder.filePath(draft.name));
        ASSERT_TRUE(made.open(QIODevice::WriteOnly));
        if (draft.old)
            made.setFileTime(QDateTime::currentDateTime().addSecs(-120), QFileDevice::FileModificationTime);
    }
    saveFile(file, "jälkeen");
    for (const Draft& draft : drafts)
        EXPECT_EQ(QFile::exists(folder.filePath(draft.name)), !draft.removed) << draft.name.toStdString();
    EXPECT_EQ(readFile(file), "jälkeen");
}

/// Reads what a child writes until it ends.
QByteArray readAll(int pipe)
{
    QByteArray bytes;
    std::array<char, 256> buffer{};
    for (ssize_t got = 0; (got = read(pipe, buffer.data(), buffer.size())) > 0;)
        bytes.append(buffer.data(), got);
    close(pipe);
    return bytes;
}

/// Starts `count` processes that all begin `what` (machine 1 and up, the write end of its pipe) at once.
template <typename Work>
std::vector<Child> startTogether(int count, const Work& what)
{
    std::array<int, 2> start{};
    if (pipe(start.data()) != 0)
        throw std::runtime_error("no pipe");
    std::vector<Child> children;
    for (int machine = 1; machine <= count; ++machine) {
        std::array<int, 2> ends{};
        if (pipe(ends.data()) != 0)
            throw std::runtime_error("no pipe");
        const pid_t pid = fork();
        if (pid == 0) {
            char go = 0;
            close(start[1]);
            if (read(start[0], &go, 1) != 0) // all begin when the parent closes its end
                _exit(1);
            what(machine, ends[1]);
        }
        close(ends[1]);
        children.push_back({pid, ends[0]});
    }
    close(start[0]);
    close(start[1]);
    return children;
}

TEST(AClass, MachinesThatSignOneNewPupilInAtOnceAllFindTheSameFiles)
{
    constexpr int machines = 6;
    const QTemporaryDir folder;
    const QString name = "Uusi Oppilas";
    Machine teacher(folder.path(), 0);
    ASSERT_TRUE(teacher.users.Luo_käyttäjä(name, Alusta_käyttäjätiedot(name, "kuu")));

    std::vector<Child> children = startTogether(machines, [&](int machine, int pipe) {
        Machine own(folder.path(), machine);
        const QByteArray file = Avaa_tili(own.users, own.settings, name, "kuu").Tulostiedosto.toUtf8();
        _exit(write(pipe, file.data(), file.size()) == file.size() ? 0 : 1);
    });

    QStringList told;
    for (Child& child : children) {
        told << QString::fromUtf8(readAll(child.pipe));
        int status = 0;
        waitpid(child.pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const QString file = Avaa_tili(teacher.users, teacher.settings, name, "kuu").Tulostiedosto;
    EXPECT_EQ(told, QStringList(machines, file));
}

// One pupil's readers on two machines, each adding a note and saving it at once, again and again: their saves meet,
// and neither takes what the other wrote for deleted.
TEST(AClass, TwoReadersOfOnePupilThatSaveAtOnceLoseNoNote)
{
    constexpr int notesEach = 200;
    const QTemporaryDir folder;
    std::vector<Child> readers = startTogether(2, [&](int machine, int) {
        ReaderState reader(folder.path(), 0);
        reader.state.Lue_kielen_tila();
        for (int save = 1; save <= notesEach; ++save) {
            reader.state.tila.Merkinnät(save % 20 + 1)
                .Muistilaput.push_back({.Tyyppi = 2, .Otsikko = "Muista", .Teksti = noteOf(machine, save)});
            if (!reader.state.Tallenna_kielen_tila())
                _exit(1);
        }
        // As the reader's end saves, which leaves nothing to a timer.
        if (!reader.state.Tallenna_kielen_tila(mKielen_tila::Odotus::Ei_odoteta))
            _exit(1);
        _exit(reader.messages.näytetyt.isEmpty() ? 0 : 2);
    });
    for (Child& reader : readers) {
        close(reader.pipe);
        int status = 0;
        waitpid(reader.pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    }
    ReaderState teacher(folder.path(), 0);
    ASSERT_TRUE(teacher.state.Lue_kielen_tila());
    QStringList kept;
    for (const Pykälän_merkinnät& section : teacher.state.tila.Pykälien_merkinnät)
        for (const Muistilappu_tietue& note : section.Muistilaput)
            kept << note.Teksti;
    for (int machine : {1, 2})
        for (int save = 1; save <= notesEach; ++save)
            EXPECT_TRUE(kept.contains(noteOf(machine, save))) << machine << ' ' << save;
    EXPECT_EQ(kept.size(), 2 * notesEach);
}

/// The users folder below the desktops' data folder where a workbook has signed the pupil in.
QString classOf(const QString& data, const QString& pupil)
{
    const Machine workbook(pathIn(data, "luokka"), 0);
    Luo_kansiopolku(pathIn(data, "luokka"));
    workbook.users.Luo_käyttäjä(pupil, Alusta_käyttäjätiedot(pupil, "kuu"));
    return pathIn(data, "luokka");
}

/// What a workbook at one desktop needs to start the real reader for its pupil: the reader's arguments and
/// environment, made before the workbook's process is forked.
struct ReaderStart {
    ReaderStart(const QString& desktop, const QString& data, const QString& pupil)
        : argument(Oppikirjan_komentorivi(pupil, "suomi", classOf(data, pupil)).toUtf8()),
          environment{"QT_QPA_PLATFORM=offscreen", "LC_ALL=C.UTF-8", "XDG_RUNTIME_DIR=" + desktop.toUtf8(),
                      "XDG_DATA_HOME=" + data.toUtf8()}
    {
    }

    const QByteArray program = ORVI_BUILD_DIR "/bin/lukumo";
    QByteArray argument;
    std::array<QByteArray, 4> environment;
};

/// A workbook: it starts the reader as the link does, the password a line on the reader's input, which it holds
/// while it runs, tells the reader's process in the pipe and waits to be ended.
Child startWorkbook(const ReaderStart& start)
{
    // The reader inherits its input's read end alone, as a started program does.
    std::array<int, 2> told{};
    if (pipe2(told.data(), O_CLOEXEC) != 0)
        throw std::runtime_error("no pipe");
    std::array<char*, 3> arguments{const_cast<char*>(start.program.data()), const_cast<char*>(start.argument.data())};
    std::array<char*, 5> environment{};
    for (size_t n = 0; n < start.environment.size(); ++n)
        environment[n] = const_cast<char*>(start.environment[n].data());
    const pid_t pid = fork();
    if (pid == 0) {
        std::array<int, 2> input{};
        if (pipe2(input.data(), O_CLOEXEC) != 0)
            _exit(1);
        const pid_t reader = fork();
        if (reader == 0) {
            dup2(input[0], STDIN_FILENO);
            execve(arguments[0], arguments.data(), environment.data());
            _exit(127);
        }
        close(input[0]);
        if (write(input[1], "kuu\n", 4) != 4 || write(told[1], &reader, sizeof reader) != sizeof reader)
            _exit(1);
        for (;;)
            pause();
    }
    close(told[1]);
    return {pid, told[0]};
}

/// Waits for a process that this one reaps to end, at most `ms`; true when it has. One that has not is killed.
bool endsWithin(pid_t pid, int ms)
{
    const int descriptor = int(syscall(SYS_pidfd_open, pid, 0));
    bool done = descriptor < 0 && waitpid(pid, nullptr, WNOHANG) == pid;
    if (descriptor >= 0) {
        pollfd ended{.fd = descriptor, .events = POLLIN};
        done = poll(&ended, 1, ms) == 1;
        close(descriptor);
    }
    if (!done)
        kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return done;
}

/// A workbook ended as the attack ended them: outright, as a logout asks, or asked and then killed at once.
void endWorkbook(pid_t workbook, int how)
{
    if (how != SIGKILL)
        kill(workbook, SIGTERM);
    if (how != SIGTERM)
        kill(workbook, SIGKILL);
    waitpid(workbook, nullptr, 0);
}

// Workbooks at several desktops start their pupils' readers and are killed, some while the reader is still coming
// up: no reader outlives its workbook for long, and the next pupil at each desktop reaches no reader of the first.
TEST(AClass, NoReaderOutlivesTheWorkbookThatStartedIt)
{
    constexpr int desktops = 6;
    constexpr std::array ends{SIGKILL, SIGTERM, 0}; // 0: TERM, then KILL
    const QTemporaryDir data;
    std::vector<std::unique_ptr<QTemporaryDir>> runtime;
    // The readers whose workbooks are killed become this process's children, so that it can see them end.
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    const auto stopReaping = qScopeGuard([] { prctl(PR_SET_CHILD_SUBREAPER, 0); });

    const auto run = [&](int desktop, int pupil) {
        const ReaderStart start(runtime[desktop]->path(), data.path(), nameOf(pupil));
        Child workbook = startWorkbook(start);
        pid_t reader = 0;
        EXPECT_EQ(read(workbook.pipe, &reader, sizeof reader), ssize_t(sizeof reader));
        close(workbook.pipe);
        return std::pair{workbook.pid, reader};
    };
    const auto channel = [&](int desktop, int pupil) {
        return Oppikirjan_kanava(runtime[desktop]->path(), "suomi", nameOf(pupil));
    };

    std::vector<std::pair<pid_t, pid_t>> first;
    for (int desktop = 0; desktop < desktops; ++desktop) {
        runtime.push_back(std::make_unique<QTemporaryDir>());
        first.push_back(run(desktop, desktop));
    }
    for (int desktop = 0; desktop < desktops; ++desktop) {
        // Half of them are killed once their reader listens, the others while it still comes up.
        if (desktop % 2 == 0) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(channel(desktop, desktop)); }, patienceMs))
                << desktop;
        }
        endWorkbook(first[desktop].first, ends[desktop % ends.size()]);
    }
    for (int desktop = 0; desktop < desktops; ++desktop)
        EXPECT_TRUE(endsWithin(first[desktop].second, patienceMs)) << "the reader at desktop " << desktop;

    for (int desktop = 0; desktop < desktops; ++desktop) {
        const auto [workbook, reader] = run(desktop, desktops + desktop);
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return QFileInfo::exists(channel(desktop, desktops + desktop)); }, patienceMs))
            << desktop;
        LocalConnection earlier;
        EXPECT_FALSE(earlier.connectTo(channel(desktop, desktop))) << "the first pupil's reader at " << desktop;
        // The socket's name is there a moment before the reader listens on it.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                LocalConnection own;
                return own.connectTo(channel(desktop, desktops + desktop));
            },
            patienceMs))
            << desktop;
        endWorkbook(workbook, SIGKILL);
        EXPECT_TRUE(endsWithin(reader, patienceMs)) << "the second reader at desktop " << desktop;
    }
}

} // namespace
} // namespace orvi
