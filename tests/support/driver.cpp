/*
 * Feeds mouse, key and wheel input to Qt for a test and hands control back once the program has
 * come to rest. Input is queued by act() into an event loop that runs on a fiber; the loop works
 * until it has been idle for several rounds, then suspends itself, and the test goes on. A modal
 * window runs its nested loop on the same fiber, so an action can stay half done while the test
 * sends further input. For that reason the actions under way are counted, and they have to be
 * unwound before the outer loop can end.
 */
#include "support/driver.h"

#include "platform/ui/dialogs.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QWheelEvent>

namespace orvi {
namespace {

/// Events beget events; after this many rounds without new input the program has come to rest.
constexpr int roundsToRest = 4;
// press() moves the timestamp on by this much, well past Qt's usual double click interval of 400
// ms, so that separate clicks stay separate.
constexpr int pauseBetweenClicksMs = 1000;

QString withoutMnemonic(QString caption)
{
    // Each "&" goes, a doubled one too: "&Avaa" becomes "Avaa".
    return caption.remove(u'&');
}

void listEntries(const QMenu& menu, const QString& prefix, std::vector<std::pair<QString, QAction*>>& entries)
{
    for (QAction* action : menu.actions()) {
        if (action->isSeparator())
            continue;
        // The submenu's own entry comes before its children, so entries.back() below is the parent
        // whose caption starts their prefix.
        entries.emplace_back(prefix + withoutMnemonic(action->text()), action);
        if (const auto* submenu = action->menu())
            listEntries(*submenu, entries.back().first + " > ", entries);
    }
}

std::vector<std::pair<QString, QAction*>> entriesOfPopup()
{
    std::vector<std::pair<QString, QAction*>> entries;
    if (const auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
        listEntries(*menu, {}, entries);
    return entries;
}

void paintWithOwners(QPainter& painter, QWidget* window)
{
    if (!window)
        return;
    // The owner is painted first, so that each window lies over the one it belongs to.
    paintWithOwners(painter, window->parentWidget() ? window->parentWidget()->window() : nullptr);
    painter.drawPixmap(window->geometry().topLeft(), window->grab());
}

} // namespace

// The fiber only stores its body here. It starts with the resume() below, when all members have
// been constructed.
Driver::Driver() : m_fiber([this] { runEventLoop(); })
{
    m_fiber.resume();
}

Driver::~Driver()
{
    // Quitting the outer loop has no effect until the nested loops of modal windows have returned,
    // so those are closed first.
    unwind();
    act(m_stop);
}

void Driver::runEventLoop()
{
    QEventLoop loop;
    // Refers to a local on the fiber's stack, so it may be called only while this method is still
    // running.
    m_stop = [&loop] { loop.quit(); };
    auto* dispatcher = QAbstractEventDispatcher::instance();
    // The dispatcher serves the nested loops of modal windows as well, so this one connection
    // notices rest at any depth.
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &loop, [this, dispatcher] {
        if (!m_fiber.isRunning())
            return;
        // Stands in for the window manager, which gives the keyboard back when a window closes.
        if (QWidget* front = frontWindow(); front && !front->isActiveWindow() && m_idleRounds == 1)
            front->activateWindow();
        // Counts 1, 2, 3 and suspends on the fourth idle round. The reset comes after the
        // suspension, when the next resume() has come back here, so each operation gets its full
        // number of rounds.
        if (++m_idleRounds >= roundsToRest) {
            m_fiber.suspend();
            m_idleRounds = 0;
        }
        // Without this the dispatcher would go to sleep for want of events, and the next round
        // would never be counted.
        dispatcher->wakeUp();
    });
    loop.exec();
}

void Driver::unwind()
{
    // Closing one window may let its action go on and open another, hence the repetition; the
    // bound keeps the test from hanging on a window that will not close.
    for (int attempt = 0; attempt < 50 && m_actionsUnderWay > 0; ++attempt)
        act(closeModalWindows);
}

void Driver::act(std::function<void()> action)
{
    const auto counted = [this, action = std::move(action)] {
        // When the action opens a modal window, the fiber is suspended inside action() and act()
        // returns with the count still raised. It falls once the window has closed and the action
        // has run to its end.
        ++m_actionsUnderWay;
        action();
        --m_actionsUnderWay;
        m_idleRounds = 0;
    };
    // Queued, so that the action runs in the loop on the fiber's stack and not on the caller's,
    // which could not be suspended.
    QMetaObject::invokeMethod(&m_context, counted, Qt::QueuedConnection);
    m_fiber.resume();
}

void Driver::wait(int ms)
{
    // Each ring goes through act(), so that a timer's work runs inside the program and may open a
    // modal window like any other action.
    clock.advance(ms, [this](const std::function<void()>& ring) { act(ring); });
}

QWidget* Driver::window() const
{
    return frontWindow();
}

QWidget* Driver::findWidget(const std::function<bool(QWidget*)>& matches) const
{
    QWidget* front = window();
    if (!front || matches(front))
        return front;
    for (QWidget* child : front->findChildren<QWidget*>())
        if (child->isVisible() && matches(child))
            return child;
    return nullptr;
}

QWidget* Driver::require(QWidget* widget, const QString& what)
{
    if (widget)
        return widget;
    // The error tells what stands in front instead: a message box by its text, another window by
    // its class.
    const QWidget* front = frontWindow();
    const auto* box = qobject_cast<const QMessageBox*>(front);
    const QString shown = !front ? "nothing" : box ? box->text() : typeid(*front).name();
    throw std::runtime_error(QString("no " + what + " in sight; in front: " + shown).toStdString());
}

QWidget& Driver::named(const QString& name) const
{
    return *require(findWidget([&](QWidget* widget) { return widget->objectName() == name; }), name);
}

void Driver::sendMouse(QWidget* window, QPoint global, QEvent::Type type, Qt::MouseButton button)
{
    // A press sets the button's flag and a release clears it before the event goes out. A move
    // leaves the flags alone, so the moves of a drag carry the held button.
    if (type != QEvent::MouseMove)
        m_buttons.setFlag(button, type == QEvent::MouseButtonPress);
    // The press may have closed the window; Qt still has to learn that the button is up.
    QWidget* target = window && window->isVisible() ? window : frontWindow();
    if (!target)
        return;
    act([=, this] {
        qt_handleMouseEvent(target->windowHandle(), target->mapFromGlobal(global), global, m_buttons, button, type, {},
                            ++m_timestamp);
    });
}

void Driver::hover(QWidget& widget, QPoint position)
{
    sendMouse(widget.window(), widget.mapToGlobal(position), QEvent::MouseMove, Qt::NoButton);
}

void Driver::press(QWidget& widget, QPoint position, Qt::MouseButton button)
{
    m_timestamp += pauseBetweenClicksMs;
    hover(widget, position);
    sendMouse(widget.window(), widget.mapToGlobal(position), QEvent::MouseButtonPress, button);
}

void Driver::release(QWidget& widget, QPoint position, Qt::MouseButton button)
{
    sendMouse(widget.window(), widget.mapToGlobal(position), QEvent::MouseButtonRelease, button);
}

void Driver::click(QWidget& widget, QPoint position, Qt::MouseButton button)
{
    // The press may close the window and delete the widget, so whatever the release needs is
    // fetched beforehand.
    const QPointer<QWidget> window = widget.window();
    const QPoint global = widget.mapToGlobal(position);
    press(widget, position, button);
    sendMouse(window, global, QEvent::MouseButtonRelease, button);
}

void Driver::doubleClick(QWidget& widget, QPoint position)
{
    const QPointer<QWidget> window = widget.window();
    const QPoint global = widget.mapToGlobal(position);
    click(widget, position);
    // Sent directly and not through press(), which would add the pause. Counting from 0, the first
    // press has time 1002, its release 1003 and this press 1004, near enough for a double click.
    sendMouse(window, global, QEvent::MouseButtonPress, Qt::LeftButton);
    sendMouse(window, global, QEvent::MouseButtonRelease, Qt::LeftButton);
}

void Driver::drag(QWidget& from, QPoint start, QWidget& to, QPoint end)
{
    const QPointer<QWidget> window = from.window();
    const QPoint first = from.mapToGlobal(start);
    const QPoint last = to.mapToGlobal(end);
    press(from, start);
    // The moves go to the window where the press was made, even when `to` belongs to another,
    // since a held button keeps the mouse there.
    for (const QPoint point : {(first + last) / 2, last})
        sendMouse(window, point, QEvent::MouseMove, Qt::NoButton);
    sendMouse(window, last, QEvent::MouseButtonRelease, Qt::LeftButton);
}

void Driver::sendKey(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers)
{
    // The front window is looked up again for the release, because the press may have closed or
    // opened one.
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        if (QWidget* front = window())
            act([=] { qt_handleKeyEvent(front->windowHandle(), type, key, modifiers, text); });
}

void Driver::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    static const std::map<Qt::Key, char> controls{{Qt::Key_Return, '\r'}, {Qt::Key_Enter, '\r'},
                                                  {Qt::Key_Tab, '\t'},    {Qt::Key_Backspace, '\b'},
                                                  {Qt::Key_Escape, 27},   {Qt::Key_Delete, 127}};
    QString text;
    // Qt expects the text along with the key. Ctrl+C gives 0x43 & 0x1F = 3, plain Key_A gives "a",
    // and keys from 0x100 up that are not in the table, such as the arrows, give none.
    if (controls.contains(key))
        text = QLatin1Char(controls.at(key));
    else if (key < 0x100 && modifiers.testFlag(Qt::ControlModifier))
        text = QChar(key & 0x1F);
    else if (key < 0x100)
        text = modifiers.testFlag(Qt::ShiftModifier) ? QChar(key) : QChar(key).toLower();
    // Qt reports Shift+Tab as a key of its own, Backtab; the text remains the tab character.
    const bool backwards = key == Qt::Key_Tab && modifiers.testFlag(Qt::ShiftModifier);
    sendKey(backwards ? Qt::Key_Backtab : key, text, modifiers);
}

