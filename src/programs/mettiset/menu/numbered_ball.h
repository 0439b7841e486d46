#pragma once

#include "programs/mettiset/controls/button.h"

namespace orvi {

/// The ball of the menu's section and exercise buttons: "nt02.jpg" with the number filling it.
void Näytä_numeropallo(Näppäin& nappi, int numero);

} // namespace orvi
