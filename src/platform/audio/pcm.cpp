/*
 * Resamples by mixing source frames to mono, interpolating between neighbours and copying the
 * result to every output channel.
 */
#include "platform/audio/pcm.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace orvi {

Pcm converted(const Pcm& sound, int sampleRate, int channels)
{
    if (sound.sampleRate == sampleRate && sound.channels == channels)
        return sound;

    const auto mono = [&](qint64 frame) {
        // The frame after the last repeats the last; with no frames at all, the loop below never
        // calls this.
        const auto first = sound.samples.begin() + std::min(frame, sound.frames() - 1) * sound.channels;
        return std::accumulate(first, first + sound.channels, 0.0) / sound.channels;
    };
    Pcm result{sampleRate, channels, {}};
    const qint64 frames = sound.frames() * sampleRate / sound.sampleRate;
    result.samples.reserve(frames * channels);
    for (qint64 frame = 0; frame < frames; ++frame) {
        // From 22050 to 44100, frame 3 falls at 1.5, halfway between source frames 1 and 2.
        const double place = double(frame) * sound.sampleRate / sampleRate;
        const auto before = qint64(place);
        const double sample = std::lerp(mono(before), mono(before + 1), place - double(before));
        result.samples.insert(result.samples.end(), channels, qint16(std::lround(sample)));
    }
    return result;
}

} // namespace orvi
