/*
 * Paints the whole widget in one colour and cuts out the middle with a mask made anew at each
 * resize: at 100 x 60 the hole is 90 x 50, starting at (5, 5).
 */
#include "platform/ui/resize_outline.h"

#include "platform/ui/colours.h"

#include <QPainter>
#include <QRegion>

namespace orvi {
namespace {

constexpr int border = 5;

} // namespace

ResizeOutline::ResizeOutline(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ResizeOutline::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), inkColour);
}

void ResizeOutline::resizeEvent(QResizeEvent*)
{
    setMask(QRegion(rect()).subtracted(QRegion(rect().adjusted(border, border, -border, -border))));
}

} // namespace orvi
