/*
 * Checks the playing, queueing and recording of sounds on a clock that the tests move by hand,
 * with fake speakers and a fake microphone. The fixture writes a list of sound files and one set
 * of clips; a test then asks for clips, advances the clock and looks at what the speakers were
 * given. Message boxes block their caller, so a timer answers them from within their own event
 * loop and keeps their texts.
 */
#include "framework/content/program_file.h"
#include "framework/media/end_timer.h"
#include "platform/base/files.h"
#include "support/fake_audio.h"
#include "support/manual_clock.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gmock/gmock.h>

namespace orvi {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Sounds : public testing::Test {
protected:
    Sounds()
    {
        // Only the first of the two listed files is written at the start, so clips of the kind
        // Aukko begin as missing. The list spells the first name in small letters, unlike the file
        // on disk.
        saveFile(folder.filePath("FIN3SNDF.FLL"), Kirjoita_ohjelmatiedosto({"fin_sk.snd", "FIN_LY.snd"}));
        writeClips("sounds/FIN_sk");
        // The timer has no interval, so it fires on each round of the event loop, also while a box
        // is open.
        QObject::connect(&boxWatcher, &QTimer::timeout, [this] { answerBox(); });
        boxWatcher.start();
    }

    /// Clips 1 to 3 are the text of exercise 7, and clip 4 stands alone. Clip n lasts n seconds.
    void writeClips(const QString& name)
    {
        const QString path = folder.filePath(name);
        Luo_kansiopolku(QFileInfo(path).path());
        // 80000 samples at 8000 a second make ten seconds, just enough for clip 4, which ends at
        // 10000 ms.
        saveFile(path + ".snd", encodeWav({8000, 1, std::vector<qint16>(80000)}));
        // Each clip is its number, start and end in milliseconds. Exercise 7 names its clips by
        // position, from 0 to 2 with both ends included.
        saveFile(
            path + ".in2",
            Kirjoita_leikeindeksi({{{1, 0, 1000}, {2, 1000, 3000}, {3, 3000, 6000}, {4, 6000, 10000}}, {{7, {0, 2}}}}));
    }

    /// Cancels every box, unless there is something to do first.
    void answerBox()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        boxes.append(box->text());
        // Emptied as it is taken, so it serves one box and the next is cancelled again.
        if (const auto act = std::exchange(beforeOk, nullptr)) {
            act();
            box->button(QMessageBox::Ok)->click();
        } else {
            box->close();
        }
    }

    QTemporaryDir folder;
    ManualClock clock;
    FakeAudioOutput speakers;
    FakeAudioInput microphone;
    mAsetukset settings{Aseta_tuotetiedot(Ohjelma::Kielivo),
                        {.Datakansio = folder.path(), .Äänikansio = folder.filePath("sounds")}};
    Nykyinen_harjoitus exercise{.Levyn_numero = 2};
    mSounds sounds{settings, exercise, speakers, microphone, clock};
    QTimer boxWatcher;
    QStringList boxes;
    std::function<void()> beforeOk;
};

TEST_F(Sounds, ClipsTakeTheirTurns)
{
    EXPECT_EQ(sounds.Soita_leike(1), 1000);
    EXPECT_EQ(sounds.Soita_äänileike("002", Leikelaji::Kohde), 2000);
    sounds.Soita_leike(3);
    // Clip 1 is already playing, so only the two waiting clips are in the queue.
    EXPECT_THAT(sounds.Äänijono(), ElementsAre(2000, 3000));
    clock.advance(1500);
    // The position counts from the start of the file: clip 1 ended at 1000 and clip 2 has played
    // for 500 ms.
    EXPECT_EQ(sounds.Soitin().positionMs(), 1500);

    // Takes the place of the waiting clip 3, which is never heard, but lets clip 2 play to its end
    // at 3000.
    sounds.Soita_leike(4, Soittovuoro::Seuraavaksi);
    clock.advance(1500);
    sounds.Soita_leike(2);
    // Cuts off clip 4, which has just begun, and drops the waiting clip 2.
    sounds.Soita_leike(1, Soittovuoro::Heti);
    EXPECT_FALSE(speakers.played[1].cutOff);
    EXPECT_TRUE(speakers.played[2].cutOff);

    sounds.Soita_leike(3);
    sounds.Pysäytä_äänet();
    // Long enough for anything left in the queue to have been played.
    clock.advance(20000);
    EXPECT_THAT(speakers.takeClips(), ElementsAre(1, 2, 4, 1));
}

TEST_F(Sounds, ARunEndsAtItsLastClipOrAtTheEndOfTheText)
{
    EXPECT_EQ(sounds.Soita_leikkeet("1", "2", Leikelaji::Kohde), 3000);
    // Without a last clip the run goes on to the end of the text, clips 2 and 3 for 2000 + 3000
    // ms. Clip 4 is outside the text and stays out.
    EXPECT_EQ(sounds.Soita_leikkeet("2", std::nullopt, Leikelaji::Kohde), 5000);
    // The clock has not moved since the first run, so a new run does not wait for the one before
    // it.
    EXPECT_EQ(speakers.played.back().lengthMs, 5000);
    // A last clip that lies before the first leaves clip 3 alone.
    EXPECT_EQ(sounds.Soita_leikkeet("3", "1", Leikelaji::Kohde), 3000);
    EXPECT_EQ(sounds.Leiketaulu(Leikelaji::Kohde).Harjoituksen_leikkeet(7).size(), 3u);
}

