#pragma once

#include "exercises/gapfill/window/side_panel.h"

namespace orvi {

/// Makes the panel that the exercise's form needs: side hints, word bank, option lists or boxes. Null when it needs
/// none.
/// Whether the exercise has a panel beside its text: boxes, a word bank, choices or side hints.
bool On_sivupaneeli(const Aukko_ohjain& ohjain);
Sivupaneeli* Luo_sivupaneeli(Aukko_ohjain& ohjain, const Aukkonäkymä& teksti, QWidget* parent);

} // namespace orvi
