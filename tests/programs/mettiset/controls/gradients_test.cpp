/*
 * Paints frame gradients onto small images and samples pixels to check where they are darkest,
 * which angles paint at all and where the lightening ends. Kehys() supplies a magenta image, which
 * goes to Piirrä_kehysliukuväri or Piirrä_suora_liukuväri together with a size in twips. A pixel
 * that is still magenta afterwards was not painted.
 */
#include "programs/mettiset/controls/gradients.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

QImage Kehys(QSize pikselit, QColor pohja = Qt::magenta)
{
    QImage kuva(pikselit, QImage::Format_RGB32);
    kuva.fill(pohja);
    return kuva;
}

int Kirkkaus(const QImage& kuva, int x, int y)
{
    // Runs from 0 to 765, which is enough to order the shades of one colour.
    const QColor väri = kuva.pixelColor(x, y);
    return väri.red() + väri.green() + väri.blue();
}

QSizeF Twipeinä(QSize pikselit)
{
    // 15 twips to a pixel: 120 x 60 becomes 1800 x 900.
    return QSizeF(pikselit) * 15;
}

TEST(Kehysliukuväri, a_diagonal_angle_is_darkest_at_its_start_corner)
{
    // 45 starts at the top right, 225 (what hovering turns it to) at the bottom left, 135 at the bottom right.
    const QSize koko(120, 60);
    struct Tapaus {
        int kulma;
        QPoint tumma, vaalea;
    };
    for (const Tapaus& t : {Tapaus{45, {117, 2}, {2, 57}}, Tapaus{225, {2, 57}, {117, 2}},
                            Tapaus{135, {117, 57}, {2, 2}}, Tapaus{315, {2, 2}, {117, 57}}}) {
        QImage kuva = Kehys(koko);
        Piirrä_kehysliukuväri(kuva, Twipeinä(koko), t.kulma, QColor(0, 0, 120));
        // Sampled two pixels in from the edges, where the start colour must still be unchanged.
        EXPECT_EQ(kuva.pixelColor(t.tumma), QColor(0, 0, 120)) << t.kulma;
        EXPECT_GT(Kirkkaus(kuva, t.vaalea.x(), t.vaalea.y()), Kirkkaus(kuva, t.tumma.x(), t.tumma.y()) + 100)
            << t.kulma;
        EXPECT_NE(kuva.pixelColor(60, 30), QColor(Qt::magenta)) << "every square covers the frame";
    }
}

TEST(Kehysliukuväri, the_axis_angles_give_bands_from_one_edge)
{
    const QSize koko(100, 80);
    struct Tapaus {
        int kulma;
        QPoint reuna, vastareuna, saman_nauhan;
    };
    for (const Tapaus& t : {Tapaus{0, {50, 0}, {50, 79}, {5, 0}}, Tapaus{90, {99, 40}, {0, 40}, {99, 5}},
                            Tapaus{180, {50, 79}, {50, 0}, {5, 79}}, Tapaus{270, {0, 40}, {99, 40}, {0, 5}}}) {
        QImage kuva = Kehys(koko);
        Piirrä_kehysliukuväri(kuva, Twipeinä(koko), t.kulma, QColor(100, 0, 0));
        EXPECT_LT(Kirkkaus(kuva, t.reuna.x(), t.reuna.y()), Kirkkaus(kuva, t.vastareuna.x(), t.vastareuna.y()))
            << t.kulma;
        // A second point on the same edge has the same colour, so the bands run along the edge and
        // not across it.
        EXPECT_EQ(kuva.pixelColor(t.reuna), kuva.pixelColor(t.saman_nauhan)) << t.kulma;
    }
}

TEST(Kehysliukuväri, angles_outside_a_turn_paint_nothing)
{
    // 360 is not taken as 0: it leaves the image untouched, like the other two.
    for (const int kulma : {360, 400, -10}) {
        QImage kuva = Kehys({40, 40});
        Piirrä_kehysliukuväri(kuva, Twipeinä({40, 40}), kulma, Qt::black);
        EXPECT_EQ(kuva, Kehys({40, 40})) << kulma;
    }
}

TEST(Kehysliukuväri, small_and_empty_frames_end_and_stay_within_white)
{
    // Under 17 pixels round, each row's lightening would pass 255 and spill into the next component.
    for (const QSize koko : {QSize(6, 6), QSize(10, 5), QSize(1, 1)}) {
        QImage kuva = Kehys(koko);
        Piirrä_kehysliukuväri(kuva, Twipeinä(koko), 30, QColor(200, 10, 10));
        for (int y = 0; y < koko.height(); ++y)
            for (int x = 0; x < koko.width(); ++x) {
                const QColor väri = kuva.pixelColor(x, y);
                // Lightening may raise a component but not lower it. A red under 200 would mean
                // that it had wrapped round, as 200 + 60 becomes 4 in a byte.
                EXPECT_GE(väri.red(), 200) << x << "," << y;
                EXPECT_GE(väri.green(), 10);
            }
    }
    QImage tyhjä = Kehys({1, 1});
    // The image has a pixel, but the size passed in is empty. The painting must still end and
    // leave the pixel alone, also when just the height is zero.
    Piirrä_kehysliukuväri(tyhjä, {0, 0}, 45, Qt::black);
    Piirrä_suora_liukuväri(tyhjä, {0, 0}, 1, Qt::black);
    Piirrä_suora_liukuväri(tyhjä, {15, 0}, 3, Qt::black);
    EXPECT_EQ(tyhjä.pixelColor(0, 0), QColor(Qt::magenta));
}

TEST(Kehysliukuväri, a_band_stops_lightening_at_226)
{
    // Each line is (255 - c) / 60 lighter, rounded: from 226 that is nothing.
    const QSize koko(20, 4000);
    QImage kuva = Kehys(koko);
    Piirrä_suora_liukuväri(kuva, Twipeinä(koko), 1, QColor(0, 0, 0));
    EXPECT_EQ(kuva.pixelColor(10, 0), QColor(0, 0, 0));
    // From 0 the first step is 255 / 60, rounded to 4. At 225 it is 30 / 60, rounded up to 1, and
    // at 226 it is 29 / 60, rounded to 0. The image is far taller than this climb needs.
    EXPECT_EQ(kuva.pixelColor(10, 3999).red(), 226);
}

} // namespace
} // namespace orvi
