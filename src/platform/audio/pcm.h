#pragma once

#include <QtGlobal>

#include <vector>

namespace orvi {

/// Decoded sound: signed 16-bit samples, the channels interleaved.
struct Pcm {
    int sampleRate = 22050;
    int channels = 1;
    std::vector<qint16> samples;

    qint64 frames() const { return qint64(samples.size()) / channels; }
    int lengthMs() const { return int(frames() * 1000 / sampleRate); }
};

/// The same sound at another rate and channel count. Meant for speech: it mixes to mono and interpolates linearly.
Pcm converted(const Pcm& sound, int sampleRate, int channels);

} // namespace orvi
