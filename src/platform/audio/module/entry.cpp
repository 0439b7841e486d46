/*
 * Exports, under an unmangled C name, one static table of the module's functions, which stays
 * valid while the module is loaded.
 */
#include "platform/audio/module/module.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT const orvi::SoundModule* orvi_sound_module()
{
    static const orvi::SoundModule module{
        .version = orvi::soundModuleVersion,
        .makeOutput = orvi::makeSystemOutput,
        .makeInput = orvi::makeSystemInput,
        .openDecoder = orvi::openSoundDecoder,
        .encodeWav = orvi::writeWav,
    };
    return &module;
}
