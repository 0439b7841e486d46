#pragma once

#include <future>

namespace orvi {

/// Connects to the desktop's session bus on a thread of its own. Call it once the QApplication exists, and keep the
/// result while it lives.
///
/// The accessibility bridge connects when the first widget announces itself, and the program waits for it there:
/// several milliseconds where no bus runs and one is looked for in vain. Connected aside, the bridge finds the
/// connection made.
[[nodiscard]] std::future<void> connectSessionBusAside();

} // namespace orvi
