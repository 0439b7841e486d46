#include "platform/audio/module/module.h"

#include <QAudioSink>
#include <QAudioSource>
#include <QBuffer>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace orvi {

namespace {

/// The input's buffer.
constexpr int bufferMs = 200;
/// The output's: what carries a sound over a moment in which a busy machine leaves the feeder no time.
constexpr int outputBufferMs = 60;
/// The silence kept in it while no sound plays: a new sound waits behind no more than this, and the stream never runs
/// dry between sounds.
constexpr int silenceLeadMs = 15;
/// How often the output is topped up; well below its buffer, so that it never runs dry.
constexpr int feedMs = 2;
/// How long the output stays open after its last sound, so that the tail is heard and the next starts at once.
constexpr int lingerMs = 2000;

QAudioFormat formatOf(int sampleRate, int channels, QAudioFormat::SampleFormat sampleFormat = QAudioFormat::Int16)
{
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(channels);
    format.setSampleFormat(sampleFormat);
    return format;
}

/// Feeds the device from a thread of its own, so that a busy window never lets it run dry. It is given silence when
/// no samples wait, since a stream that runs dry may swallow its tail; only a little, so that the silence never piles
/// up in front of the next sound, while a sound fills the whole buffer.
class OutputFeeder : public QObject {
public:
    OutputFeeder() : m_feeder(this), m_closer(this)
    {
        m_feeder.setTimerType(Qt::PreciseTimer);
        connect(&m_feeder, &QTimer::timeout, this, [this] { feed(); });
        m_closer.setSingleShot(true);
        connect(&m_closer, &QTimer::timeout, this, [this] { close(); });
    }

    // These run on the feeder's thread, which alone touches the sink.

    void play(const Pcm& sound, const QAudioDevice& device)
    {
        onOwnThread();
        if (!m_device || m_sink->state() == QAudio::StoppedState)
            open(sound, device);
        if (!m_device)
            return;
        const QAudioFormat format = m_sink->format();
        const std::vector<qint16> samples = converted(sound, format.sampleRate(), format.channelCount()).samples;
        m_lastStart = (m_written + qint64(m_waiting.size())) / format.channelCount();
        m_waiting.insert(m_waiting.end(), samples.begin(), samples.end());
        feed();
        m_closer.start(int(qint64(m_waiting.size()) / format.channelCount() * 1000 / format.sampleRate()) + lingerMs);
    }

    /// What waits is dropped; the few milliseconds in the device's buffer still sound.
    void stop()
    {
        onOwnThread();
        m_waiting.clear();
        m_lastStart = -1;
    }

    void close()
    {
        onOwnThread();
        m_closer.stop();
        m_feeder.stop();
        if (m_sink)
            m_sink->reset();
        m_device = nullptr;
        m_sink.reset();
        m_waiting.clear();
        m_written = 0;
        m_lastStart = -1;
    }

    // This runs on any thread.

    std::optional<int> heardMs() const
    {
        const qint64 start = m_lastStart;
        if (start < 0)
            return std::nullopt;
        return int(std::max<qint64>(m_played - start, 0) * 1000 / m_rate);
    }

private:
    /// A debug build stops here where a change would let another thread reach the sink.
    void onOwnThread() const { Q_ASSERT(QThread::currentThread() == thread()); }

    void open(const Pcm& sound, const QAudioDevice& device)
    {
        close();
        QAudioFormat format = formatOf(sound.sampleRate, sound.channels);
        if (!device.isFormatSupported(format))
            format = formatOf(device.preferredFormat().sampleRate(), device.preferredFormat().channelCount());
        m_rate = format.sampleRate();
        m_played = 0;
        m_sink = std::make_unique<QAudioSink>(device, format);
        m_sink->setBufferSize(format.bytesForDuration(outputBufferMs * 1000));
        m_device = m_sink->start();
        if (m_device)
            m_feeder.start(feedMs);
    }

    /// Fills the device's buffer with the samples that wait, and keeps a short lead of silence after them.
    void feed()
    {
        if (!m_device)
            return;
        m_played = m_sink->processedUSecs() * m_rate / 1'000'000;
        const int channels = m_sink->format().channelCount();
        const qint64 free = m_sink->bytesFree() / qint64(sizeof(qint16)) / channels * channels;
        if (free <= 0)
            return;
        const qint64 queued = m_sink->bufferSize() / qint64(sizeof(qint16)) - free;
        const qint64 lead = qint64(m_rate) * channels * silenceLeadMs / 1000 / channels * channels;
        const qint64 taken = std::min<qint64>(free, qint64(m_waiting.size()));
        const qint64 silence = std::clamp<qint64>(lead - queued - taken, 0, free - taken);
        if (taken + silence <= 0)
            return;
        std::vector<qint16> block(taken + silence);
        std::copy_n(m_waiting.begin(), taken, block.begin());
        const qint64 written = m_device->write(reinterpret_cast<const char*>(block.data()),
                                               qint64(block.size()) * qint64(sizeof(qint16))) /
                               qint64(sizeof(qint16));
        m_waiting.erase(m_waiting.begin(), m_waiting.begin() + std::clamp<qint64>(written, 0, taken));
        m_written += std::max<qint64>(written, 0);
    }

