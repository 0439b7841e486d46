// The results of the three workbooks on real desktops: kept through a logout or a crash while the feedback shows, and
// through a second machine of the pupil's that stays idle.

#include "framework/signin/pupil_record.h"
#include "platform/base/files.h"
#include "support/desktop_pupil.h"
#include "support/patience.h"

#include <QDir>

#include <gtest/gtest.h>

#include <optional>

namespace orvi {
namespace {

/// A sample exercise that a test answers from the keyboard, with its answers in order.
struct Sample {
    Ohjelma program;
    int exercise;
    QStringList answers;
    bool onBoard = false; ///< opened from the board of grade 1's first section
};

const Sample kielivoSample{Ohjelma::Kielivo, 1, {"talossa", "korissa", "pesässä", "metsässä"}};
const Sample tarinvoSample{Ohjelma::Tarinvo, 1, {"epiikka", "novelli", "lyriikka", "draama"}};
const Sample mettisetSample{Ohjelma::Mettiset, 3, {"k", "k", "r", "u", "l"}, true};

/// Opens the sample and gives its answers, each with Enter: all of them, or the first `given` and then Back.
void answer(const DesktopPupil& pupil, const Sample& sample, std::optional<qsizetype> given = {})
{
    if (sample.onBoard) {
        pupil.openBoardExercise(1, 1, sample.exercise);
    } else {
        pupil.openExercise(sample.exercise);
        pupil.desktop.type(" "); // takes the caret into the first gap
    }
    for (const QString& word : sample.answers.first(given.value_or(sample.answers.size())))
        pupil.desktop.type(word + "\n");
    if (given)
        pupil.clickBar(Palkkiosa::Palaa);
}

/// What the pupil's record holds for the exercise after the run.
struct Kept {
    double score = 100;
    int runs = 1;
};

/// A logout (SIGTERM) or a crash (SIGKILL) while the final feedback of the sample is up keeps its result, stored
/// once, for the pupil who signs in again: each pupil at the desktop ends in one way.
void endDuringTheFeedback(const Sample& sample, std::optional<qsizetype> given = {}, Kept kept = {})
{
    const DesktopPupil pupil(sample.program);
    const Desktop& desktop = pupil.desktop;
    const std::pair<QString, int> ends[] = {{"Maija", SIGTERM}, {"Pekka", SIGKILL}};
    for (const auto& [name, signal] : ends) {
        auto running = pupil.start();
        pupil.signIn(true, name);
        answer(pupil, sample, given);
        desktop.await("Loppupalaute");
        kill(pid_t(running->processId()), signal);
        ASSERT_TRUE(running->waitForFinished(patienceMs));

        running = pupil.start();
        pupil.signIn(false, name);
        running->terminate();
        ASSERT_TRUE(running->waitForFinished(patienceMs));
    }
    const QString folder = desktop.dataPath("Orvi/Users/" + Aseta_tuotetiedot(sample.program).Ohjelman_otsikko);
    std::map<QString, Oppilastiedosto> stored;
    for (const QString& file : listFiles(folder, "*"))
        if (const Oppilastiedosto pupilsOwn = Lue_oppilastiedosto(file); !pupilsOwn.Oppilaan_nimi.isEmpty())
            stored[pupilsOwn.Oppilaan_nimi] = pupilsOwn;
    for (const auto& [name, signal] : ends) {
        ASSERT_TRUE(stored.contains(name)) << name.toStdString() << " in " << folder.toStdString();
        EXPECT_NEAR(stored[name].Pura_tulos(sample.exercise), kept.score, 0.01) << strsignal(signal);
        EXPECT_EQ(stored[name].Suoritukset(sample.exercise), kept.runs) << strsignal(signal);
    }
}

TEST(RealDesktop, AKielivoResultOutlivesAnEndDuringItsFeedback)
{
    endDuringTheFeedback(kielivoSample);
}

TEST(RealDesktop, ATarinvoResultOutlivesAnEndDuringItsFeedback)
{
    endDuringTheFeedback(tarinvoSample);
}

TEST(RealDesktop, AMettisetResultOutlivesAnEndDuringItsFeedback)
{
    endDuringTheFeedback(mettisetSample);
}

// A run left before its end, after one right answer of four or five, is no attempt but keeps its score while its
// feedback, "Harjoitus jäi kesken", shows.
TEST(RealDesktop, AKielivoRunLeftBeforeItsEndOutlivesAnEndDuringItsFeedback)
{
    endDuringTheFeedback(kielivoSample, 1, {.score = 25, .runs = 0});
}

TEST(RealDesktop, ATarinvoRunLeftBeforeItsEndOutlivesAnEndDuringItsFeedback)
{
    endDuringTheFeedback(tarinvoSample, 1, {.score = 25, .runs = 0});
}

TEST(RealDesktop, AMettisetRunLeftBeforeItsEndOutlivesAnEndDuringItsFeedback)
{
    endDuringTheFeedback(mettisetSample, 1, {.score = 20, .runs = 0});
}

/// One pupil signed in on two machines that share the class folder: on the first they finish the sample, and that
/// machine crashes while its feedback shows, its result saved; the second, idle all the while, is then logged out.
/// The idle one's end writes nothing over the result, and both sittings count.
void idleSecondMachine(const Sample& sample)
{
    const DesktopPupil first(sample.program), second(sample.program);
    const QString classFolder = first.desktop.dataPath("Orvi");
    ASSERT_TRUE(QDir().mkpath(classFolder) && QDir().mkpath(second.desktop.dataPath({})));
    ASSERT_TRUE(QFile::link(classFolder, second.desktop.dataPath("Orvi")));

    auto working = first.start();
    first.signIn(true);
    auto idle = second.start();
    second.signIn(false);
    answer(first, sample);
    first.desktop.await("Loppupalaute");
    kill(pid_t(working->processId()), SIGKILL);
    ASSERT_TRUE(working->waitForFinished(patienceMs));
    idle->terminate();
    ASSERT_TRUE(idle->waitForFinished(patienceMs));

    const QStringList files =
        listFiles(classFolder + "/Users/" + Aseta_tuotetiedot(sample.program).Ohjelman_otsikko, "*");
    ASSERT_EQ(files.size(), 1);
    const Oppilastiedosto stored = Lue_oppilastiedosto(files[0]);
    EXPECT_NEAR(stored.Pura_tulos(sample.exercise), 100, 0.01);
    EXPECT_EQ(stored.Suoritukset(sample.exercise), 1);
    EXPECT_EQ(stored.Käyttökerrat, 2);
}

TEST(RealDesktop, AnIdleKielivoOnASecondMachineKeepsTheOthersResult)
{
    idleSecondMachine(kielivoSample);
}

TEST(RealDesktop, AnIdleTarinvoOnASecondMachineKeepsTheOthersResult)
{
    idleSecondMachine(tarinvoSample);
}

TEST(RealDesktop, AnIdleMettisetOnASecondMachineKeepsTheOthersResult)
{
    idleSecondMachine(mettisetSample);
}

} // namespace
} // namespace orvi
