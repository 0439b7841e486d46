#include "platform/ui/early_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

namespace orvi {

namespace {

bool isEnter(const QEvent& event)
{
    const int key = static_cast<const QKeyEvent&>(event).key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

EarlyKeys::EarlyKeys(QWidget& window, const Clock& clock) : QObject(&window), m_window(window), m_clock(clock)
{
    window.installEventFilter(this);
}

bool EarlyKeys::inWindow(QObject* target) const
{
    if (target == m_window.windowHandle())
        return true;
    const auto* widget = qobject_cast<QWidget*>(target);
    return widget && widget->window() == &m_window;
}

bool EarlyKeys::early()
{
    if (!m_firstFrame || m_clock.elapsedMs() - *m_firstFrame < settleMs)
        return true;
    stop();
    return false;
}

void EarlyKeys::stop()
{
    m_watching = false;
    m_firstFrame.reset();
    qApp->removeEventFilter(this);
}

bool EarlyKeys::eventFilter(QObject* target, QEvent* event)
{
    if (target == &m_window && event->type() == QEvent::Show && !m_watching) {
        // Keys go to the focus widget and then to the window, so only the application sees them all.
        m_watching = true;
        qApp->installEventFilter(this);
        return false;
    }
    if (!m_watching || !inWindow(target))
        return false;
    switch (event->type()) {
    case QEvent::Expose:
        if (target == m_window.windowHandle() && m_window.windowHandle()->isExposed() && !m_firstFrame)
            m_firstFrame = m_clock.elapsedMs();
        return false;
    case QEvent::Hide:
        if (target == &m_window)
            stop();
        return false;
    case QEvent::ShortcutOverride:
        if (!isEnter(*event) || !early())
            return false;
        // Taken, so that no shortcut acts on the key either.
        event->accept();
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (isEnter(*event))
            return early();
        // Any other key is the pupil's own in this window, from which on it takes Enter too.
        if (target == m_window.windowHandle() && event->type() == QEvent::KeyPress)
            stop();
        return false;
    case QEvent::MouseButtonPress:
        if (target == m_window.windowHandle())
            stop();
        return false;
    default:
        return false;
    }
}

} // namespace orvi
