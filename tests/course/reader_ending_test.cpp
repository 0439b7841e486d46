#include "framework/common/reader_channel.h"
#include "framework/content/edition.h"
#include "framework/signin/profile.h"
#include "framework/signin/user_register.h"
#include "platform/base/files.h"
#include "platform/base/instance_lock.h"
#include "platform/base/package.h"
#include "platform/base/text.h"
#include "reader/services/state_record.h"
#include "support/book_window.h"
#include "support/desktop.h"
#include "support/patience.h"
#include "support/program_folder.h"

#include <QDir>
#include <QFileInfo>

#include <csignal>
#include <functional>
#include <gtest/gtest.h>

namespace orvi {
namespace {

// The real reader, started as a workbook starts it, ending other than by its own quit.

constexpr char reader[] = "Lukumo";

QString runtimeFolder(const Desktop& desktop)
{
    return QDir::cleanPath(desktop.dataPath({}) + "/..");
}

/// The users folder of the desktop user's own, where a workbook that signed Maija in has made her account.
QString maijasClass(const Desktop& desktop)
{
    const QString users = desktop.dataPath("Orvi/Users");
    Random random(1);
    Luo_kansiopolku(users);
    Käyttäjärekisteri(users, ".usf", random).Luo_käyttäjä("Maija", Alusta_käyttäjätiedot("Maija", "kuu"));
    return users;
}

/// The reader of the suomi edition started hidden for Maija, her password on its standard input, and connected to.
/// The test holds the input open, as the workbook that starts a reader does while it runs.
struct StartedReader {
    explicit StartedReader(const Desktop& desktop, const QString& folder = ORVI_BUILD_DIR "/bin",
                           const QByteArray& password = "kuu")
        : program(desktop.start(folder + "/lukumo", {Oppikirjan_komentorivi("Maija", "suomi", maijasClass(desktop))})),
          channel(Oppikirjan_kanava(runtimeFolder(desktop), "suomi", "Maija"))
    {
        program->write(password + '\n');
        program->waitForBytesWritten();
    }

    void send(const QStringList& commands)
    {
        Desktop::waitUntil([&] { return connection.isConnected() || connection.connectTo(channel); }, "the channel");
        for (const QString& command : commands)
            connection.write(Koodaa_oppikirjakomento(command));
    }

