/*
 * Damages one or more content or user files on disk, runs the program as a pupil would, and checks
 * the message that names the file. Damage is done before the step that reads the file. What
 * follows depends on the file: a bad layout or board template ends the program with exit code 1,
 * while a bad exercise, picture or spot file leaves the pupil on the menu or able to return to the
 * board. A file is either cut or overwritten, or rewritten through the program's own writer, so
 * that its form stays valid and just its content is unacceptable.
 */
#include "framework/content/program_file.h"
#include "framework/signin/sign_in_form.h"
#include "platform/base/files.h"
#include "programs/mettiset/menu/layout_file.h"
#include "programs/mettiset/reading/big_picture.h"
#include "support/board_journey.h"
#include "support/gap_player.h"

#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>

#include <limits>

#include <gmock/gmock.h>

namespace orvi {
namespace {

using testing::HasSubstr;

// Keeps the first half of the bytes, so the file still exists under its name but breaks off
// midway.
void halve(const QString& path)
{
    const QByteArray bytes = readFile(path);
    saveFile(path, bytes.first(bytes.size() / 2));
}

// A value that no screen holds would overflow the rectangles drawn from it; the start names the file instead.
TEST(MettisetDamagedFiles, AHugeLayoutValueEndsTheStartNamingTheFile)
{
    // 1e308 is finite but far outside int, while the largest int still converts and overflows only
    // once something is added to it. The two catch different range checks.
    for (const double huge : {1e308, double(std::numeric_limits<int>::max())}) {
        // Each value needs a journey of its own, because the one before has ended with an exit
        // code.
        BoardJourney journey;
        Asettelupisteet points = Lue_asettelutiedosto(readFile(journey.contentPath("Data/L1.ppd")), "L1.ppd");
        points[4].x = huge;
        saveFile(journey.contentPath("Data/L1.ppd"), Kirjoita_asettelutiedosto(points));
        journey.signIn();
        EXPECT_THAT(journey.messageText().toStdString(), HasSubstr("Tiedosto L1.ppd voi olla varattu tai vioittunut"));
        journey.clickButton("OK");
        EXPECT_EQ(journey.exitCode(), 1);
    }
}

TEST(MettisetDamagedFiles, AHugeSpotInTheBigPictureIsToldNamingTheFileAndTheBoardStays)
{
    BoardJourney journey;
    const QString path = journey.contentPath("Data/24.ikd");
    Isokuvan_kohdat spots = Lue_isokuvan_kohtatiedosto(path);
    // Only the size of one spot changes; the file is still well formed, so it is the value itself
    // that must be refused.
    spots[0].koko = std::numeric_limits<int>::max();
    saveFile(path, Kirjoita_isokuvan_kohdat(spots));
    journey.signIn();
    journey.openNumbered(1, 2, 24);
    EXPECT_THAT(journey.messageText().toStdString(), HasSubstr("Tiedosto 24.ikd voi olla varattu tai vioittunut"));
    journey.clickButton("OK");
    EXPECT_TRUE(journey.returnToBoard());
}

// A board template with a hundred thousand cells would keep the board laying them out for seconds.
TEST(MettisetDamagedFiles, ABoardTemplateWithMoreCellsThanTheFrameShowsIsADamagedFile)
{
    BoardJourney journey;
    QByteArray cells = "{\\rtf1\\ansi <luokka>";
    // Each row holds five cells repeated twice, so 10000 rows make 100000 cells.
    for (int row = 0; row < 10000; ++row)
        cells += "\\trowd\\cellx500\\cellx1000" + QByteArray("a\\cell b\\cell c\\cell d\\cell e\\cell ").repeated(2) +
                 "\\row ";
    saveFile(journey.contentPath("Data/jksoinfo.poh"), Kirjoita_ohjelmatiedosto({QString::fromLatin1(cells + '}')}));
    journey.signIn();
    // Signing in succeeds with this file; the message comes when a section is opened, and OK then
    // ends the program.
    journey.openSection(1, 1);
    EXPECT_THAT(journey.messageText().toStdString(),
                HasSubstr("Tiedosto jksoinfo.poh voi olla varattu tai vioittunut"));
    journey.clickButton("OK");
    EXPECT_EQ(journey.exitCode(), 1);
}

// A damaged exercise is named once, with what the pupil can do, and the board stays; so is a damaged gap file,
// which is there, only not readable.
TEST(MettisetDamagedFiles, ADamagedExerciseOrGapFileIsNamedAndTheBoardStays)
{
    BoardJourney journey;
    halve(journey.contentPath("Tehtavat/zad001.eat"));
    halve(journey.contentPath("Tehtavat/zad003.tht"));
    journey.signIn();
    journey.openNumbered(1, 1, 1);
    EXPECT_THAT(journey.messageText().toStdString(), HasSubstr("Tehtävää ei saada ladattua!"));
    EXPECT_THAT(journey.messageText().toStdString(),
                HasSubstr("Harjoituksen tiedosto zad001.eat on vioittunut tai sitä ei voi lukea. Valitse toinen "
                          "harjoitus ja kerro asiasta opettajalle."));
    journey.clickButton("OK");
    EXPECT_TRUE(journey.onMenu());

    journey.openBoardExercise(journey.boardButton(3));
    const GapPlayer pupil(journey);
    EXPECT_THAT(pupil.text().toStdString(), HasSubstr("Tehtävän tiedosto zad003.tht on vioittunut."));
    // "ei ole" would tell the pupil that the file is missing, which is wrong for one that is there
    // but unreadable.
    EXPECT_THAT(pupil.text().toStdString(), testing::Not(HasSubstr("ei ole")));
    EXPECT_TRUE(journey.returnToBoard());
}

TEST(MettisetDamagedFiles, ADamagedPicturePackageIsNamedOnce)
{
    BoardJourney journey;
    halve(journey.contentPath("Kuvat/isokuva.kiz"));
    journey.signIn();
    journey.openNumbered(1, 2, 24);
    EXPECT_THAT(journey.messageText().toStdString(),
                HasSubstr("Kuvatiedosto isokuva.kiz puuttuu tai on vioittunut. Voit jatkaa ilman sen kuvia"));
    // The log is checked as well as the screen: one damaged package must leave one entry, not one
    // for each picture wanted from it.
    EXPECT_TRUE(journey.loggedOnce("isokuva.kiz")) << journey.logLines().join(u'\n').toStdString();
    journey.clickButton("OK");
    EXPECT_FALSE(journey.find<QMessageBox>()) << "told once";
    EXPECT_TRUE(journey.returnToBoard());
}

TEST(MettisetDamagedFiles, ABadPictureInTheAboutBoxIsNamedInPlaceOfNothingHappening)
{
    BoardJourney journey;
    const QString path = journey.contentPath("Kuvat/zadTietoja.KIZ");
    QByteArray bytes = readFile(path);
    const qsizetype picture = bytes.indexOf("JFIF");
    ASSERT_GT(picture, 0);
    // In a JPEG the letters JFIF stand 6 bytes after the start, behind two markers and a length,
    // so this wipes the picture from its first byte. 64 bytes replace 64, which keeps the
    // package's length and the place of everything after them.
    bytes.replace(picture - 6, 64, QByteArray(64, 'x'));
    saveFile(path, bytes);
    journey.signIn();
    journey.clickBar(Palkkiosa::Tietoja);
    EXPECT_THAT(journey.messageText().toStdString(), HasSubstr("Tietoja ohjelmasta -ikkunaa ei saatu ladattua!"));
    EXPECT_THAT(journey.messageText().toStdString(), HasSubstr("(zadTietoja.KIZ) puuttuu tai on vioittunut."));
    journey.clickButton("OK");
    EXPECT_TRUE(journey.onMenu());
}

// The form cannot let the pupil in by a name whose file it cannot read; it says which file, and what to do.
TEST(MettisetDamagedFiles, ADamagedUserFileIsNamedOnTheSignInForm)
{
    BoardJourney journey;
    // A first sign-in and quit leave a user file behind, which can then be damaged before the
    // second start.
    journey.signIn();
    journey.quit();
    const QString users = journey.path("oppilaat/Users");
    const QString profile = listFiles(users, "*.usr").value(0);
    // value(0) gives an empty string when no file is found, so the test stops here and does not go
    // on to halve an empty path.
    ASSERT_FALSE(profile.isEmpty());
    halve(profile);

    journey.start();
    journey.type("Maija\n");
    // The texts of all labels on the form are joined, so the check does not depend on which label
    // shows the message.
    QStringList texts;
    for (const QLabel* label : journey.get<frmKirjautuminen>().findChildren<QLabel*>())
        texts << label->text();
    EXPECT_THAT(texts.join('|').toStdString(),
                HasSubstr("Tämän nimen käyttäjätiedostoa " + QFileInfo(profile).fileName().toStdString() +
                          " ei voi lukea, joten nimellä ei voi nyt kirjautua. Kerro asiasta opettajalle."));
}

} // namespace
} // namespace orvi
