/*
 * Builds the real clock, random source and sound devices and runs the program with them, returning
 * its exit code.
 */
#include "framework/common/machine.h"

#include "platform/base/files.h"
#include "platform/base/heap.h"
#include "platform/ui/session_bus.h"
#include "platform/ui/theme.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QStandardPaths>

namespace orvi {

int Aja_koneella(int argc, char** argv, const std::function<int(const Ympäristö&)>& ohjelma)
{
    returnLargeBlocksWhenFreed();
    prepareApplication();
    // The preparation comes before this line, since some Qt settings work just when made before
    // the application object exists.
    const QApplication application(argc, argv);
    const auto väylä = connectSessionBusAside();
    SystemClock clock;
    Random random(QRandomGenerator::system()->generate());
    const auto kaiuttimet = makeSystemAudioOutput();
    const auto mikrofoni = makeSystemAudioInput();
    // The environment refers to the locals above, which live until the program returns; it must
    // not keep those references longer.
    return ohjelma({.Ohjelmakansio = QApplication::applicationDirPath(),
                    .Argumentit = QApplication::arguments().mid(1),
                    .Ajokansio = sessionRuntimeFolder(),
                    .Omat_tiedot = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Orvi",
                    .clock = clock,
                    .random = random,
                    .kaiuttimet = *kaiuttimet,
                    .mikrofoni = *mikrofoni});
}

} // namespace orvi
