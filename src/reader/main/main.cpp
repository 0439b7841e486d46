#include "platform/base/files.h"
#include "platform/ui/session_bus.h"
#include "platform/ui/theme.h"
#include "reader/program/reader.h"

#include <QApplication>
#include <QStandardPaths>

int main(int argc, char** argv)
{
    using namespace orvi;
    prepareApplication();
    const QApplication application(argc, argv);
    const auto väylä = connectSessionBusAside();
    SystemClock clock;
    Random random(QRandomGenerator::system()->generate());
    const auto kaiuttimet = makeSystemAudioOutput();
    const auto mikrofoni = makeSystemAudioInput();
    return Käynnistä_oppikirja(
        {.Ohjelmakansio = QApplication::applicationDirPath(),
         .Argumentit = QApplication::arguments().mid(1),
         .Ajokansio = sessionRuntimeFolder(),
         .Omat_tiedot = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Orvi",
         .clock = clock,
         .random = random,
         .kaiuttimet = *kaiuttimet,
         .mikrofoni = *mikrofoni});
}
