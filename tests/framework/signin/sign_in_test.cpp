/*
 * Checks the sign-in logic without any window: how names are tidied and coded, how a free results
 * file name is drawn, and how the form goes from a typed name and password to a signed-in user.
 * The SignIn fixture gives each of its tests a fresh folder with the users Anna and Eero. A test
 * sets the name, then the password, and presses Enter or OK; it then reads the form's heading, its
 * enabled buttons, the texts caught from its signals and the files on the disk. Several tests
 * spoil or replace a user file between those steps.
 */
#include "framework/signin/sign_in.h"

#include "framework/content/edition.h"
#include "framework/signin/profile.h"
#include "framework/signin/user_name.h"
#include "platform/base/files.h"
#include "support/full_disk.h"
#include "support/patience.h"
#include "support/scripted_random.h"
#include "support/special_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace orvi {
namespace {

using Tulos = Kirjautuminen::Tulos;
using Kenttä = Kirjautuminen::Kenttä;

TEST(UserName, IsNormalisedAndCodedWithoutRegardToCase)
{
    EXPECT_EQ(Siisti_nimi("matti  MEIKÄ-läinen"), "Matti Meikä-Läinen");
    // Leading spaces, the digit, the accented letter and the slash are dropped, but a space at the
    // end stays.
    EXPECT_EQ(Siisti_nimi("  an3né/a "), "Anna ");
    EXPECT_EQ(Laske_Tunnusluku(" ANNA "), Laske_Tunnusluku("anna"));
    // A name with path characters still gives 50 characters that make a plain file name, with no
    // step to another folder.
    EXPECT_EQ(Laske_Tunnusluku("../x").size(), 50);
    EXPECT_TRUE(isPlainName(Laske_Tunnusluku("../x")));
    // Stored user files depend on these very values.
    EXPECT_EQ(Laske_Tunnusluku("Anna").left(6), "g uieu");
    EXPECT_EQ(Sala_salasana("Anna").left(6), "BPQEV^");
}

// The order of the members matters: the register takes the folder and the random source, and the
// form takes the register. They are destroyed in reverse, so the connections go before the form
// and the folder goes last.
class SignIn : public testing::Test {
protected:
    SignIn()
    {
        rekisteri.Luo_käyttäjä("Anna", Alusta_käyttäjätiedot("Anna", "kuu"));
        rekisteri.Luo_käyttäjä("Eero", Alusta_käyttäjätiedot("Eero", "puu"));
    }

    // Gives the password as if typed and confirmed in its field. Tulos::Kesken means that the form
    // stays open, as after a wrong password or the first entry of a new one.
    Tulos enter(const QString& password)
    {
        form.Aseta_salasana(password);
        return form.Enter(Kenttä::Salasana);
    }

    // Name and password alone make the form recognise Anna; no Enter is pressed, as that would
    // sign her in.
    void beginChange()
    {
        form.Aseta_nimi("Anna");
        form.Aseta_salasana("kuu");
        form.Muuta_käyttäjätiedot();
    }

    // Reads the user file anew instead of asking the form, so it shows what was really stored. A
    // missing or unreadable file counts as not accepted.
    bool accepts(const QString& name, const QString& password) const
    {
        const auto profile = rekisteri.Lue_käyttäjätiedosto(name);
        return profile && profile->Tunnukset_täsmäävät(name, password);
    }

