#include "platform/base/files.h"
#include "platform/base/termination.h"
#include "support/patience.h"
#include "support/special_files.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace orvi {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

/// One way of using a file below a shared folder.
struct Use {
    const char* what;
    std::function<void(const QString& folder, const QString& path)> call;
};

const Use contains{"contains", [](const QString& folder, const QString& path) { SharedFolder(folder).contains(path); }};
const Use read{"read", [](const QString& folder, const QString& path) { SharedFolder(folder).read(path, anySize); }};
const Use save{"save",
               [](const QString& folder, const QString& path) { SharedFolder(folder).save(path, "uusi", anySize); }};
const Use append{
    "append", [](const QString& folder, const QString& path) { SharedFolder(folder).append(path, "rivi\n", anySize); }};
const Use create{"createFile", [](const QString& folder, const QString& path) { createFile(path, "uusi", folder); }};
const Use remove{"remove", [](const QString& folder, const QString& path) { SharedFolder(folder).remove(path); }};
const Use setAsideUse{"setAside", [](const QString& folder, const QString& path) { setAside(path, folder); }};
/// The forms for a file whose own folder is the shared one.
const Use readFileUse{"readFile", [](const QString&, const QString& path) { readFile(path); }};
const Use openForReadingUse{"openForReading", [](const QString&, const QString& path) {
                                QFile file(path);
                                openForReading(file);
                            }};
const Use saveFileUse{"saveFile", [](const QString&, const QString& path) { saveFile(path, "uusi"); }};

/// A shared users folder with a pupil's folder in it, and a folder outside where a link may lead.
struct Folders {
    Folders()
    {
        QDir().mkpath(pupils());
        saveFile(file(), "oma");
        QDir().mkpath(outside.filePath("kansio"));
        saveFile(outsideFile(), outsideBytes);
        saveFile(outside.filePath("kansio/TULOS.RSG"), outsideBytes);
    }
    QString pupils() const { return users.filePath("Kielivo"); }
    QString file() const { return users.filePath("Kielivo/TULOS.RSG"); }
    QString outsideFile() const { return outside.filePath("kohde"); }

