#include "platform/base/files.h"
#include "support/patience.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

namespace orvi {
namespace {

/// Gives the file the date that many seconds ago, by this machine's clock.
void dateBack(const QString& path, time_t seconds)
{
    const time_t then = time(nullptr) - seconds;
    const utimbuf date{.actime = then, .modtime = then};
    ASSERT_EQ(utime(QFile::encodeName(path).constData(), &date), 0);
}

TEST(AMachineWhoseClockRunsAhead, LeavesAnotherMachinesSaveInProgressAndRemovesAStaleDraft)
{
    const QTemporaryDir folder;
    const QString file = folder.filePath("tulos.dat");
    // Another machine is writing its draft of the file this moment; one cut short long ago left its own.
    const QString writing = folder.filePath(".tulos.dat.Kesken.tallennus");
    const QString stale = folder.filePath(".tulos.dat.Vanha1.tallennus");
    saveFile(writing, "kesken");
    saveFile(stale, "vanha");
    dateBack(stale, 600);

    QProcess save;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LD_PRELOAD", ORVI_CLOCK_AHEAD_LIBRARY);
    environment.insert("ORVI_CLOCK_AHEAD", "120");
    // The sanitizers' runtime would otherwise refuse a library loaded before it.
    environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":verify_asan_link_order=0");
    save.setProcessEnvironment(environment);
    save.setProcessChannelMode(QProcess::MergedChannels);
    save.start(ORVI_CLASS_PUPIL, {"save", folder.path(), file});
    ASSERT_TRUE(save.waitForFinished(patienceMs));
    ASSERT_EQ(save.exitCode(), 0) << save.readAll().toStdString();

    EXPECT_EQ(readFile(file), "tallennettu");
    EXPECT_TRUE(QFile::exists(writing)) << "a draft that the disk dated a moment ago is being written";
    EXPECT_FALSE(QFile::exists(stale));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

} // namespace
} // namespace orvi
