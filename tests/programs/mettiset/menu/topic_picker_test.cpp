#include "programs/mettiset/topic_picker.h"

#include <QSize>

#include <gtest/gtest.h>

namespace orvi {
namespace {

TEST(Pääaiheiden_paikat, twelve_topics_lie_apart_inside_the_page_on_every_screen)
{
    // A page of 1024 x 640 keeps the plain measures: pictures of a 6.3th of the width, captions of a twentieth of
    // the height. A wide page, such as 1920 x 950, would give three rows higher than the page.
    EXPECT_EQ(Pääaiheiden_paikat(1, 1024, 640).front(), QRect(74, 14, 163, 163 + 32));
    for (const QSize sivu : {QSize(1024, 640), QSize(1280, 672), QSize(1920, 950), QSize(1920, 600)}) {
        const auto paikat = Pääaiheiden_paikat(12, sivu.width(), sivu.height());
        ASSERT_EQ(paikat.size(), 12u);
        for (size_t i = 0; i < paikat.size(); ++i) {
            EXPECT_TRUE(QRect(QPoint(), sivu).contains(paikat[i]))
                << sivu.width() << " x " << sivu.height() << ": " << i;
            for (size_t j = i + 1; j < paikat.size(); ++j)
                EXPECT_FALSE(paikat[i].intersects(paikat[j]))
                    << sivu.width() << " x " << sivu.height() << ": " << i << ", " << j;
        }
    }
}

TEST(Ala_aiheiden_paikat, lie_in_two_rows_with_the_shorter_one_centred)
{
    // 1000 wide, 600 usable under a caption bar of 20: pictures of 200, captions of 40, 40 between the rows.
    struct Tapaus {
        int aiheita;
        int ylärivissä;
        int ylärivin_alku, alarivin_alku;
    };
    const Tapaus tapaukset[] = {
        {3, 2, 200, 400}, // two over one: the lower one in the middle
        {4, 2, 200, 200}, // two over two
        {5, 2, 250, 100}, // the upper row of two centred over three
        {8, 4, 40, 40},   // four over four
        {1, 1, 400, 0},   // one alone in the middle
    };
    for (const Tapaus& t : tapaukset) {
        const auto paikat = Ala_aiheiden_paikat(t.aiheita, 1000, 600, 20);
        ASSERT_EQ(int(paikat.size()), t.aiheita);
        const int s = paikat.front().width();
        EXPECT_EQ(s, 200) << t.aiheita;
        EXPECT_EQ(paikat.front().top(), 20 + 40) << t.aiheita;
        EXPECT_EQ(paikat[0].left(), t.ylärivin_alku) << t.aiheita;
        if (t.ylärivissä < t.aiheita) {
            const QRect& ala = paikat[t.ylärivissä];
            EXPECT_EQ(ala.left(), t.alarivin_alku) << t.aiheita;
            EXPECT_EQ(ala.top(), 20 + 40 + s + 40 + 40) << t.aiheita;
            EXPECT_EQ(paikat[t.ylärivissä - 1].top(), paikat[0].top()) << t.aiheita;
        }
    }
    // Twelve pictures are sized by the width: 0.16 of it.
    EXPECT_EQ(Ala_aiheiden_paikat(12, 1000, 600, 20).front().width(), 160);
}

} // namespace
} // namespace orvi
