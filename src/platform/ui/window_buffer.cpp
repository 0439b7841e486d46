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
    auto* image = dynamic_cast<QImage*>(store->paintDevice());
    if (!image || image->isNull())
        return;
    // The system maps the pages in one call, much faster than faulting them one at a time as the paint writes them;
    // the call runs here, so nothing can free or move the buffer meanwhile. The backing store's image is its own, so
    // asking for its bits copies nothing.
    uchar* first = image->bits();
    const auto inPage = static_cast<qsizetype>(reinterpret_cast<std::uintptr_t>(first) % sysconf(_SC_PAGESIZE));
    madvise(first - inPage, static_cast<std::size_t>(image->sizeInBytes() + inPage), MADV_POPULATE_WRITE);
}

} // namespace orvi
