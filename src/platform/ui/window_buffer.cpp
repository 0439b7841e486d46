#include "platform/ui/window_buffer.h"

#include "platform/base/beside.h"

#include <QBackingStore>
#include <QImage>
#include <QWidget>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace orvi {

std::future<void> prepareWindowBuffer(QWidget& window)
{
    QBackingStore* store = window.isWindow() ? window.backingStore() : nullptr;
    if (!store)
        return {};
    // As the first paint would make it, at the window's size in device pixels.
    store->resize(window.size());
    auto* image = dynamic_cast<QImage*>(store->paintDevice());
    if (!image || image->isNull())
        return {};
    // The system maps the pages in one call, much faster than faulting them one at a time as the paint writes them.
    // The backing store's image is its own, so asking for its bits copies nothing. The call maps pages and writes
    // nothing in them, so it can run beside the paint: should the toolkit free or move the buffer meanwhile, the call
    // maps nothing, or the pages of whatever comes to that place, and changes no memory either way.
    const auto first = reinterpret_cast<std::uintptr_t>(image->bits());
    const auto inPage = first % static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    return beside(
        [](std::uintptr_t start, std::size_t length) {
            void* const address = reinterpret_cast<void*>(start); // NOLINT(performance-no-int-to-ptr): its address
            madvise(address, length, MADV_POPULATE_WRITE);
        },
        first - inPage, static_cast<std::size_t>(image->sizeInBytes()) + inPage);
}

} // namespace orvi
