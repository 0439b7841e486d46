#include "platform/audio/devices.h"

#include <QAudioSink>
#include <QAudioSource>
#include <QBuffer>
#include <QMediaDevices>
#include <QMutex>
#include <QTimer>

#include <deque>

namespace orvi {

namespace {

constexpr int bufferMs = 200;
/// How long the output stays open after its last sound, so that the tail is heard and the next starts smoothly.
constexpr int lingerMs = 2000;

QAudioFormat formatOf(int sampleRate, int channels, QAudioFormat::SampleFormat sampleFormat = QAudioFormat::Int16)
{
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(channels);
    format.setSampleFormat(sampleFormat);
    return format;
}

/// The samples waiting for the device, and silence after them: a stream that runs dry may swallow its tail.
class SampleStream : public QIODevice {
public:
    SampleStream() { open(ReadOnly | Unbuffered); }

    /// Returns how many samples now wait.
    qint64 append(const std::vector<qint16>& samples)
    {
        const QMutexLocker lock(&m_mutex);
        m_samples.insert(m_samples.end(), samples.begin(), samples.end());
        return qint64(m_samples.size());
    }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return 1 << 16; }

protected:
    // Some back ends pull from a thread of their own.
    qint64 readData(char* data, qint64 size) override
    {
        const QMutexLocker lock(&m_mutex);
        std::vector<qint16> block(size / sizeof(qint16));
        const auto end = m_samples.begin() + qint64(std::min(block.size(), m_samples.size()));
        std::copy(m_samples.begin(), end, block.begin());
        m_samples.erase(m_samples.begin(), end);
        std::copy_n(reinterpret_cast<const char*>(block.data()), block.size() * sizeof(qint16), data);
        return qint64(block.size()) * qint64(sizeof(qint16));
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QMutex m_mutex;
    std::deque<qint16> m_samples;
};

class SystemOutput : public AudioOutput {
public:
    SystemOutput()
    {
        m_closer.setSingleShot(true);
        QObject::connect(&m_closer, &QTimer::timeout, [this] { close(); });
    }
    ~SystemOutput() override { close(); }

    bool available() override { return !QMediaDevices::defaultAudioOutput().isNull(); }

    void play(const Pcm& sound, const QString&) override
    {
        if (!available())
            return;
        const bool opening = !m_sink || m_sink->state() == QAudio::StoppedState;
        if (opening)
            prepare(sound);
        const QAudioFormat format = m_sink->format();
        const qint64 waiting = m_stream->append(converted(sound, format.sampleRate(), format.channelCount()).samples);
        if (opening)
            m_sink->start(m_stream.get());
        m_closer.start(int(waiting / format.channelCount() * 1000 / format.sampleRate()) + lingerMs);
    }

    void stop() override { close(); }

private:
    void prepare(const Pcm& sound)
    {
        close();
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        QAudioFormat format = formatOf(sound.sampleRate, sound.channels);
        if (!device.isFormatSupported(format))
            format = formatOf(device.preferredFormat().sampleRate(), device.preferredFormat().channelCount());
        m_stream = std::make_unique<SampleStream>();
        m_sink = std::make_unique<QAudioSink>(device, format);
        m_sink->setBufferSize(format.bytesForDuration(bufferMs * 1000));
    }

    void close()
    {
        m_closer.stop();
        if (m_sink)
            m_sink->reset();
        m_sink.reset();
        m_stream.reset();
    }

    std::unique_ptr<SampleStream> m_stream;
    std::unique_ptr<QAudioSink> m_sink;
    QTimer m_closer; // follows the device's own time, not the program's clock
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

std::unique_ptr<AudioOutput> makeSystemAudioOutput()
{
    return std::make_unique<SystemOutput>();
}

std::unique_ptr<AudioInput> makeSystemAudioInput()
{
    return std::make_unique<SystemInput>();
}

} // namespace orvi
