#include "support/desktop.h"
#include "support/patience.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QPoint>
#include <QRegularExpression>

#include <algorithm>
#include <map>

namespace orvi {
namespace {

/// Nothing tells another process when the display has changed, so it has to ask until it has.
void askUntil(const std::function<bool()>& holds, const QString& what)
{
    for (const QDeadlineTimer deadline(patienceMs); !holds();)
        if (deadline.hasExpired())
            throw std::runtime_error("waited in vain for " + what.toStdString());
}

/// Whether the process's main thread sleeps until one of its files has something for it, as an event loop does
/// when it has nothing to do. A process whose files have something unread is runnable instead.
bool waitsForInput(const QString& process)
{
    QFile state("/proc/" + process + "/stat");
    QFile waitsIn("/proc/" + process + "/wchan");
    if (!state.open(QIODevice::ReadOnly) || !waitsIn.open(QIODevice::ReadOnly))
        return true; // it has ended
    // "pid (name) S ...": the state follows the name, which may hold spaces and brackets.
    const QByteArray fields = state.readAll();
    const QByteArray call = waitsIn.readAll();
    return fields.mid(fields.lastIndexOf(')') + 2, 1) == "S" && (call.contains("poll") || call.contains("select"));
}

} // namespace

void Desktop::Kill::operator()(QProcess* process) const
{
    process->terminate();
    process->waitForFinished(patienceMs);
    delete process;
}

Desktop::Desktop(QSize screen)
{
    m_server = start("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-noreset", "-screen", "0",
                              QString("%1x%2x24").arg(screen.width()).arg(screen.height())});
    askUntil([this] { return m_server->waitForReadyRead(1000) && m_server->canReadLine(); }, "Xvfb");
    m_display = u':' + QString(m_server->readLine().trimmed());
    start("setxkbmap", {"fi"})
        ->waitForFinished(patienceMs); // xdotool types ä and ö reliably only with keys that have them
    m_windowManager = start("openbox", {"--sm-disable"});
    askUntil([this] { return !xdotool({"get_num_desktops"}).isEmpty(); }, "the window manager");
}

Desktop::~Desktop() = default;

void Desktop::loseDisplay()
{
    m_server->kill();
    m_server->waitForFinished(patienceMs);
}

Desktop::Program Desktop::start(const QString& program, const QStringList& arguments) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", m_display);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("LC_ALL", "C.UTF-8");
    environment.insert("XDG_RUNTIME_DIR", m_home.path());
    environment.insert("XDG_DATA_HOME", dataPath({}));
    Program process(new QProcess);
    process->setProcessEnvironment(environment);
    process->setWorkingDirectory(m_home.path());
    process->start(program, arguments);
    if (!process->waitForStarted())
        throw std::runtime_error("cannot start " + program.toStdString());
    return process;
}

QString Desktop::xdotool(const QStringList& arguments) const
{
    const Program process = start("xdotool", arguments);
    process->waitForFinished(patienceMs);
    return process->readAllStandardOutput();
}

void Desktop::await(const QString& title) const
{
    QString active;
    try {
        askUntil([&] { return (active = xdotool({"getactivewindow", "getwindowname"})).contains(title); }, title);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(error.what() +
                                 (", the active window being \"" + active.trimmed() + '"').toStdString());
    }
}

void Desktop::awaitTyping(const QString& title) const
{
    await(title);
    awaitIdle();
    // Whatever the program did meanwhile, the keyboard must still be there.
    await(title);
}

void Desktop::awaitIdle() const
{
    // A query answered means that the display has handled every request before it and sent out their events.
    xdotool({"getactivewindow"});
    askUntil(
        [this] {
            // The display and the window manager are among them.
            return std::ranges::all_of(processes(), waitsForInput);
        },
        "the desktop's programs to wait for input");
}

QString Desktop::activeTitle() const
{
    return xdotool({"getactivewindow", "getwindowname"}).trimmed();
}

QRect Desktop::activeGeometry() const
{
    // Lines such as "X=12" and "WIDTH=1024".
    std::map<QString, int> values;
    for (const QString& line : xdotool({"getactivewindow", "getwindowgeometry", "--shell"}).split(u'\n'))
        values[line.section(u'=', 0, 0).trimmed()] = line.section(u'=', 1).toInt();
    return {values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]};
}

QStringList Desktop::processes() const
{
    QStringList found;
    const QByteArray user = "XDG_RUNTIME_DIR=" + m_home.path().toUtf8();
    for (const QString& process : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile environment("/proc/" + process + "/environ");
        if (environment.open(QIODevice::ReadOnly) && environment.readAll().split('\0').contains(user))
            found << process;
    }
    return found;
}

std::vector<std::pair<qint64, QStringList>> Desktop::commandLines(const QString& program) const
{
    std::vector<std::pair<qint64, QStringList>> found;
    for (const QString& process : processes()) {
        QFile command("/proc/" + process + "/cmdline");
        if (!command.open(QIODevice::ReadOnly))
            continue;
        QStringList words;
        for (const QByteArray& word : command.readAll().split('\0'))
            words << QString::fromUtf8(word);
        if (QFileInfo(words.value(0)).fileName() == program)
            found.emplace_back(process.toLongLong(), words.mid(0, words.size() - 1)); // it ends in a NUL
    }
    return found;
}

QList<QStringList> Desktop::running(const QString& program) const
{
    QList<QStringList> found;
    for (const auto& [process, words] : commandLines(program))
        found << words.mid(1);
    return found;
}

QList<qint64> Desktop::processIds(const QString& program) const
{
    QList<qint64> found;
    for (const auto& [process, words] : commandLines(program))
        found << process;
    return found;
}

bool Desktop::runs(const QString& program) const
{
    return !running(program).isEmpty();
}

void Desktop::waitUntil(const std::function<bool()>& holds, const QString& what)
{
    askUntil(holds, what);
}

void Desktop::awaitGone(const QString& title) const
{
    askUntil(
        [&] {
            return xdotool({"search", "--name", QRegularExpression::escape(title)}).trimmed().isEmpty();
        },
        "no window \"" + title + '"');
}

void Desktop::activate(const QString& title) const
{
    // Asked again until it holds once everything is still: a window that the program itself raised a moment earlier
    // may take the focus back when its own request comes late on a loaded machine.
    QString active;
    try {
        askUntil(
            [&] {
                xdotool({"search", "--name", QRegularExpression::escape(title), "windowactivate", "--sync"});
                awaitIdle();
                return (active = activeTitle()).contains(title);
            },
            title);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(error.what() + (", the active window being \"" + active + '"').toStdString());
    }
}

void Desktop::type(const QString& text) const
{
    xdotool({"type", "--delay", "25", QString(text).replace(u'\n', u'\r')});
}

void Desktop::key(const QString& name) const
{
    xdotool({"key", name});
}

void Desktop::click(QPoint point) const
{
    xdotool({"mousemove", QString::number(point.x()), QString::number(point.y()), "click", "1"});
}

} // namespace orvi
