#pragma once

#include "support/fiber.h"
#include "support/manual_clock.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <optional>

namespace orvi {

/// Plays the pupil's part. The event loop runs on a stack of its own, and every operation returns as soon as the
/// program waits for input again, however many modal windows deep that is. Input goes the way real input goes,
/// through the window, so hit testing, focus and modality all apply.
///
/// An operation that cannot be done throws, which fails the test.
class Driver {
public:
    Driver();
    virtual ~Driver();

    ManualClock clock;

    /// Runs code inside the program. It may open modal windows, so what it refers to must outlive those.
    void act(std::function<void()> action);
    /// Lets time pass on the clock.
    void wait(int ms);

    /// The front window.
    QWidget* window() const;
    /// The front window or its first visible descendant of this type; null when there is none.
    template <typename T>
    T* find() const
    {
        return static_cast<T*>(findWidget([](QWidget* widget) { return dynamic_cast<T*>(widget) != nullptr; }));
    }
    /// The same, but it must be there.
    template <typename T>
    T& get() const
    {
        return *static_cast<T*>(require(find<T>(), typeid(T).name()));
    }
    /// The visible widget with this object name.
    QWidget& named(const QString& name) const;

    /// Positions are in the widget's own coordinates.
    void hover(QWidget& widget, QPoint position);
    void press(QWidget& widget, QPoint position, Qt::MouseButton button = Qt::LeftButton);
    void release(QWidget& widget, QPoint position, Qt::MouseButton button = Qt::LeftButton);
    void click(QWidget& widget, QPoint position, Qt::MouseButton button = Qt::LeftButton);
    void click(QWidget& widget) { click(widget, widget.rect().center()); }
    void doubleClick(QWidget& widget, QPoint position);
    void drag(QWidget& from, QPoint start, QWidget& to, QPoint end);
    /// Turns the wheel by whole steps with the pointer there, away from the pupil when `steps` is positive.
    void wheel(QWidget& widget, QPoint position, int steps);

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    /// "\n" is Enter and "\t" Tab.
    void type(const QString& text);
    /// Clicks the button or check box with this caption or tooltip, "&" left out.
    void clickButton(const QString& caption);

    /// The text of the message box in front; empty when there is none.
    QString messageText() const;
    /// The captions of the open popup menu, "&" left out; a submenu's entries read "Parent > Child".
    QStringList popupEntries() const;
    void choosePopupEntry(const QString& entry);

    /// Saves the visible windows as build/screens/<name>.png.
    void screenshot(const QString& name) const;

protected:
    /// Closes every modal window, so that the actions under way can return.
    void unwind();

private:
    QWidget* findWidget(const std::function<bool(QWidget*)>& matches) const;
    static QWidget* require(QWidget* widget, const QString& what);
    void runEventLoop();
    void sendMouse(QWidget* window, QPoint global, QEvent::Type type, Qt::MouseButton button);
    void sendKey(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers);

    Fiber m_fiber;
    QObject m_context;
    std::function<void()> m_stop;
    int m_idleRounds = 0;
    int m_actionsUnderWay = 0;
    /// Shared, or Qt would take the first click of a driver and the last of the one before for a double click.
    static inline int m_timestamp = 0;
    Qt::MouseButtons m_buttons;
};

} // namespace orvi
