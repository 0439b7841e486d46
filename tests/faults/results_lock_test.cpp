#include "framework/signin/pupil_data.h"
#include "platform/base/files.h"
#include "support/manual_clock.h"
#include "support/patience.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <gtest/gtest.h>

namespace orvi {
namespace {

/// Another program of the pupil's that holds the results' lock and then hangs: stopped, as a program that the
/// debugger or the desktop stops, or one whose share stalls, would hold it.
struct StoppedHolder {
    StoppedHolder(const QString& folder, const QString& lock)
    {
        process.start(ORVI_CLASS_PUPIL, {"hold", folder, lock});
        EXPECT_TRUE(process.waitForReadyRead(patienceMs));
        EXPECT_EQ(process.readLine(), "held\n");
        EXPECT_EQ(kill(static_cast<pid_t>(process.processId()), SIGSTOP), 0);
    }
    ~StoppedHolder()
    {
        if (process.state() != QProcess::NotRunning)
            letGo();
    }

    /// Goes on and ends, letting go of the lock.
    void letGo()
    {
        EXPECT_EQ(kill(static_cast<pid_t>(process.processId()), SIGCONT), 0);
        process.closeWriteChannel();
        EXPECT_TRUE(process.waitForFinished(patienceMs));
        EXPECT_EQ(process.exitCode(), 0);
    }

    QProcess process;
};

/// A pupil signed in to a workbook, whose results lie in the class's users folder.
struct ResultsLock : testing::Test {
    ResultsLock()
    {
        QDir().mkpath(users + "/Kielivo");
        results.Avaa({.Nimi = "Maija", .Tulostiedosto = file});
        told = results.Lukko_jumissa.connect([this] { ++stuck; });
        results.Tiedot().Tallenna_paras(1, 0, 7);
        EXPECT_TRUE(results.Tallenna_oppilastiedot());
    }

    Oppilastiedosto onDisk() const { return Lue_oppilastiedosto(file, users); }
    /// Finishes a run of the exercise and saves.
    bool finish(int exercise)
    {
        results.Tiedot().Tallenna_paras(exercise, 0, 5);
        ++results.Tiedot().Suorituskerrat[exercise];
        return results.Tallenna_oppilastiedot();
    }

    QTemporaryDir folder;
    const QString users = folder.filePath("users");
    const QString file = users + "/Kielivo/ABCDEFGHIJKLMNOPQRSTUVWXY.ZZZ";
    const QString lock = users + "/Kielivo/.ABCDEFGHIJKLMNOPQRSTUVWXY.ZZZ.lock";
    ManualClock clock;
    mAsetukset settings{Aseta_tuotetiedot(Ohjelma::Kielivo), {.Käyttäjäkansio = users, .VirheLogi = true}};
    Virheloki log{settings, clock, {}};
    mOppilastiedot results{settings, log, clock};
    int stuck = 0;
    Connection told;
};

// No save comes between another program's read and its replace: while that one holds the lock, nothing is written,
// and the window waits for nothing; the timer saves once the lock is let go.
TEST_F(ResultsLock, KeepsEverySaveOffTheFileWhileAnotherProgramHoldsIt)
{
    StoppedHolder holder(users, lock);
    const QByteArray before = readFile(file);
    EXPECT_TRUE(finish(2));
    EXPECT_TRUE(results.Odottaa_lukkoa());
    clock.advance(1000);
    EXPECT_TRUE(finish(3));
    EXPECT_EQ(readFile(file), before) << "written while another program held the lock";

    holder.letGo();
    clock.advance(100);
    EXPECT_FALSE(results.Odottaa_lukkoa());
    for (const int exercise : {1, 2, 3})
        EXPECT_GT(onDisk().Pura_tulos(exercise), 0) << exercise;
    EXPECT_EQ(stuck, 0);
}

// A holder that never lets go costs neither the window nor the results: a logout during the wait saves at once, and
// after the wait the save goes on without the lock and the pupil is told once what held it.
TEST_F(ResultsLock, ThatAStoppedProgramHoldsCostsNoResultsAndIsToldOnce)
{
    StoppedHolder holder(users, lock);
    EXPECT_TRUE(finish(2));
    EXPECT_TRUE(results.Odottaa_lukkoa());
    EXPECT_TRUE(results.Tallenna_oppilastiedot(mOppilastiedot::Odotus::Ei_odoteta)); // as the end of a logout saves
    EXPECT_FALSE(results.Odottaa_lukkoa());
    EXPECT_EQ(onDisk().Pura_tulos(2), 5);

    EXPECT_TRUE(finish(3));
    clock.advance(4900);
    EXPECT_EQ(onDisk().Pura_tulos(3), 0);
    EXPECT_EQ(stuck, 0);
    clock.advance(200);
    EXPECT_FALSE(results.Odottaa_lukkoa());
    EXPECT_EQ(onDisk().Pura_tulos(3), 5);
    EXPECT_EQ(stuck, 1);
    EXPECT_TRUE(readFile(folder.filePath("users/virheet-" + ownLoginName() + ".log"))
                    .contains("toinen ohjelmasi on pitänyt lukkoa 5 sekuntia"));

    EXPECT_TRUE(finish(4));
    clock.advance(6000);
    EXPECT_EQ(onDisk().Pura_tulos(4), 5);
    EXPECT_EQ(stuck, 1) << "told once";
}

} // namespace
} // namespace orvi
