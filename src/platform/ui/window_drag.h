#pragma once

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace orvi {

/// On Wayland a window cannot place itself, so there the system takes over a drag that has begun. Returns whether it
/// did.
inline bool letSystemDrag(QWidget& window)
{
    return QGuiApplication::platformName().startsWith("wayland") && window.windowHandle()->startSystemMove();
}

/// Where a window goes when it is dragged by `siirto`: never over an edge of the screen.
inline QPoint Tutki_formin_sijainti(QRect ikkuna, QPoint siirto, QRect näyttö)
{
    const QPoint paikka = ikkuna.topLeft() + siirto;
    return {std::max(std::min(paikka.x(), näyttö.x() + näyttö.width() - ikkuna.width()), näyttö.x()),
            std::max(std::min(paikka.y(), näyttö.y() + näyttö.height() - ikkuna.height()), näyttö.y())};
}

} // namespace orvi
