#include "platform/base/termination.h"

#include <QDebug>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace orvi {
namespace {

constexpr std::array watchedSignals{SIGTERM, SIGHUP};

/// A signal handler may only write to a file and set an alarm, so it has to find the pipe and the grace here.
volatile sig_atomic_t writeEnd = -1;
volatile sig_atomic_t graceLeft = 0;

void noteSignal(int)
{
    const int saved = errno;
    const char byte = 1;
    // When the pipe is full, a request is waiting already.
    [[maybe_unused]] const ssize_t written = writeEnd >= 0 ? write(writeEnd, &byte, 1) : 0;
    // Only the first request starts the grace: later ones must not put the end off.
    const int grace = graceLeft;
    graceLeft = 0;
    if (grace > 0)
        alarm(static_cast<unsigned>(grace));
    errno = saved;
}

/// What runs when exit() ends the program while a watch with a cut-off lives: atexit() takes no context.
std::function<void()>* cutOffAtExit = nullptr;

void runCutOff()
{
    std::function<void()>* const cutOff = std::exchange(cutOffAtExit, nullptr);
    if (!cutOff)
        return;
    // Whatever the save waits for, the end comes within the grace, as after a logout's request.
    if (const int grace = graceLeft; grace > 0)
        alarm(static_cast<unsigned>(grace));
    graceLeft = 0;
    (*cutOff)();
}

/// The orderly end did not come: the program ends now, with the status that a shell shows for one that SIGTERM ended.
void endNow(int)
{
    _exit(128 + SIGTERM);
}

void handleWith(void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : watchedSignals)
        sigaction(signal, &action, nullptr);
}

} // namespace

TerminationWatch::TerminationWatch(std::function<void()> requested, std::function<void()> cutOff, unsigned grace)
    : TerminationWatch(std::move(requested), grace)
{
    if (!m_notifier)
        return;
    m_cutOff = std::move(cutOff);
    // Registered once: a handler cannot be taken back, so it finds the watch of the moment.
    static const bool registered = std::atexit(runCutOff) == 0;
    if (registered)
        cutOffAtExit = &m_cutOff;
}

TerminationWatch::TerminationWatch(std::function<void()> requested, unsigned grace)
{
    if (pipe2(m_pipe.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning() << "no pipe for termination requests";
        return;
    }
    m_notifier = std::make_unique<QSocketNotifier>(m_pipe[0], QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this, requested = std::move(requested)] {
        std::array<char, 64> waiting{};
        while (read(m_pipe[0], waiting.data(), waiting.size()) > 0)
            continue;
        requested();
    });
    writeEnd = m_pipe[1];
    graceLeft = static_cast<sig_atomic_t>(grace);
    struct sigaction action {};
    action.sa_handler = endNow;
    sigemptyset(&action.sa_mask);
    sigaction(SIGALRM, &action, nullptr);
    handleWith(noteSignal);
}

TerminationWatch::~TerminationWatch()
{
    if (!m_notifier)
        return;
    if (cutOffAtExit == &m_cutOff)
        cutOffAtExit = nullptr;
    handleWith(SIG_DFL);
    alarm(0);
    signal(SIGALRM, SIG_DFL);
    graceLeft = 0;
    writeEnd = -1;
    m_notifier.reset();
    close(m_pipe[0]);
    close(m_pipe[1]);
}

InputEndWatch::InputEndWatch(std::function<void()> ended)
    : m_notifier(std::make_unique<QSocketNotifier>(STDIN_FILENO, QSocketNotifier::Read))
{
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this, ended = std::move(ended)] {
        // Whatever else comes is passed over; one read per wake-up cannot block, as the input is readable.
        std::array<char, 256> ignored{};
        const ssize_t size = read(STDIN_FILENO, ignored.data(), ignored.size());
        if (size > 0 || (size < 0 && (errno == EINTR || errno == EAGAIN)))
            return;
        m_notifier->setEnabled(false);
        ended();
    });
}

InputEndWatch::~InputEndWatch() = default;

} // namespace orvi
