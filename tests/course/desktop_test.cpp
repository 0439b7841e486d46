#include "exercises/gapfill/engine/saved_answers.h"
#include "framework/signin/pupil_record.h"
#include "platform/base/files.h"
#include "support/desktop_pupil.h"

#include <QDir>

#include <gtest/gtest.h>

namespace orvi {
namespace {

TEST(RealDesktop, AResultOutlivesExitAndCrash)
{
    constexpr int exercise = 1;
    const DesktopPupil pupil;
    const Desktop& desktop = pupil.desktop;
    const auto stored = [&] {
        return Lue_oppilastiedosto(listFiles(desktop.dataPath("Orvi/Users/Kielivo"), "*").value(0));
    };
    const auto exitCodeOf = [](QProcess& program) {
        return program.waitForFinished() && program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    };

    auto program = pupil.start();
    EXPECT_EQ(exitCodeOf(*desktop.start(DesktopPupil::programPath())), 0) << "a second instance ends at once";
    pupil.signIn(true);
    pupil.openExercise(exercise);
    desktop.type(" "); // takes the caret into the first gap
    desktop.type("talossa\nkorissa\npesässä\nmetsässä\n");
    desktop.await("Loppupalaute");
    desktop.key("Escape");
    pupil.awaitExercise(exercise);
    pupil.clickBar(Palkkiosa::Palaa);
    desktop.await("Päävalikko");
    pupil.clickBar(Palkkiosa::Sulje);
    EXPECT_EQ(exitCodeOf(*program), 0);

    program = pupil.start();
    program->kill();
    program->waitForFinished();

    program = pupil.start();
    pupil.signIn(false);
    pupil.clickBar(Palkkiosa::Sulje);
    EXPECT_EQ(exitCodeOf(*program), 0);
    EXPECT_EQ(stored().Käyttökerrat, 2);
    EXPECT_NEAR(stored().Pura_tulos(exercise), 100, 0.01);
}

TEST(RealDesktop, AShutdownKeepsTheCompositionBeingWritten)
{
    constexpr int essay = 18;
    const DesktopPupil pupil(Ohjelma::Tarinvo);
    const Desktop& desktop = pupil.desktop;
    auto program = pupil.start();
    pupil.signIn(true);
    pupil.openExercise(essay);
    desktop.type("Kirjoitin tämän juuri.");
    program->terminate(); // what a logout or a shutdown sends
    ASSERT_TRUE(program->waitForFinished());
    EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
    const QDir answers(desktop.dataPath("Orvi/Tulkinta"));
    const QString pupilsFolder = answers.entryList(QDir::Dirs | QDir::NoDotAndDotDot).value(0);
    const QStringList saved = listFiles(answers.filePath(pupilsFolder), "*.TLK");
    ASSERT_EQ(saved.size(), 1) << "in " << answers.path().toStdString();
    const QString text = Lue_tulkinta(saved[0]).join(u'|');
    EXPECT_TRUE(text.contains("tämän juuri")) << text.toStdString();
}

} // namespace
} // namespace orvi
