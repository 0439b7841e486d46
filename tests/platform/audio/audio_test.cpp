/*
 * Checks reading, MP3 decoding, conversion and playing of sounds without a sound device. Most
 * cases feed in a ramp whose sample values are their own frame numbers, so a wrong offset or rate
 * shows as a wrong number. The player cases run on a hand-driven clock and a fake output, so time
 * passes in them only through advance().
 */
#include "platform/audio/player.h"
#include "platform/audio/sound_file.h"
#include "platform/base/error.h"
#include "platform/base/random.h"
#include "support/fake_audio.h"
#include "support/manual_clock.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <numeric>

namespace orvi {
namespace {

/// Two seconds in which every sample is its own frame number.
Pcm ramp()
{
    // The last value, 15999, still fits a qint16, so no frame number wraps.
    Pcm sound{8000, 1, std::vector<qint16>(16000)};
    std::iota(sound.samples.begin(), sound.samples.end(), 0);
    return sound;
}

/// One second of silence and one of a loud tone.
void writeMp3(const QString& path)
{
    std::vector<qint16> samples(44100);
    // The tone starts at frame 22050, which at 22050 Hz is exactly 1000 ms.
    for (size_t i = 22050; i < samples.size(); ++i)
        samples[i] = qint16(20000 * std::sin(double(i) / 8));
    SF_INFO info{0, 22050, 1, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 0, 0};
    SNDFILE* file = sf_open(qPrintable(path), SFM_WRITE, &info);
    ASSERT_NE(file, nullptr);
    sf_writef_short(file, samples.data(), qint64(samples.size()));
    sf_close(file);
}

TEST(SoundFile, ReadsExactlyTheRangeAskedFor)
{
    SoundFile file(encodeWav(ramp()), "ramp");
    EXPECT_EQ(file.read().lengthMs(), 2000);

    // At 8 frames a millisecond, 250 ms is frame 2000; the end at 1000 ms, frame 8000, is left
    // out, so the last value is 7999.
    const Pcm middle = file.read(250, 1000);
    EXPECT_EQ(middle.lengthMs(), 750);
    EXPECT_EQ(middle.samples.front(), 2000);
    EXPECT_EQ(middle.samples.back(), 7999);
    // An end past the sound is cut to its 2000 ms, and a range that runs backwards gives no
    // frames.
    EXPECT_EQ(file.read(1900, 5000).lengthMs(), 100);
    EXPECT_EQ(file.read(900, 100).frames(), 0);
    EXPECT_EQ(file.read().samples, ramp().samples);
}

TEST(SoundFile, TellsMp3ByItsContent)
{
    const QTemporaryDir folder;
    writeMp3(folder.filePath("tone.snd"));
    SoundFile file(folder.filePath("tone.snd"));
    EXPECT_NEAR(file.read().lengthMs(), 2000, 20);
    // Both ranges keep 20 ms away from the start of the tone, since lossy coding blurs that edge.
    EXPECT_GT(std::ranges::max(file.read(1020, 1040).samples), 15000);
    EXPECT_LT(std::ranges::max(file.read(900, 980).samples), 1000);
}

TEST(SoundFile, DamageGivesAnErrorNamingTheFileOrAHarmlessResult)
{
    const QTemporaryDir folder;
    writeMp3(folder.filePath("tone.mp3"));
    QFile mp3(folder.filePath("tone.mp3"));
    ASSERT_TRUE(mp3.open(QIODevice::ReadOnly));

    Random random(1);
    int refused = 0;
    for (const QByteArray& whole : {encodeWav(ramp()), mp3.readAll()}) {
        for (int round = 0; round < 150; ++round) {
            // Rounds 0 to 59 cut the file to 0, 1, 4 and so on up to 3481 bytes; later rounds keep
            // its length and overwrite up to three of its first 48 bytes.
            QByteArray bytes = whole.left(round < 60 ? round * round : whole.size());
            for (int i = 0; round >= 60 && i < 3; ++i)
                bytes[random.below(48)] = char(random.below(256));
            try {
                EXPECT_LT(SoundFile(bytes, "damaged.wav").read().samples.size(), 500'000u);
            } catch (const FileError& error) {
                EXPECT_EQ(error.path(), "damaged.wav");
                ++refused;
            }
        }
    }
    // Without a refusal the check of the error's path would never have run.
    EXPECT_GT(refused, 0);
}

TEST(Pcm, ConversionKeepsTheLengthAndTheShape)
{
    const Pcm stereo = converted(ramp(), 16000, 2);
    EXPECT_EQ(stereo.lengthMs(), 2000);
    // Frame 200 at 16000 Hz is the moment of frame 100 at 8000 Hz; the + 1 picks the second
    // channel.
    EXPECT_EQ(stereo.samples[2 * 200 + 1], 100);
    EXPECT_EQ(converted(stereo, 8000, 1).samples, ramp().samples);
}

TEST(Player, ASoundTakesItsTimeWithoutADeviceAndOnlyAWholeOneIsAnnounced)
{
    ManualClock clock;
    FakeAudioOutput output;
    output.present = false;
    Player player(output, clock);
    int ends = 0;
    const Connection listening = player.finished.connect([&] { ++ends; });

    // The 500 is where the position starts counting and skips nothing: the clip still lasts 2000
    // ms and ends at 2500.
    player.play(ramp(), "ramp", 500);
    clock.advance(1999);
    EXPECT_EQ(player.positionMs(), 2499);
    EXPECT_EQ(ends, 0);
    clock.advance(1);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(ends, 1);

    player.play(ramp(), "ramp");
    clock.advance(300);
    player.stop();
    clock.advance(5000);
    EXPECT_EQ(player.positionMs(), 300);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(output.played[0].cutOff);
    EXPECT_TRUE(output.played[1].cutOff);
}

TEST(Player, CountsFromWhatTheOutputHasPlayed)
{
    ManualClock clock;
    FakeAudioOutput output;
    output.heard = 0;
    Player player(output, clock);
    int ends = 0;
    const Connection listening = player.finished.connect([&] { ++ends; });

    // Heard 30 ms after the call.
    player.play(ramp(), "ramp", 500);
    clock.advance(30);
    EXPECT_EQ(player.positionMs(), 500);
    output.heard = 1970;
    EXPECT_EQ(player.positionMs(), 2470);
    // The clock now stands at 2020 ms, past the clip's length, but the output has played 1970 ms
    // of it, so the end must wait until 2030.
    clock.advance(1990);
    EXPECT_TRUE(player.isPlaying());
    output.heard = 1990;
    clock.advance(9);
    EXPECT_EQ(ends, 0);
    output.heard = 2000;
    clock.advance(1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(player.positionMs(), 2500);

    // An output that stops telling holds the end back only a while.
    output.heard = 0;
    player.play(ramp(), "ramp");
    // With nothing reported as heard, the end comes 4000 ms after the start, twice the clip's
    // length.
    clock.advance(3999);
    EXPECT_EQ(ends, 1);
    clock.advance(1);
    EXPECT_EQ(ends, 2);
}

} // namespace
} // namespace orvi
