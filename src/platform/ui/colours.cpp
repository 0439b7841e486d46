/*
 * Darkens or lightens a colour by moving its red, green and blue a given share towards 0 or 255.
 */
#include "platform/ui/colours.h"

#include "platform/base/numbers.h"

#include <algorithm>

namespace orvi {

namespace {

QColor Siirrä(QColor väri, int kohti, double osuus)
{
    // Lightening 100 by 0.2 gives 100 + 0.2 * 155 = 131.
    const auto osa = [&](int arvo) { return std::clamp(roundToEven(arvo + osuus * (kohti - arvo)), 0, 255); };
    return {osa(väri.red()), osa(väri.green()), osa(väri.blue())};
}

} // namespace

QColor Tummenna(QColor väri, double osuus)
{
    return Siirrä(väri, 0, osuus);
}

QColor Vaalenna(QColor väri, double osuus)
{
    return Siirrä(väri, 255, osuus);
}

} // namespace orvi