    QTemporaryDir dir;
    Random random{1};
    Käyttäjärekisteri rekisteri{dir.path(), ".usf", random};
    Kirjautuminen form{rekisteri};
    QString notice;
    // Holds only the latest notice, so a test with several refusals sees the last one.
    Connection connection = form.Ilmoitus.connect([this](const QString&, const QString& text) { notice = text; });
    Failure failure;
    Connection failed = form.Virhe.connect([this](const Failure& told) { failure = told; });
};

TEST(Profile, TheReadersStateFileIsTheSlotOfTheEditionsLanguageWhoeverFilledIt)
{
    Profiilitietue profiili;
    // The English edition took slot 0 first; the Finnish one shares it.
    profiili.Kielipaikat[std::size_t(Hae_painos("suomi")->Paikka)] = {.Tilatiedosto = "ABC.DAT",
                                                                      .Kielikansio = "Englanti\\"};
    // The stored folder already ends in its separator, so the two names are simply put one after
    // the other.
    EXPECT_EQ(profiili.Valitse_kielen_kansio("suomi"), "Englanti\\ABC.DAT");
    EXPECT_EQ(profiili.Valitse_kielen_kansio("klingon"), "") << "a word outside the table";
}

// A results file lies in its program's folder under the users folder: a name taken there is never handed out again,
// or two pupils would share one file.
TEST(UserRegister, DrawsANameThatIsFreeInTheSlotsOwnFolder)
{
    const QTemporaryDir dir;
    // One name takes 28 draws, 25 for the letters before the dot and 3 after it, so the second
    // batch is used only if the first name is refused.
    std::vector<double> draws(28, 0.0);      // "AAA…A.AAA"
    draws.insert(draws.end(), 28, 2.0 / 26); // "BBB…B.BBB"
    ScriptedRandom random(draws);
    const Käyttäjärekisteri rekisteri(dir.path(), ".usf", random);
    ASSERT_TRUE(QDir(dir.path()).mkpath("Kielivo"));
    // The name is taken in the subfolder only; a search of the users folder itself would find it
    // free and hand it out again.
    saveFile(dir.filePath("Kielivo/" + QString(25, u'A') + ".AAA"), "toisen oppilaan tulokset");

    Kielipaikka paikka;
    EXPECT_TRUE(rekisteri.Täydennä(paikka, "Kielivo"));
    EXPECT_EQ(paikka.Kielikansio, "Kielivo\\");
    EXPECT_EQ(paikka.Tilatiedosto, QString(25, u'B') + ".BBB");
}

TEST_F(SignIn, AKnownUserNeedsTheirPasswordUnlessItIsEmpty)
{
    EXPECT_EQ(form.Enter(Kenttä::Nimi), Tulos::Ilman_käyttäjää);
    form.Aseta_nimi("anna");
    form.Aseta_salasana("puu");
    EXPECT_EQ(form.Otsikko(), "Käyttäjätiedot");
    // A wrong password is not called wrong while it is being typed, but nothing can be done with
    // it: the heading turns only on Enter.
    EXPECT_FALSE(form.OK_käytössä() || form.Uusi_käytössä() || form.Muuta_käytössä());
    EXPECT_EQ(enter("puu"), Tulos::Kesken);
    EXPECT_EQ(form.Otsikko(), "Väärä salasana!");
    // Blanks around the password and its letter case do not count, as with the name typed as
    // "anna" above.
    EXPECT_EQ(enter(" Kuu "), Tulos::Kirjautui);

    rekisteri.Luo_käyttäjä("Aino", Alusta_käyttäjätiedot("Aino", ""));
    form.Aseta_nimi("Aino");
    // With an empty password the name alone is enough, and OK signs in at once.
    EXPECT_EQ(form.OK(), Tulos::Kirjautui);
}

TEST_F(SignIn, ANewUserRepeatsThePasswordAndNeverReplacesAnother)
{
    form.Aseta_nimi("Aino");
    // A single space counts as no password.
    enter(" ");
    EXPECT_EQ(form.Otsikko(), "Anna salasana!");
    enter("yksi");
    enter("kaksi");
    EXPECT_EQ(form.Otsikko(), "Salasanat eivät täsmää!");
    EXPECT_FALSE(rekisteri.Lue_käyttäjätiedosto("Aino"));

    // After the mismatch the password must again be given twice. Another machine takes the name
    // between the two entries, so the second one must fail and leave that user's file as it is.
    enter("yksi");
    rekisteri.Luo_käyttäjä("Aino", Alusta_käyttäjätiedot("Aino", "toinen")); // on the next machine
    enter("yksi");
    EXPECT_FALSE(form.Tunnistettu());
    EXPECT_TRUE(accepts("Aino", "toinen"));
}

TEST_F(SignIn, ChangingDataRefusesEmptyAndTakenNamesAndAsksANewPasswordTwice)
{
    beginChange();
    form.Aseta_nimi("");
    form.OK();
    form.Aseta_nimi("Eero");
    form.OK();
    // This notice is from the second try; the first, with the empty name, is judged only by both
    // users being unchanged below.
    EXPECT_EQ(notice, "Antamasi tunnus on jo olemassa, muutosta ei voida tehdä.");
    EXPECT_TRUE(accepts("Anna", "kuu") && accepts("Eero", "puu"));

    form.Aseta_nimi("Anni");
    enter("suu");
    // The name is free, but the password differs from the old one, so it is asked once more before
    // anything is changed.
    EXPECT_EQ(form.Otsikko(), "Anna salasana uudestaan");
    enter("suu");
    EXPECT_EQ(form.Otsikko(), "Tiedot muutettu.");
    EXPECT_TRUE(accepts("Anni", "suu"));
    // The user file moves with the name: the old name must not go on working beside the new one.
    EXPECT_FALSE(rekisteri.Lue_käyttäjätiedosto("Anna"));
}

TEST_F(SignIn, AnotherNameAfterACancelledChangeGivesNoRightsToIt)
{
    beginChange();
    enter("suu");
    form.Peruuta();
    // Cancelling drops the half-given new password but not the recognition, so Anna may start the
    // change again.
    EXPECT_TRUE(form.Muuta_käytössä());
    form.Aseta_nimi("Eero");
    // Recognition belongs to the name it was given for. If it outlived the change of name, Anna's
    // password would open Eero's data.
    EXPECT_FALSE(form.Muuta_käytössä());
    EXPECT_EQ(enter("kuu"), Tulos::Kesken);
}

TEST_F(SignIn, AFailedChangeIsReportedAndKeepsTheOldFile)
{
    beginChange();
    form.Aseta_nimi("Anni");
    // Spoiled only after Anna was recognised, so it is the change itself that meets the unreadable
    // file.
    saveFile(rekisteri.Polku("Anna"), "x");
    form.OK();
    EXPECT_TRUE(failure.text.startsWith(
        "Käyttäjätietojen muuttaminen ei onnistunut!\n\nTiedosto: " + rekisteri.Polku("Anna") + "\nSyy: "))
        << failure.text.toStdString();
    EXPECT_EQ(readFile(rekisteri.Polku("Anna")), "x");
}

// Whoever sets the class folder up must learn which file failed and why; the try leaves nothing behind.
TEST_F(SignIn, AFailedNewUserNamesTheFileAndTheSystemsReasonAndLeavesNothing)
{
    form.Aseta_nimi("Aino");
    // The first entry only asks for a repeat; the file is made on the second, which alone runs
    // under the full disk.
    enter("yksi");
    {
        const FullDisk full;
        enter("yksi");
    }
    EXPECT_EQ(failure.title, "VIRHE!");
    // The reason is the system's own text for the error that a write meets here, in the local
    // encoding, so the test does not depend on the machine's language.
    EXPECT_EQ(failure.text, "Indeksitiedoston luominen epäonnistui!\n\nTiedosto: " + rekisteri.Polku("Aino") +
                                "\nSyy: " + QString::fromLocal8Bit(std::strerror(EFBIG)));
    EXPECT_EQ(failure.doing, "Käyttäjän luonti");
    EXPECT_FALSE(rekisteri.Lue_käyttäjätiedosto("Aino"));
    const QString name = QFileInfo(rekisteri.Polku("Aino")).fileName();
    // The lock that every write of the user file holds stays, as after any sign-in; no draft does.
    for (const QString& left : QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        EXPECT_TRUE(!left.contains(name) || left == name + ".lock") << left.toStdString();
}

TEST_F(SignIn, AnUnreadableOrEscapingProfileIsNeitherUsedNorOfferedAsNew)
{
    Profiilitietue escaping = Alusta_käyttäjätiedot("Anna", "kuu");
    // This profile can be decoded, but its folder leads out of the users folder. The loop runs the
    // same checks on it as on bytes that are no profile.
    escaping.Ainetiedostot[0][1] = {"A.BCD", "..\\"};
    for (const QByteArray& bytes : {QByteArray("x"), Koodaa_profiili(escaping)}) {
        saveFile(rekisteri.Polku("Anna"), bytes);
        // Cancelling and giving the name again makes the form look at the file that was just
        // written.
        form.Peruuta();
        form.Aseta_nimi("Anna");
        EXPECT_EQ(enter("kuu"), Tulos::Kesken);
        // Were the name offered as new, creating it would replace a file that may still hold
        // somebody's data.
        EXPECT_FALSE(form.Uusi_käytössä());
        EXPECT_EQ(readFile(rekisteri.Polku("Anna")), bytes);
    }
}

// Another pupil may leave a pipe, a socket or a device in a user file's place, where the sign-in would wait for ever,
// or a giant sparse file: it is refused as the name is typed, and left as it lies.
TEST_F(SignIn, AProfileThatIsNoPupilsFileIsRefusedAtOnceAndKept)
{
    using namespace std::chrono_literals;
    const QString path = rekisteri.Polku("Anna");
    // The empty optional stands for the fourth case, the giant file.
    for (const auto kind : {std::optional(Special::Pipe), std::optional(Special::Socket),
                            std::optional(Special::Device), std::optional<Special>()}) {
        const std::string what = kind ? nameOf(*kind) : "Giant";
        SCOPED_TRACE(what);
        if (!kind) {
            // The round before left a special file at this path; writing to it would not make an
            // ordinary file.
            QFile::remove(path);
            saveFile(path, {});
            ASSERT_EQ(truncate(QFile::encodeName(path).constData(), 5LL << 30), 0);
        } else if (!makeSpecial(*kind, path)) {
            ASSERT_EQ(kind, Special::Device) << "only root can make a device";
            continue;
        }
        // Bounds the whole round, so that a form waiting on a pipe fails the test by the case's
        // name instead of hanging it.
        const Deadline deadline(patience, what);
        form.Peruuta();
        form.Aseta_nimi("Anna");
        EXPECT_EQ(enter("kuu"), Tulos::Kesken);
        EXPECT_EQ(form.Lukukelvoton_tiedosto(), path);
        EXPECT_FALSE(form.Uusi_käytössä());
        EXPECT_TRUE(kind ? isSpecial(*kind, path) : QFileInfo(path).size() == 5LL << 30);
    }
}

// A classmate's own file at the pupil's user file's name, made beforehand by the classmate's shell: the pupil is told
// whose it is, the log gets it once however often the name is typed, and the file is left as it lies.
TEST_F(SignIn, AClassmatesFileAtTheNameIsToldByItsOwnerAndLoggedOnce)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another login";
    const QString path = rekisteri.Polku("Anna");
    ASSERT_EQ(chown(QFile::encodeName(path).constData(), 46102, static_cast<gid_t>(-1)), 0);
    std::vector<QString> logged;
    // Declared after the list it fills, so the connection is gone before the list is.
    const Connection log = form.Lukematon.connect([&](const FileError& virhe) { logged.push_back(virhe.what()); });

    for (int round = 0; round < 2; ++round) {
        // Going to another name and back makes the form meet the same file again; two rounds must
        // still give one log line.
        form.Aseta_nimi("Eero");
        form.Aseta_nimi("Anna");
        EXPECT_EQ(form.Lukukelvoton_tiedosto(), path);
        EXPECT_FALSE(form.Uusi_käytössä());
        EXPECT_EQ(enter("kuu"), Tulos::Kesken);
    }
    const QString told = "Tämän nimen käyttäjätiedosto " + QFileInfo(path).fileName() +
                         " kuuluu käyttäjälle 46102 eikä sinulle, joten nimellä ei voi nyt kirjautua. Kerro asiasta "
                         "opettajalle.";
    EXPECT_EQ(form.Lukuvirhe(), told);
    ASSERT_EQ(logged.size(), 1u);
    // The log gets the full path, whereas the pupil's message above has just the file's name.
    EXPECT_EQ(logged.front(), path + ": Tiedosto kuuluu käyttäjälle 46102 eikä sinulle, joten sitä ei käytetä. Kerro "
                                     "asiasta opettajalle.");
    EXPECT_EQ(QFileInfo(path).ownerId(), 46102u);

    // The message belongs to the typed name and must vanish with it.
    form.Aseta_nimi("Eero");
    EXPECT_EQ(form.Lukuvirhe(), "");
}

} // namespace
} // namespace orvi
