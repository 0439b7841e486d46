/*
 * Builds Qt mouse events and delivers them to a widget through one helper, synchronously, so a
 * test can check the widget's state on the next line.
 */
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace orvi {

/// Mouse input sent straight to a widget, with the buttons held as a pupil would hold them.
inline void Hiiri(QWidget& kohde, QEvent::Type laji, QPoint kohta, Qt::MouseButton nappi = Qt::LeftButton,
                  Qt::MouseButtons pidetyt = Qt::NoButton)
{
    const QPointF paikka(kohta);
    // Positions are local to the widget. A move names no causing button; a press counts its own
    // button among those held, while a release carries only what pidetyt says is still down.
    QMouseEvent tapahtuma(laji, paikka, kohde.mapToGlobal(paikka), laji == QEvent::MouseMove ? Qt::NoButton : nappi,
                          laji == QEvent::MouseButtonPress ? (pidetyt | nappi) : pidetyt, Qt::NoModifier);
    QApplication::sendEvent(&kohde, &tapahtuma);
}

inline void Liiku(QWidget& kohde, QPoint kohta, Qt::MouseButtons pidetyt = Qt::NoButton)
{
    Hiiri(kohde, QEvent::MouseMove, kohta, Qt::NoButton, pidetyt);
}

inline void Paina(QWidget& kohde, QPoint kohta, Qt::MouseButton nappi = Qt::LeftButton)
{
    Hiiri(kohde, QEvent::MouseButtonPress, kohta, nappi);
}

inline void Päästä(QWidget& kohde, QPoint kohta, Qt::MouseButton nappi = Qt::LeftButton)
{
    Hiiri(kohde, QEvent::MouseButtonRelease, kohta, nappi);
}

} // namespace orvi
