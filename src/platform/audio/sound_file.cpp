#include "platform/audio/sound_file.h"

#include "platform/base/files.h"

#include <QBuffer>
#include <QFile>

#include <sndfile.h>

#include <algorithm>

namespace orvi {

namespace {

// A header beyond these limits is a damaged one, and would blow up in a rate conversion.
constexpr int lowestRate = 4000;
constexpr int highestRate = 192000;
constexpr int mostChannels = 8;
constexpr qint64 framesPerRead = 16384;

QIODevice& deviceOf(void* data)
{
    return *static_cast<QIODevice*>(data);
}

sf_count_t seekDevice(sf_count_t offset, int whence, void* data)
{
    QIODevice& device = deviceOf(data);
    const qint64 origin = whence == SEEK_CUR ? device.pos() : whence == SEEK_END ? device.size() : 0;
    device.seek(origin + std::clamp<qint64>(offset, -origin, device.size() - origin));
    return device.pos();
}

SNDFILE* openOn(QIODevice& device, int mode, SF_INFO& info)
{
    SF_VIRTUAL_IO io{
        [](void* data) -> sf_count_t { return deviceOf(data).size(); },
        seekDevice,
        [](void* to, sf_count_t count, void* data) -> sf_count_t {
            return std::max<qint64>(0, deviceOf(data).read(static_cast<char*>(to), count));
        },
        [](const void* from, sf_count_t count, void* data) -> sf_count_t {
            return deviceOf(data).write(static_cast<const char*>(from), count);
        },
        [](void* data) -> sf_count_t { return deviceOf(data).pos(); },
    };
    return sf_open_virtual(&io, mode, &info, &device);
}

std::unique_ptr<QIODevice> fileAt(const QString& path)
{
    auto file = std::make_unique<QFile>(path);
    openForReading(*file);
    return file;
}

std::unique_ptr<QIODevice> bufferOf(const QByteArray& bytes)
{
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    return buffer;
}

} // namespace

SoundFile::SoundFile(const QString& path) : SoundFile(fileAt(path), path) {}

SoundFile::SoundFile(const QByteArray& bytes, const QString& name) : SoundFile(bufferOf(bytes), name) {}

SoundFile::SoundFile(std::unique_ptr<QIODevice> device, const QString& name)
    : m_device(std::move(device)), m_decoder(nullptr, sf_close)
{
    SF_INFO info{};
    m_decoder.reset(openOn(*m_device, SFM_READ, info));
    if (!m_decoder || info.samplerate < lowestRate || info.samplerate > highestRate || info.channels > mostChannels)
        throw FileError::damaged(name, "not a WAV or MP3 sound");
    m_sampleRate = info.samplerate;
    m_channels = info.channels;
    m_frames = std::clamp<qint64>(info.frames, 0, std::numeric_limits<int>::max());
}

SoundFile::SoundFile(SoundFile&&) noexcept = default;
SoundFile::~SoundFile() = default;

int SoundFile::lengthMs() const
{
    return int(m_frames * 1000 / m_sampleRate);
}

Pcm SoundFile::read(int fromMs, int toMs)
{
    const auto frameAt = [&](int ms) { return std::clamp<qint64>(qint64(ms) * m_sampleRate / 1000, 0, m_frames); };
    Pcm sound{m_sampleRate, m_channels, {}};
    if (sf_seek(m_decoder.get(), frameAt(fromMs), SEEK_SET) < 0)
        return sound;

    // The header's length may be a lie, so memory grows only with what really decodes.
    for (qint64 left = frameAt(toMs) - frameAt(fromMs); left > 0;) {
        const size_t filled = sound.samples.size();
        const qint64 wanted = std::min(left, framesPerRead);
        sound.samples.resize(filled + wanted * m_channels);
        const qint64 got = sf_readf_short(m_decoder.get(), sound.samples.data() + filled, wanted);
        sound.samples.resize(filled + got * m_channels);
        left = got < wanted ? 0 : left - got;
    }
    return sound;
}

QByteArray encodeWav(const Pcm& sound)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    SF_INFO info{0, sound.sampleRate, sound.channels, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 0, 0};
    SNDFILE* encoder = openOn(buffer, SFM_WRITE, info);
    sf_writef_short(encoder, sound.samples.data(), sound.frames());
    sf_close(encoder);
    return buffer.data();
}

} // namespace orvi
