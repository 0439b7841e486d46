// The sound module as a program meets it: loaded at the first sound and not before, and without it silence and an
// error, never a crash. Each case runs in a process of its own, which nothing has loaded the module into yet.

#include "platform/audio/devices.h"
#include "platform/audio/sound_file.h"
#include "platform/audio/sound_module.h"
#include "platform/base/error.h"
#include "support/patience.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sndfile.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace orvi {
namespace {

/// Set for a test that runs as the child of itself.
constexpr char childMark[] = "ORVI_SOUND_MODULE_CHILD";
const QString warning = "Sound support is missing";

bool isChild()
{
    return qEnvironmentVariableIsSet(childMark);
}

/// Runs the test that calls it again in a process of its own, from `executable`; gives its exit code and its log.
std::pair<int, QString> runAlone(const QString& executable)
{
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(childMark, "1");
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(executable, {QString("--gtest_filter=%1.%2").arg(test.test_suite_name(), test.name())});
    if (!child.waitForFinished(patienceMs))
        return {-1, "did not end"};
    return {child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1, QString::fromUtf8(child.readAll())};
}

bool mapped(const std::string& library)
{
    std::ifstream maps("/proc/self/maps");
    std::stringstream text;
    text << maps.rdbuf();
    return text.str().find(library) != std::string::npos;
}

/// A second of a quiet tone, written without our own code.
QString writeWav(const QTemporaryDir& folder)
{
    const QString path = folder.filePath("tone.wav");
    const std::vector<qint16> samples(8000, 100);
    SF_INFO info{0, 8000, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 0, 0};
    SNDFILE* file = sf_open(qPrintable(path), SFM_WRITE, &info);
    EXPECT_NE(file, nullptr);
    sf_writef_short(file, samples.data(), qint64(samples.size()));
    sf_close(file);
    return path;
}

TEST(SoundModule, LoadsAtTheFirstSoundAndNotBefore)
{
    if (!isChild()) {
        const auto [code, log] = runAlone(QCoreApplication::applicationFilePath());
        EXPECT_EQ(code, 0) << qPrintable(log);
        return;
    }
    const QTemporaryDir folder;
    const QString wav = writeWav(folder);

    const std::unique_ptr<AudioOutput> output = makeSystemAudioOutput();
    const std::unique_ptr<AudioInput> input = makeSystemAudioInput();
    output->stop();
    EXPECT_EQ(output->heardMs(), std::nullopt);
    EXPECT_TRUE(input->stop().samples.empty());
    EXPECT_FALSE(mapped(soundModuleName));
    EXPECT_FALSE(mapped("libQt6Multimedia"));

    EXPECT_EQ(SoundFile(wav).read().frames(), 8000);
    EXPECT_TRUE(mapped(soundModuleName));
    EXPECT_TRUE(mapped("libQt6Multimedia"));
}

TEST(SoundModule, WithoutItDevicesAreSilentAndAFileGivesAnErrorNamingIt)
{
    if (isChild()) {
        const QTemporaryDir folder;
        const QString wav = writeWav(folder);

        const std::unique_ptr<AudioOutput> output = makeSystemAudioOutput();
        EXPECT_FALSE(output->available());
        output->play({8000, 1, std::vector<qint16>(800)}, "tone");
        output->stop();
        EXPECT_EQ(output->heardMs(), std::nullopt);
        const std::unique_ptr<AudioInput> input = makeSystemAudioInput();
        EXPECT_FALSE(input->available());
        EXPECT_FALSE(input->start());
        EXPECT_TRUE(input->stop().samples.empty());

        for (int i = 0; i < 2; ++i) {
            try {
                SoundFile{wav};
                ADD_FAILURE() << "a sound file opened without sound support";
            } catch (const FileError& error) {
                EXPECT_EQ(error.path(), wav);
                EXPECT_EQ(error.detail(), "sound support is missing");
            }
        }
        EXPECT_THROW(encodeWav({8000, 1, std::vector<qint16>(800)}), FileError);
        return;
    }

    // A copy of this program in a folder of its own, with no module beside it, then with a damaged one.
    for (const QByteArray& module : {QByteArray(), QByteArray("not a library")}) {
        SCOPED_TRACE(module.isEmpty() ? "missing" : "damaged");
        const QTemporaryDir folder(QDir(QCoreApplication::applicationDirPath()).filePath("no-sound-XXXXXX"));
        const std::filesystem::path from = QCoreApplication::applicationFilePath().toStdString();
        const std::filesystem::path copy = (folder.path() + "/" + QCoreApplication::applicationName()).toStdString();
        std::error_code linked;
        std::filesystem::create_hard_link(from, copy, linked);
        if (linked)
            std::filesystem::copy_file(from, copy);
        if (!module.isEmpty()) {
            QFile library(folder.filePath(QString(soundModuleName) + ".so"));
            ASSERT_TRUE(library.open(QIODevice::WriteOnly));
            library.write(module);
        }
        const auto [code, log] = runAlone(QString::fromStdString(copy.string()));
        EXPECT_EQ(code, 0) << qPrintable(log);
        EXPECT_EQ(log.count(warning), 1) << qPrintable(log);
    }
}

} // namespace
} // namespace orvi
