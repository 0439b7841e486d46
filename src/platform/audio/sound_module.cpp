#include "platform/audio/sound_module.h"

#include "platform/base/beside.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace orvi {

namespace {

const SoundModule* load()
{
    // Beside the executable, where the build and the installation both put it.
    QLibrary library(QDir(QCoreApplication::applicationDirPath()).filePath(soundModuleName));
    using Entry = const SoundModule* (*)();
    const auto entry = reinterpret_cast<Entry>(library.resolve(soundModuleEntry));
    const SoundModule* module = entry ? entry() : nullptr;
    if (!module) {
        qWarning("Sound support is missing, so no sound plays and no sound file opens: %s",
                 qPrintable(library.errorString()));
        return nullptr;
    }
    if (module->version != soundModuleVersion) {
        qWarning("Sound support is missing, so no sound plays and no sound file opens: %s is of another build",
                 qPrintable(library.fileName()));
        return nullptr;
    }
    // Never unloaded: the objects that it made may live to the end.
    return module;
}

} // namespace

const SoundModule* soundModule()
{
    static const SoundModule* const module = load();
    return module;
}

std::future<void> loadSoundModuleBeside()
{
    return beside([] { soundModule(); });
}

} // namespace orvi
