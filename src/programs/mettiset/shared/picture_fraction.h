#pragma once

#include <cmath>

namespace orvi {

/// Layout and spot files place things as fractions of their picture. A point a hundred pictures away lies on no
/// screen, and scaled to the picture it would overflow the rectangles built from it, so a file that asks for one
/// is damaged.
inline constexpr double Suurin_kuvan_osuus = 100;

inline bool Kuvaan_mahtuva_osuus(double osuus)
{
    return std::isfinite(osuus) && std::abs(osuus) <= Suurin_kuvan_osuus;
}

} // namespace orvi
