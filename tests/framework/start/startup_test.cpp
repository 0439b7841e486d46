/*
 * Starts the whole program through a Journey and checks its message, window and exit code when a
 * file is missing or damaged, a lock is held or the command line names an ini file. The link to
 * the reader is driven twice: in a running program whose journey collects the commands, and with
 * its parts built by hand around a shell script and a listener.
 */
#include "framework/common/reader_channel.h"
#include "platform/base/files.h"
#include "platform/base/instance_lock.h"
#include "support/journey.h"
#include "support/patience.h"

#include <QFileInfo>
#include <QTest>

#include <gmock/gmock.h>

namespace orvi {
namespace {

TEST(Startup, NamesAMissingOrDamagedFileAndEnds)
{
    const struct {
        const char* file;
        bool damaged;
        const char* message;
    } cases[] = {{"../../OrviVR.ini", false, "puuttuu tiedosto: OrviVR.ini."},
                 {"Data/index.FIN", false, "puuttuu tiedosto: index.FIN."},
                 {"Data/FIN.KT", true, "Tiedosto FIN.KT voi olla varattu tai vioittunut."}};
    for (const auto& c : cases) {
        Journey journey;
        EXPECT_THAT(journey.startWithout(c.file, c.damaged).toStdString(), testing::HasSubstr(c.message));
        journey.clickButton("OK");
        EXPECT_EQ(journey.exitCode(), 1);
    }
}

TEST(Startup, ASecondCopyTellsThatOneIsRunning)
{
    for (const Ohjelma program : {Ohjelma::Kielivo, Ohjelma::Tarinvo}) {
        Journey journey(program);
        const QString name = journey.description.tuote.Ohjelman_otsikko;
        // The test holds the lock itself, taken before the start under the program's title in
        // lower case, and keeps it until the loop round ends.
        const InstanceLock running(journey.runtimePath("orvi-" + name.toLower() + ".lock"));
        journey.start();
        EXPECT_EQ(journey.messageText(), name + " on jo käynnissä. Löydät sen tehtäväpalkista.");
        journey.clickButton("OK");
        EXPECT_EQ(journey.exitCode(), 0);
    }
}

TEST(ReaderLink, OpensASectionExceptInTestModeAndQuitsAtExit)
{
    Journey journey;
    journey.signIn();
    mSendMessage& link = journey.services().oppikirja;
    EXPECT_TRUE(link.Lähetä_oppikirjalle(Oppikirjakomento::Avaa, "1.2 #Verbit"));
    EXPECT_EQ(journey.takeReaderCommands(), (QStringList{"open=1.2#Verbit", "enable_print=true", "visible=true"}));
    link.Lähetä_oppikirjalle(Oppikirjakomento::Sisällys, "x");
    EXPECT_EQ(journey.takeReaderCommands(), (QStringList{"sisällys", "visible=true"}));

    journey.changeOptions([](auto& options) { options.Testitila = true; });
    EXPECT_FALSE(link.Lähetä_oppikirjalle(Oppikirjakomento::Avaa, "1.2"));
    journey.quit();
    // Quit alone in the list also shows that the opening refused in test mode sent nothing.
    EXPECT_EQ(journey.takeReaderCommands(), QStringList{"quit"});
    EXPECT_EQ(journey.exitCode(), 0);
}

TEST(Startup, ReadsTheIniFileOfTheCommandLine)
{
    Journey journey;
    journey.setIni("Kirjautuminen", "0");
    // The name on disk differs in case from the one on the command line, so on a case-sensitive
    // file system the start must match it regardless of case.
    QFile::rename(journey.path("OrviVR.ini"), journey.path("luokka 3b.ini"));
    journey.start({"/ini:" + journey.path("Luokka 3B.ini")});
    EXPECT_EQ(journey.window()->windowTitle(), "Kielivo - Päävalikko");
}

TEST(ReaderLink, StartsTheReaderWithThePasswordOnItsInputAndQueuesCommandsMeanwhile)
{
    const QTemporaryDir dir;
    // The script reads one line of its input as the password and writes it, with its arguments, to
    // lukumo.started beside itself.
    saveFile(dir.filePath("lukumo"), "#!/bin/sh\nread password\necho \"$password $*\" > \"$0.started\"\n");
    QFile::setPermissions(dir.filePath("lukumo"), QFile::ReadOwner | QFile::ExeOwner);
    ManualClock clock;
    mAsetukset settings(Aseta_tuotetiedot(Ohjelma::Kielivo),
                        {.Oppikirjan_kansio = dir.path(), .Käyttäjäkansio = dir.filePath("luokka=3b/users")});
    const Virheloki log(settings, clock, dir.path());
    mOppilastiedot pupil(settings, log, clock);
    pupil.Avaa({"Maija", "KUU", dir.filePath("tulokset")});

    mSendMessage link(settings, pupil, clock, dir.path());
    EXPECT_TRUE(link.Lähetä_oppikirjalle(Oppikirjakomento::Avaa, "2.1"));
    // The shell creates the file before echo fills it, so the wait is for a size above zero, not
    // for existence.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo(dir.filePath("lukumo.started")).size() > 0; }, patienceMs));
    EXPECT_EQ(QString(readFile(dir.filePath("lukumo.started"))),
              "KUU käyttäjä=Maija|kieli=suomi|dialogi=false|visible=false|työkirja=true|käyttäjäkansio=" +
                  dir.filePath("luokka=3b/users") + "\n");

    // The script never listens for commands, so the test opens the listening end itself, only
    // after the opening was asked for.
    Komentokuuntelija reader(Oppikirjan_kanava(dir.path(), "suomi", "Maija"));
    QStringList commands;
    const Connection listening = reader.Komento_saapui.connect([&](const QString& command) { commands << command; });
    // The link runs on this manual clock, so time passes for it only here.
    clock.advance(1000);
    EXPECT_TRUE(QTest::qWaitFor([&] { return commands.contains("open=2.1"); }, patienceMs));
}

} // namespace
} // namespace orvi
