#include "platform/ui/window_buffer.h"

#include <QBackingStore>
#include <QImage>
#include <QWidget>

namespace orvi {

PreparedWindowBuffer::PreparedWindowBuffer(QWidget& window)
{
    QBackingStore* store = window.isWindow() ? window.backingStore() : nullptr;
    if (!store)
        return;
    // As the first paint would make it, at the window's size in device pixels.
    store->resize(window.size());
    auto* image = dynamic_cast<QImage*>(store->paintDevice());
    if (!image || image->isNull())
        return;
    // Nothing reads or shows the buffer before its first frame is painted, which waits for this: each page is
    // written with what it holds.
    auto* bytes = const_cast<uchar*>(image->constBits());
    const qsizetype size = image->sizeInBytes();
    constexpr qsizetype page = 4096;
    constexpr int parts = 4;
    for (int part = 0; part < parts; ++part)
        m_parts.push_back(
            std::async(std::launch::async, [bytes, from = size * part / parts, to = size * (part + 1) / parts] {
                for (qsizetype at = from; at < to; at += page)
                    static_cast<volatile uchar*>(bytes)[at] = static_cast<volatile uchar*>(bytes)[at];
            }));
}

void PreparedWindowBuffer::wait()
{
    for (auto& part : m_parts)
        part.wait();
    m_parts.clear();
}

} // namespace orvi
