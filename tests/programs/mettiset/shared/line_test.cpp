/*
 * Draws one line on a small white image and checks single pixels.
 */
#include "programs/mettiset/shared/line.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace orvi {
namespace {

TEST(Piirrä_viiva, draws_in_the_painters_own_pen_between_the_two_points)
{
    QImage kuva(20, 20, QImage::Format_RGB32);
    kuva.fill(Qt::white);
    QPainter piirtäjä(&kuva);
    piirtäjä.setPen(QPen(Qt::blue, 3, Qt::SolidLine, Qt::FlatCap));
    // Three pixels round y = 10.5 cover rows 9 to 11; a square cap would reach back to x = 1 and
    // colour the last pixel checked.
    Piirrä_viiva(piirtäjä, {2.5, 10.5}, {17.5, 10.5});
    piirtäjä.end();
    EXPECT_EQ(kuva.pixelColor(10, 10), QColor(Qt::blue));
    EXPECT_EQ(kuva.pixelColor(10, 9), QColor(Qt::blue)) << "three pixels wide";
    EXPECT_EQ(kuva.pixelColor(10, 14), QColor(Qt::white));
    EXPECT_EQ(kuva.pixelColor(1, 10), QColor(Qt::white)) << "a flat end at the first point";
}

} // namespace
} // namespace orvi
