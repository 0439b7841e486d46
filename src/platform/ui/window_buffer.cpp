#include "platform/ui/window_buffer.h"

#include <QBackingStore>
#include <QImage>
#include <QWidget>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace orvi {

void prepareWindowBuffer(QWidget& window)
{
    QBackingStore* store = window.isWindow() ? window.backingStore() : nullptr;
    if (!store)
        return;
    // As the first paint would make it, at the window's size in device pixels.
    store->resize(window.size());
    const auto* image = dynamic_cast<const QImage*>(store->paintDevice());
    if (!image || image->isNull())
        return;
    // The system maps the pages in one call, much faster than faulting them one at a time as the paint writes them;
    // the call runs here, so nothing can free or move the buffer meanwhile.
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto from = reinterpret_cast<std::uintptr_t>(image->constBits()) / page * page;
    const auto to = reinterpret_cast<std::uintptr_t>(image->constBits()) + image->sizeInBytes();
    madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
}

} // namespace orvi
