/*
 * Reads and writes sound through libsndfile on a Qt device instead of a file path. Both directions
 * go through openOn, which gives the library callbacks that find the device behind their data
 * pointer. A decoder goes on reading from that device, so the caller must keep it alive and open
 * as long as the decoder.
 */
#include "platform/audio/module/module.h"

#include <QBuffer>

#include <sndfile.h>

#include <algorithm>

namespace orvi {

namespace {

QIODevice& deviceOf(void* data)
{
    return *static_cast<QIODevice*>(data);
}

// Keeps the target within the device: in one of 100 bytes, 20 past the end lands at 100 and 20
// before the start at 0.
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
            // QIODevice gives -1 on failure, which the library gets as zero bytes read.
            return std::max<qint64>(0, deviceOf(data).read(static_cast<char*>(to), count));
        },
        [](const void* from, sf_count_t count, void* data) -> sf_count_t {
            return deviceOf(data).write(static_cast<const char*>(from), count);
        },
        [](void* data) -> sf_count_t { return deviceOf(data).pos(); },
    };
    return sf_open_virtual(&io, mode, &info, &device);
}

class SndfileDecoder : public SoundDecoder {
public:
    SndfileDecoder(SNDFILE* file, const SF_INFO& info) : m_file(file, sf_close), m_info(info) {}

    int sampleRate() const override { return m_info.samplerate; }
    int channels() const override { return m_info.channels; }
    qint64 frames() const override { return m_info.frames; }
    bool seek(qint64 frame) override { return sf_seek(m_file.get(), frame, SEEK_SET) >= 0; }
    qint64 read(qint16* to, qint64 frames) override { return sf_readf_short(m_file.get(), to, frames); }

private:
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> m_file;
    SF_INFO m_info;
};

} // namespace

std::unique_ptr<SoundDecoder> openSoundDecoder(QIODevice& device)
{
    // libsndfile wants this zeroed before it opens a file for reading.
    SF_INFO info{};
    SNDFILE* file = openOn(device, SFM_READ, info);
    if (!file)
        return nullptr;
    return std::make_unique<SndfileDecoder>(file, info);
}

QByteArray writeWav(const Pcm& sound)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    SF_INFO info{0, sound.sampleRate, sound.channels, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 0, 0};
    SNDFILE* encoder = openOn(buffer, SFM_WRITE, info);
    if (!encoder)
        return {};
    const bool whole = sf_writef_short(encoder, sound.samples.data(), sound.frames()) == sound.frames();
    // Closing completes the header through the callbacks, so the buffer must still live here and
    // is read only afterwards. A short write gives an empty array.
    sf_close(encoder);
    return whole ? buffer.data() : QByteArray();
}

} // namespace orvi
