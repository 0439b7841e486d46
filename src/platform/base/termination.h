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
class TerminationWatch {
public:
    static constexpr unsigned graceSeconds = 10;

    explicit TerminationWatch(std::function<void()> requested, unsigned grace = graceSeconds);
    ~TerminationWatch();
    TerminationWatch(const TerminationWatch&) = delete;
    TerminationWatch& operator=(const TerminationWatch&) = delete;

private:
    std::array<int, 2> m_pipe{-1, -1};
    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace orvi
