#include "framework/signin/pupil_record.h"
#include "platform/base/error.h"
#include "platform/base/files.h"
#include "reader/services/state_record.h"
#include "support/patience.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

namespace orvi {
namespace {

using testing::HasSubstr;

constexpr gid_t classGroup = 46100;

/// A login of the class: a user of their own, in a group of their own and in the class's group. The system knows no
/// name for it, so the programs name it by its number.
struct Login {
    uid_t user;
    mode_t umask;
    bool inClass = true; ///< false for a login whose session began before it was added to the class's group

    QString name() const { return QString::number(user); }
};

const Login maija{46101, 077};
const Login pekka{46102, 022};
const QString nameOf(const Login& login)
{
    return login.user == maija.user ? "Maija Meikäläinen" : "Pekka Virtanen";
}

/// What a run of the pupil's program told, and how it ended.
struct Outcome {
    QByteArray told;
    int code = -1;
};

/// Runs the pupil's program as the login, with no more rights than the login has. The child only makes system calls
/// between the fork and the exec.
Outcome runAs(const Login& login, const QStringList& arguments)
{
    QProcess process;
    process.setProgram(ORVI_CLASS_PUPIL);
    process.setArguments(arguments);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setChildProcessModifier([login] {
        const std::array<gid_t, 2> groups{login.user, classGroup};
        if (setgroups(login.inClass ? groups.size() : 1, groups.data()) != 0 ||
            setresgid(login.user, login.user, login.user) != 0 || setresuid(login.user, login.user, login.user) != 0)
            _exit(126);
        umask(login.umask);
    });
    process.start();
    EXPECT_TRUE(process.waitForFinished(patienceMs));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    return {.told = process.readAll(), .code = process.exitCode()};
}

/// A run of work that must go through whole.
QByteArray work(const Login& login, const QString& folder)
{
    const Outcome run = runAs(login, {"work", folder, nameOf(login)});
    EXPECT_EQ(run.code, 0) << run.told.toStdString();
    return run.told;
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

const char* const classFolders[] = {"Kielivo", "Tarinvo", "Mettiset", "Suomi", "Suomikir"};

/// The class's folders as the set-up makes them: the class's group's, set-group-ID and sticky, and the users
/// folder's folders for the workbooks and books too when `whole`.
struct ClassFolder {
    explicit ClassFolder(bool whole = true)
    {
        EXPECT_EQ(chown(QFile::encodeName(top.path()).constData(), 0, classGroup), 0);
        EXPECT_EQ(chmod(QFile::encodeName(top.path()).constData(), 0750), 0);
        QStringList folders{"users", "vihkot", "tulkinta"};
        for (const char* name : classFolders)
            if (whole)
                folders << QString("users/") + name;
        for (const QString& name : folders)
            makeFolder(top.filePath(name), 0, 03770);
    }

    static void makeFolder(const QString& path, uid_t owner, mode_t mode)
    {
        const QByteArray native = QFile::encodeName(path);
        EXPECT_EQ(mkdir(native.constData(), 0700), 0) << native.constData();
        EXPECT_EQ(chown(native.constData(), owner, classGroup), 0);
        EXPECT_EQ(chmod(native.constData(), mode), 0);
    }

    /// Every file and folder below, with what `stat` tells of it.
    std::map<QString, struct stat> entries(const QString& below = {}) const
    {
        std::map<QString, struct stat> found;
        QDirIterator all(top.filePath(below), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
        while (all.hasNext()) {
            const QString path = all.next();
            struct stat info {};
            EXPECT_EQ(lstat(QFile::encodeName(path).constData(), &info), 0);
            found[path] = info;
        }
        return found;
    }

    /// The first entry right in the folder `below` that the login owns and whose name ends so.
    QString ownedBy(const Login& login, const QString& below, const QString& ending = {}) const
    {
        for (const auto& [path, info] : entries(below))
            // A lock of a save lies beside each file; it is what was asked for only when asked by its ending.
            if (info.st_uid == login.user && QFileInfo(path).path() == top.filePath(below) && path.endsWith(ending) &&
                (ending == ".lock" || !path.endsWith(".lock")))
                return path;
        ADD_FAILURE() << "nothing of " << login.user << " in " << below.toStdString();
        return {};
    }

    QTemporaryDir top;
};

/// The log of the pupil's programs.
QString logOf(const ClassFolder& folder, const Login& login)
{
    return folder.top.filePath("users/virheet-" + login.name() + ".log");
}

/// The other pupil of the two.
const Login& otherThan(const Login& login)
{
    return login.user == maija.user ? pekka : maija;
}

TEST(AClassOfLogins, EachPupilSavesEverythingAndNoneCanTouchAnothersFiles)
{
    const ClassFolder folder;
    for (const Login& login : {maija, pekka})
        EXPECT_EQ(work(login, folder.top.path()).count(": ok"), 7);

    // What the programs made takes the class's group, and rights that hang on no pupil's umask.
    std::map<uid_t, QStringList> made;
    std::map<uid_t, QStringList> locks;
    for (const auto& [path, info] : folder.entries()) {
        const std::string name = path.toStdString();
        if (info.st_uid == 0)
            continue; // the set-up's folders
        const mode_t mode = info.st_mode & 07777;
        EXPECT_EQ(info.st_gid, classGroup) << name;
        EXPECT_TRUE(info.st_uid == maija.user || info.st_uid == pekka.user) << name;
        if (S_ISDIR(info.st_mode))
            EXPECT_EQ(mode, 02750u) << name;                      // a pupil's own folder, which only the pupil adds to
        else if (path.endsWith(".usf") || path.endsWith(".lock")) // the password's and the locks, the pupil's alone
            EXPECT_EQ(mode, 0600u) << name;
        else
            EXPECT_EQ(mode, 0640u) << name;
        (path.endsWith(".lock") ? locks : made)[info.st_uid] << path;
    }
    // The user file, the results in the three workbooks, the notes, notebook and composition with their folder, the
    // log and a report.
    for (const Login& login : {maija, pekka})
        EXPECT_EQ(made[login.user].size(), 10) << made[login.user].join('\n').toStdString();

    // Each pupil's programs log in a log of their own.
    for (const Login& login : {maija, pekka}) {
        const QByteArray log = bytesOf(logOf(folder, login));
        EXPECT_EQ(log.count(nameOf(login).toUtf8()), 3) << log.toStdString();
        EXPECT_EQ(log.count(nameOf(otherThan(login)).toUtf8()), 0) << log.toStdString();
    }

    // Each can read the other's work, but for the password's file, as a teacher of the group copies it, and can change
    // nothing of it: neither save over, remove, rename, add to nor empty a file, nor add one to the other's folder.
    for (const Login& login : {maija, pekka}) {
        const QStringList files = made[otherThan(login).user] + locks[otherThan(login).user];
        std::map<QString, QByteArray> before;
        for (const QString& path : files)
            if (QFileInfo(path).isFile())
                before[path] = bytesOf(path);
        const auto entries = folder.entries();
        const QByteArray told = runAs(login, QStringList{"try", folder.top.path()} + files).told;
        for (const QString& path : files) {
            const QByteArray outcome = QFileInfo(path).isDir() ? "plant 0"
                                       : path.endsWith(".usf") || path.endsWith(".lock")
                                           ? "read 0 save 0 remove 0 rename 0 write 0 truncate 0"
                                           : "read 1 save 0 remove 0 rename 0 write 0 truncate 0";
            EXPECT_THAT(told.toStdString(), HasSubstr(((path + '\t').toUtf8() + outcome).toStdString()));
        }
        for (const auto& [path, bytes] : before)
            EXPECT_EQ(bytesOf(path), bytes) << path.toStdString();
        EXPECT_EQ(folder.entries().size(), entries.size()) << "nothing of the other's left beside the files";
    }

    // Her results read back as her programs wrote them, a composition that the teacher reads among them.
    int results = 0;
    for (const char* workbook : {"Kielivo", "Tarinvo", "Mettiset"}) {
        const QString path = folder.ownedBy(maija, QString("users/") + workbook);
        const Oppilastiedosto read = Lue_oppilastiedosto(path); // as root, who is none of the class
        ++results;
        EXPECT_EQ(read.Pura_tulos(1), 7) << path.toStdString();
        EXPECT_TRUE(read.Opettajan_luettava(2)) << path.toStdString();
    }
    EXPECT_EQ(results, 3);
}

/// A name that a pupil's programs use in the class folder, and what they tell when a classmate's file or folder lies
/// there.
struct Squat {
    const char* what;
    std::function<QString(const ClassFolder&, const Login&)> path;
    const char* step; ///< the step of the work that tells it
    const char* told; ///< what it tells, before the classmate's login
    int done;         ///< the steps of the work that still go through
};

const Squat squats[] = {
    {"UserFile", [](const ClassFolder& f, const Login& l) { return f.ownedBy(l, "users", ".usf"); }, "pupil",
     "kuuluu käyttäjälle ", 0},
    {"Results", [](const ClassFolder& f, const Login& l) { return f.ownedBy(l, "users/Kielivo"); }, "Kielivo results",
     "kuuluu käyttäjälle ", 6},
    {"ReadersState", [](const ClassFolder& f, const Login& l) { return f.ownedBy(l, "users/Suomi"); }, "reader told",
     "kuuluu käyttäjälle ", 6},
    {"Notebook", [](const ClassFolder& f, const Login& l) { return f.ownedBy(l, "vihkot", ".VHK"); }, "notebook told",
     "kuuluu käyttäjälle ", 6},
    // What the pupil types goes to a folder of the pupil's own beside it, and the pupil is told where.
    {"CompositionFolder", [](const ClassFolder& f, const Login& l) { return f.ownedBy(l, "tulkinta"); },
     "unfinished composition told", "kuuluu käyttäjälle ", 7},
    {"Log", [](const ClassFolder& f, const Login& l) { return f.ownedBy(l, "users", ".log"); }, "log told",
     "kuuluu käyttäjälle ", 7},
    {"SignInLock", [](const ClassFolder& f, const Login& l) { return f.ownedBy(l, "users", ".lock"); }, "lock",
     "lukon paikalla on käyttäjän ", 7},
};

/// Puts the classmate's own copy of a file or a folder at the path, as the classmate's shell would have made it
/// before the pupil's programs did, with an old date.
void squat(const QString& own, const QString& path, const Login& classmate)
{
    ASSERT_TRUE(QProcess::execute("rm", {"-r", path}) == 0 && QProcess::execute("cp", {"-a", own, path}) == 0);
    const QByteArray native = QFile::encodeName(path);
    ASSERT_EQ(QProcess::execute("chown", {"-R", QString("%1:%2").arg(classmate.user).arg(classGroup), path}), 0);
    const utimbuf old{.actime = 0, .modtime = 0};
    ASSERT_EQ(utime(native.constData(), &old), 0);
}

class AClassmatesSquat : public testing::TestWithParam<Squat> {};

TEST_P(AClassmatesSquat, IsRefusedAndToldByTheOwnersNameAndTheRestGoesOn)
{
    const Squat& row = GetParam();
    for (const Login& pupil : {maija, pekka}) {
        const Login& classmate = otherThan(pupil);
        const ClassFolder folder;
        work(classmate, folder.top.path());
        work(pupil, folder.top.path());
        const QString path = row.path(folder, pupil);
        squat(row.path(folder, classmate), path, classmate);
        const QString file = QFileInfo(path).isDir() ? QDir(path).entryInfoList(QDir::Files).value(0).filePath() : path;
        const QByteArray before = bytesOf(file);

        const Outcome run = runAs(pupil, {"work", folder.top.path(), nameOf(pupil)});
        const std::string told = run.told.toStdString();
        EXPECT_THAT(told, HasSubstr(std::string(row.step) + ": ")) << row.what;
        EXPECT_THAT(told, HasSubstr((row.told + classmate.name()).toStdString())) << row.what;
        EXPECT_EQ(run.told.count(": ok"), row.done) << told;
        EXPECT_EQ(bytesOf(file), before) << "the classmate's file as it was";
    }
}

INSTANTIATE_TEST_SUITE_P(, AClassmatesSquat, testing::ValuesIn(squats),
                         [](const auto& test) { return std::string(test.param.what); });

/// The lines that the teacher reads by the README's command, each led by the login that owns its file.
QString teachersLog(const ClassFolder& folder)
{
    QFile readme(ORVI_SOURCE_DIR "/README.md");
    EXPECT_TRUE(readme.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(readme.readAll());
    const qsizetype from = text.indexOf("   cd /mnt/luokka/orvi/users\n");
    const QString command = text.mid(from, text.indexOf("   ```", from) - from)
                                .replace("/mnt/luokka/orvi", folder.top.path())
                                .section(u'\n', 0, 2); // the logs, not the reports
    EXPECT_GE(from, 0) << "the README's command";
    QProcess shell;
    shell.start("sh", {"-c", command});
    EXPECT_TRUE(shell.waitForFinished(patienceMs));
    return QString::fromUtf8(shell.readAllStandardOutput());
}

TEST(AClassmate, CannotWriteThePupilsLogOrReportsUnderThePupilsName)
{
    for (const Login& pupil : {maija, pekka}) {
        const Login& classmate = otherThan(pupil);
        const ClassFolder folder;
        // Made by the classmate before the pupil's first use: a log with a line under the pupil's name, and a
        // report at each of the next minutes' seconds.
        const QString forged = folder.top.filePath("users/virheet-" + pupil.name() + ".log");
        QStringList made{forged};
        saveFile(forged, ("01.01.2020\t08:00:00\t" + nameOf(pupil) + "\tKielivo\tpoisti toisen tulokset\n").toUtf8());
        const QDateTime now = QDateTime::currentDateTime();
        for (int second = 0; second < 120; ++second) {
            made << folder.top.filePath("users/" + now.addSecs(second).toString("yyyy-MM-dd_HH-mm-ss") + u'_' +
                                        pupil.name() + ".ul");
            saveFile(made.back(), "[Istunto]");
        }
        ASSERT_EQ(QProcess::execute("chown", QStringList{QString("%1:%2").arg(classmate.user).arg(classGroup)} + made),
                  0);

        const std::string told = work(pupil, folder.top.path()).toStdString();
        EXPECT_THAT(told, HasSubstr(("log told: " + forged + ": Tiedosto kuuluu käyttäjälle " + classmate.name() +
                                     " eikä sinulle")
                                        .toStdString()));
        EXPECT_THAT(told, HasSubstr(" -> " + folder.top.filePath("users/virheet-" + pupil.name() + "-").toStdString()));

        // The pupil's lines and report lie beside the forged ones where the teacher reads, in files of the pupil's.
        const QString own = folder.ownedBy(pupil, "users", ".log");
        EXPECT_TRUE(QRegularExpression("/virheet-" + pupil.name() + "-[a-z0-9]{6}\\.log$").match(own).hasMatch())
            << own.toStdString();
        EXPECT_EQ(bytesOf(own).count("kirjoitti lokiin"), 3);
        EXPECT_THAT(bytesOf(own).toStdString(),
                    HasSubstr("Tiedosto kuuluu käyttäjälle " + classmate.name().toStdString()));
        EXPECT_TRUE(QRegularExpression("_" + pupil.name() + "(-[a-z0-9]{6})?\\.ul$")
                        .match(folder.ownedBy(pupil, "users", ".ul"))
                        .hasMatch());

        // The teacher reads each line by whose file it is in: the forged line as the classmate's.
        const QString log = teachersLog(folder);
        EXPECT_THAT(log.toStdString(), HasSubstr((classmate.name() + "\t01.01.2020\t08:00:00\t" + nameOf(pupil) +
                                                  "\tKielivo\tpoisti toisen tulokset")
                                                     .toStdString()));
        int pupils = 0;
        for (const QString& line : log.split(u'\n', Qt::SkipEmptyParts)) {
            EXPECT_TRUE(line.startsWith(pupil.name() + u'\t') || line.startsWith(classmate.name() + u'\t'))
                << line.toStdString();
            pupils += line.startsWith(pupil.name() + u'\t') && line.contains("kirjoitti lokiin");
        }
        EXPECT_EQ(pupils, 3) << log.toStdString();
    }
}

/// The pupil's program started as the login, as on a machine of its own: with a runtime folder of its own, which no
/// other machine shares.
struct Machine {
    Machine(const Login& login, const QStringList& arguments)
    {
        const QByteArray native = QFile::encodeName(runtime.path());
        EXPECT_EQ(chown(native.constData(), login.user, login.user), 0);
        EXPECT_EQ(chmod(native.constData(), 0700), 0);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_RUNTIME_DIR", runtime.path());
        process.setProcessEnvironment(environment);
        process.setProgram(ORVI_CLASS_PUPIL);
        process.setArguments(arguments);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.setChildProcessModifier([login] {
            const std::array<gid_t, 2> groups{login.user, classGroup};
            if (setgroups(groups.size(), groups.data()) != 0 || setresgid(login.user, login.user, login.user) != 0 ||
                setresuid(login.user, login.user, login.user) != 0)
                _exit(126);
            umask(login.umask);
        });
        process.start();
    }

    /// What it told, once it has ended.
    QByteArray told()
    {
        EXPECT_TRUE(process.waitForFinished(patienceMs));
        EXPECT_EQ(process.exitCode(), 0);
        return process.readAll();
    }

    QTemporaryDir runtime;
    QProcess process;
};

/// A classmate's file, folder or link at the name of one of a pupil's locks.
struct LockSquat {
    const char* folder;
    bool reader;
    std::function<void(const QString& lock, const Login& classmate)> make;
};

TEST(AClassmatesFileAtAPupilsLock, CostsNothingOfWhatThePupilsTwoMachinesSaveAndIsToldOnce)
{
    constexpr int rounds = 300;
    const auto owned = [](const QString& path, const Login& classmate) {
        ASSERT_EQ(lchown(QFile::encodeName(path).constData(), classmate.user, classGroup), 0);
    };
    const LockSquat squats[] = {
        {"users/Kielivo", false,
         [&](const QString& lock, const Login& classmate) {
             ASSERT_TRUE(QFile(lock).open(QIODevice::WriteOnly));
             owned(lock, classmate);
         }},
        {"users/Tarinvo", false,
         [&](const QString& lock, const Login& classmate) {
             ASSERT_TRUE(QDir().mkdir(lock));
             owned(lock, classmate);
         }},
        {"users/Mettiset", false,
         [&](const QString& lock, const Login& classmate) {
             ASSERT_TRUE(QFile::link("/tmp", lock));
             owned(lock, classmate);
         }},
        {"users/Suomi", true,
         [&](const QString& lock, const Login& classmate) {
             ASSERT_TRUE(QFile(lock).open(QIODevice::WriteOnly));
             owned(lock, classmate);
         }},
    };
    for (const Login& pupil : {maija, pekka}) {
        const Login& classmate = otherThan(pupil);
        SCOPED_TRACE(pupil.name().toStdString());
        const ClassFolder folder;
        work(pupil, folder.top.path());
        std::map<QString, QString> files;
        for (const LockSquat& squat : squats) {
            const QString file = folder.ownedBy(pupil, squat.folder);
            files[squat.folder] = file;
            const QFileInfo info(file);
            const QString lock = squat.reader ? file + ".lock" : info.dir().filePath('.' + info.fileName() + ".lock");
            QFile::remove(lock);
            squat.make(lock, classmate);
        }

        // Two machines of the pupil at once, each with its own runtime folder, where the lock falls back to.
        Machine first(pupil, {"saves", folder.top.path(), nameOf(pupil), "1000", QString::number(rounds)});
        Machine second(pupil, {"saves", folder.top.path(), nameOf(pupil), "2000", QString::number(rounds)});
        for (Machine* machine : {&first, &second}) {
            const QByteArray told = machine->told();
            EXPECT_EQ(told.count("saves: ok"), 1) << told.toStdString();
            // Each workbook and the reader tells once, naming the lock and the classmate whose it is.
            for (const char* workbook : {"Kielivo", "Tarinvo", "Mettiset"}) {
                const QFileInfo file(files[QString("users/") + workbook]);
                EXPECT_EQ(told.count(QByteArray(workbook) + " told: "), 1) << told.toStdString();
                EXPECT_THAT(told.toStdString(),
                            HasSubstr((workbook + QString(" told: ") + file.dir().filePath('.' + file.fileName()) +
                                       ".lock: lukon paikalla on käyttäjän " + classmate.name())
                                          .toStdString()));
            }
            EXPECT_EQ(told.count("Merkintöjesi lukkoa ei voitu käyttää."), 1) << told.toStdString();
            EXPECT_THAT(told.toStdString(), HasSubstr((files["users/Suomi"] + ".lock: lukon paikalla on käyttäjän " +
                                                       classmate.name() + " tiedosto")
                                                          .toStdString()));
        }

        // Nothing of either machine is lost: every run, every count and every note.
        for (const char* workbook : {"users/Kielivo", "users/Tarinvo", "users/Mettiset"}) {
            const Oppilastiedosto results = Lue_oppilastiedosto(files[workbook]);
            int kept = 0;
            for (const int from : {1000, 2000})
                for (int exercise = from; exercise < from + rounds; ++exercise)
                    kept += results.Pura_tulos(exercise) == 5 && results.Suoritukset(exercise) == 1;
            EXPECT_EQ(kept, 2 * rounds) << workbook;
            EXPECT_EQ(results.Aihevastaukset.at(1), 2 * rounds) << workbook;
        }
        Kielen_tilatietue state = Pura_kielen_tila(bytesOf(files["users/Suomi"]), files["users/Suomi"]);
        QSet<QString> notes;
        for (const auto& note : state.Merkinnät(1).Muistilaput)
            notes << note.Teksti;
        for (const int from : {1000, 2000})
            for (int note = from; note < from + rounds; ++note)
                EXPECT_TRUE(notes.contains(QString::number(note))) << note;
    }
}

TEST(AClassmate, CannotPlantAFileInAPupilsFolderThatAnEarlierVersionLeftOpenToTheClass)
{
    for (const Login& pupil : {maija, pekka}) {
        const ClassFolder folder;
        work(pupil, folder.top.path());
        const QString own = folder.ownedBy(pupil, "tulkinta");
        ASSERT_EQ(chmod(QFile::encodeName(own).constData(), 03770), 0);

        work(pupil, folder.top.path());
        EXPECT_THAT(runAs(otherThan(pupil), {"try", folder.top.path(), own}).told.toStdString(),
                    HasSubstr((own + "\tplant 0").toStdString()));
    }
}

TEST(AClassFolder, ThatTheSetUpLeftOutIsNotMadeByAPupilsProgram)
{
    const ClassFolder folder(false);
    for (const Login& pupil : {maija, pekka}) {
        const Outcome run = runAs(pupil, {"work", folder.top.path(), nameOf(pupil)});
        EXPECT_EQ(run.code, 1);
        EXPECT_EQ(run.told.count(": ok"), 3) << run.told.toStdString(); // the pupil, the notebook and composition
        // The reader names its folder with the recipe, as the workbooks do.
        const QString suomi = folder.top.filePath("users/Suomi");
        const qsizetype from = run.told.indexOf("reader told: ");
        const std::string reader = run.told.mid(from, run.told.indexOf("reader's notes: ") - from).toStdString();
        EXPECT_THAT(reader, HasSubstr((suomi + "\n\nLuokan yhteistä kansiota " + suomi + " ei ole.").toStdString()));
        EXPECT_THAT(reader, HasSubstr("\"Setting up a class\" neuvoo."));
        // The pupil's log names each workbook's folder and the recipe that makes them.
        const std::string log = bytesOf(logOf(folder, pupil)).toStdString();
        for (const char* name : {"Kielivo", "Tarinvo", "Mettiset"})
            EXPECT_THAT(
                log, HasSubstr(("Luokan yhteistä kansiota " + folder.top.filePath(QString("users/") + name) + " ei ole")
                                   .toStdString()));
        EXPECT_THAT(log, HasSubstr("\"Setting up a class\""));
        for (const char* name : classFolders)
            EXPECT_FALSE(QFileInfo::exists(folder.top.filePath(QString("users/") + name))) << name;
    }
}

TEST(AClassFolder, IsThereForALoginThatHasNotJoinedItsGroupYet)
{
    const ClassFolder folder;
    for (const Login& pupil : {maija, pekka}) {
        Login notYet = pupil;
        notYet.inClass = false;
        const Outcome run = runAs(notYet, {"work", folder.top.path(), nameOf(pupil)});
        EXPECT_EQ(run.code, 1);
        EXPECT_THAT(run.told.toStdString(), HasSubstr(("users folder: " + folder.top.filePath("users") +
                                                       ": Kansioon ei ole käyttöoikeutta: Permission denied")
                                                          .toStdString()));
    }
    const Outcome gone = runAs(maija, {"work", folder.top.filePath("poissa"), nameOf(maija)});
    EXPECT_THAT(gone.told.toStdString(), HasSubstr(": Kansiota ei ole."));
}

TEST(AClassFolder, ThatAPupilOwnsIsRefusedToEveryone)
{
    for (const Login& owner : {maija, pekka}) {
        const ClassFolder folder(false);
        for (const char* name : classFolders)
            ClassFolder::makeFolder(folder.top.filePath(QString("users/") + name),
                                    std::string_view(name) == "Kielivo" ? owner.user : 0, 03770);
        for (const Login& pupil : {maija, pekka}) {
            const Outcome run = runAs(pupil, {"work", folder.top.path(), nameOf(pupil)});
            EXPECT_EQ(run.told.count(": ok"), 6) << run.told.toStdString();
            EXPECT_THAT(bytesOf(logOf(folder, pupil)).toStdString(),
                        HasSubstr(("Luokan yhteinen kansio " + folder.top.filePath("users/Kielivo") +
                                   " kuuluu käyttäjälle " + owner.name() + ", joka voisi poistaa")
                                      .toStdString()));
        }
        EXPECT_TRUE(folder.entries("users/Kielivo").empty());
    }
}

#ifdef ORVI_REFUSING_MOUNT
/// The class folder as a share mounted once for the whole machine shows it (see helpers/refusing_mount.cpp), for as
/// long as this lives.
struct MachineMount {
    explicit MachineMount(const QString& shown)
    {
        // The mount goes to the background once it is there.
        mounted = QProcess::execute(ORVI_REFUSING_MOUNT, {shown, point.path()}) == 0;
    }
    ~MachineMount()
    {
        if (mounted) {
            EXPECT_EQ(QProcess::execute("fusermount3", {"-u", point.path()}), 0);
        }
    }

    QTemporaryDir point;
    bool mounted = false;
};

// Through such a mount every file is the mount's. In the recipe's sticky folders nothing made there can be renamed or
// removed, so the sign-in refuses the users folder, naming it with the system's reason, before any save leaves a
// draft. Without the sticky bit the probe goes, but a new file keeps the rights that the pupil's program gave its
// draft, which only the mount could change: the first save names the file and the reason, and leaves nothing.
TEST(AMachineWideMount, NamesThePathAndTheReasonAndLeavesNoDraft)
{
    if (!QFileInfo::exists("/dev/fuse") || QProcess::execute("fusermount3", {"-V"}) != 0)
        GTEST_SKIP() << "no FUSE here";
    for (const bool sticky : {true, false}) {
        SCOPED_TRACE(sticky ? "sticky" : "not sticky");
        const ClassFolder folder;
        if (!sticky) {
            for (const auto& [path, info] : folder.entries())
                ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 02770), 0);
        }
        const MachineMount mount(folder.top.path());
        ASSERT_TRUE(mount.mounted);

        const Outcome run = runAs(maija, {"work", mount.point.path(), nameOf(maija)});
        // The sign-in's three retries after its first question.
        runAs(maija, {"ask", mount.point.filePath("users"), "4"});
        const std::string told = run.told.toStdString();
        EXPECT_EQ(run.code, 1);
        EXPECT_EQ(run.told.count(": ok"), 0) << told;
        if (sticky) {
            EXPECT_THAT(told,
                        HasSubstr("users folder: " + mount.point.filePath("users").toStdString() +
                                  ": Kansioon tehtyä tiedostoa " + mount.point.filePath("users/probe-").toStdString()));
            EXPECT_THAT(told, HasSubstr(" ei voitu poistaa: Operation not permitted"));
        } else {
            // The draft is the mount's, with the rights that the pupil's program asked for and cannot change.
            EXPECT_THAT(told, HasSubstr("pupil: " + mount.point.filePath("users/").toStdString()));
            EXPECT_THAT(told, HasSubstr(".usf: Operation not permitted"));
        }
        int probes = 0;
        for (const auto& [path, info] : folder.entries()) {
            const QString name = QFileInfo(path).fileName();
            EXPECT_FALSE(QRegularExpression("\\.[A-Za-z0-9]{6}\\.tallennus$").match(name).hasMatch())
                << "a draft left: " << path.toStdString();
            EXPECT_FALSE(name.startsWith("virheet-")) << "a log left: " << path.toStdString();
            probes += name.startsWith("probe-");
        }
        // Where nothing can be removed, the probe that found it out stays, one a session however often it asks.
        EXPECT_EQ(probes, sticky ? 2 : 0);
    }
}
#endif

} // namespace
} // namespace orvi
