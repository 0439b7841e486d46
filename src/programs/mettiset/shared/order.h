#pragma once

#include "platform/base/random.h"

#include <vector>

namespace orvi {

/// The values 0, askel, 2 askel ... (ylä - ala) askel in a random order. Each draw takes the next free place from
/// where it lands, so the order is not uniform; generated word tests have always been shuffled this way.
std::vector<int> Arvo_satunnaisjärjestys(int ylä, int ala, int askel, Random& random);

} // namespace orvi
