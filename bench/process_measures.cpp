#include "measures.h"
#include "platform/base/files.h"
#include "support/desktop_pupil.h"

#include <QCoreApplication>
#include <QThread>

#include <unistd.h>
#include <xcb/xcb.h>

namespace orvi {
namespace {

constexpr int gapExercise = 1;

QString bareWindow()
{
    return QCoreApplication::applicationDirPath() + "/bare-window";
}

/// Milliseconds from the start of the program until the display shows its nth window.
double timeToWindow(const Desktop& desktop, const QString& program, int nth)
{
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> display(
        xcb_connect(desktop.display().toLatin1(), nullptr), xcb_disconnect);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(display.get())).data->root;
    const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_request_check(display.get(),
                      xcb_change_window_attributes_checked(display.get(), root, XCB_CW_EVENT_MASK, &events));

    Desktop::Program process;
    return milliseconds([&] {
        process = desktop.start(program);
        for (int shown = 0; shown < nth;) {
            const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(xcb_wait_for_event(display.get()),
                                                                                   std::free);
            if (!event)
                throw std::runtime_error("the display has gone");
            shown += event->response_type == XCB_MAP_NOTIFY;
        }
    });
}

QStringList processStatistics(qint64 pid, const QString& file)
{
    return QString(readFile(QString("/proc/%1/%2").arg(pid).arg(file))).split(u' ');
}

double idlePercent(qint64 pid)
{
    constexpr int seconds = 5;
    const auto ticks = [pid] {
        const QStringList fields = processStatistics(pid, "stat");
        return fields.at(13).toDouble() + fields.at(14).toDouble();
    };
    QThread::sleep(1);
    const double before = ticks();
    QThread::sleep(seconds);
    return 100 * (ticks() - before) / static_cast<double>(sysconf(_SC_CLK_TCK)) / seconds;
}

} // namespace

double residentMegabytes(qint64 pid)
{
    return processStatistics(pid, "statm").at(1).toDouble() * getpagesize() / (1 << 20);
}

void measureStart()
{
    const Desktop desktop({1280, 1024});
    const auto time = [&](const QString& program, int nth) {
        return median(11, [&] { return timeToWindow(desktop, program, nth); });
    };
    const double bare = time(bareWindow(), 1);
    const double splash = time(DesktopPupil::programPath(), 1);
    const double form = time(DesktopPupil::programPath(), 2);
    const auto remark = [bare](double ms) {
        return QString("%1 ms; a bare Qt window %2 ms").arg(qRound(ms)).arg(qRound(bare));
    };
    report("Start to the first window", splash / bare, 1.5, "×", remark(splash));
    report("Start to the sign-in form", form / bare, 1.3, "×", remark(form));
}

void measureMemoryAndIdling()
{
    const DesktopPupil pupil;
    auto program = pupil.desktop.start(bareWindow());
    pupil.desktop.await("Bare window");
    QThread::sleep(1);
    const double bare = residentMegabytes(program->processId());

    program.reset();
    program = pupil.start();
    pupil.signIn(true);
    report("Processor use, idle in the menu", idlePercent(program->processId()), 1, "%");
    pupil.openExercise(gapExercise);
    report("Processor use, idle in a gap exercise", idlePercent(program->processId()), 1, "%");
    const double used = residentMegabytes(program->processId());
    report("Resident memory in an exercise", used / bare, 1.7, "×",
           QString("%1 MB; a bare Qt window %2 MB").arg(qRound(used)).arg(qRound(bare)));
}

} // namespace orvi
