#pragma once

class QWidget;

namespace orvi {

/// Makes a window's buffer as the window is shown, and has the system hand over its memory while the window manager
/// maps the window. A new full-screen buffer is memory that the system hands over page by page at its first writing,
/// which took the first frame longer than everything painted in it. The buffer's content is left as it is, and
/// nothing is done for a window that has no buffer of its own or where the system cannot do it.
void prepareWindowBuffer(QWidget& window);

} // namespace orvi
