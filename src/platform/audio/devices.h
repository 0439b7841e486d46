#pragma once

#include "platform/audio/pcm.h"

#include <QString>

#include <memory>

namespace orvi {

/// Where sound goes. It keeps no time: `Player` does, so that all runs alike without a device.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual bool available() = 0;
    /// Sounds after what is still on its way to the speakers. `name` says what the sound is.
    virtual void play(const Pcm& sound, const QString& name) = 0;
    /// Falls silent at once.
    virtual void stop() = 0;
};

/// Where the pupil's voice comes from.
class AudioInput {
public:
    virtual ~AudioInput() = default;

    virtual bool available() = 0;
    /// False when the device is missing or takes none of our formats.
    virtual bool start() = 0;
    /// Ends the recording and gives it.
    virtual Pcm stop() = 0;
};

/// The system's default devices. Nothing is opened or even looked for before the first call on them.
std::unique_ptr<AudioOutput> makeSystemAudioOutput();
std::unique_ptr<AudioInput> makeSystemAudioInput();

} // namespace orvi
