#pragma once

// The module's own pieces, which its entry point hands out.

#include "platform/audio/sound_module.h"

namespace orvi {

std::unique_ptr<AudioOutput> makeSystemOutput();
std::unique_ptr<AudioInput> makeSystemInput();
std::unique_ptr<SoundDecoder> openSoundDecoder(QIODevice& device);
QByteArray writeWav(const Pcm& sound);

} // namespace orvi
