#pragma once

#include "platform/audio/pcm.h"

#include <QString>

#include <memory>
#include <optional>

namespace orvi {

/// Where sound goes. `Player` keeps the time, from the output where it can tell what has been heard and from its
/// own clock elsewhere, so that all runs alike without a device.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual bool available() = 0;
    /// Sounds right after what is still on its way to the speakers. `name` says what the sound is.
    virtual void play(const Pcm& sound, const QString& name) = 0;
    /// Falls silent at once; the next sound starts without delay.
    virtual void stop() = 0;
    /// How much of the sound last played has been heard; nothing where the output cannot tell.
    virtual std::optional<int> heardMs() const { return std::nullopt; }
};

/// What the pupil is told when there is no microphone to record from.
inline constexpr char noMicrophoneText[] =
    "Mikrofonia ei löytynyt. Tarkista, että mikrofoni on kytketty tietokoneeseen.";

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

/// The system's default devices. Nothing is opened or even looked for, nor the sound module loaded, before the first
/// call on them that needs the device; without the module they are a machine without sound.
std::unique_ptr<AudioOutput> makeSystemAudioOutput();
std::unique_ptr<AudioInput> makeSystemAudioInput();

} // namespace orvi
