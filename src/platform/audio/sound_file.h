#pragma once

#include "platform/audio/pcm.h"

#include <QByteArray>
#include <QString>

#include <limits>
#include <memory>

class QIODevice;

namespace orvi {

class SoundDecoder;

/// A WAV or MP3 sound, told by its content. Only the range that is asked for is decoded.
class SoundFile {
public:
    /// Both throw `FileError` when the sound is missing or not understood, or sound support is missing.
    explicit SoundFile(const QString& path);
    SoundFile(const QByteArray& bytes, const QString& name);
    SoundFile(SoundFile&&) noexcept;
    ~SoundFile();

    /// The range [fromMs, toMs), cut to what the file really holds.
    Pcm read(int fromMs = 0, int toMs = std::numeric_limits<int>::max());

private:
    SoundFile(std::unique_ptr<QIODevice> device, const QString& name);

    std::unique_ptr<QIODevice> m_device;
    std::unique_ptr<SoundDecoder> m_decoder; ///< reads from `m_device`, so it is closed before it
    int m_sampleRate = 0;
    int m_channels = 0;
    qint64 m_frames = 0;
};

/// The bytes of a 16-bit PCM WAV file. Throws `FileError` when sound support is missing.
QByteArray encodeWav(const Pcm& sound);

} // namespace orvi
