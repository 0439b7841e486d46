#pragma once

namespace orvi {

/// Call before the QApplication exists: it will draw offscreen on 1280 x 800 pixels, or on what ORVI_SCREEN
/// says ("1024x768").
void useOffscreenDisplay();

} // namespace orvi
