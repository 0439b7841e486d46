#pragma once

#include <QProcess>
#include <QRect>
#include <QSize>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace orvi {

/// A real X display with a window manager and a desktop user of its own, for running the real executables.
/// An operation that cannot be done throws.
class Desktop {
public:
    explicit Desktop(QSize screen);
    ~Desktop();

    const QString& display() const { return m_display; }
    /// A path below the user's data folder.
    QString dataPath(const QString& name) const { return m_home.filePath("data/" + name); }

    /// The program is killed when the result is dropped.
    struct Kill {
        void operator()(QProcess* process) const;
    };
    using Program = std::unique_ptr<QProcess, Kill>;
    Program start(const QString& program, const QStringList& arguments = {}) const;

    /// Waits until the window that has the keyboard has this in its title.
    void await(const QString& title) const;
    /// Waits until that window has the keyboard and its program has handled what the display sent it, so that what is
    /// typed next reaches the control that takes the focus as the window opens.
    void awaitTyping(const QString& title) const;
    /// Waits until the display, its window manager and every program of the desktop's user wait for input, having
    /// handled all that came before.
    void awaitIdle() const;
    /// The title of the window that has the keyboard.
    QString activeTitle() const;
    /// Where the window that has the keyboard lies on the screen.
    QRect activeGeometry() const;
    /// Whether a program of this file name runs for the desktop's user, with or without a window.
    bool runs(const QString& program) const;
    /// The arguments of each process of this file name that runs for the desktop's user.
    QList<QStringList> running(const QString& program) const;
    /// The process numbers of those processes.
    QList<qint64> processIds(const QString& program) const;
    /// Waits until it holds; throws after a while.
    static void waitUntil(const std::function<bool()>& holds, const QString& what);
    /// Waits until no window, shown or hidden, has this in its title.
    void awaitGone(const QString& title) const;
    /// Gives the keyboard to the window that has this in its title, as a click on its task bar button would.
    void activate(const QString& title) const;
    /// "\n" is Enter.
    void type(const QString& text) const;
    void key(const QString& name) const;
    void click(QPoint point) const;
    /// Ends the X server at once, as a thin client's lost network takes the display from its programs. Nothing can be
    /// shown or asked of the desktop after it.
    void loseDisplay();

private:
    /// The process numbers of the programs that run for the desktop's user.
    QStringList processes() const;
    /// Each process of this file name with its command line, the file name first.
    std::vector<std::pair<qint64, QStringList>> commandLines(const QString& program) const;
    QString xdotool(const QStringList& arguments) const;

    QTemporaryDir m_home;
    QString m_display;
    Program m_server;
    Program m_windowManager;
};

} // namespace orvi
