#include "programs/mettiset/shared/areas.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

TEST(Jaa_alue_osiin, leaves_a_margin_round_every_box_and_the_rest_at_the_far_end)
{
    EXPECT_EQ(Jaa_alue_osiin(3, 500, 1000, 10, 1),
              std::vector<QRect>({{10, 10, 480, 320}, {10, 340, 480, 320}, {10, 670, 480, 320}}));
    EXPECT_EQ(Jaa_alue_osiin(3, 100, 50, 0, 0), std::vector<QRect>({{0, 0, 33, 50}, {33, 0, 33, 50}, {66, 0, 33, 50}}));
}

TEST(Jaa_alue_ruutuihin, squares_spread_along_a_row_or_centre_across_it)
{
    struct Tapaus {
        int n, leveys, korkeus, marginaali, suunta;
        bool neliöt;
        std::vector<QRect> ruudut;
    };
    const Tapaus tapaukset[] = {
        // Side by side, 4 boxes of 2275 x 1800 squared to 1800: the gaps grow to round(100 + 4 x 475 / 5) = 480.
        {4,
         9600,
         2000,
         100,
         0,
         true,
         {{480, 100, 1800, 1800}, {2760, 100, 1800, 1800}, {5040, 100, 1800, 1800}, {7320, 100, 1800, 1800}}},
        // Side by side, 2 boxes of 950 x 3800: squared to 950 and centred down at round(100 + 2850 / 2) = 1525.
        {2, 2200, 4000, 100, 0, true, {{100, 1525, 950, 950}, {1150, 1525, 950, 950}}},
        // Stacked, 2 boxes of 1800 x 4850: squared to 1800, the gaps round(100 + 2 x 3050 / 3) = 2133.
        {2, 2000, 10000, 100, 1, true, {{100, 2133, 1800, 1800}, {100, 6066, 1800, 1800}}},
        // Not squared: the plain split.
        {2, 2200, 4000, 100, 0, false, {{100, 100, 950, 3800}, {1150, 100, 950, 3800}}},
    };
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(Jaa_alue_ruutuihin(t.n, t.leveys, t.korkeus, t.marginaali, t.suunta, t.neliöt), t.ruudut)
            << t.n << " " << t.leveys << "x" << t.korkeus;
}

} // namespace
} // namespace orvi
