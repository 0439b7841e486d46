#pragma once

#include <QFont>
#include <QSize>

namespace orvi {

/// A TextMeasurer that can be worked out by hand: a character is as many pixels wide as the font has points, and a line
/// twice as high.
inline QSize measureOnGrid(const QString& text, const QFont& font, int wrapWidth)
{
    const int width = int(text.size()) * font.pointSize();
    const int lines = wrapWidth > 0 && width > wrapWidth ? (width + wrapWidth - 1) / wrapWidth : 1;
    return {lines > 1 ? wrapWidth : width, lines * 2 * font.pointSize()};
}

} // namespace orvi
