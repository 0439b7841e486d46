#pragma once

// Picking and placing are scored as one item, the whole exercise: a wrong pick or place costs it one gap's share at
// once, help as in a gap, and each gap found earns an equal part of what is left.

namespace orvi {

class mPisteytys;

/// Sets the running result to the gaps found's part of what is left of the item's value.
void Laske_yhden_kohdan_tulos(mPisteytys& pisteytys, int ratkaistut, int yhteensä);

/// Books the item as solved with the running result.
void Päätä_yksi_kohta(mPisteytys& pisteytys);

} // namespace orvi
