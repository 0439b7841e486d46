#pragma once

#include "exercises/gapfill/engine/exercise.h"

// Typing into the active gap. A gap's first and last character frame it and are never deleted; the room between
// them is filled with no-break spaces.

namespace orvi {

/// Whether the caret is in a gap that takes typed text.
bool Voi_kirjoittaa(const Aukkoharjoitus& harjoitus);

/// Replaces the selection or, at the end of the answer, a filler space; elsewhere the gap widens.
void Kirjoita_merkki(Aukkoharjoitus& harjoitus, QChar merkki);

/// Deletes the selection, else the character before (-1) or after (1) the caret.
void Pyyhi_merkki(Aukkoharjoitus& harjoitus, int suunta);

/// Enter: judges every gap that has changed since its last check, then moves on.
void Vahvista_kirjoitetut(Aukkoharjoitus& harjoitus);

/// In an analysis or a composition a free answer counts as solved for as long as there is something in it.
void Päivitä_vapaa_vastaus(Aukkoharjoitus& harjoitus, int aukko);

} // namespace orvi
