#pragma once

class QKeyEvent;

namespace orvi {

/// Whether Caps Lock was on for this key. Qt has no portable query; X11 puts the lock state in the native modifiers.
bool CapsLock(const QKeyEvent& näppäin);

} // namespace orvi
