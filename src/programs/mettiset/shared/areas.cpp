/*
 * Splits an area into equal boxes along one axis with whole-number division, returning them in
 * order from the top or left, or an empty list when the count is below 1.
 */
#include "programs/mettiset/shared/areas.h"

#include "platform/base/numbers.h"

namespace orvi {

std::vector<QRect> Jaa_alue_osiin(int n, int leveys, int korkeus, int marginaali, int suunta)
{
    std::vector<QRect> osat;
    if (n < 1)
        return osat;
    const int m = marginaali;
    if (suunta == 1) {
        const int h = (korkeus - m * (n + 1)) / n;
        for (int i = 0; i < n; ++i)
            osat.emplace_back(m, m * (i + 1) + h * i, leveys - 2 * m, h);
    } else {
        const int w = (leveys - m * (n + 1)) / n;
        for (int i = 0; i < n; ++i)
            osat.emplace_back(m * (i + 1) + w * i, m, w, korkeus - 2 * m);
    }
    return osat;
}

std::vector<QRect> Jaa_alue_ruutuihin(int n, int leveys, int korkeus, int marginaali, int suunta, bool neliöt)
{
    std::vector<QRect> ruudut;
    if (n < 1)
        return ruudut;
    const int m = marginaali;
    const bool pinossa = suunta == 1;
    int w = pinossa ? leveys - 2 * m : (leveys - (n + 1) * m) / n;
    int h = pinossa ? (korkeus - (n + 1) * m) / n : korkeus - 2 * m;
    int g = m, L = m, T = m;
    if (neliöt && !pinossa) {
        // Spare width goes to the n + 1 gaps: with n 2, an area of 320 by 120 and margin 10, w
        // falls from 145 to 100 and g grows from 10 to 40.
        if (w > h) {
            g = roundToEven(m + double(n) * (w - h) / (n + 1));
            w = h;
        } else {
            // Here the height is the surplus, so half of it goes above the boxes while the gaps
            // stay at the margin.
            T = roundToEven(m + (h - w) / 2.0);
            h = w;
        }
    }
    if (neliöt && pinossa) {
        if (h > w) {
            g = roundToEven(m + double(n) * (h - w) / (n + 1));
            h = w;
        } else {
            L = roundToEven(m + (w - h) / 2.0);
            w = h;
        }
    }
    for (int i = 0; i < n; ++i)
        ruudut.push_back(pinossa ? QRect(L, (i + 1) * g + i * h, w, h) : QRect((i + 1) * g + i * w, T, w, h));
    return ruudut;
}

} // namespace orvi
