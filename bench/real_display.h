#pragma once

#include "support/desktop.h"

#include <QPoint>

#include <functional>
#include <memory>

struct xcb_connection_t;

namespace orvi {

/// A desktop's display as the pupil meets it: input sent by the XTest extension, as the hardware sends it, and the
/// frames that follow seen by the DAMAGE extension, as they reach the screen.
class RealDisplay {
public:
    explicit RealDisplay(const Desktop& desktop);
    ~RealDisplay();

    /// Milliseconds from the input that `send` sends until the last change of the screen before it stays still.
    /// Throws when the screen does not change at all.
    double timeToFrame(const std::function<void()>& send);
    /// Waits until the screen has stayed still for a while, as before a measure.
    void awaitStill();

    void move(QPoint point);
    void press();
    void release();
    void click(QPoint point);
    /// A key by its X keysym.
    void key(unsigned keysym);

private:
    /// Takes the damage reports that have come in; the time of the last, when one came, in nanoseconds.
    bool takeDamage(int waitMs, qint64& last);
    void flush();

    std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> m_display;
    unsigned m_root = 0;
    unsigned m_damageEvent = 0;
};

} // namespace orvi