    /// Nothing outside has changed, and nothing has been added there.
    void outsideIsUntouched() const
    {
        EXPECT_EQ(readFile(outsideFile()), outsideBytes);
        EXPECT_EQ(readFile(outside.filePath("kansio/TULOS.RSG")), outsideBytes);
        EXPECT_EQ(QDir(outside.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList({"kansio", "kohde"}));
        EXPECT_EQ(QDir(outside.filePath("kansio")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{"TULOS.RSG"});
    }

    QTemporaryDir users;
    QTemporaryDir outside;
    const QByteArray outsideBytes = "toisen oppilaan tiedosto";
};

TEST(SharedFolder, AnythingButARegularFileIsRefusedAtOnceAndLeftAsItIs)
{
    const Folders folders;
    for (const Special kind : specialKinds) {
        for (const Use& use : {contains, read, save, append, create, readFileUse, openForReadingUse, saveFileUse}) {
            if (!makeSpecial(kind, folders.file())) {
                // Only root can make a device; a pupil cannot either, but one may lie there from a copied folder.
                ASSERT_EQ(kind, Special::Device) << "cannot make a " << nameOf(kind);
                continue;
            }
            const std::string what = std::string(use.what) + " of a " + nameOf(kind);
            const Deadline deadline(patience, what);
            try {
                use.call(folders.users.path(), folders.file());
                ADD_FAILURE() << what << " was not refused";
            } catch (const FileError& error) {
                EXPECT_EQ(error.path(), folders.file()) << what;
                EXPECT_THAT(error.ownMessage.toStdString(), HasSubstr("jotain muuta kuin tavallinen tiedosto")) << what;
            }
            EXPECT_TRUE(isSpecial(kind, folders.file())) << what;
        }
    }
}

TEST(SharedFolder, AFileLargerThanItsLimitIsRefusedUnreadAndNeverWrittenOver)
{
    const Folders folders;
    constexpr qint64 limit = 1000;
    constexpr qint64 giant = 5LL << 30;
    saveFile(folders.file(), QByteArray(limit, 'x'));
    const SharedFolder shared(folders.users.path());
    EXPECT_EQ(shared.read(folders.file(), limit).size(), limit);

    // A sparse file costs its maker no disk.
    ASSERT_EQ(truncate(QFile::encodeName(folders.file()).constData(), giant), 0);
    const std::pair<const char*, std::function<void()>> sized[] = {
        {"read", [&] { shared.read(folders.file(), limit); }},
        {"save", [&] { shared.save(folders.file(), "uusi", limit); }},
        {"append", [&] { shared.append(folders.file(), "rivi\n", limit); }},
    };
    for (const auto& [what, use] : sized) {
        try {
            use();
            ADD_FAILURE() << what << " was not refused";
        } catch (const FileError& error) {
            EXPECT_EQ(error.path(), folders.file()) << what;
            EXPECT_THAT(error.ownMessage.toStdString(), HasSubstr("suurempi kuin yksikään oppilaan tiedosto")) << what;
        }
        EXPECT_EQ(QFileInfo(folders.file()).size(), giant) << what;
    }
}

// Written, a file past its limit could be neither read nor saved over again.
TEST(SharedFolder, ASaveOrAnAppendThatWouldPassTheLimitIsRefusedBeforeAnythingIsWritten)
{
    const Folders folders;
    constexpr qint64 limit = 1000;
    const SharedFolder shared(folders.users.path());
    const QString fresh = folders.users.filePath("Kielivo/UUSI.RSG");
    const struct {
        const char* what;
        QString file;
        std::function<void()> use;
        const char* told;
    } tooLarge[] = {
        {"save over a file", folders.file(), [&] { shared.save(folders.file(), QByteArray(limit + 1, 'x'), limit); },
         "Tallennettavaa on 1001 tavua"},
        {"save of a new file", fresh, [&] { shared.save(fresh, QByteArray(limit + 1000, 'x'), limit); },
         "Tallennettavaa on 2000 tavua"},
        {"append", folders.file(), [&] { shared.append(folders.file(), QByteArray(limit - 2, 'x'), limit); }, ""},
    };
    for (const auto& [what, file, use, told] : tooLarge) {
        try {
            use();
            ADD_FAILURE() << what << " was not refused";
        } catch (const FileError& error) {
            EXPECT_EQ(error.path(), file) << what;
            EXPECT_THAT(error.ownMessage.toStdString(), HasSubstr(told)) << what;
        }
        EXPECT_EQ(QFile::exists(file), file == folders.file()) << what;
    }
    EXPECT_EQ(shared.read(folders.file(), limit), "oma");
    EXPECT_EQ(QDir(folders.pupils()).entryList(QDir::Files | QDir::Hidden), QStringList{"TULOS.RSG"});

    shared.save(folders.file(), QByteArray(limit, 'y'), limit);
    EXPECT_EQ(shared.read(folders.file(), limit), QByteArray(limit, 'y'));
}

TEST(SharedFolder, ALinkSwappedInWhileAFileIsUsedSendsNothingElsewhere)
{
    for (const bool folderSwapped : {false, true}) {
        for (const Use& use : {save, create, append, read, setAsideUse, remove}) {
            const Folders folders;
            const std::string what =
                std::string(use.what) + (folderSwapped ? " in a swapped folder" : " of a swapped file");
            int refused = 0;
            {
                const Swapper swapper(folderSwapped ? folders.pupils() : folders.file(),
                                      folderSwapped ? folders.outside.filePath("kansio") : folders.outsideFile(),
                                      folderSwapped);
                for (int round = 0; round < 400; ++round) {
                    try {
                        use.call(folders.users.path(), folders.file());
                    } catch (const FileError&) {
                        ++refused; // the link was there at that moment, or the file was not
                    }
                }
            }
            folders.outsideIsUntouched();
            EXPECT_LT(refused, 400) << what << ": never once done";
            if (testing::Test::HasFailure())
                FAIL() << what;
        }
    }
}

TEST(SharedFolder, ALockIsOneThatIsHeldAndAClassmatesFileAtItsNameStopsNobody)
{
    const QTemporaryDir folder;
    const SharedFolder shared(folder.path());
    const QString path = folder.filePath("pupil.usf.lock");
    {
        const HeldLock first = shared.hold(path, 0);
        ASSERT_TRUE(first.held());
        EXPECT_TRUE(first.refused().isEmpty()) << first.refused().toStdString();
        // Another program of the pupil's waits, and gives up when the wait runs out.
        EXPECT_FALSE(shared.hold(path, 30).held());
    }
    // Let go however the holder ended: the file left behind stops nobody.
    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_TRUE(shared.hold(path, 0).held());

    // A classmate's file at the name is not used; the lock is taken in the pupil's own folder instead.
    if (geteuid() != 0)
        GTEST_SKIP() << "a classmate's file needs another owner";
    ASSERT_EQ(chown(QFile::encodeName(path).constData(), 46199, 46199), 0);
    const HeldLock instead = shared.hold(path, 0);
    EXPECT_TRUE(instead.held());
    EXPECT_THAT(instead.refused().toStdString(), HasSubstr("pupil.usf.lock"));
    EXPECT_THAT(instead.refused().toStdString(), HasSubstr("46199"));
    EXPECT_FALSE(shared.hold(path, 30).held());
}

// When the display goes, the toolkit ends the program by exit(), which destroys the statics made since the watch
// began before the watch's save runs: the save must find whatever the program's earlier saves made.
TEST(Termination, TheSaveAtExitFindsWhatTheSavesBeforeItMade)
{
    const QTemporaryDir dir;
    const SharedFolder shared(dir.path());
    const QString path = dir.filePath("Users/Kielivo/maija.usf");
    const pid_t program = fork();
    if (program == 0) {
        const TerminationWatch watch([] {}, [&] { shared.save(path, "lopussa", 100); }, 1);
        shared.save(path, "välillä", 100);
        std::exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(program, &status, 0), program);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_EQ(readFile(path), "lopussa");
}

TEST(Termination, ALogoutEndsAProgramThatWaitsForEverWithinTheGrace)
{
    const QTemporaryDir dir;
    const QString pipe = dir.filePath("putki");
    ASSERT_TRUE(makeSpecial(Special::Pipe, pipe));
    const TerminationWatch watch([] {}, 1);
    const pid_t program = fork();
    if (program == 0) {
        // Waits in open() for a writer that never comes, as a program did on a pipe in the users folder.
        open(QFile::encodeName(pipe).constData(), O_RDONLY);
        _exit(0);
    }
    // The request comes while the program waits in that call, which the system tells of the process.
    const auto inOpen = [program] {
        QFile call(QString("/proc/%1/syscall").arg(program));
        return call.open(QIODevice::ReadOnly) &&
               call.readAll().split(' ').value(0) == QByteArray::number(static_cast<int>(SYS_openat));
    };
    for (const QDeadlineTimer deadline(patienceMs); !inOpen() && !deadline.hasExpired();)
        std::this_thread::sleep_for(5ms);
    ASSERT_TRUE(inOpen());
    kill(program, SIGTERM);
    int status = 0;
    pid_t ended = 0;
    for (const QDeadlineTimer deadline(patienceMs); ended == 0 && !deadline.hasExpired();) {
        std::this_thread::sleep_for(100ms);
        ended = waitpid(program, &status, WNOHANG);
    }
    if (ended == 0) {
        kill(program, SIGKILL);
        waitpid(program, &status, 0);
        FAIL() << "the program did not end on the request";
    }
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM);
}

} // namespace
} // namespace orvi
