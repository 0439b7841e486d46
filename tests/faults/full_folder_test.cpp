/*
 * Makes saves fail, through a FullDisk object or a plain file placed where a folder belongs, and
 * checks what the pupil is told and what is left on disk. Where earlier data matters, it is stored
 * first and then changed in the program, and the failing save runs inside a block of its own. The
 * disk has room again once that block closes, so messages, answers and later saves are handled
 * under ordinary conditions. Logs and reports are held to a similar rule: whole, or not there at
 * all.
 */
#include "exercises/gapfill/engine/saved_answers.h"
#include "framework/signin/error_log.h"
#include "platform/base/files.h"
#include "support/board_journey.h"
#include "support/full_disk.h"
#include "support/gap_player.h"
#include "support/journey.h"
#include "support/notebook_player.h"

#include <QDir>
#include <QDirIterator>

#include <csignal>
#include <gmock/gmock.h>

namespace orvi {
namespace {

using testing::HasSubstr;

TEST(AFullFolder, ThePupilIsToldAndTheEarlierResultsStay)
{
    Journey journey;
    journey.signIn();
    mOppilastiedot& pupil = journey.services().oppilas;
    pupil.Tiedot().Harjoitustulokset[1][0] = 70;
    ASSERT_TRUE(pupil.Tallenna_oppilastiedot());

    // From here memory holds 90 and the file 70, so the value read back tells which of them
    // reached the disk.
    pupil.Tiedot().Harjoitustulokset[1][0] = 90;
    {
        const FullDisk full;
        journey.act([&] { pupil.Tallenna_oppilastiedot(); });
    }
    EXPECT_THAT(journey.messageText().toStdString(), HasSubstr("Oppilastietoja ei voitu tallentaa"));
    EXPECT_EQ(Lue_oppilastiedosto(pupil.Käyttäjä().Tulostiedosto).Pura_tulos(1), 70);
}

// No later save makes up for one that fails at the end: the pupil may try again rather than lose the sitting, and
// is told of earlier results only when there are some. A logout asks nothing, as nobody is there to answer.
TEST(AFullFolder, AtTheEndThePupilMayTryTheSaveAgain)
{
    struct Case {
        const char* what;
        bool earlier;
        const char* answer; ///< none: a logout
        double stored;
    };
    for (const Case& c : {Case{"a new pupil tries again", false, "Kyllä", 90}, Case{"gives up", true, "Ei", 70},
                          Case{"logs out", true, nullptr, 70}}) {
        SCOPED_TRACE(c.what);
        Journey journey;
        journey.signIn();
        mOppilastiedot& pupil = journey.services().oppilas;
        const QString file = pupil.Käyttäjä().Tulostiedosto;
        // Signing in alone must not create the file, otherwise the new pupil's case would have
        // earlier results after all.
        ASSERT_FALSE(fileExists(file));
        if (c.earlier) {
            pupil.Tiedot().Harjoitustulokset[1][0] = 70;
            ASSERT_TRUE(pupil.Tallenna_oppilastiedot());
        }
        pupil.Tiedot().Harjoitustulokset[1][0] = 90;
        {
            // Only the first attempt meets the full disk. The answer is clicked after the block,
            // so "Kyllä" saves with room to spare and stores 90, while "Ei" leaves 70.
            const FullDisk full;
            if (c.answer)
                journey.act([&] { journey.services().lopetus.Lopeta_ohjelma(); });
            else
                journey.act([] { raise(SIGTERM); });
        }
        if (c.answer) {
            journey.screenshot(QString("faults-end-save-") + (c.earlier ? "earlier" : "new"));
            const std::string message = journey.messageText().toStdString();
            EXPECT_THAT(message, HasSubstr("Yritetäänkö uudestaan?"));
            // Two truths are compared: the sentence has to be there with earlier results and
            // absent without them.
            EXPECT_EQ(message.find("Aiemmat tuloksesi ovat tallessa") != std::string::npos, c.earlier) << message;
            // The question holds the program open, so there is no exit code until it is answered.
            EXPECT_FALSE(journey.exitCode().has_value());
            journey.clickButton(c.answer);
        }
        EXPECT_TRUE(journey.exitCode().has_value());
        EXPECT_EQ(Lue_oppilastiedosto(file).Pura_tulos(1), c.stored);
    }
}

TEST(AFullFolder, AnUnfinishedCompositionThatCannotBeSavedLeavesTheEarlierOne)
{
    constexpr int essay = 18;
    Journey journey(Ohjelma::Tarinvo);
    journey.signIn();
    const Harjoituspalvelut& services = journey.services();
    const QString path =
        Tulkinnan_polku(services.asetukset.Tulkintakansio, services.oppilas.Käyttäjä().Tiedostotunnus, essay);
    const QStringList earlier{" Eilen kirjoitettua. "};
    Tallenna_tulkinta(path, earlier);

    journey.openExercise(essay);
    // Takes up the earlier text, so that the file at risk is the one being continued.
    journey.clickButton("Kyllä");
    GapPlayer(journey).type(2, "Tänään kirjoitettua.");
    journey.clickBar(Palkkiosa::Palaa);
    {
        // The second "Kyllä", after Palaa, is the one that saves, so only that click runs on the
        // full disk.
        const FullDisk full;
        journey.clickButton("Kyllä");
    }
    EXPECT_THAT(journey.messageText().toStdString(), HasSubstr("Keskeneräistä harjoitusta ei voitu tallentaa"));
    EXPECT_EQ(Lue_tulkinta(path), earlier);
}

TEST(AFullFolder, AFailedSaveLeavesALogAndAReportWithoutThePassword)
{
    Journey journey;
    journey.signIn("Maija", "salainen");
    // A file where the results' folder should be stops the save, but not the log beside it.
    const QString users = journey.services().asetukset.Käyttäjäkansio;
    saveFile(users + "/Kielivo", "");
    journey.act([&] { journey.services().oppilas.Tallenna_oppilastiedot(); });
    EXPECT_THAT(journey.messageText().toStdString(),
                HasSubstr("Tiedosto: " + journey.services().oppilas.Käyttäjä().Tulostiedosto.toStdString()));
    journey.clickButton("OK");

    const QByteArray log = readFile(users + u'/' + Lokin_nimi());
    const QByteArray report = readFile(listFiles(users, "*.ul").value(0));
    EXPECT_THAT(log.toStdString(), HasSubstr("\tMaija\tOppilastietojen tallennus\tOppilastietoja ei voitu tallentaa"));
    EXPECT_THAT(report.toStdString(), HasSubstr("[Virhe]\r\nTiedosto=" + users.toStdString()));
    // Log and report are joined and put in small letters, so the password is found in either of
    // them however it is capitalised.
    EXPECT_FALSE(QByteArray(log + report).toLower().contains("salainen"));
}

TEST(AFullFolder, LeavesNoEmptyOrCutLogOrReportBehind)
{
    BoardJourney journey;
    journey.signIn();
    const QString folder = journey.path("oppilaat");
    // Searches the folders afresh at each call, so each result is the state at that moment.
    const auto logs = [&] {
        QStringList found;
        QDirIterator files(folder, {"virheet*.log", "*.ul"}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext())
            found << files.next();
        return found;
    };
    // Nothing may be there beforehand, or the count of 2 further down would not tell what the
    // later failure wrote.
    ASSERT_EQ(logs(), QStringList());
    {
        const FullDisk full;
        journey.act([&] { journey.services().oppilas.Tallenna_oppilastiedot(); });
    }
    EXPECT_EQ(logs(), QStringList());
    journey.clickButton("OK");

    // Once there is room again, the next failure is logged with whole lines.
    const QString results = journey.services().asetukset.Käyttäjäkansio + "/Mettiset";
    // A folder and a file cannot share a name, so the folder must go before the empty file can
    // take its place. The save then fails although the disk has room.
    QDir(results).removeRecursively();
    saveFile(results, "");
    journey.act([&] { journey.services().oppilas.Tallenna_oppilastiedot(); });
    journey.clickButton("OK");
    const QStringList written = logs();
    // Stops here on a wrong count, as an empty list would let the loop pass without checking a
    // single file.
    ASSERT_EQ(written.size(), 2);
    for (const QString& path : written)
        EXPECT_TRUE(readFile(path).endsWith("\r\n")) << path.toStdString();
}

TEST(AFullFolder, TheNotebookStaysWholeAndTheNextSaveWritesTheChanges)
{
    Journey journey(Ohjelma::Tarinvo);
    NotebookPlayer pupil(journey);
    journey.signIn();
    pupil.compose(19, "Olipa kerran etana.");
    pupil.open();
    pupil.openText("faabeli");
    pupil.append(" Sen pituinen se.");
    // The change of tab is what starts the save, so these are the last bytes stored before it.
    const QByteArray before = readFile(pupil.file());
    {
        const FullDisk full;
        pupil.clickTab(0);
    }
    EXPECT_THAT(journey.messageText().toStdString(), HasSubstr("tallennettaessa käyttäjän vihkoa"));
    EXPECT_EQ(readFile(pupil.file()), before);
    journey.clickButton("OK");
    // Nothing is typed after the failure, so the added sentence can reach the file only if the
    // notebook still counts itself as changed.
    pupil.leave();

    // Quitting and signing in again makes the text come from the file, not from the notebook still
    // in memory.
    journey.quit();
    journey.signIn();
    pupil.open();
    pupil.openText("faabeli");
    EXPECT_THAT(pupil.text().toStdString(), HasSubstr("Olipa kerran etana. Sen pituinen se."));
}

} // namespace
} // namespace orvi
