#pragma once

class QKeyEvent;

namespace orvi {

class TextView;

/// A wavy underline under the text's selection, and off the whole text again (which stays selected). The marks are
/// the view's alone: they change nothing that is stored.
void CurlyUnderline(TextView& teksti);
void RemoveCurlyUnderline(TextView& teksti);

/// Whether Caps Lock was on for this key. Qt has no portable query; X11 puts the lock state in the native modifiers.
bool CapsLock(const QKeyEvent& näppäin);

} // namespace orvi
