#pragma once

#include <QColor>
#include <QString>

namespace orvi {

inline constexpr QColor inkColour(0x1F, 0x2A, 0x44);
inline constexpr QColor paperColour(0xFA, 0xF7, 0xF0);

/// The colour with the given opacity, 0 to 255.
inline QColor withAlpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

/// A style sheet's one-pixel frame in the ink colour, with its closing semicolon.
inline QString inkFrameStyle()
{
    return QStringLiteral("border:1px solid %1;").arg(inkColour.name());
}

/// Stored colours have red in the low byte.
constexpr QColor fromBgr(qint32 bgr)
{
    return {bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF};
}

inline qint32 toBgr(const QColor& colour)
{
    return colour.red() | colour.green() << 8 | colour.blue() << 16;
}

/// Takes the share `osuus` off each component.
QColor Tummenna(QColor väri, double osuus);
/// Moves each component the share `osuus` of the way to white.
QColor Vaalenna(QColor väri, double osuus);

} // namespace orvi
