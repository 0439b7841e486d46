#include "framework/content/edition.h"
#include "framework/signin/profile.h"
#include "framework/signin/user_register.h"
#include "framework/signin/workbook_account.h"
#include "platform/base/clock.h"
#include "platform/base/files.h"
#include "platform/base/random.h"
#include "reader/recorded_messages.h"
#include "reader/services/state_file.h"
#include "support/patience.h"
#include "support/special_files.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <unistd.h>

namespace orvi {
namespace {

using testing::HasSubstr;

// The reader's files in the shared users folder, with a link that one pupil put where another pupil's reader will
// read or write: the link is refused, the pupil told, and nothing is read or written where it leads.

const QString stateName = "TILATIEDOSTOMAIJANOMAAAAA.DAT";

/// One pupil's reader state in the shared folder, the profile's slot naming it as the sign-in does.
struct PupilsState {
    PupilsState() : state(messages, clock)
    {
        const Painos& edition = *Hae_painos("suomi");
        Profiilitietue profile;
        profile.Kielipaikat[edition.Paikka] = {.Tilatiedosto = stateName, .Kielikansio = "Suomi\\"};
        state.Aseta_paikka(users.path(), true, profile, edition);
        state.tila.Merkinnät(3).Muistilaput.push_back({.Tyyppi = 1, .Otsikko = "Oma", .Teksti = "Maijan oma."});
    }

    QString folder() const { return users.filePath("Suomi"); }
    QString file() const { return users.filePath("Suomi/" + stateName); }

    QTemporaryDir users;
    SystemClock clock;
    Kirjatut_ilmoitukset messages;
    mKielen_tila state;
};

/// Another pupil's file or folder, where the link leads.
struct Elsewhere {
    enum Kind { File, Folder, Nothing };

    explicit Elsewhere(Kind kind) : kind(kind)
    {
        if (kind == Folder)
            QDir().mkpath(target());
        else if (kind == File)
            saveFile(target(), bytes);
    }
    QString target() const { return dir.filePath("kohde"); }

    /// What lay there lies there still, and nothing has been added.
    void isUntouched() const
    {
        const QStringList entries = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        EXPECT_EQ(entries, kind == Nothing ? QStringList() : QStringList{"kohde"});
        if (kind == File) {
            EXPECT_EQ(readFile(target()), bytes);
        } else if (kind == Folder) {
            EXPECT_TRUE(QDir(target()).isEmpty());
        }
    }