    Desktop::Program program;
    QString channel;
    LocalConnection connection;
};

Kielen_tilatietue stateOf(const Desktop& desktop)
{
    const QString file = listFiles(desktop.dataPath("Orvi/Users/Suomi"), "*.???").value(0);
    return Pura_kielen_tila(readFile(file), file);
}

class ALogout : public testing::TestWithParam<int> {};

TEST_P(ALogout, KeepsTheHistoryAndTheContentsSelectionAsTheQuitCommandDoes)
{
    const Desktop desktop(QSize(1024, 768));
    StartedReader started(desktop);
    // The commands come in order, so the window shows only after both sections have been opened.
    started.send({"open=2.4", "open=1.1", "visible=true"});
    desktop.await(reader);

    ::kill(pid_t(started.program->processId()), GetParam());
    ASSERT_TRUE(started.program->waitForFinished(patienceMs));
    EXPECT_EQ(started.program->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(started.program->exitCode(), 0);

    const Kielen_tilatietue state = stateOf(desktop);
    const std::vector<QString>& pages = state.Tallennetut_sivuhistoriat[0].Sivut;
    const auto first = std::ranges::find(pages, "2.4");
    ASSERT_NE(first, pages.end());
    EXPECT_NE(std::find(first, pages.end(), "1.1"), pages.end()) << "the last section in the history after the first";

    EXPECT_EQ(Valittu_sisällysavain(state), "key1.1") << "the contents follow the section shown last";
}

INSTANTIATE_TEST_SUITE_P(, ALogout, testing::Values(SIGTERM, SIGHUP),
                         [](const auto& test) { return test.param == SIGTERM ? "Terminated" : "HungUp"; });

bool listens(const QString& channel)
{
    LocalConnection probe;
    return probe.connectTo(channel);
}

// A reader started for a pupil with a wrong password serves nobody: the pupil's own reader starts beside it, and the
// pupil's workbook reaches that one.
TEST(AWrongPassword, LeavesThePupilsLockAndChannelToTheirOwnReader)
{
    const Desktop desktop(QSize(1024, 768));
    {
        StartedReader first(desktop); // Maija's account, with her password
        first.send({"quit"});
        ASSERT_TRUE(first.program->waitForFinished(patienceMs));
    }
    StartedReader wrong(desktop, ORVI_BUILD_DIR "/bin", "väärä");
    const QString nobody = Oppikirjan_kanava(runtimeFolder(desktop), "suomi", {});
    Desktop::waitUntil([&] { return listens(wrong.channel) || listens(nobody); }, "the first reader's channel");

    StartedReader own(desktop);
    own.send({"visible=true"});
    desktop.await(reader);
    EXPECT_EQ(desktop.running("lukumo").size(), 2) << "Maija's reader runs beside the other";
    own.send({"quit"});
    ASSERT_TRUE(own.program->waitForFinished(patienceMs));
    EXPECT_EQ(own.program->exitCode(), 0);
    EXPECT_EQ(desktop.running("lukumo").size(), 1) << "Maija's workbook reached her own reader alone";
    EXPECT_FALSE(wrong.program->waitForFinished(0));
}

/// A book that a workbook's reader cannot open, and what spoils it in a copy of the program folder.
struct Unopenable {
    const char* what;
    std::function<void(const ProgramFolder&)> spoil;
};

void PrintTo(const Unopenable& book, std::ostream* out)
{
    *out << book.what;
}

void spoilTheSkin(const ProgramFolder& program)
{
    const QString skin = program.path("kirja/olemukset/bsuomi.ozp");
    const Ohjelmapaketti package(skin);
    const int definition = package.find("skin.ini").value_or(0);
    ASSERT_GT(definition, 0);
    std::vector<Ohjelmapaketti::Member> members;
    for (int n = 1; n <= package.count(); ++n)
        members.push_back({package.storedNames()[n - 1],
                           n == definition
                               ? encode(u"[skini]\r\nversio=2\r\n[Pic_Tab2]\r\nleft=$(Olematon).Width + 5\r\n")
                               : package.member(n)});
    saveFile(skin, Ohjelmapaketti::write(members));
}

class AnUnopenableBook : public testing::TestWithParam<Unopenable> {};

// A workbook starts the reader hidden and without its splash. What stops the book is told, and the reader ends, so
// that the workbook's next textbook button starts a new one.
TEST_P(AnUnopenableBook, EndsAReaderThatAWorkbookStartedAndFreesItsLockAndChannel)
{
    const ProgramFolder program;
    GetParam().spoil(program);

    const Desktop desktop(QSize(1024, 768));
    StartedReader started(desktop, program.folder.path());
    // On a loaded machine the window manager may leave the focus where it was, as the pupil has not yet touched
    // the reader, so the box is looked for by its title.
    desktop.activate("Virhe!");
    desktop.key("Escape");
    ASSERT_TRUE(started.program->waitForFinished(patienceMs)) << "the reader ends once the pupil has read the message";
    EXPECT_EQ(started.program->exitCode(), 1);
    EXPECT_FALSE(
        InstanceLock(Oppikirjan_lukko(runtimeFolder(desktop), Hae_painos("suomi")->Paikka, "Maija")).heldElsewhere());
    EXPECT_FALSE(QFileInfo::exists(started.channel));
}

INSTANTIATE_TEST_SUITE_P(, AnUnopenableBook,
                         testing::Values(Unopenable{"ItsSkinCannotBeApplied", spoilTheSkin},
                                         Unopenable{"ItsContentsAreMissing",
                                                    [](const ProgramFolder& program) {
                                                        QFile::remove(program.path("kirja/suomi/tekstit/index.fin"));
                                                    }}),
                         [](const auto& test) { return test.param.what; });

} // namespace
} // namespace orvi
