#pragma once

#include "platform/base/clock.h"

#include <QObject>

#include <optional>

class QWidget;

namespace orvi {

/// Keeps from a window an Enter that comes before the pupil can have seen it: one that reaches it once it is shown
/// but before its first frame is on the screen, which the display, handing on its input in order, had from before,
/// or one of the moment after that frame, too soon for a pupil to have read anything and before they have done
/// anything else in it. Such an Enter is the second of two given to the window that opened this one, which the new
/// window would take as an answer.
class EarlyKeys : public QObject {
public:
    /// How long after its first frame a window takes no Enter that is the first thing given to it.
    static constexpr qint64 settleMs = 500;

    /// Watches the window, which owns this, at every showing.
    EarlyKeys(QWidget& window, const Clock& clock);
    Q_DISABLE_COPY_MOVE(EarlyKeys)
    ~EarlyKeys() override = default;

protected:
    bool eventFilter(QObject* target, QEvent* event) override;

private:
    bool inWindow(QObject* target) const;
    /// Whether an Enter now is too soon; the watch ends when it is not.
    bool early();
    void stop();

    QWidget& m_window;
    const Clock& m_clock;
    bool m_watching = false;
    std::optional<qint64> m_firstFrame;
};

} // namespace orvi
