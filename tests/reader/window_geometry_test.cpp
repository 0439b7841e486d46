/*
 * Pins down the arithmetic behind the book window's shape and parts with plain values and images
 * in memory. Point files become scaled regions, spots are measured against their container and
 * placed back, layout lines are read into entries, a proposed outline is corrected, and a scroll
 * thumb is put together from three pieces. The tests share no state, and their expected values are
 * worked out by hand.
 */
#include "reader/mainwindow/contents_areas.h"
#include "reader/mainwindow/outline.h"
#include "reader/mainwindow/regions.h"
#include "reader/mainwindow/scroll_thumb.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

TEST(RegionFile, PointsAreReadScaledAndInvertedByTheirName)
{
    // The first line is the size that the points are measured against, not a point. Lines may end
    // in CR LF or in LF alone.
    const std::optional<Aluetiedosto> alue = Lue_aluetiedosto("100,50\r\n10,10\n\n90,10,5\n90,40\r\nx,40\n10,40\n");
    ASSERT_TRUE(alue);
    EXPECT_EQ(alue->koko, QSize(100, 50));
    // The empty line and the one of three fields are no points; "x" counts as 0.
    EXPECT_EQ(alue->pisteet, QPolygon({QPoint(10, 10), QPoint(90, 40), QPoint(0, 40), QPoint(10, 40)}));
    EXPECT_FALSE(Lue_aluetiedosto(""));

    // The square runs from 25 to 75 of 100. At 200 by 100 it spans x 50 to 150 and y 25 to 75, so
    // (100, 50) lies inside and (20, 10) outside; inverting swaps the two.
    const Aluetiedosto neliö{{100, 100}, QPolygon({{25, 25}, {75, 25}, {75, 75}, {25, 75}})};
    const QRegion muoto = *Skaalattu_alue(neliö, {200, 100}, false);
    EXPECT_TRUE(muoto.contains(QPoint(100, 50)));
    EXPECT_FALSE(muoto.contains(QPoint(20, 10)));
    const QRegion aukko = *Skaalattu_alue(neliö, {200, 100}, true);
    EXPECT_FALSE(aukko.contains(QPoint(100, 50))) << "the inverted region opens the middle";
    EXPECT_TRUE(aukko.contains(QPoint(20, 10)));

    // The ending of the name chooses the inversion, and its letter case counts.
    EXPECT_TRUE(Käänteinen_alue("kirja.inv"));
    EXPECT_FALSE(Käänteinen_alue("kirja.INV"));
    EXPECT_FALSE(Skaalattu_alue({{0, 100}, neliö.pisteet}, {200, 100}, false)) << "a size of 0 keeps the shape";
    EXPECT_FALSE(Skaalattu_alue(neliö, {0, 0}, false));
}

TEST(ContentsHotSpots, KeepTheirShareOfTheContainer)
{
    // Measured against rounded hundredths, placed by unrounded ones.
    const std::optional<Sisällysnapin_alue> alue = Mittaa_sisällysnappi({100, 200, 200, 100}, {1000, 800});
    ASSERT_TRUE(alue);
    // These are the edges left, top, right and bottom, not a position and a size. A hundredth of
    // 1000 is 10, so 100 and 300 become 10 and 30; a hundredth of 800 is 8, so 200 and 300 become
    // 25 and 37.5.
    EXPECT_EQ(*alue, (Sisällysnapin_alue{10, 25, 30, 37.5}));
    EXPECT_EQ(Sijoita_sisällysnappi(*alue, {1000, 800}), QRectF(100, 200, 200, 100));
    // Three pixels are 45 twips, and a hundredth of that, 0.45, rounds to 0.
    EXPECT_FALSE(Mittaa_sisällysnappi({1, 1, 1, 1}, {3, 800})) << "no hundredth to divide by";

    // The hundredths are reckoned in twips: 1130 pixels are 16950 twips, a hundredth of 169.5 rounds to 170, where
    // a hundredth of 11.3 pixels would round to 11 and put a spot at the far side 24 pixels off.
    const QRect oikealla(1000, 800, 100, 60);
    const std::optional<Sisällysnapin_alue> kaukana = Mittaa_sisällysnappi(oikealla, {1130, 850});
    ASSERT_TRUE(kaukana);
    // The left edge, 15000 twips, is 88.24 hundredths of 170; placed by the true 11.3 pixels it
    // lands near 997, about 3 short of 1000. The tolerance of 6 allows for that and still catches
    // rounding in pixels.
    const QRectF takaisin = Sijoita_sisällysnappi(*kaukana, {1130, 850});
    EXPECT_NEAR(takaisin.left(), oikealla.left(), 6);
    // QRect::right() is left + width - 1, while QRectF::right() is left + width, hence the added 1
    // here and for the bottom.
    EXPECT_NEAR(takaisin.right(), oikealla.right() + 1, 6);
    EXPECT_NEAR(takaisin.bottom(), oikealla.bottom() + 1, 6);
}

TEST(ContentsLayout, TheLoadLineAddsSpotsAfterTheFirstUpToTheBooksEntries)
{
    // The result stays between 0 and 39, one less than the 40 entries passed in. 1e300 fits no
    // int, so the limit has to act before a conversion to one.
    const struct {
        const char* rivi;
        int hotspotteja;
    } tapaukset[] = {
        {"load=5", 5},      {"Load = 12", 12}, {"load=39", 39}, {"load=100000000", 39},
        {"load=1e300", 39}, {"load=-3", 0},    {"load=", 0},    {"[ImageNappi(1)]", 0},
    };
    for (const auto& tapaus : tapaukset)
        EXPECT_EQ(Lue_sisällyksen_asettelu(tapaus.rivi, 40).hotspotteja, tapaus.hotspotteja) << tapaus.rivi;
}

