#pragma once

#include <QSocketNotifier>

#include <array>
#include <functional>
#include <memory>

namespace orvi {

/// Turns SIGTERM and SIGHUP, which a logout or a shutdown sends, into a call from the event loop, so that the
/// program can save and end as its exit command does. A program that does not end within a grace period after the
/// first request, because it waits on something that never comes, ends there and then: a logout must not hang. The
/// default handling comes back when this is destroyed.
///
/// A program can also be ended from under its event loop, by exit() in a library, as the display's connection does
/// when the display goes: `cutOff` then runs before anything is torn down, and it cannot show a window or return to the
/// loop. It too ends within the grace.
class TerminationWatch {
public:
    static constexpr unsigned graceSeconds = 10;

    explicit TerminationWatch(std::function<void()> requested, unsigned grace = graceSeconds);
    TerminationWatch(std::function<void()> requested, std::function<void()> cutOff, unsigned grace = graceSeconds);
    ~TerminationWatch();
    TerminationWatch(const TerminationWatch&) = delete;
    TerminationWatch& operator=(const TerminationWatch&) = delete;

private:
    std::array<int, 2> m_pipe{-1, -1};
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::function<void()> m_cutOff;
};

/// Calls back from the event loop once the standard input has reached its end: the process that held its other end
/// has closed it or has gone, however it ended, killed or not. A program started by another for as long as that one
/// lives keeps its input open for this; the kernel closes it when its holder dies, so nothing needs to ask.
class InputEndWatch {
public:
    explicit InputEndWatch(std::function<void()> ended);
    ~InputEndWatch();
    InputEndWatch(const InputEndWatch&) = delete;
    InputEndWatch& operator=(const InputEndWatch&) = delete;

private:
    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace orvi
