#pragma once

#include "platform/audio/pcm.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include <sys/types.h>

namespace orvi {

/// A sound server of our own whose only output is a null sink, so that nothing else plays into what is recorded and
/// nobody hears it. While it runs, this process's new sound connections go to it. Not there where the machine has no
/// server program; the desktop's server is then used if its output is a null sink.
class PrivateSoundServer {
public:
    PrivateSoundServer();
    ~PrivateSoundServer();
    PrivateSoundServer(const PrivateSoundServer&) = delete;
    PrivateSoundServer& operator=(const PrivateSoundServer&) = delete;

private:
    QTemporaryDir m_folder;
    QProcess m_server;
    QByteArray m_previousServer; ///< PULSE_SERVER as it was, given back when the server ends
};

/// True when the server's default output is a null sink, which nobody hears.
bool nullSinkIsDefault();

constexpr int MonitorRate = 44100;

/// What reaches the speakers, each sample with the moment it arrived in milliseconds of `timer`. A sample arrives a
/// little after it is heard, later still on a busy machine, so the times are upper bounds; the samples themselves and
/// their order are exact. A short `latencyMs` gives times close to the truth; a longer one a recorder that a starved
/// process cannot make drop samples.
class SpeakerMonitor {
public:
    explicit SpeakerMonitor(const QElapsedTimer& timer, int latencyMs = 1);
    ~SpeakerMonitor();
    SpeakerMonitor(const SpeakerMonitor&) = delete;
    SpeakerMonitor& operator=(const SpeakerMonitor&) = delete;

    struct Sample {
        qint16 value;
        double arrivedMs;
    };

    std::vector<Sample> samples();
    /// Waits until the recorder delivers.
    bool ready();

private:
    const QElapsedTimer& m_timer;
    pid_t m_recorder = -1;
    std::thread m_reader;
    std::mutex m_mutex;
    std::vector<Sample> m_samples;
};

/// A clip of one constant level at the monitor's rate.
Pcm constantTone(int ms, qint16 level);

/// A stretch of samples louder than half of `level`, by index into the recording.
struct LoudStretch {
    size_t first;
    size_t last;
};

/// The loud stretches of the recording from `from` on, of either sign.
std::vector<LoudStretch> loudStretches(const std::vector<SpeakerMonitor::Sample>& samples, qint16 level,
                                       size_t from = 0);

/// Runs the event loop for a while, calling `each` at every turn.
void spinEvents(int ms, const std::function<void()>& each = {});

} // namespace orvi
