/*
 * Plays whole sign-in sessions through the program's own windows: a Journey starts the program,
 * types, clicks and reads the labels and messages that come up. Many of the tests quit and start
 * again over the same folders, so that what they check has been through the disk. Between the runs
 * they alter files or settings, such as a damaged results file, a changed profile or a file given
 * to another login, and then look at both what the pupil is told and what lies on the disk. The
 * last test covers the settings window's apply and cancel.
 */
#include "framework/signin/error_log.h"
#include "framework/signin/sign_in_form.h"
#include "framework/signin/user_register.h"
#include "platform/base/files.h"
#include "platform/base/random.h"
#include "support/journey.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

#include <unistd.h>

#include <gmock/gmock.h>

namespace orvi {
namespace {

using testing::HasSubstr;

QString label(const Journey& journey, const QString& name)
{
    // The cast to a reference throws if the named widget is not a label, so a wrong name fails the
    // test instead of reading through a null pointer.
    return dynamic_cast<QLabel&>(journey.named(name)).text();
}

TEST(SignInJourney, ANewPupilComesBackToTheirChoicesInEitherWorkbook)
{
    Journey journey;
    journey.start();
    // The previews come once the form is up.
    int previews = 0;
    // The previews are known only by their minimum size and a filled pixmap; a new size in the
    // form must be changed here too.
    for (const QLabel* preview : journey.window()->findChildren<QLabel*>())
        previews += preview->minimumSize() == QSize(160, 100) && !preview->pixmap().isNull();
    EXPECT_EQ(previews, 3);
    journey.screenshot("signin-empty");
    journey.type("matti  MEIKÄ-läinen");
    // The field itself is rewritten while typing: one space is left of two, and each part of a
    // hyphenated name gets its capital.
    EXPECT_EQ(journey.get<QLineEdit>().text(), "Matti Meikä-Läinen");
    // The first line break leaves the name field; the password then comes twice, because the name
    // is new.
    journey.type("\nsalainen\nsalainen\n");
    EXPECT_EQ(label(journey, "lblOtsikko"), "Uusi käyttäjätunnus luotu.");
    journey.clickButton("Edistynyt");
    journey.clickButton("Vaalennetut taustat");
    journey.screenshot("signin-created");
    journey.clickButton("OK");
    journey.changeOptions([](auto& options) { options.Vihje_keskellä = false; });
    journey.quit();

    // The password must not stand readable in any stored file, in whatever letter case.
    for (QDirIterator files(journey.path("oppilaat"), QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
        EXPECT_FALSE(readFile(files.next()).toLower().contains("salainen"));

    journey.signIn("Matti Meikä-Läinen", "väärin");
    EXPECT_EQ(label(journey, "lblOtsikko"), "Väärä salasana!");
    journey.screenshot("signin-wrong");
    // The password was made in small letters, so this also shows that case does not matter. The
    // last use is told before Enter is pressed.
    journey.type("SALAINEN");
    EXPECT_EQ(label(journey, "lblViimeksiKäytetty"), "Käytit ohjelmaa viimeksi: tänään.");
    journey.type("\n");
    const Oppilasasetukset options = journey.services().asetukset.Valinnat();
    EXPECT_EQ(options.Tasokirjaimet, "AK");
    EXPECT_FALSE(options.Taustojen_vaalennus || options.Vihje_keskellä);
    journey.quit();

    // The second workbook is pointed at the same users folder, so that it meets the pupil the
    // first one created.
    const QString users = journey.path("oppilaat/Users");
    journey.setIni("Users", users);
    journey.description = Journey::describe(Ohjelma::Tarinvo);
    journey.signIn("Matti Meikä-Läinen", "salainen");
    EXPECT_TRUE(journey.services().oppilas.Nimetty());
    // Options belong to one workbook: the level choice left AK in the first, while this one still
    // has AKE.
    EXPECT_EQ(journey.services().asetukset.Valinnat().Tasokirjaimet, "AKE");
    // One user file means that the second workbook used the pupil's existing one and made no
    // other.
    EXPECT_EQ(listFiles(users, "*.usf").size(), 1);
}

TEST(SignInJourney, RenamingKeepsTheResultsAndDamagedOnesAreSetAside)
{
    Journey journey;
    journey.signIn("Maija", "kuu");
    // Index 0 holds the whole exercise's result and the next ones its parts, so the 10 is read
    // back below as part 1.
    journey.services().oppilas.Tiedot().Harjoitustulokset[7] = {80, 10, 100, 0};
    // Kept from before the renaming and used after it: the results file must keep its name when
    // the pupil's name changes.
    const QString results = journey.services().oppilas.Käyttäjä().Tulostiedosto;
    journey.act(journey.services().lopetus.Vaihda_käyttäjää);

    // Only a pupil recognised by name and password may change the data, so both are typed before
    // the button is clicked.
    journey.type("Maija\nkuu");
    journey.clickButton("Muuta käyttäjätiedot");
    journey.type("Maiju");
    journey.clickButton("OK");
    journey.clickButton("OK");
    EXPECT_EQ(journey.services().oppilas.Tiedot().Oppilaan_nimi, "Maiju");
    EXPECT_EQ(journey.services().oppilas.Tiedot().Pura_tulos(7, 1), 10);
    journey.quit();

    // Damages the results while the program is not running, so that the next sign-in meets them on
    // reading.
    saveFile(results, "rikki");
    journey.signIn("Maiju", "kuu");
    // The pupil's message names the file and where it went, for the teacher.
    EXPECT_THAT(journey.messageText().toStdString(), HasSubstr("vioittunut"));
    EXPECT_THAT(journey.messageText().toStdString(), HasSubstr("Tiedosto: " + results.toStdString() + "\n"));
    EXPECT_THAT(journey.messageText().toStdString(),
                HasSubstr("Talteen nimellä: " + results.toStdString() + ".vioittunut"));
    journey.clickButton("OK");
    // The damaged bytes are kept unchanged under the longer name, and the pupil goes on with empty
    // results.
    EXPECT_EQ(readFile(results + ".vioittunut"), "rikki");
    EXPECT_EQ(journey.services().oppilas.Tiedot().Pura_tulos(7), 0);
}

// Another pupil may edit a profile so that the workbook's results go to a hidden file or folder, out of the teacher's
// sight: the workbook refuses such names, as the reader does, and writes nothing there.
TEST(SignInJourney, AHiddenResultsNameIsRefusedAndNothingIsWrittenThere)
{
    // The cases hide both the file and the folder, the folder alone, and the file alone, since
    // either one must be enough for a refusal.
    for (const auto& [file, folder] :
         {std::pair(".hidden", ".Kielivo\\"), {"TULOKSET.RSG", ".Kielivo\\"}, {".hidden", "Kielivo\\"}}) {
        SCOPED_TRACE(QString(folder + QString(file)).toStdString());
        Journey journey;
        journey.signIn();
        // The slot's number and the users folder are copied out first, because the profile is
        // edited after the program has quit.
        const int part = journey.services().asetukset.tuote.Profiilin_osa;
        const QString users = journey.services().asetukset.Käyttäjäkansio;
        journey.quit();
        Random random(1);
        const Käyttäjärekisteri register_(users, ".usf", random);
        Profiilitietue profile = *register_.Lue_käyttäjätiedosto("Maija");
        // Stored folder names end in a backslash, whereas the checks below look for the same
        // places with the system's slash.
        profile.Ainetiedostot[0][part] = {.Tilatiedosto = file, .Kielikansio = folder};
        register_.Tallenna_käyttäjätiedosto("Maija", profile);

        journey.signIn();
        EXPECT_THAT(journey.messageText().toStdString(), HasSubstr("ei ole käyttäjäkansion tavallinen tiedostonimi"));
        EXPECT_THAT(journey.messageText().toStdString(), HasSubstr(file));
        journey.screenshot("signin-hidden-results");
        journey.clickButton("OK");
        // The refusal must come before anything is made: neither the hidden folder nor the hidden
        // file in the ordinary one may exist.
        EXPECT_FALSE(QFileInfo::exists(users + "/.Kielivo"));
        EXPECT_FALSE(QFileInfo::exists(users + "/Kielivo/.hidden"));
    }
}

TEST(SignInJourney, WithoutAWritableUsersFolderThePupilGoesOnUnnamed)
{
    Journey journey;
    // The folder does not exist, so no user file can be read or written there.
    journey.setIni("Users", journey.path("ei-ole"));
    journey.start();
    EXPECT_THAT(journey.messageText().toStdString(), HasSubstr("Ohjelmaan ei voida kirjautua nimellä."));
    journey.clickButton("Kyllä");
    EXPECT_THAT(journey.messageText().toStdString(), HasSubstr("Yritetäänkö uudestaan?"));
    journey.clickButton("Ei");
    // Enter with no name typed goes on without a user, and the record then bears the name Oletus.
    journey.type("\n");
    EXPECT_FALSE(journey.find<frmKirjautuminen>());
    EXPECT_EQ(journey.services().oppilas.Tiedot().Oppilaan_nimi, "Oletus");
}

/// Signs Anna in once, so that she has a user file, and gives its path.
QString userFileOfAnna(Journey& journey)
{
    journey.signIn("Anna", "kuu");
    Random random(1);
    const mAsetukset& settings = journey.services().asetukset;
    // A register over the program's own folder and suffix gives the path that the program itself
    // uses for the name.
    const QString path =
        Käyttäjärekisteri(settings.Käyttäjäkansio, settings.tuote.Käyttäjätiedoston_pääte, random).Polku("Anna");
    journey.quit();
    return path;
}

// The guidance under the fields is read whole, however long the file's name: an unreadable user file's message too.
TEST(SignInJourney, TheMessageOfAnUnreadableUserFileIsShownWhole)
{
    Journey journey;
    const QString path = userFileOfAnna(journey);
    // Stretches the file to 5 GiB without writing its contents, so it takes next to no disk space.
    // The LL is needed because 5 << 30 does not fit in a 32-bit int.
    ASSERT_EQ(truncate(QFile::encodeName(path).constData(), 5LL << 30), 0);
    journey.start();
    journey.type("Anna\nkuu\n");
    const auto& guidance = dynamic_cast<QLabel&>(journey.named("lblViimeksiKäytetty"));
    ASSERT_THAT(guidance.text().toStdString(), HasSubstr("Kerro asiasta opettajalle."));
    journey.screenshot("signin-unreadable");
    // heightForWidth tells how tall the wrapped text is at the label's present width; if that were
    // more than the label's height, the last lines would be cut off.
    EXPECT_LE(guidance.heightForWidth(guidance.width()), guidance.height()) << guidance.text().toStdString();
}

// A classmate's file at the pupil's user file's name: the form names its owner, and the workbook's log has the line.
TEST(SignInJourney, AClassmatesUserFileIsToldByItsOwnerAndLogged)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another login";
    Journey journey;
    const QString path = userFileOfAnna(journey);
    // A group of -1 tells chown to leave the group as it is, so only the owner changes.
    ASSERT_EQ(chown(QFile::encodeName(path).constData(), 46102, static_cast<gid_t>(-1)), 0);
    journey.start();
    // No password is given: the owner must be told as soon as the name is entered.
    journey.type("Anna\n");
    EXPECT_THAT(label(journey, "lblViimeksiKäytetty").toStdString(),
                HasSubstr("kuuluu käyttäjälle 46102 eikä sinulle, joten nimellä ei voi nyt kirjautua."));
    const QStringList log = journey.logLines();
    ASSERT_EQ(log.size(), 1) << log.join(u'\n').toStdString();
    EXPECT_THAT(log.front().toStdString(), HasSubstr("Anna\tKäyttäjätiedoston luku\t" + path.toStdString() +
                                                     ": Tiedosto kuuluu käyttäjälle 46102"));
}

// A classmate's file at the pupil's log's name: the pupil is told once, by the file and its owner, and the file keeps
// the classmate's bytes however many lines there are.
TEST(SignInJourney, AClassmatesLogIsToldOnceAndLeftAsItLies)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another login";
    Journey journey;
    journey.signIn("Eero", "puu");
    journey.quit();
    journey.signIn("Anna", "kuu");
    Random random(1);
    const mAsetukset& settings = journey.services().asetukset;
    const Käyttäjärekisteri users(settings.Käyttäjäkansio, settings.tuote.Käyttäjätiedoston_pääte, random);
    const QString log = QDir(settings.Käyttäjäkansio).filePath(Lokin_nimi());
    journey.quit();
    // The log that the program wrote itself is replaced by one with known text, so that the last
    // checks can tell whether a single byte was added.
    QFile::remove(log);
    saveFile(log, "luokkatoverin rivit\n");
    // Two user files that cannot be read give the log two lines.
    for (const QString& path : {log, users.Polku("Anna"), users.Polku("Eero")})
        ASSERT_EQ(chown(QFile::encodeName(path).constData(), 46102, static_cast<gid_t>(-1)), 0);

    journey.start();
    // Typing the name is enough to read the user file; that failure needs a log line, and so the
    // foreign log is noticed now.
    journey.type("Anna");
    // The lines go beside it, where the teacher reads the logs, in a file of the pupil's own that names the other.
    const QStringList own = listFiles(settings.Käyttäjäkansio, Lokin_nimi().replace(".log", "-??????.log"));
    ASSERT_EQ(own.size(), 1);
    EXPECT_EQ(journey.messageText(), "Lokitiedosto " + log +
                                         " kuuluu käyttäjälle 46102 eikä sinulle, joten ohjelma ei kirjoita siihen. "
                                         "Ohjelman ilmoitukset kirjataan nyt tiedostoon " +
                                         own.front() + ". Kerro asiasta opettajalle.");
    EXPECT_THAT(readFile(own.front()).toStdString(),
                HasSubstr(log.toStdString() + ": Tiedosto kuuluu käyttäjälle 46102"));
    journey.clickButton("OK");
    journey.key(Qt::Key_Escape);
    journey.type("Eero");
    // The second unreadable file adds its line to the pupil's own log without another message;
    // only the form's label tells of it.
    EXPECT_EQ(journey.messageText(), "");
    EXPECT_THAT(label(journey, "lblViimeksiKäytetty").toStdString(), HasSubstr("kuuluu käyttäjälle 46102"));
    EXPECT_EQ(readFile(log), "luokkatoverin rivit\n");
    EXPECT_EQ(readFile(own.front()).count("\tKäyttäjätiedoston luku\t"), 2) << "both lines in the same file";
}

TEST(SignInJourney, EscapeQuitsAfterAskingAndSilentLoadSkipsTheForm)
{
    Journey journey;
    journey.start();
    journey.key(Qt::Key_Escape);
    journey.clickButton("Kyllä");
    EXPECT_EQ(journey.exitCode(), 0);

    // Written between the two runs, so the same program that showed the form before now starts
    // without it.
    saveFile(journey.path("Extra.ini"), "[Options]\nSilentLoad=Kyllä");
    journey.start();
    EXPECT_FALSE(journey.find<frmKirjautuminen>() || journey.exitCode());
}

TEST(SettingsDialog, AppliesAndSavesButCancelChangesNothing)
{
    Journey journey;
    journey.signIn();
    // The window is opened through act(), after which the journey can go on clicking in it.
    journey.act([&] { journey.workbook().Näytä_asetukset(); });
    journey.screenshot("signin-settings-1");
    journey.clickButton("Näytä tilarivi");
    journey.clickButton("Käytä");
    // Read back from the disk while the window is still open: applying must save at once and not
    // wait for it to close.
    EXPECT_FALSE(Lue_oppilastiedosto(journey.services().oppilas.Käyttäjä().Tulostiedosto).Valinnat.Tilarivin_näyttö);

    journey.clickButton("Äänet käytössä");
    // Two steps lead from the first page to the third, so that the cancelling is done from another
    // page than the one that was changed.
    journey.key(Qt::Key_Tab, Qt::ControlModifier);
    journey.key(Qt::Key_Tab, Qt::ControlModifier);
    journey.screenshot("signin-settings-3");
    journey.clickButton("Peruuta");
    // Cancelling drops only what was not applied: the sounds stay on, while the status bar stays
    // hidden as applied before.
    EXPECT_TRUE(journey.services().asetukset.Valinnat().Äänet_käytössä);
    EXPECT_FALSE(journey.services().asetukset.Valinnat().Tilarivin_näyttö);
}

} // namespace
} // namespace orvi