TEST_F(Sounds, NothingPlaysWithoutAClipOrWithSoundsOff)
{
    EXPECT_EQ(sounds.Soita_leike(9), 0);
    EXPECT_EQ(sounds.Soita_äänileike("", Leikelaji::Kohde), 0);
    EXPECT_EQ(sounds.Soita_äänileike("1", Leikelaji::Ohje), 0); // not one of the product's files
    settings.Aseta_valinnat({.Äänet_käytössä = false});
    EXPECT_EQ(sounds.Soita_leike(1), 0);
    EXPECT_THAT(speakers.played, IsEmpty());
    EXPECT_THAT(boxes, IsEmpty());
}

TEST_F(Sounds, AMissingFileAsksForTheDiscOnceAnExercise)
{
    EXPECT_FALSE(sounds.Avaa_äänitiedosto(Leikelaji::Aukko));
    // The box was cancelled for this exercise, so the second try fails without asking again.
    EXPECT_EQ(sounds.Soita_äänileike("1", Leikelaji::Aukko), 0);
    EXPECT_THAT(boxes, ElementsAre("Aseta Kielivo CD-ROM 2 CD-asemaan."));

    // A new exercise number allows the question once more.
    ++exercise.Harjoituksen_numero;
    // The file appears while the box is open, and after OK the same call finds it and plays.
    beforeOk = [&] { writeClips("sounds/FIN_LY"); };
    EXPECT_EQ(sounds.Soita_äänileike("1", Leikelaji::Aukko), 1000);

    writeClips("disc/AANET/FIN_LY");
    settings.Äänikansio = folder.filePath("nowhere");
    // With the sound folder gone, the search turns to the discs it is given and looks in their
    // AANET folder.
    Äänikansiot search(settings, exercise, [&] { return QStringList{folder.filePath("disc")}; });
    EXPECT_EQ(search.Etsi_äänikansio("FIN_LY.snd"), folder.filePath("disc/AANET"));
}

TEST_F(Sounds, DamagedFilesAreReportedByName)
{
    // Exercise 7 claims positions up to 5 while the index holds a single clip, which makes the
    // whole index invalid.
    saveFile(folder.filePath("sounds/FIN_sk.in2"), Kirjoita_leikeindeksi({{{1, 0, 1000}}, {{7, {0, 5}}}}));
    std::vector<Failure> told;
    const Connection failed = sounds.Virhe.connect([&](const Failure& virhe) { told.push_back(virhe); });
    // Two requests fail, yet the file is reported once.
    EXPECT_EQ(sounds.Soita_leike(1) + sounds.Soita_leike(1), 0);
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].text.contains("FIN_sk.in2"));
    EXPECT_TRUE(told[0].reason.contains("FIN_sk.in2")) << "the log names the file too";

    QFile::remove(folder.filePath("FIN3SNDF.FLL"));
    QString missing;
    // A missing list of sound files has its own signal, which carries the file's path.
    const Connection fatal = sounds.Ohjelmatiedosto_puuttuu.connect([&](const FileError& e) { missing = e.path(); });
    EXPECT_FALSE(sounds.Avaa_äänitiedosto(Leikelaji::Aukko));
    EXPECT_TRUE(missing.endsWith("FIN3SNDF.FLL"));
}

TEST_F(Sounds, ARecordingTimesOutAndIsKeptForReplay)
{
    int ends = 0;
    const Connection listening = sounds.Äänitys_päättyi.connect([&] { ++ends; });
    ASSERT_TRUE(sounds.Aloita_äänitys());
    // The recording stops by itself at its longest allowed time, so stopping it afterwards returns
    // false and the end is told just once.
    clock.advance(mSounds::Äänityksen_enimmäiskesto);
    EXPECT_FALSE(microphone.recording);
    EXPECT_FALSE(sounds.Lopeta_äänitys());
    EXPECT_EQ(ends, 1);
    sounds.Kuuntele_äänitys();
    EXPECT_THAT(speakers.takeNames(), ElementsAre("recording"));

    // Handed up to be told and logged.
    QStringList told;
    const Connection failed = sounds.Virhe.connect([&](const Failure& virhe) { told << virhe.text; });
    microphone.refuses = true;
    EXPECT_FALSE(sounds.Aloita_äänitys());
    // The microphone still refuses as well, but its absence is what gets told.
    microphone.present = false;
    EXPECT_FALSE(sounds.Aloita_äänitys());
    EXPECT_THAT(told, ElementsAre("Äänittäminen ei onnistu!", QString(noMicrophoneText)));
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(Sounds, TheEndTimerLetsWaitingClipsBeHeard)
{
    int ends = 0;
    Lopetuskello timer(sounds, clock, [&] { ++ends; });
    sounds.Soita_leike(4);
    sounds.Soita_leike(2);
    timer.Käynnistä();
    // Clips 4 and 2 last 4000 + 2000 ms, so one millisecond before 6000 the timer must still be
    // waiting.
    clock.advance(5999);
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(timer.Käynnissä());
    // Far past the end, to show that the timer fires once and does not repeat.
    clock.advance(60000);
    EXPECT_EQ(ends, 1);
}

} // namespace
} // namespace orvi
