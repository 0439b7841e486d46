#pragma once

#include "framework/media/package_pictures.h"
#include "programs/kielivo/hit/layout.h"

namespace orvi {

/// The finished picture of a target: the item's picture under its translation strip, and the mark of a right hit.
QPixmap Hae_osumakuva(mKuvaPaketti& kuvat, const Osumakohde& kohde, bool osuttu, const Osuma_asettelu& asettelu);

} // namespace orvi
