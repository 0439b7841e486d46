#include "support/sound_server.h"
#include "support/patience.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QStandardPaths>

#include <chrono>

#include <csignal>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace orvi {

namespace {

QString output(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(patienceMs) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

} // namespace

PrivateSoundServer::PrivateSoundServer()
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
    // The server makes its socket when it is ready; it says so nowhere else.
    for (const QDeadlineTimer deadline(patienceMs); !QFileInfo::exists(socket) && !deadline.hasExpired();)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    m_previousServer = qgetenv("PULSE_SERVER");
    if (QFileInfo::exists(socket))
        qputenv("PULSE_SERVER", ("unix:" + socket).toUtf8());
}

PrivateSoundServer::~PrivateSoundServer()
{
    m_server.terminate();
    m_server.waitForFinished(patienceMs);
    if (m_previousServer.isEmpty())
        qunsetenv("PULSE_SERVER");
    else
        qputenv("PULSE_SERVER", m_previousServer);
}

bool nullSinkIsDefault()
{
    const QString sink = output("pactl", {"get-default-sink"});
    if (sink.isEmpty())
        return false;
    for (const QString& line : output("pactl", {"list", "short", "sinks"}).split(u'\n'))
        if (line.section(u'\t', 1, 1) == sink)
            return line.section(u'\t', 2, 2).startsWith("module-null-sink");
    return false;
}

SpeakerMonitor::SpeakerMonitor(const QElapsedTimer& timer, int latencyMs) : m_timer(timer)
{
    int pipe[2];
    if (::pipe(pipe) != 0)
        return;
    const std::string latency = "--latency-msec=" + std::to_string(latencyMs);
    m_recorder = fork();
    if (m_recorder == 0) {
        dup2(pipe[1], STDOUT_FILENO);
        ::close(pipe[0]);
        execlp("parecord", "parecord", "--device=@DEFAULT_MONITOR@", "--raw", "--format=s16le", "--rate=44100",
               "--channels=1", latency.c_str(), nullptr);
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
                m_samples.push_back({block[i], now - double(count - 1 - i) * 1000 / MonitorRate});
        }
        ::close(in);
    });
}

SpeakerMonitor::~SpeakerMonitor()
{
    if (m_recorder > 0) {
        kill(m_recorder, SIGTERM);
        waitpid(m_recorder, nullptr, 0);
    }
    if (m_reader.joinable())
        m_reader.join();
}

std::vector<SpeakerMonitor::Sample> SpeakerMonitor::samples()
{
    const std::scoped_lock lock(m_mutex);
    return m_samples;
}

bool SpeakerMonitor::ready()
{
    for (const QDeadlineTimer deadline(patienceMs); samples().size() < MonitorRate / 20 && !deadline.hasExpired();)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return samples().size() >= MonitorRate / 20;
}

Pcm constantTone(int ms, qint16 level)
{
    return {MonitorRate, 1, std::vector<qint16>(size_t(MonitorRate) * ms / 1000, level)};
}

std::vector<LoudStretch> loudStretches(const std::vector<SpeakerMonitor::Sample>& samples, qint16 level, size_t from)
{
    std::vector<LoudStretch> stretches;
    bool loud = false;
    for (size_t i = from; i < samples.size(); ++i) {
        const bool now = std::abs(samples[i].value) > std::abs(level) / 2;
        if (now && !loud)
            stretches.push_back({i, i});
        if (now)
            stretches.back().last = i;
        loud = now;
    }
    return stretches;
}

void spinEvents(int ms, const std::function<void()>& each)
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

} // namespace orvi
