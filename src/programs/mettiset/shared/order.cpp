/*
 * Shuffles multiples of a step by dropping each into a randomly drawn place, or the next free one
 * after it.
 */
#include "programs/mettiset/shared/order.h"

#include <cmath>

namespace orvi {

std::vector<int> Arvo_satunnaisjärjestys(int ylä, int ala, int askel, Random& random)
{
    const int määrä = ylä - ala + 1;
    if (määrä < 1)
        return {};
    std::vector<int> luvut(määrä, -1);
    for (int i = 0; i < määrä; ++i) {
        const float arvonta = float(määrä) * float(random.next()) + float(ala);
        int p = (int(std::floor(arvonta)) - ala) % määrä; // single precision can round up to the end
        // A free place is always found, since only i of the määrä places are taken.
        while (luvut[p] != -1)
            p = (p + 1) % määrä;
        luvut[p] = i * askel;
    }
    return luvut;
}

} // namespace orvi
