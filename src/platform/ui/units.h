/*
 * Converts between pixels and twips at 15 twips to a pixel.
 */
#pragma once

#include "platform/base/numbers.h"

#include <QRect>

namespace orvi {

inline constexpr int twipsPerPixel = 15;

inline int toPixels(double twips)
{
    return roundToEven(twips / twipsPerPixel);
}

constexpr int toTwips(int pixels)
{
    return pixels * twipsPerPixel;
}

// Position and size are rounded separately; the right and bottom edges follow from them.
inline QRect toPixels(const QRectF& twips)
{
    return {toPixels(twips.x()), toPixels(twips.y()), toPixels(twips.width()), toPixels(twips.height())};
}

} // namespace orvi
