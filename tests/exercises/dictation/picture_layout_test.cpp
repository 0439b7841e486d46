/*
 * Checks SkaalaaKuvat(), which places 1 to 26 equal square pictures round the edge of an area and
 * reports the free rectangle inside them. The expected numbers are fixed coordinates, so a change
 * in rounding or in the order of the places fails here.
 */
#include "exercises/dictation/picture_layout.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

TEST(SkaalaaKuvat, lays_pictures_round_the_edge_as_worked_out_by_hand)
{
    const Kuvien_asettelu neljätoista = SkaalaaKuvat(14, 12000, 8000);
    ASSERT_TRUE(neljätoista.tehty);
    // There is one entry more than there are pictures; the pictures use 0 to 13.
    ASSERT_EQ(neljätoista.paikat.size(), 15u);
    // Even entries run along the top row and odd ones stand below them; from 12 on they are the
    // sides, left before right. Six columns leave (12000 - 6 * 1429) / 7 = 489 for each gap, so
    // the second column starts at 489 + 1429 + 489 = 2407.
    const std::pair<int, QPoint> kohdat[] = {{0, {489, 300}},   {1, {489, 6271}},   {2, {2407, 300}},
                                             {3, {2407, 6271}}, {10, {10079, 300}}, {11, {10079, 6271}},
                                             {12, {489, 3285}}, {13, {10082, 3285}}};
    for (const auto& [i, kohta] : kohdat)
        EXPECT_EQ(neljätoista.paikat[i], QRect(kohta, QSize(1429, 1429))) << i;
    EXPECT_EQ(neljätoista.sisä, QRect(2407, 2029, 7183, 3942));

    const Kuvien_asettelu kaksikymmentä = SkaalaaKuvat(20, 12000, 8000);
    // The left side holds 14, 16 and 18. Between the rows, from 1524 to 6476, three pictures of
    // 1224 leave 1280, or 320 for each of four gaps: 1524 + 320 = 1844, then steps of 1544.
    EXPECT_EQ(kaksikymmentä.paikat[14].top(), 1844);
    EXPECT_EQ(kaksikymmentä.paikat[16].top(), 3388);
    EXPECT_EQ(kaksikymmentä.paikat[18].top(), 4932);
    EXPECT_EQ(kaksikymmentä.paikat[0].size(), QSize(1224, 1224));
    EXPECT_EQ(kaksikymmentä.sisä, QRect(2082, 1844, 7835, 4312));

    const Kuvien_asettelu yksi = SkaalaaKuvat(1, 12000, 8000);
    EXPECT_EQ(yksi.paikat[0], QRect(5000, 300, 2000, 2000));
    EXPECT_EQ(yksi.sisä, QRect(5000, 2600, 2000, 2800));

    const Kuvien_asettelu viisi = SkaalaaKuvat(5, 12000, 8000);
    // Two pictures of 2000 leave (12000 - 4000) / 3 = 2667, while the three above them have gaps
    // of 1500.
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
    // QRect::bottom() is the last row inside the rectangle, top + height - 1, so pictures may
    // touch but not overlap.
    EXPECT_GE(leveä.paikat[12].top(), ylärivi.bottom());
    EXPECT_LE(leveä.paikat[14].bottom(), alarivi.top());
    EXPECT_FALSE(leveä.paikat[12].intersects(ylärivi));
}

TEST(SkaalaaKuvat, refuses_counts_outside_1_to_26)
{
    for (const int n : {0, 27}) {
        const Kuvien_asettelu asettelu = SkaalaaKuvat(n, 12000, 8000);
        EXPECT_FALSE(asettelu.tehty);
        // A refusal still returns n + 1 entries, all null rectangles.
        EXPECT_EQ(asettelu.paikat, std::vector<QRect>(n + 1)) << n;
        EXPECT_EQ(asettelu.sisä, QRect());
    }
    EXPECT_EQ(Skaalausvirhe(27),
              "Skaalattavien uvien määrä 27. Funktio 'SkaalaaKuvat' voi skaalata vain 1-26 kuvaa. Skaalausta ei "
              "suoriteta");
}

} // namespace
} // namespace orvi
