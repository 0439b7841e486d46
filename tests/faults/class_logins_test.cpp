#include "framework/signin/pupil_record.h"
#include "platform/base/error.h"
#include "support/patience.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <grp.h>
#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace orvi {
namespace {

constexpr gid_t classGroup = 46100;

/// A login of the class: a user of their own, in a group of their own and in the class's group.
struct Login {
    uid_t user;
    mode_t umask;
};

/// Runs the pupil's program as the login, with no more rights than the login has, and gives what it told. The child
/// only makes system calls between the fork and the exec.
QByteArray runAs(const Login& login, const QStringList& arguments)
{
    QProcess process;
    process.setProgram(ORVI_CLASS_PUPIL);
    process.setArguments(arguments);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setChildProcessModifier([login] {
        const std::array<gid_t, 2> groups{login.user, classGroup};
        if (setgroups(groups.size(), groups.data()) != 0 || setresgid(login.user, login.user, login.user) != 0 ||
            setresuid(login.user, login.user, login.user) != 0)
            _exit(126);
        umask(login.umask);
    });
    process.start();
    EXPECT_TRUE(process.waitForFinished(patienceMs));
    const QByteArray told = process.readAllStandardOutput();
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << told.toStdString();
    return told;
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

/// The class's folders as the set-up makes them: the class's group's, set-group-ID and sticky. The programs make the
/// folders below them.
struct ClassFolder {
    ClassFolder()
    {
        EXPECT_EQ(chown(QFile::encodeName(top.path()).constData(), 0, classGroup), 0);
        EXPECT_EQ(chmod(QFile::encodeName(top.path()).constData(), 0750), 0);
        for (const char* name : {"users", "vihkot", "tulkinta"}) {
            const QByteArray path = QFile::encodeName(top.filePath(name));
            EXPECT_EQ(mkdir(path.constData(), 0700), 0);
            EXPECT_EQ(chown(path.constData(), 0, classGroup), 0);
            EXPECT_EQ(chmod(path.constData(), 03770), 0);
        }
    }

    /// Every file and folder below, with what `stat` tells of it.
    std::map<QString, struct stat> entries() const
    {
        std::map<QString, struct stat> found;
        QDirIterator all(top.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
        while (all.hasNext()) {
            const QString path = all.next();
            struct stat info {};
            EXPECT_EQ(lstat(QFile::encodeName(path).constData(), &info), 0);
            found[path] = info;
        }
        return found;
    }

    QTemporaryDir top;
};

TEST(AClassOfLogins, EachPupilSavesEverythingAndNoneCanTouchAnothersFiles)
{
    const ClassFolder folder;
    const Login maija{46101, 077};
    const Login pekka{46102, 022};
    for (const auto& [login, name] : {std::pair{maija, "Maija Meikäläinen"}, std::pair{pekka, "Pekka Virtanen"}}) {
        const QByteArray told = runAs(login, {"work", folder.top.path(), name});
        EXPECT_EQ(told.count(": ok"), 7) << told.toStdString();
    }

    // What the programs made takes the class's group, and rights that hang on no pupil's umask.
    std::map<QString, QByteArray> maijasFiles;
    for (const auto& [path, info] : folder.entries()) {
        const std::string name = path.toStdString();
        const mode_t mode = info.st_mode & 07777;
        if (path == folder.top.filePath("users") || path == folder.top.filePath("vihkot") ||
            path == folder.top.filePath("tulkinta"))
            continue;
        EXPECT_EQ(info.st_gid, classGroup) << name;
        EXPECT_TRUE(info.st_uid == maija.user || info.st_uid == pekka.user) << name;
        if (S_ISDIR(info.st_mode))
            EXPECT_EQ(mode, 03770u) << name;
        else if (path.endsWith("virheet.log"))
            EXPECT_EQ(mode, 0660u) << name;
        else if (path.endsWith(".usf") || path.endsWith(".lock")) // her password's and her locks, hers alone
            EXPECT_EQ(mode, 0600u) << name;
        else
            EXPECT_EQ(mode, 0640u) << name;
        if (S_ISREG(info.st_mode) && info.st_uid == maija.user && !path.endsWith("virheet.log"))
            maijasFiles[path] = bytesOf(path);
    }
    QStringList files;
    for (const auto& [path, bytes] : maijasFiles)
        files << path;
    // Her user file, her results in the three workbooks and her notes, each with the lock of its saves, her notebook
    // and composition.
    EXPECT_EQ(files.size(), 11) << files.join('\n').toStdString();
    // Both pupils' programs add to the one log.
    const QByteArray log = bytesOf(folder.top.filePath("users/virheet.log"));
    EXPECT_EQ(log.count("Maija Meikäläinen"), 3) << log.toStdString();
    EXPECT_EQ(log.count("Pekka Virtanen"), 3) << log.toStdString();

    // Pekka's program can read Maija's work, but for her password's file, and can change none of it.
    const auto before = folder.entries();
    const QByteArray told = runAs(pekka, QStringList{"try", folder.top.path()} + files);
    for (const QString& path : files) {
        const QByteArray outcome = path.endsWith(".usf") || path.endsWith(".lock") ? "read 0" : "read 1";
        EXPECT_TRUE(told.contains((path + '\t').toUtf8() + outcome + " save 0 remove 0 rename 0 write 0"))
            << told.toStdString();
        EXPECT_EQ(bytesOf(path), maijasFiles[path]) << path.toStdString();
    }
    // Nor is anything of his left beside her files.
    const auto names = [](const std::map<QString, struct stat>& entries) {
        QStringList paths;
        for (const auto& [path, info] : entries)
            paths << path;
        return paths;
    };
    EXPECT_EQ(names(folder.entries()), names(before));

    // Her results read back as her programs wrote them, a composition that the teacher reads among them.
    int results = 0;
    for (const QString& path : files) {
        if (path.endsWith(".usf") || !path.startsWith(folder.top.filePath("users")))
            continue;
        try {
            const Oppilastiedosto read = Lue_oppilastiedosto(path, folder.top.filePath("users"));
            ++results;
            EXPECT_EQ(read.Pura_tulos(1), 7) << path.toStdString();
            EXPECT_TRUE(read.Opettajan_luettava(2)) << path.toStdString();
        } catch (const FileError&) {
            // her reader's state, which the reader's own tests read
        }
    }
    EXPECT_EQ(results, 3);
}

} // namespace
} // namespace orvi
