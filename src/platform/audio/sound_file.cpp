/*
 * Opens a sound from a path or from bytes in memory and decodes ranges of it into Pcm with the
 * sound module's codecs. Both public constructors turn their source into a QIODevice for the
 * private one, which opens a decoder on it and refuses headers outside the limits. read() turns
 * milliseconds into frames and seeks before it decodes, so ranges may be asked for in any order.
 */
#include "platform/audio/sound_file.h"

#include "platform/audio/sound_module.h"
#include "platform/base/files.h"

#include <QBuffer>
#include <QFile>

#include <algorithm>

namespace orvi {

namespace {

// A header beyond these limits is a damaged one, and would blow up in a rate conversion.
constexpr int lowestRate = 4000;
constexpr int highestRate = 192000;
constexpr int mostChannels = 8;
constexpr qint64 framesPerRead = 16384;

const char* const noSupport = "sound support is missing";

std::unique_ptr<QIODevice> fileAt(const QString& path)
{
    auto file = std::make_unique<QFile>(path);
    openForReading(*file);
    return file;
}

std::unique_ptr<QIODevice> bufferOf(const QByteArray& bytes)
{
    auto buffer = std::make_unique<QBuffer>();
    // The data goes in before the opening, since QBuffer ignores setData() once it is open.
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    return buffer;
}

} // namespace

SoundFile::SoundFile(const QString& path) : SoundFile(fileAt(path), path) {}

SoundFile::SoundFile(const QByteArray& bytes, const QString& name) : SoundFile(bufferOf(bytes), name) {}

SoundFile::SoundFile(std::unique_ptr<QIODevice> device, const QString& name) : m_device(std::move(device))
{
    const SoundModule* module = soundModule();
    if (!module)
        throw FileError(FileError::Kind::Unreadable, name, noSupport);
    m_decoder = module->openDecoder(*m_device);
    if (!m_decoder || m_decoder->sampleRate() < lowestRate || m_decoder->sampleRate() > highestRate ||
        m_decoder->channels() < 1 || m_decoder->channels() > mostChannels)
        throw FileError::damaged(name, "not a WAV or MP3 sound");
    m_sampleRate = m_decoder->sampleRate();
    m_channels = m_decoder->channels();
    m_frames = std::clamp<qint64>(m_decoder->frames(), 0, std::numeric_limits<int>::max());
}

// Defaulted here, where SoundDecoder is complete, as its unique_ptr needs. The device stays where
// it is on the heap, so a moved decoder still reads from it.
SoundFile::SoundFile(SoundFile&&) noexcept = default;
SoundFile::~SoundFile() = default;

Pcm SoundFile::read(int fromMs, int toMs)
{
    // Multiplied in 64 bits, as the default toMs would overflow an int. At 44100 Hz, 1500 ms is
    // frame 66150; times past the end are cut to m_frames.
    const auto frameAt = [&](int ms) { return std::clamp<qint64>(qint64(ms) * m_sampleRate / 1000, 0, m_frames); };
    Pcm sound{m_sampleRate, m_channels, {}};
    if (!m_decoder->seek(frameAt(fromMs)))
        return sound;

    // The header's length may be a lie, so memory grows only with what really decodes.
    for (qint64 left = frameAt(toMs) - frameAt(fromMs); left > 0;) {
        const size_t filled = sound.samples.size();
        const qint64 wanted = std::min(left, framesPerRead);
        sound.samples.resize(filled + wanted * m_channels);
        const qint64 got = std::clamp<qint64>(m_decoder->read(sound.samples.data() + filled, wanted), 0, wanted);
        sound.samples.resize(filled + got * m_channels);
        // A short read ends the loop: 20000 frames are asked for as 16384 and 3616, but if the
        // first read gives 16000, those are the result.
        left = got < wanted ? 0 : left - got;
    }
    return sound;
}

QByteArray encodeWav(const Pcm& sound)
{
    const SoundModule* module = soundModule();
    if (!module)
        throw FileError(FileError::Kind::Unwritable, "WAV", noSupport);
    QByteArray bytes = module->encodeWav(sound);
    if (bytes.isEmpty())
        throw FileError(FileError::Kind::Unwritable, "WAV", "cannot be written");
    return bytes;
}

} // namespace orvi
