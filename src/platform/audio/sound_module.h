#pragma once

// What the sound module gives. The module holds the system's devices and the sound-file codecs, and with them the
// libraries that they need; the programs load it at their first sound, so that none of those libraries slows their
// start, and the workbooks beside the main thread while the pupil signs in, so that it slows no exercise either. Both
// sides are built from this header, and it holds no code: the module links nothing of ours, so errors come back as
// values and the programs' side throws.

#include "platform/audio/devices.h"
#include "platform/audio/pcm.h"

#include <QByteArray>

#include <future>
#include <memory>

class QIODevice;

namespace orvi {

/// A sound file opened by the module. It reads from a device that its owner keeps open while it lives.
class SoundDecoder {
public:
    virtual ~SoundDecoder() = default;

    virtual int sampleRate() const = 0;
    virtual int channels() const = 0;
    /// As the header says, which a damaged file may overstate.
    virtual qint64 frames() const = 0;
    virtual bool seek(qint64 frame) = 0;
    /// Fills `to` with at most `frames` frames and gives how many it filled.
    virtual qint64 read(qint16* to, qint64 frames) = 0;
};

struct SoundModule {
    /// Tells a module of another build, whose functions may take other arguments.
    int version;
    std::unique_ptr<AudioOutput> (*makeOutput)();
    std::unique_ptr<AudioInput> (*makeInput)();
    /// Nothing when the content is no sound that it understands.
    std::unique_ptr<SoundDecoder> (*openDecoder)(QIODevice& device);
    /// The bytes of a 16-bit PCM WAV file; empty when they could not be written.
    QByteArray (*encodeWav)(const Pcm& sound);
};

constexpr int soundModuleVersion = 1;
/// The file's name without the system's suffix, beside the executable.
constexpr char soundModuleName[] = "orvi-sound";
/// The one name that the module exports: `const SoundModule* orvi_sound_module()`.
constexpr char soundModuleEntry[] = "orvi_sound_module";

/// The programs' side: the module, loaded at the first call and kept to the end. Nothing when it is missing or does not
/// fit, which is logged once.
const SoundModule* soundModule();
/// Loads the module beside the main thread, for a program that waits for the pupil anyway, so that its first sound
/// finds it loaded. The future's end waits for the loading.
[[nodiscard]] std::future<void> loadSoundModuleBeside();

} // namespace orvi
