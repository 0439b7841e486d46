#include "programs/mettiset/shared/order.h"
#include "programs/mettiset/shared/text_fitting.h"

#include "support/grid_measurer.h"

#include "support/scripted_random.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>

namespace orvi {
namespace {

TEST(Arvo_satunnaisjärjestys, puts_every_step_once_probing_forward_from_each_draw)
{
    // 0 lands at 2; 1 at 2 too, so on to 3; 2 at 4; 3 at 4, then past the end to 0; 4 at the one left, 1.
    ScriptedRandom draws({0.5, 0.45, 0.99, 0.8, 0.0});
    EXPECT_EQ(Arvo_satunnaisjärjestys(4, 0, 1, draws), std::vector<int>({3, 4, 0, 1, 2}));

    Random random(7);
    std::vector<int> kahdet = Arvo_satunnaisjärjestys(4, 0, 2, random);
    std::sort(kahdet.begin(), kahdet.end());
    EXPECT_EQ(kahdet, std::vector<int>({0, 2, 4, 6, 8}));

    ScriptedRandom loppuun({0.99999999, 0.99999999});
    EXPECT_EQ(Arvo_satunnaisjärjestys(1, 0, 1, loppuun), std::vector<int>({0, 1})) << "a draw that rounds to the end";
}

TEST(Seuraava_pienempi_fonttikoko, shrinks_large_sizes_fast)
{
    const std::pair<int, int> tapaukset[] = {{31, 27}, {30, 28}, {21, 19}, {20, 19}, {8, 7}};
    for (const auto& [koko, pienempi] : tapaukset)
        EXPECT_EQ(Seuraava_pienempi_fonttikoko(koko), pienempi) << koko;
}

TEST(Sovita_teksti_labeliin, steps_down_until_the_wrapped_text_fits)
{
    // On the grid: s pixels a character, 2 s a line. A label of 100 x 60 pixels.
    const QSize kohde(1500, 900);
    EXPECT_EQ(Sovita_teksti_labeliin(kohde, sansFont(10), "   ", 40, measureOnGrid), 40);
    EXPECT_EQ(Sovita_teksti_labeliin(kohde, sansFont(10), "kuu", 12, measureOnGrid), 12) << "fits at once";
    // "aurinko" (7) must be under 100 pixels: 40, 36, 32, 28, 26, 24, 22, 20, 19, 18, 17, 16, 15, 14 (98). The
    // 16 characters wrapped at 100 pixels then take 3 lines of 28 on the grid, and 2 lines of 24 first at 12.
    EXPECT_EQ(Sovita_teksti_labeliin(kohde, sansFont(10), "aurinko paistaa", 40, measureOnGrid), 12);
    EXPECT_EQ(Sovita_teksti_labeliin({15, 15}, sansFont(10), "aurinko", 40, measureOnGrid), 1) << "stops at 1";
}

TEST(Rivitä_teksti, never_goes_below_the_smallest_size)
{
    // A rectangle of 200 x 40 pixels at 0,0.
    const QRect alue(0, 0, 3000, 600);
    const Rivitetty_teksti mahtuu = Rivitä_teksti(alue, "kuu ja tähti", sansFont(10), 8, 12, measureOnGrid);
    EXPECT_EQ(mahtuu.koko, 12);
    ASSERT_EQ(mahtuu.sanat.size(), 3u);
    EXPECT_EQ(mahtuu.sanat[1].second, QPointF(4 * 12 * 15, 0));

    // Ten five-letter words need 5 lines at 8 points, more than 40 pixels: drawn at 8, running below.
    const QString pitkä = "aaaaa bbbbb ccccc ddddd eeeee fffff ggggg hhhhh iiiii jjjjj";
    const Rivitetty_teksti alle = Rivitä_teksti(alue, pitkä, sansFont(10), 8, 40, measureOnGrid);
    EXPECT_EQ(alle.koko, 8);
    EXPECT_GT(alle.sanat.back().second.y() + 16 * 15, alue.height());
}

TEST(Rivitä_teksti, takes_the_sizes_in_the_steps_given)
{
    // 160 x 40 pixels: "kuu ja tähti", 12 characters, stays on one line up to 13 points; wrapped, it never fits.
    const QRect alue(0, 0, 160 * 15, 40 * 15);
    EXPECT_EQ(Rivitä_teksti(alue, "kuu ja tähti", sansFont(10), 6, 40, measureOnGrid).koko, 13);
    EXPECT_EQ(Rivitä_teksti(alue, "kuu ja tähti", sansFont(10), 6, 40, measureOnGrid, 2).koko, 12);
}

TEST(Sävytä_kuva, lightens_or_darkens_every_channel_within_its_bounds)
{
    QImage kuva(2, 1, QImage::Format_ARGB32);
    kuva.setPixel(0, 0, qRgba(10, 200, 120, 77));
    kuva.setPixel(1, 0, qRgba(250, 0, 150, 255));
    QImage vaalea = kuva;
    ASSERT_TRUE(Sävytä_kuva(vaalea, 0, 150));
    EXPECT_EQ(vaalea.pixel(0, 0), qRgba(160, 255, 255, 77));
    EXPECT_EQ(vaalea.pixel(1, 0), qRgba(255, 150, 255, 255));
    QImage tumma = kuva;
    ASSERT_TRUE(Sävytä_kuva(tumma, 1, 100));
    EXPECT_EQ(tumma.pixel(0, 0), qRgba(0, 100, 20, 77));

    for (const auto& [tapa, määrä] : {std::pair{0, 0}, {2, 100}, {0, 256}, {1, -1}}) {
        QImage sama = kuva;
        EXPECT_EQ(Sävytä_kuva(sama, tapa, määrä), määrä >= 0 && määrä <= 255);
        EXPECT_EQ(sama, kuva) << tapa << " " << määrä;
    }
}

} // namespace
} // namespace orvi