    Kind kind;
    QTemporaryDir dir;
    QByteArray bytes = Koodaa_kielen_tila(Kielen_tilatietue{.Olemuksen_otsikko = "Toisen oppilaan"});
};

struct Link {
    const char* what;
    bool theFolder; ///< the language folder is the link, else the state file
    Elsewhere::Kind leadsTo;
    bool hard;
    bool reading; ///< read at the sign-in, else written when a note is closed
};

void PrintTo(const Link& link, std::ostream* out)
{
    *out << link.what;
}

class AReaderStateLink : public testing::TestWithParam<Link> {};

TEST_P(AReaderStateLink, IsRefusedAndToldOnceNamingTheFile)
{
    const Link& link = GetParam();
    PupilsState pupil;
    const Elsewhere elsewhere(link.leadsTo);
    ASSERT_TRUE(QDir().mkpath(link.theFolder ? pupil.users.path() : pupil.folder()));
    const QString place = link.theFolder ? pupil.folder() : pupil.file();
    ASSERT_TRUE(link.hard ? ::link(QFile::encodeName(elsewhere.target()), QFile::encodeName(place)) == 0
                          : QFile::link(elsewhere.target(), place));

    const Kielen_tilatietue before = pupil.state.tila;
    EXPECT_FALSE(link.reading ? pupil.state.Lue_kielen_tila() : pupil.state.Tallenna_kielen_tila());
    EXPECT_EQ(pupil.state.tila.Olemuksen_otsikko, before.Olemuksen_otsikko) << "nothing of the other's is shown";
    ASSERT_EQ(pupil.messages.näytetyt.size(), 1);
    const std::string told = pupil.messages.näytetyt[0].toStdString();
    EXPECT_THAT(told, HasSubstr(link.hard ? "toinenkin nimi" : "linkki muualle"));
    EXPECT_THAT(told, HasSubstr((link.theFolder ? pupil.folder() : pupil.file()).toStdString()));
    EXPECT_THAT(told, HasSubstr(link.reading ? "lukeminen" : "tallennus"));
    EXPECT_THAT(told, testing::Not(HasSubstr("Yritetäänkö")));

    // The pupil goes on working: the next saves write nothing and ask nothing.
    EXPECT_FALSE(pupil.state.Tallenna_kielen_tila());
    EXPECT_FALSE(pupil.state.Tallenna_kielen_tila());
    EXPECT_EQ(pupil.messages.näytetyt.size(), 1);
    elsewhere.isUntouched();
    EXPECT_EQ(QFileInfo(place).isSymLink(), !link.hard) << "the link itself is left for the teacher to see";
}

INSTANTIATE_TEST_SUITE_P(, AReaderStateLink,
                         testing::Values(Link{"FolderToAFolderWritten", true, Elsewhere::Folder, false, false},
                                         Link{"FolderToAFolderRead", true, Elsewhere::Folder, false, true},
                                         Link{"FolderDanglingWritten", true, Elsewhere::Nothing, false, false},
                                         Link{"FileToAFileWritten", false, Elsewhere::File, false, false},
                                         Link{"FileToAFileRead", false, Elsewhere::File, false, true},
                                         Link{"FileDanglingWritten", false, Elsewhere::Nothing, false, false},
                                         Link{"FileDanglingRead", false, Elsewhere::Nothing, false, true},
                                         Link{"HardLinkRead", false, Elsewhere::File, true, true},
                                         Link{"HardLinkWritten", false, Elsewhere::File, true, false}),
                         [](const auto& test) { return test.param.what; });

// A profile edited by another pupil names the state file where it is no plain file of the pupil's own.
TEST(AReaderStateName, ThatIsNoPlainVisibleNameIsNotUsedAndThePupilIsTold)
{
    const Painos& edition = *Hae_painos("suomi");
    for (const auto& [folder, file] : {std::pair("Suomi\\", ".bashrc"),
                                       {".config\\", "TILA.DAT"},
                                       {"Suomi\\", "..\\..\\TILA.DAT"},
                                       {"..\\", "TILA.DAT"},
                                       {"Suomi\\", "a/b"}}) {
        SCOPED_TRACE(QString(folder + QString(file)).toStdString());
        const QTemporaryDir users;
        QDir().mkpath(users.filePath("Suomi"));
        saveFile(users.filePath("Suomi/.bashrc"), "export PATH\n");
        Kirjatut_ilmoitukset messages;
        SystemClock clock;
        mKielen_tila state(messages, clock);
        Profiilitietue profile;
        profile.Kielipaikat[edition.Paikka] = {.Tilatiedosto = file, .Kielikansio = folder};
        state.Aseta_paikka(users.path(), true, profile, edition);
        EXPECT_TRUE(state.Polku().isEmpty());
        EXPECT_FALSE(state.Lue_kielen_tila());
        ASSERT_EQ(messages.näytetyt.size(), 1);
        EXPECT_THAT(messages.näytetyt[0].toStdString(), HasSubstr(file));
        EXPECT_FALSE(state.Tallenna_kielen_tila());
        EXPECT_EQ(readFile(users.filePath("Suomi/.bashrc")), "export PATH\n");
        EXPECT_EQ(QDir(users.filePath("Suomi")).entryList(QDir::Files | QDir::Hidden), QStringList{".bashrc"});
    }
}

// The profile is the workbooks' user file: a link in its place gives the reader no account and writes nothing there.
TEST(AReaderProfileLink, GivesNoAccountAndWritesNothingWhereItLeads)
{
    for (const Elsewhere::Kind kind : {Elsewhere::File, Elsewhere::Nothing}) {
        const QTemporaryDir users;
        Random random(5);
        const Käyttäjärekisteri register_(users.path(), ".usf", random);
        const Elsewhere elsewhere(kind);
        ASSERT_TRUE(QFile::link(elsewhere.target(), register_.Polku("Maija")));
        Profiilitietue profile;
        EXPECT_EQ(Avaa_lukijan_tili(register_, *Hae_painos("suomi"), "Maija", "kuu", true, profile),
                  Lukijan_tili::Ilman_käyttäjää);
        elsewhere.isUntouched();
        EXPECT_TRUE(QFileInfo(register_.Polku("Maija")).isSymLink());
    }
}

// A pipe, a socket or a device in the state file's place, or a giant sparse file, which costs its maker no disk: each
// is refused at once as it is read or written, the pupil told naming the file, and it is left as it lies.
TEST(AReaderStateThatIsNoPupilsFile, IsRefusedAtOnceToldAndKept)
{
    using namespace std::chrono_literals;
    constexpr qint64 giant = 5LL << 30;
    for (const bool reading : {true, false}) {
        for (const auto kind : {std::optional(Special::Pipe), std::optional(Special::Socket),
                                std::optional(Special::Device), std::optional<Special>()}) {
            const std::string what = std::string(reading ? "reading " : "writing ") + (kind ? nameOf(*kind) : "Giant");
            SCOPED_TRACE(what);
            PupilsState pupil;
            ASSERT_TRUE(QDir().mkpath(pupil.folder()));
            if (!kind) {
                saveFile(pupil.file(), {});
                ASSERT_EQ(truncate(QFile::encodeName(pupil.file()).constData(), giant), 0);
            } else if (!makeSpecial(*kind, pupil.file())) {
                ASSERT_EQ(kind, Special::Device) << "only root can make a device";
                continue;
            }
            {
                const Deadline deadline(patience, what);
                EXPECT_FALSE(reading ? pupil.state.Lue_kielen_tila() : pupil.state.Tallenna_kielen_tila());
            }
            ASSERT_EQ(pupil.messages.näytetyt.size(), 1);
            const std::string told = pupil.messages.näytetyt[0].toStdString();
            EXPECT_THAT(told, HasSubstr(kind ? "jotain muuta kuin tavallinen tiedosto" : "suurempi kuin yksikään"));
            EXPECT_THAT(told, HasSubstr(pupil.file().toStdString()));
            if (kind) {
                EXPECT_TRUE(isSpecial(*kind, pupil.file()));
            } else {
                EXPECT_EQ(QFileInfo(pupil.file()).size(), giant);
            }
        }
    }
}

// The reader signs in with the workbooks' user file: one that is no pupil's file gives no account, and at once.
TEST(AReaderProfileThatIsNoPupilsFile, GivesNoAccountAtOnce)
{
    using namespace std::chrono_literals;
    for (const Special kind : specialKinds) {
        const QTemporaryDir users;
        Random random(5);
        const Käyttäjärekisteri register_(users.path(), ".usf", random);
        if (!makeSpecial(kind, register_.Polku("Maija")))
            continue; // only root can make a device
        const Deadline deadline(patience, std::string("the profile as a ") + nameOf(kind));
        Profiilitietue profile;
        EXPECT_EQ(Avaa_lukijan_tili(register_, *Hae_painos("suomi"), "Maija", "kuu", true, profile),
                  Lukijan_tili::Ilman_käyttäjää);
        EXPECT_TRUE(isSpecial(kind, register_.Polku("Maija")));
    }
}

} // namespace
} // namespace orvi
