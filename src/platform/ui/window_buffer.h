#pragma once

#include <future>

class QWidget;

namespace orvi {

/// Makes a window's buffer as the window is shown, and has the system hand over its memory beside the main thread,
/// while the window manager maps the window and the main thread waits for it. A new full-screen buffer is memory
/// that the system hands over page by page at its first writing, which took the first frame longer than everything
/// painted in it. The buffer's content is left as it is, and nothing is done for a window that has no buffer of its
/// own or where the system cannot do it. The caller keeps the returned work; its end waits for it.
[[nodiscard]] std::future<void> prepareWindowBuffer(QWidget& window);

} // namespace orvi