void Driver::type(const QString& text)
{
    for (const QChar character : text) {
        if (character == u'\n' || character == u'\t')
            key(character == u'\n' ? Qt::Key_Return : Qt::Key_Tab);
        else
            sendKey(static_cast<Qt::Key>(character.toUpper().unicode()), character,
                    character.isUpper() ? Qt::ShiftModifier : Qt::NoModifier);
    }
}

void Driver::wheel(QWidget& widget, QPoint position, int steps)
{
    const QPointer<QWidget> window = widget.window();
    const QPoint global = widget.mapToGlobal(position);
    hover(widget, position);
    act([=, this] {
        // The hover has already let the program run, and the window may be gone since.
        if (!window)
            return;
        // Given to the window, which finds the widget under the pointer as it does for the system's wheel.
        QWheelEvent event(window->mapFromGlobal(global), global, {}, {0, steps * QWheelEvent::DefaultDeltasPerStep},
                          m_buttons, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(window->windowHandle(), &event);
    });
}

void Driver::clickButton(const QString& caption)
{
    QWidget* found =
        require(findWidget([&](QWidget* widget) {
                    const auto* button = qobject_cast<QAbstractButton*>(widget);
                    return button && (withoutMnemonic(button->text()) == caption || button->toolTip() == caption);
                }),
                "button " + caption);
    // Near the left edge, since a stretched check box reacts only where its box and caption are.
    click(*found, {std::min(10, found->width() / 2), found->height() / 2});
}

QString Driver::messageText() const
{
    const auto* box = qobject_cast<QMessageBox*>(window());
    return box ? box->text() : QString();
}

QStringList Driver::popupEntries() const
{
    QStringList captions;
    for (const auto& entry : entriesOfPopup())
        captions << entry.first;
    return captions;
}

void Driver::choosePopupEntry(const QString& entry)
{
    for (const auto& [caption, action] : entriesOfPopup()) {
        // A disabled entry cannot be chosen and ends in the error below, although its caption
        // appears in the list there.
        if (caption == entry && action->isEnabled())
            return act([action = action] {
                action->trigger();
                QApplication::activePopupWidget()->close();
            });
    }
    throw std::runtime_error(QString("no entry " + entry + " among: " + popupEntries().join(", ")).toStdString());
}

void Driver::screenshot(const QString& name) const
{
    QWidget* front = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : window();
    const QScreen* screen = QApplication::primaryScreen();
    // Sized in device pixels: a screen of 1280 x 720 at ratio 2 needs 2560 x 1440, while painting
    // still uses the screen's coordinates. With no window in front the picture stays gray.
    QPixmap picture(screen->size() * screen->devicePixelRatio());
    picture.setDevicePixelRatio(screen->devicePixelRatio());
    picture.fill(Qt::darkGray);
    {
        // The painter has its own block because it must be finished before the picture is saved.
        QPainter painter(&picture);
        paintWithOwners(painter, front);
    }
    // A screen of another size than the default keeps its pictures apart, so that the two can be compared.
    const QString size = qEnvironmentVariable("ORVI_SCREEN");
    const QString folder = ORVI_BUILD_DIR "/screens" + (size.isEmpty() ? QString() : u'/' + size);
    QDir().mkpath(folder);
    picture.save(folder + u'/' + name + ".png");
}

} // namespace orvi
