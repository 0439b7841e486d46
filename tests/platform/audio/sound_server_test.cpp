// The system's output as a listener hears it: a null sink of the sound server, recorded from its monitor.

#include "platform/audio/player.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

#include <csignal>
#include <unistd.h>

namespace orvi {
namespace {

constexpr int Rate = 44100;
constexpr int Loud = 4000;

QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(3000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

/// A sound server of the test's own, whose only output is a null sink, so that nothing else plays into what is
/// measured and nobody hears it. Not there where the machine has no server program; the server of the desktop is then
/// used if its output is a null sink.
class PrivateServer {
public:
    PrivateServer()
    {
        if (QStandardPaths::findExecutable("pulseaudio").isEmpty())
            return;
        const QString socket = m_folder.filePath("native");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* folder : {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_STATE_HOME"})
            environment.insert(folder, m_folder.path());
        m_server.setProcessEnvironment(environment);
        m_server.start("pulseaudio", {"--daemonize=no", "-n", "--exit-idle-time=-1", "--use-pid-file=no",
                                      "--load=module-null-sink sink_name=speakers",
                                      "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket});
        for (int i = 0; i < 300 && !QFileInfo::exists(socket); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (QFileInfo::exists(socket))
            qputenv("PULSE_SERVER", ("unix:" + socket).toUtf8());
    }
    ~PrivateServer()
    {
        m_server.terminate();
        m_server.waitForFinished(3000);
    }
    PrivateServer(const PrivateServer&) = delete;
    PrivateServer& operator=(const PrivateServer&) = delete;

private:
    QTemporaryDir m_folder;
    QProcess m_server;
};

/// True when the server's default output is a null sink, which nobody hears.
bool nullSinkIsDefault()
{
    const QString sink = run("pactl", {"get-default-sink"});
    if (sink.isEmpty())
        return false;
    for (const QString& line : run("pactl", {"list", "short", "sinks"}).split(u'\n'))
        if (line.section(u'\t', 1, 1) == sink)
            return line.section(u'\t', 2, 2).startsWith("module-null-sink");
    return false;
}

Pcm tone(int ms, qint16 level)
{
    return {Rate, 1, std::vector<qint16>(size_t(Rate) * ms / 1000, level)};
}

/// What reaches the speakers, each sample with the moment it arrived, in milliseconds of a shared timer. A sample
/// arrives a little after it is heard, so the times are upper bounds.
class Monitor {
public:
    explicit Monitor(const QElapsedTimer& timer) : m_timer(timer)
    {
        int pipe[2];
        if (::pipe(pipe) != 0)
            return;
        m_recorder = fork();
        if (m_recorder == 0) {
            dup2(pipe[1], STDOUT_FILENO);
            ::close(pipe[0]);
            execlp("parecord", "parecord", "--device=@DEFAULT_MONITOR@", "--raw", "--format=s16le", "--rate=44100",
                   "--channels=1", "--latency-msec=1", nullptr);
            _exit(127);
        }
        ::close(pipe[1]);
        m_reader = std::thread([this, in = pipe[0]] {
            qint16 block[64];
            for (ssize_t got; (got = ::read(in, block, sizeof block)) > 0;) {
                const double now = double(m_timer.nsecsElapsed()) / 1e6;
                const std::scoped_lock lock(m_mutex);
                const ssize_t count = got / ssize_t(sizeof(qint16));
                for (ssize_t i = 0; i < count; ++i)
                    m_samples.push_back({block[i], now - double(count - 1 - i) * 1000 / Rate});
            }
            ::close(in);
        });
    }
    ~Monitor()
    {
        if (m_recorder > 0) {
            kill(m_recorder, SIGTERM);
            waitpid(m_recorder, nullptr, 0);
        }
        if (m_reader.joinable())
            m_reader.join();
    }

    struct Sample {
        qint16 value;
        double arrivedMs;
    };

    std::vector<Sample> samples()
    {
        const std::scoped_lock lock(m_mutex);
        return m_samples;
    }

    /// Waits until the recorder delivers.
    bool ready()
    {
        for (int i = 0; i < 300 && samples().size() < Rate / 20; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return samples().size() >= Rate / 20;
    }

private:
    const QElapsedTimer& m_timer;
    pid_t m_recorder = -1;
    std::thread m_reader;
    std::mutex m_mutex;
    std::vector<Sample> m_samples;
};

/// Runs the event loop for a while, calling `each` at every turn.
void spin(int ms, const std::function<void()>& each = {})
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        if (each)
            each();
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
}

/// The stretches of loud samples after `fromMs`: where each began and ended, by arrival.
std::vector<std::pair<double, double>> loudStretches(const std::vector<Monitor::Sample>& samples, double fromMs)
{
    std::vector<std::pair<double, double>> stretches;
    bool loud = false;
    for (const Monitor::Sample& sample : samples) {
        if (sample.arrivedMs < fromMs)
            continue;
        const bool now = std::abs(sample.value) > Loud / 2;
        if (now && !loud)
            stretches.push_back({sample.arrivedMs, sample.arrivedMs});
        if (now)
            stretches.back().second = sample.arrivedMs;
        loud = now;
    }
    return stretches;
}

/// One test, since every process that plays goes to the same speakers: it needs them to itself.
TEST(SoundServer, ClipsAreHeardAtOnceAndWithoutGapsAndThePlayerFollowsThem)
{
    const PrivateServer server;
    if (!nullSinkIsDefault())
        GTEST_SKIP() << "no sound server with a null sink as its default output";
    QElapsedTimer timer;
    timer.start();
    const auto monitor = std::make_unique<Monitor>(timer);
    ASSERT_TRUE(monitor->ready());

    {
        // From a closed output, from one still open after a clip, cutting into a playing one, and one after another.
        const std::unique_ptr<AudioOutput> output = makeSystemAudioOutput();
        ASSERT_TRUE(output->available());
        std::vector<double> calls;
        for (const int pause : {0, 600, 300}) {
            spin(pause);
            if (pause == 300)
                output->stop();
            calls.push_back(double(timer.nsecsElapsed()) / 1e6);
            output->play(tone(200, Loud), "tone");
        }
        spin(500);
        calls.push_back(double(timer.nsecsElapsed()) / 1e6);
        output->play(tone(300, Loud), "first");
        output->play(tone(300, -Loud), "second");
        spin(900);

        const auto samples = monitor->samples();
        for (size_t i = 0; i + 1 < calls.size(); ++i) {
            const auto heard = loudStretches(samples, calls[i]);
            ASSERT_FALSE(heard.empty()) << "clip " << i;
            EXPECT_LT(heard.front().first - calls[i], 20) << "clip " << i;
        }
        const auto queued = loudStretches(samples, calls.back());
        ASSERT_EQ(queued.size(), 1u) << "a gap between queued clips";
        EXPECT_LT(queued.front().first - calls.back(), 20);
        EXPECT_NEAR(queued.front().second - queued.front().first, 600, 5);
    }

    {
        // From a closed output and from an open one.
        const std::unique_ptr<AudioOutput> output = makeSystemAudioOutput();
        SystemClock clock;
        Player player(*output, clock);
        double finishedAt = 0;
        const Connection ending = player.finished.connect([&] { finishedAt = double(timer.nsecsElapsed()) / 1e6; });

        for (const int pause : {0, 400}) {
            spin(pause);
            const double call = double(timer.nsecsElapsed()) / 1e6;
            std::vector<std::pair<double, int>> positions;
            player.play(tone(500, Loud), "tone", 1000);
            spin(700, [&] {
                if (player.isPlaying())
                    positions.push_back({double(timer.nsecsElapsed()) / 1e6, player.positionMs()});
            });

            const auto heard = loudStretches(monitor->samples(), call);
            ASSERT_EQ(heard.size(), 1u);
            const auto [start, end] = heard.front();
            ASSERT_GT(positions.size(), 100u);
            double worst = 0;
            for (const auto& [at, position] : positions)
                if (at > start + 5 && at < end - 5)
                    worst = std::max(worst, std::abs(position - 1000 - (at - start)));
            EXPECT_LT(worst, 10) << "after a pause of " << pause << " ms";
            EXPECT_NEAR(finishedAt, end, 10);
            EXPECT_EQ(player.positionMs(), 1500);
        }
    }
}

} // namespace
} // namespace orvi
