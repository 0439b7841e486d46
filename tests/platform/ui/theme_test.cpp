// The application's look.

#include "platform/ui/theme.h"

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

namespace orvi {
namespace {

// The thumb is flat, and shows only where there is something to scroll.
TEST(Theme, AScrollBarShowsItsThumbOnlyWhereThereIsSomethingToScroll)
{
    applyTheme(QColor(0x2F, 0x6D, 0xB5));
    QScrollBar bar(Qt::Vertical);
    bar.resize(16, 300);
    bar.setRange(0, 100);
    bar.setPageStep(50);
    QStyleOptionSlider option;
    // initFrom() copies only what any widget has, such as size and state. The range, page step and
    // position must be set by hand to match the bar, or the rectangle would be that of another
    // thumb.
    option.initFrom(&bar);
    option.orientation = Qt::Vertical;
    option.minimum = 0;
    option.maximum = 100;
    option.pageStep = 50;
    option.sliderPosition = 0;
    const QRect thumb = bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, &bar);
    ASSERT_FALSE(thumb.isEmpty());
    const QImage scrolling = bar.grab().toImage();
    const QRgb face = scrolling.pixel(thumb.center());
    EXPECT_NE(face, QColor(Qt::white).rgb());
    // At position 0 the thumb sits at the top, so four pixels below it lies bare track.
    EXPECT_EQ(scrolling.pixel(thumb.center().x(), thumb.bottom() + 4), QColor(Qt::white).rgb());

    bar.setRange(0, 0);
    EXPECT_EQ(bar.grab().toImage().pixel(thumb.center()), QColor(Qt::white).rgb());
}

} // namespace
} // namespace orvi
