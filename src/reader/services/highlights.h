#pragma once

#include "reader/services/state_record.h"

#include <vector>

namespace orvi {

/// The section's highlights after painting `uusi` over them. Another colour is trimmed or split where the new
/// range covers it; the same colour grows to take the new range in. Ranges of one colour may overlap. The eraser
/// paints white and is kept like any colour.
std::vector<Väritys> Yhdistä_väritys(const std::vector<Väritys>& vanhat, Väritys uusi);

} // namespace orvi
