#pragma once

#include <future>
#include <vector>

class QWidget;

namespace orvi {

/// A window's buffer made as the window is shown, its memory touched on threads while the window manager maps the
/// window. A new full-screen buffer is memory that the system hands over page by page at its first writing, which
/// took the first frame longer than everything painted in it; this way it is ready when the window is exposed.
class PreparedWindowBuffer {
public:
    /// The window is shown and has its native window. Nothing is done for one that has no buffer of its own.
    explicit PreparedWindowBuffer(QWidget& window);
    PreparedWindowBuffer(const PreparedWindowBuffer&) = delete;
    PreparedWindowBuffer& operator=(const PreparedWindowBuffer&) = delete;
    ~PreparedWindowBuffer() { wait(); }

    /// Before anything paints in the buffer.
    void wait();

private:
    std::vector<std::future<void>> m_parts;
};

} // namespace orvi
