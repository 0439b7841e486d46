#pragma once

// Picking and placing are scored as one item: errors and help lower its value, and each gap found earns a share.

namespace orvi {

class mPisteytys;

/// Sets the running result to what is left of the item's value, less the gaps not yet found.
void Laske_yhden_kohdan_tulos(mPisteytys& pisteytys, int ratkaistut, int yhteensä);

/// Books the item as solved with the running result.
void Päätä_yksi_kohta(mPisteytys& pisteytys);

} // namespace orvi
