#pragma once

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace orvi {

/// On Wayland a window cannot place itself, so there the system takes over a drag that has begun. Returns whether it
/// did.
inline bool letSystemDrag(QWidget& window)
{
    return QGuiApplication::platformName().startsWith("wayland") && window.windowHandle()->startSystemMove();
}

} // namespace orvi
