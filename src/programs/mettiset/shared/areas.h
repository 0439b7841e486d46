#pragma once

#include <QRect>

#include <vector>

namespace orvi {

/// n equal boxes with a margin before, between and after them; what the division leaves over stays at the far end.
/// `suunta` 1 stacks them from the top, any other value sets them side by side. n is at least 1.
std::vector<QRect> Jaa_alue_osiin(int n, int leveys, int korkeus, int marginaali, int suunta);

/// n equal boxes as Jaa_alue_osiin, but squared if asked: narrower boxes spread along the row with wider gaps, or
/// a row that is too low for them is centred across.
std::vector<QRect> Jaa_alue_ruutuihin(int n, int leveys, int korkeus, int marginaali, int suunta, bool neliöt);

} // namespace orvi
