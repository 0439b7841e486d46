/*
 * Puts a link where a pupil's program is about to read or write in a shared folder, and checks
 * that the program refuses it, tells the pupil and logs it. The rows of one parameterised test
 * supply the place, the kind of link and the act that runs into it; the body signs in, swaps the
 * real file or folder for the link, performs the act and then inspects the target and the log. A
 * separate test covers the sign-in form, which reads results before OK is pressed.
 */
#include "faults/shared_places.h"
#include "framework/signin/error_log.h"
#include "platform/base/files.h"
#include "support/gap_player.h"
#include "support/journey.h"
#include "support/notebook_player.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>

#include <gmock/gmock.h>

namespace orvi {
namespace {

using testing::HasSubstr;

// Leaves text in gap 2 and goes out by the bar, which is what makes the program write unfinished
// answers; both answers rows use it as their act.
void leaveAnEssay(Journey& journey)
{
    journey.openExercise(essay);
    GapPlayer(journey).type(2, "Kesken jäänyt teksti.");
    journey.clickBar(Palkkiosa::Palaa);
}

/// One pupil puts a link in a shared folder, where another pupil's program will use a file or folder.
struct Link {
    // Also the test's name and part of the screenshot's, so it has to be unique among the rows and
    // made of letters and digits.
    const char* what;
    Ohjelma program;
    // Called after sign-in and a first save, so it may ask the signed-in services for paths.
    std::function<QString(Journey&)> place;
    bool toAFolder;
    // No target is made then, and toAFolder has no effect on the link itself.
    bool dangling;
    std::function<void(Journey&)> use;
    const char* told; ///< what the pupil is told; empty for nothing
};

// GoogleTest finds this by argument lookup and prints the name in place of the struct's raw bytes.
void PrintTo(const Link& link, std::ostream* out)
{
    *out << link.what;
}

class ALinkInASharedFolder : public testing::TestWithParam<Link> {};

TEST_P(ALinkInASharedFolder, IsRefusedToldAndLogged)
{
    const Link& link = GetParam();
    Journey journey(link.program);
    journey.signIn();
    saveResults(journey);
    const QString place = link.place(journey);
    // The place may be a folder or a file, so both removals are tried and the unfitting one does
    // nothing. The parent is made afterwards because a link cannot be created in a missing folder.
    QDir(place).removeRecursively();
    QFile::remove(place);
    QDir().mkpath(QFileInfo(place).path());

    const QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath("kohde");
    if (!link.dangling && link.toAFolder)
        QDir().mkpath(target);
    else if (!link.dangling)
        saveFile(target, "toisen tiedosto");
    ASSERT_TRUE(QFile::link(target, place));

    link.use(journey);
    if (*link.told) {
        EXPECT_THAT(journey.messageText().toStdString(), HasSubstr(link.told));
        journey.screenshot(QString("faults-link-") + link.what);
    }

    // Hidden entries count too, so a temporary file left beside the target fails the test. A
    // dangling link must not have brought "kohde" into being.
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList(link.dangling ? QStringList() : QStringList{"kohde"}));
    if (!link.dangling) {
        // For a folder both sides are empty here, and the check that counts is the next one.
        EXPECT_EQ(link.toAFolder ? QByteArray() : readFile(target), link.toAFolder ? "" : "toisen tiedosto");
        EXPECT_TRUE(!link.toAFolder || QDir(target).isEmpty());
    }
    // isFile() follows links, so isSymLink() is needed as well. In the row TheLog the file under
    // Users is the link and is skipped, which leaves the one in oppilaat to hold the line.
    QByteArray log;
    for (const QString& folder : {journey.path("oppilaat/Users"), journey.path("oppilaat")})
        if (const QString file = folder + u'/' + Lokin_nimi(); QFileInfo(file).isFile() && !QFileInfo(file).isSymLink())
            log += readFile(file);
    EXPECT_THAT(log.toStdString(), HasSubstr("linkki muualle"));
}

// The two flags are toAFolder and dangling, in that order: TheResultsFolder has both true, so its
// target is not made and the other folder must stay empty.
INSTANTIATE_TEST_SUITE_P(
    , ALinkInASharedFolder,
    testing::Values(
        Link{"TheLog", Ohjelma::Kielivo, [](Journey& j) { return j.path("oppilaat/Users/" + Lokin_nimi()); }, false,
             false, [](Journey& j) { j.services().loki.Kirjaa("Maija", "Koe", "Lokiin kirjoitettu rivi"); }, ""},
        Link{"TheResults", Ohjelma::Kielivo, [](Journey& j) { return j.services().oppilas.Käyttäjä().Tulostiedosto; },
             false, false, saveResults, "Oppilastietoja ei voitu tallentaa"},
        Link{"TheResultsRead", Ohjelma::Kielivo,
             [](Journey& j) { return j.services().oppilas.Käyttäjä().Tulostiedosto; }, false, false, signInAgain,
             "Oppilastietoja ei voitu avata"},
        Link{"TheResultsFolder", Ohjelma::Tarinvo,
             [](Journey& j) { return QFileInfo(j.services().oppilas.Käyttäjä().Tulostiedosto).path(); }, true, true,
             saveResults, "Oppilastietoja ei voitu tallentaa"},
        Link{"TheNotebook", Ohjelma::Tarinvo, [](Journey& j) { return NotebookPlayer(j).file(); }, false, true,
             signInAgain, "tallennettaessa käyttäjän vihkoa"},
        Link{"TheNotebookRead", Ohjelma::Tarinvo, [](Journey& j) { return NotebookPlayer(j).file(); }, false, false,
             signInAgain, "luettaessa käyttäjän vihkoa"},
        Link{"TheAnswersFolder", Ohjelma::Tarinvo, [](Journey& j) { return QFileInfo(unfinishedAnswers(j)).path(); },
             true, false, leaveAnEssay, "Keskeneräistä harjoitusta ei voitu tallentaa"},
        Link{"TheAnswers", Ohjelma::Tarinvo, unfinishedAnswers, false, true, leaveAnEssay,
             "Keskeneräistä harjoitusta ei voitu tallentaa"}),
    [](const auto& test) { return test.param.what; });

// Before OK the sign-in form shows when the pupil last worked, from their results: a link in the results' place, to
// another pupil's results, shows nothing of them.
TEST(AResultsLink, ShowsTheSignInFormNothingOfTheirsBeforeOK)
{
    Journey journey;
    journey.signIn("Eero", "puu");
    const QString others = journey.services().oppilas.Käyttäjä().Tulostiedosto;
    saveResults(journey);
    journey.quit();
    journey.signIn();
    const QString own = journey.services().oppilas.Käyttäjä().Tulostiedosto;
    journey.quit();
    // Fills in name and password but leaves without OK, so the label holds what the form shows
    // before sign-in. Quitting makes the next call start afresh.
    const auto lastUse = [&journey] {
        journey.start();
        journey.type("Maija\nkuu");
        const QString shown = dynamic_cast<QLabel&>(journey.named("lblViimeksiKäytetty")).text();
        journey.key(Qt::Key_Escape);
        journey.quit();
        return shown;
    };
    // The control: with the pupil's own file the form does show a last use, so the different text
    // below comes from the link.
    EXPECT_EQ(lastUse(), "Käytit ohjelmaa viimeksi: tänään.");

    // QFile::link does not replace an existing file, so the pupil's own goes first.
    ASSERT_TRUE(QFile::remove(own));
    ASSERT_TRUE(QFile::link(others, own));
    EXPECT_EQ(lastUse(), "Valitse tasot ja ulkoasu ja paina OK.");
}

} // namespace
} // namespace orvi