TEST(ContentsLayout, TheLoadLineCountsWhereverItStands)
{
    // "load" counts even before the first header, where "left" is dropped, and it is not listed
    // among the lines. A header without a number gives index -1.
    const Sisällyksen_asettelu asettelu = Lue_sisällyksen_asettelu(
        "load=6\r\nleft=5\r\n[PicSisällysluettelo]\r\nwidth = 17760\r\n; huomautus\r\n[ImageNappi(2)]\r\n"
        "left=1=5\r\nkorkeus\r\n",
        40);
    EXPECT_EQ(asettelu.hotspotteja, 6);
    ASSERT_EQ(asettelu.rivit.size(), 2u) << "lines before a header, comments and lines without = are passed over";
    EXPECT_EQ(asettelu.rivit[0].osio, "PicSisällysluettelo");
    EXPECT_EQ(asettelu.rivit[0].indeksi, -1);
    EXPECT_EQ(asettelu.rivit[0].avain, "width");
    EXPECT_EQ(asettelu.rivit[0].arvo, "17760");
    EXPECT_EQ(asettelu.rivit[1].osio, "ImageNappi");
    EXPECT_EQ(asettelu.rivit[1].indeksi, 2);
    EXPECT_EQ(asettelu.rivit[1].arvo, "15") << "further = are dropped";
}

TEST(ResizeOutline, RulesInOrderScreenMinimumRatio)
{
    const QSize näyttö(1280, 1024);
    // The ratio 0.75 is height over width: 1000 wide gives 750 high, and 600 high gives 800 wide.
    // In the last row 900 by 300 first becomes 400 by 300, which is small on both sides, so the
    // minimum applies.
    const struct {
        QRect ehdotus;
        QPoint osoitin;
        QRect odotettu;
    } tapaukset[] = {
        // Pointer above the diagonal through the top left corner: the height follows the width.
        {{0, 0, 1000, 900}, {1000, 100}, {0, 0, 1000, 750}},
        // Below it: the width follows the height.
        {{0, 0, 1000, 600}, {200, 600}, {0, 0, 800, 600}},
        // Larger than the screen: the screen's size, then the ratio by the pointer.
        {{0, 0, 2000, 1100}, {1279, 0}, {0, 0, 1280, 960}},
        // Both sides small: 640 x 480.
        {{0, 0, 300, 200}, {300, 0}, {0, 0, 640, 480}},
        // The ratio makes both sides small, and the rules run again: 640 x 480.
        {{0, 0, 900, 300}, {100, 300}, {0, 0, 640, 480}},
    };
    for (const auto& t : tapaukset)
        EXPECT_EQ(Ääriviivan_koko(t.ehdotus, näyttö, 0.75, t.osoitin), t.odotettu) << t.ehdotus.width();
    // A ratio of 0 leaves the proportions free.
    EXPECT_EQ(Ääriviivan_koko({0, 0, 900, 300}, näyttö, 0, {}), QRect(0, 0, 900, 300))
        << "only one side small: not enlarged";
}

} // namespace
} // namespace orvi

namespace orvi {
namespace {

TEST(ScrollThumb, CapsAtBothEndsTheMiddleBetweenAndYellowLeftOut)
{
    // RGB32 stores no alpha, so transparency in the thumb can come only from the yellow corner
    // pixel being taken as a key colour.
    const auto pala = [](QColor väri) {
        QImage kuva(8, 16, QImage::Format_RGB32);
        kuva.fill(väri);
        kuva.setPixelColor(0, 0, QColor(255, 255, 0));
        return kuva;
    };
    const QImage peukalo = Vierityspalkin_peukalo({pala(Qt::red), pala(Qt::green), pala(Qt::blue)}, {24, 200});
    ASSERT_EQ(peukalo.size(), QSize(24, 200));
    EXPECT_EQ(peukalo.pixelColor(12, 5), QColor(Qt::red));
    EXPECT_EQ(peukalo.pixelColor(12, 100), QColor(Qt::green));
    EXPECT_EQ(peukalo.pixelColor(12, 195), QColor(Qt::blue));
    EXPECT_EQ(peukalo.pixelColor(12, 189), QColor(Qt::green)) << "the middle reaches the bottom cap";
    EXPECT_LT(peukalo.pixelColor(0, 0).alpha(), 128) << "the track shows through yellow";
    int keltaista = 0;
    for (int y = 0; y < peukalo.height(); ++y)
        for (int x = 0; x < peukalo.width(); ++x) {
            // Yellow means that red and green both exceed blue by more than 40. Plain red, green
            // and blue score 0 or less, while yellow smoothed half into red, about (255, 128, 0),
            // scores 128 and would be counted.
            const QColor c = peukalo.pixelColor(x, y);
            keltaista += c.alpha() > 0 && std::min(c.red(), c.green()) - c.blue() > 40;
        }
    EXPECT_EQ(keltaista, 0) << "no yellow blends into the scaled edges";
    EXPECT_TRUE(Vierityspalkin_peukalo({}, {24, 0}).isNull());
}

} // namespace
} // namespace orvi
