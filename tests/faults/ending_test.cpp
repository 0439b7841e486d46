/*
 * Types into a composition, then ends the program or lets time pass, and looks at the answers file
 * on disk to see what was kept. The file's path depends on the pupil, so it is worked out after
 * sign-in, while the program still runs. An earlier composition that the pupil declined to
 * continue must survive both the timed save and the ending.
 */
#include "exercises/gapfill/engine/saved_answers.h"
#include "platform/base/files.h"
#include "support/gap_player.h"
#include "support/journey.h"

#include <csignal>
#include <gmock/gmock.h>

namespace orvi {
namespace {

using testing::HasSubstr;

constexpr int essay = 18;
const QString written = "Kirjoitin tämän juuri.";

QString answersFile(const Journey& journey)
{
    const Harjoituspalvelut& services = journey.services();
    return Tulkinnan_polku(services.asetukset.Tulkintakansio, services.oppilas.Käyttäjä().Tiedostotunnus, essay);
}

QString savedText(const QString& file)
{
    // A missing file gives an empty text, so the HasSubstr checks fail plainly and the reader is
    // not called at all.
    return fileExists(file) ? Lue_tulkinta(file).join(u'|') : QString();
}

/// How a program can end while a pupil is writing, other than by Back.
struct Ending {
    const char* what;
    std::function<void(Journey&)> end;
};

// GoogleTest finds this by the argument's type and prints the name in place of the object's raw
// bytes.
void PrintTo(const Ending& ending, std::ostream* out)
{
    *out << ending.what;
}

class ProgramEnding : public testing::TestWithParam<Ending> {};

TEST_P(ProgramEnding, SavesTheUnfinishedComposition)
{
    Journey journey(Ohjelma::Tarinvo);
    journey.signIn();
    const QString file = answersFile(journey);
    journey.openExercise(essay);
    GapPlayer(journey).type(2, written);

    GetParam().end(journey);
    EXPECT_TRUE(journey.exitCode().has_value());
    EXPECT_THAT(savedText(file).toStdString(), HasSubstr(written.toStdString()));
}

INSTANTIATE_TEST_SUITE_P(, ProgramEnding,
                         testing::Values(Ending{"Terminated", [](Journey& j) { j.act([] { raise(SIGTERM); }); }},
                                         Ending{"HungUp", [](Journey& j) { j.act([] { raise(SIGHUP); }); }},
                                         Ending{"SessionEnds",
                                                [](Journey& j) { j.act([&j] { j.workbook().Lopeta_pyynnöstä(); }); }}),
                         [](const auto& test) { return test.param.what; });

TEST(AnUnfinishedComposition, IsSavedEveryHalfMinuteWhileItChanges)
{
    Journey journey(Ohjelma::Tarinvo);
    journey.signIn();
    const QString file = answersFile(journey);
    journey.openExercise(essay);
    GapPlayer pupil(journey);
    journey.wait(30'000);
    EXPECT_FALSE(fileExists(file)) << "nothing written yet";

    pupil.type(2, written);
    journey.wait(29'000);
    EXPECT_FALSE(fileExists(file));
    // 29,000 + 1,000 ms complete the half minute since the typing.
    journey.wait(1'000);
    EXPECT_THAT(savedText(file).toStdString(), HasSubstr(written.toStdString()));

    // With the file gone, a save that wrote unchanged text would show as the file coming back.
    QFile::remove(file);
    journey.wait(30'000);
    EXPECT_FALSE(fileExists(file)) << "saved again without a change";
    journey.type(" Ja vielä tämä.");
    journey.wait(30'000);
    EXPECT_THAT(savedText(file).toStdString(), HasSubstr("Ja vielä tämä."));
}

TEST(AnUnfinishedComposition, LeavesAnEarlierOneThatThePupilDidNotContinue)
{
    Journey journey(Ohjelma::Tarinvo);
    journey.signIn();
    const QString file = answersFile(journey);
    Tallenna_tulkinta(file, {" Eilen kirjoitettua. "});
    journey.openExercise(essay);
    journey.clickButton("Ei");
    GapPlayer(journey).type(2, written);
    journey.wait(30'000);
    journey.act([] { raise(SIGTERM); });
    // The list must match exactly, the spaces at both ends included.
    EXPECT_EQ(Lue_tulkinta(file), QStringList{" Eilen kirjoitettua. "});
}

} // namespace
} // namespace orvi
