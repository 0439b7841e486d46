#include "platform/base/files.h"
#include "platform/ui/session_bus.h"
#include "platform/ui/theme.h"
#include "reader/program/reader.h"

#include <QApplication>
#include <QStandardPaths>

#ifdef __GLIBC__
#include <malloc.h>
#endif

int main(int argc, char** argv)
{
    using namespace orvi;
#ifdef __GLIBC__
    // The skin's pictures are decoded whole for a moment, then cut and scaled: blocks of a picture's size go back to
    // the system when they are freed, rather than stay in the heap, as the allocator's own threshold, raised by the
    // first such block that is freed, would keep them (4 MB of the book's start).
    constexpr int Kuvan_kokoinen = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, Kuvan_kokoinen);
#endif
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
