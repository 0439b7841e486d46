#include "programs/mettiset/reading/questions_layout.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

// An exercise area of 12000 x 8000 twips in a window of 12000 x 9000: the margin is 9000 / 80 = 112.5, rounded to
// the even 112, and a question label 9000 / 25 = 360 high.
const QSize alue(12000, 8000), ikkuna(12000, 9000);

TEST(Asettele_ymmärtäminen, puts_the_story_at_the_right_and_the_questions_under_the_picture)
{
    const Ymmärtämisasettelu a = Asettele_ymmärtäminen(alue, ikkuna, 1, 3, 8, 255);
    EXPECT_EQ(a.reunus, 112);
    EXPECT_EQ(a.kuva, QRect(112, 112, 5776, 3776));
    EXPECT_EQ(a.kysymys, QRect(112, 4000, 5776, 360));
    ASSERT_EQ(a.vaihtoehdot.size(), 3u);
    EXPECT_EQ(a.vaihtoehdot[0], QRect(336, 4472, 5328, 360));
    EXPECT_EQ(a.vaihtoehdot[2], QRect(336, 5416, 5328, 360));
    // The story: 6000 + 112 + 240 across, 6000 - 224 - 255 - 240 wide, 8000 - 224 - 533.3 high.
    EXPECT_EQ(a.tarina, QRect(6352, 112, 5281, 7243));
    EXPECT_EQ(a.vierityspalkki, QRect(11633, 112, 255, 7243));
    EXPECT_EQ(a.soita, QRect(6112, 7467, 400, 400));
    EXPECT_EQ(a.pysäytä.x(), 6568);
    EXPECT_EQ(a.liukusäädin.x() + a.liukusäädin.width(), 11888);

    // Eight questions: two rows, the second starting with button 7. Under the last option at 5776 + 336 = 6112,
    // the rows leave round((8000 - 6112 - 448) / 2) = 720 a row and the width round((5328 - 784) / 6) = 757.
    ASSERT_EQ(a.numeronapit.size(), 8u);
    EXPECT_EQ(a.numeronapit[0], QRect(112, 6112, 720, 720));
    EXPECT_EQ(a.numeronapit[5], QRect(112 + 5 * 944, 6112, 720, 720));
    EXPECT_EQ(a.numeronapit[6], QRect(112, 6112 + 944, 720, 720));
}

TEST(Asettele_ymmärtäminen, without_the_story_puts_the_picture_right_and_the_player_under_the_options)
{
    const Ymmärtämisasettelu a = Asettele_ymmärtäminen(alue, ikkuna, 2, 2, 3, 255);
    EXPECT_TRUE(a.tarina.isEmpty());
    EXPECT_EQ(a.kuva, QRect(6112, 112, 5776, 7243));
    EXPECT_EQ(a.kysymys, QRect(112, 112, 5776, 360));
    EXPECT_EQ(a.soita, QRect(336, 1416 + 336, 400, 400)); // under the last option, at 584 + 472
    EXPECT_EQ(a.liukusäädin.x() + a.liukusäädin.width(), 336 + 5328);
    // The buttons stand under the player: 1416 + 400 + 672 = 2488.
    EXPECT_EQ(a.numeronapit[0].topLeft(), QPoint(112, 2488));
    EXPECT_GT(a.numeronapit[0].y(), a.soita.y() + a.soita.height());
}

} // namespace
} // namespace orvi