    std::unique_ptr<QAudioSink> m_sink;
    QIODevice* m_device = nullptr; ///< the sink's
    std::deque<qint16> m_waiting;
    qint64 m_written = 0;                 ///< samples given to the device, silence included
    std::atomic<qint64> m_lastStart = -1; ///< where the sound last played begins, in frames given to the device
    std::atomic<qint64> m_played = 0;     ///< frames that the device has played
    std::atomic<int> m_rate = 44100;
    QTimer m_feeder;
    QTimer m_closer; // follows the device's own time, not the program's clock
};

class SystemOutput : public AudioOutput {
public:
    SystemOutput() { m_feeder.moveToThread(&m_thread); }
    ~SystemOutput() override
    {
        if (!m_thread.isRunning())
            return;
        onFeeder([this] { m_feeder.close(); });
        m_thread.quit();
        m_thread.wait();
    }

    bool available() override { return !QMediaDevices::defaultAudioOutput().isNull(); }

    void play(const Pcm& sound, const QString&) override
    {
        // The sound server's own thread updates Qt's list of devices, which is not made to be read from two threads
        // beside it: only this thread reads it, at each sound, and hands the feeder the device for when it opens one.
        // A cached device could outlive its sink, for Qt tells no change of the server's outputs here.
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull())
            return;
        if (!m_thread.isRunning())
            m_thread.start(QThread::TimeCriticalPriority);
        onFeeder([&] { m_feeder.play(sound, device); });
    }

    void stop() override
    {
        if (m_thread.isRunning())
            onFeeder([this] { m_feeder.stop(); });
    }

    std::optional<int> heardMs() const override { return m_feeder.heardMs(); }

private:
    /// Runs `work` on the feeder's thread and waits for it. Qt's queue only wakes the feeder: the work and its end pass
    /// through a lock of ours, so that what either thread wrote before is seen by the other, and a thread checker sees
    /// it so too.
    void onFeeder(const std::function<void()>& work)
    {
        std::unique_lock lock(m_handover);
        m_work = &work;
        QMetaObject::invokeMethod(
            &m_feeder, [this] { runWork(); }, Qt::QueuedConnection);
        m_workDone.wait(lock, [this] { return m_work == nullptr; });
    }

    void runWork()
    {
        const std::scoped_lock lock(m_handover);
        (*m_work)();
        m_work = nullptr;
        m_workDone.notify_one();
    }

    std::mutex m_handover;
    std::condition_variable m_workDone;
    const std::function<void()>* m_work = nullptr; ///< what the feeder is to run next, under `m_handover`
    QThread m_thread;
    OutputFeeder m_feeder;
};

class SystemInput : public AudioInput {
public:
    bool available() override { return !QMediaDevices::defaultAudioInput().isNull(); }

    bool start() override
    {
        const QAudioDevice device = QMediaDevices::defaultAudioInput();
        if (device.isNull())
            return false;
        for (const QAudioFormat& format :
             {formatOf(44100, 1), formatOf(22050, 1), formatOf(22050, 1, QAudioFormat::UInt8), formatOf(11025, 1),
              formatOf(11025, 1, QAudioFormat::UInt8)}) {
            if (device.isFormatSupported(format) && open(device, format))
                return true;
        }
        return false;
    }

    Pcm stop() override
    {
        if (!m_source)
            return {};
        m_source->stop();
        const QAudioFormat format = m_source->format();
        m_source.reset();

        Pcm sound{format.sampleRate(), 1, {}};
        const QByteArray& bytes = m_recorded.data();
        for (qsizetype at = 0; at + format.bytesPerSample() <= bytes.size(); at += format.bytesPerSample())
            sound.samples.push_back(qint16(qBound(-1.f, format.normalizedSampleValue(bytes.data() + at), 1.f) * 32767));
        return sound;
    }

private:
    bool open(const QAudioDevice& device, const QAudioFormat& format)
    {
        m_source = std::make_unique<QAudioSource>(device, format);
        m_source->setBufferSize(format.bytesForDuration(bufferMs * 1000 / 4));
        m_recorded.close();
        m_recorded.open(QIODevice::WriteOnly | QIODevice::Truncate);
        m_source->start(&m_recorded);
        if (m_source->error() != QAudio::NoError)
            m_source.reset();
        return m_source != nullptr;
    }

    QBuffer m_recorded;
    std::unique_ptr<QAudioSource> m_source;
};

} // namespace

std::unique_ptr<AudioOutput> makeSystemOutput()
{
    return std::make_unique<SystemOutput>();
}

std::unique_ptr<AudioInput> makeSystemInput()
{
    return std::make_unique<SystemInput>();
}

} // namespace orvi
