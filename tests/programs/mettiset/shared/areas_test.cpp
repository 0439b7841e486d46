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

TEST(SkaalaaKuvat, lays_pictures_round_the_edge_as_worked_out_by_hand)
{
    const Kuvien_asettelu neljätoista = SkaalaaKuvat(14, 12000, 8000);
    ASSERT_TRUE(neljätoista.tehty);
    ASSERT_EQ(neljätoista.paikat.size(), 15u);
    const std::pair<int, QPoint> kohdat[] = {{0, {489, 300}},   {1, {489, 6271}},   {2, {2407, 300}},
                                             {3, {2407, 6271}}, {10, {10079, 300}}, {11, {10079, 6271}},
                                             {12, {489, 3285}}, {13, {10082, 3285}}};
    for (const auto& [i, kohta] : kohdat)
        EXPECT_EQ(neljätoista.paikat[i], QRect(kohta, QSize(1429, 1429))) << i;
    EXPECT_EQ(neljätoista.sisä, QRect(2407, 2029, 7183, 3942));

    const Kuvien_asettelu kaksikymmentä = SkaalaaKuvat(20, 12000, 8000);
    EXPECT_EQ(kaksikymmentä.paikat[14].top(), 1844);
    EXPECT_EQ(kaksikymmentä.paikat[16].top(), 3388);
    EXPECT_EQ(kaksikymmentä.paikat[18].top(), 4932);
    EXPECT_EQ(kaksikymmentä.paikat[0].size(), QSize(1224, 1224));
    EXPECT_EQ(kaksikymmentä.sisä, QRect(2082, 1844, 7835, 4312));

    const Kuvien_asettelu yksi = SkaalaaKuvat(1, 12000, 8000);
    EXPECT_EQ(yksi.paikat[0], QRect(5000, 300, 2000, 2000));
    EXPECT_EQ(yksi.sisä, QRect(5000, 2600, 2000, 2800));

    const Kuvien_asettelu viisi = SkaalaaKuvat(5, 12000, 8000);
    EXPECT_EQ(viisi.paikat[1].left(), 2667) << "the bottom row has its own gap";
    EXPECT_TRUE(SkaalaaKuvat(26, 12000, 8000).tehty);
}

TEST(SkaalaaKuvat, keeps_the_side_rows_clear_of_the_top_and_bottom_on_a_wide_area)
{
    // By width alone S = 3429 and the gap between the rows -322; the height then decides: (14190 - 1440) / 4.
    const Kuvien_asettelu leveä = SkaalaaKuvat(16, 28800, 14190);
    ASSERT_TRUE(leveä.tehty);
    const int S = leveä.paikat[0].width();
    EXPECT_EQ(S, 3187);
    const QRect& ylärivi = leveä.paikat[0];
    const QRect& alarivi = leveä.paikat[1];
    EXPECT_GE(leveä.paikat[12].top(), ylärivi.bottom());
    EXPECT_LE(leveä.paikat[14].bottom(), alarivi.top());
    EXPECT_FALSE(leveä.paikat[12].intersects(ylärivi));
}

TEST(SkaalaaKuvat, refuses_counts_outside_1_to_26)
{
    for (const int n : {0, 27}) {
        const Kuvien_asettelu asettelu = SkaalaaKuvat(n, 12000, 8000);
        EXPECT_FALSE(asettelu.tehty);
        EXPECT_EQ(asettelu.paikat, std::vector<QRect>(n + 1)) << n;
        EXPECT_EQ(asettelu.sisä, QRect());
    }
    EXPECT_EQ(Skaalausvirhe(27),
              "Skaalattavien uvien määrä 27. Funktio 'SkaalaaKuvat' voi skaalata vain 1-26 kuvaa. Skaalausta ei "
              "suoriteta");
}

} // namespace
} // namespace orvi
