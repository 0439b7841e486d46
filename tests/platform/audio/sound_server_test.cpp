// The system's output as a listener hears it: a null sink of the sound server, recorded from its monitor. Only what
// the samples themselves show is checked here, so that a busy machine cannot fail it; how soon a sound is heard and how
// closely the player keeps time are measured by ./run-bench.

#include "platform/audio/player.h"
#include "support/patience.h"
#include "support/sound_server.h"

#include <QDeadlineTimer>
#include <QProcess>

#include <gtest/gtest.h>

namespace orvi {
namespace {

constexpr qint16 Loud = 4000;
/// Some milliseconds of samples either way for each sound: the edge of a resampled tone, and what the sound server and
/// a player starved on a loaded machine lose (up to 13 ms seen with every test running beside this one). A lost sound,
/// or one cut off, is far more.
constexpr qint64 Slack = 20 * MonitorRate / 1000;
/// The recorder's buffer: with a short one, a recorder starved beside every other test dropped up to 12 ms of samples.
constexpr int RecorderLatencyMs = 200;

qint64 samplesOf(int ms)
{
    return qint64(MonitorRate) * ms / 1000;
}

struct Heard {
    qint64 positive = 0;
    qint64 negative = 0;
    bool negativeAfterPositive = true;
};

/// How many loud samples of each sign arrived from `from` on, and whether every negative one follows every positive.
Heard heard(const std::vector<SpeakerMonitor::Sample>& samples, size_t from)
{
    Heard result;
    for (size_t i = from; i < samples.size(); ++i) {
        if (samples[i].value > Loud / 2) {
            ++result.positive;
            result.negativeAfterPositive = result.negativeAfterPositive && result.negative == 0;
        } else if (samples[i].value < -Loud / 2) {
            ++result.negative;
        }
    }
    return result;
}

/// Runs the event loop until the recording holds `loud` loud samples from `from` on, or patience runs out: the
/// recorder delivers late on a loaded machine.
void spinUntilHeard(SpeakerMonitor& monitor, size_t from, qint64 loud)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < patienceMs) {
        const Heard now = heard(monitor.samples(), from);
        if (now.positive + now.negative >= loud)
            break;
        spinEvents(50);
    }
    spinEvents(100);
}

/// One test, since every process that plays goes to the same speakers: it needs them to itself.
TEST(SoundServer, EverySoundIsHeardWholeInOrderAndThePlayerEndsWhereItsClipDoes)
{
    const PrivateSoundServer server;
    if (!nullSinkIsDefault())
        GTEST_SKIP() << "no sound server with a null sink as its default output";
    QElapsedTimer timer;
    timer.start();
    const auto monitor = std::make_unique<SpeakerMonitor>(timer, RecorderLatencyMs);
    ASSERT_TRUE(monitor->ready());

    {
        // From a closed output, from one still open after a clip, after a stop, and two queued one after another.
        const std::unique_ptr<AudioOutput> output = makeSystemAudioOutput();
        ASSERT_TRUE(output->available());
        const size_t from = monitor->samples().size();
        for (const int pause : {0, 600, 300}) {
            spinEvents(pause);
            if (pause == 300)
                output->stop();
            output->play(constantTone(200, Loud), "tone");
        }
        spinEvents(500);
        output->play(constantTone(300, Loud), "first");
        output->play(constantTone(300, -Loud), "second");
        spinEvents(900);
        spinUntilHeard(*monitor, from, 3 * samplesOf(200) + 2 * samplesOf(300) - 5 * Slack);

        const Heard result = heard(monitor->samples(), from);
        EXPECT_NEAR(result.positive, 3 * samplesOf(200) + samplesOf(300), 4 * Slack);
        EXPECT_NEAR(result.negative, samplesOf(300), Slack);
        EXPECT_TRUE(result.negativeAfterPositive) << "the queued clips were heard out of order";
    }

    {
        // From a closed output and from an open one: the player's position runs within its clip and ends at its end.
        const std::unique_ptr<AudioOutput> output = makeSystemAudioOutput();
        SystemClock clock;
        Player player(*output, clock);
        int endings = 0;
        const Connection ending = player.finished.connect([&] { ++endings; });

        for (const int pause : {0, 400}) {
            spinEvents(pause);
            const size_t from = monitor->samples().size();
            std::vector<int> positions;
            player.play(constantTone(500, Loud), "tone", 1000);
            spinEvents(800, [&] {
                if (player.isPlaying())
                    positions.push_back(player.positionMs());
            });
            spinUntilHeard(*monitor, from, samplesOf(500) - Slack);

            EXPECT_NEAR(heard(monitor->samples(), from).positive, samplesOf(500), Slack);
            ASSERT_FALSE(positions.empty());
            EXPECT_TRUE(std::ranges::is_sorted(positions));
            EXPECT_GE(positions.front(), 1000);
            EXPECT_LE(positions.back(), 1500);
            EXPECT_EQ(player.positionMs(), 1500);
        }
        EXPECT_EQ(endings, 2);
    }
}

/// What `pactl` prints, once it has ended.
QString pactl(const QStringList& arguments)
{
    QProcess process;
    process.start("pactl", arguments);
    EXPECT_TRUE(process.waitForFinished(patienceMs)) << qPrintable(arguments.join(u' '));
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// A run of picture clicks: many short sounds started, cut off and asked after from the window's thread, an output made
// and ended for each round, while the sound server changes its devices under them, as when a headset comes and goes:
// its own thread then updates Qt's list of devices. Under the thread sanitizer it shows our state touched from two
// threads unguarded, and in a debug build the sink reached from a thread not its own; anywhere it shows that the output
// still plays its sounds to the end after the changes.
TEST(SoundServer, QuickSoundsWhileTheServersDevicesChange)
{
    const PrivateSoundServer server;
    if (!nullSinkIsDefault())
        GTEST_SKIP() << "no sound server with a null sink as its default output";
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const std::unique_ptr<AudioOutput> output = makeSystemAudioOutput();
        ASSERT_TRUE(output->available());
        const QString headset = pactl({"load-module", "module-null-sink", "sink_name=headset"});
        const QStringList changes[] = {{"set-default-sink", "headset"},
                                       {"set-default-sink", "speakers"},
                                       {"set-default-sink", "headset"},
                                       {"unload-module", headset}};
        QProcess change;
        size_t next = 0;
        for (int sound = 0; sound < 24; ++sound) {
            if (sound % 5 == 0 && next < std::size(changes) && change.state() == QProcess::NotRunning)
                change.start("pactl", changes[next++]);
            output->play(constantTone(40, Loud), "word");
            spinEvents(sound % 3 * 15, [&] { (void)output->heardMs(); });
            if (sound % 4 == 1)
                output->stop();
        }
        ASSERT_TRUE(change.state() == QProcess::NotRunning || change.waitForFinished(patienceMs));
        while (next < std::size(changes))
            pactl(changes[next++]);

        // The headset has gone; the next sound plays on the speakers to its end.
        spinEvents(200);
        output->play(constantTone(300, Loud), "word");
        for (const QDeadlineTimer deadline(patienceMs); output->heardMs().value_or(0) < 300 && !deadline.hasExpired();)
            spinEvents(20);
        EXPECT_GE(output->heardMs().value_or(0), 300);
    }
}

} // namespace
} // namespace orvi
