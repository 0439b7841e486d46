#pragma once

#include "platform/base/clock.h"

#include <vector>

namespace orvi {

/// A clock that moves only when told to.
class ManualClock : public Clock {
public:
    using Runner = std::function<void(const std::function<void()>&)>;

    /// Moves on, ringing every alarm that falls due in order. `run` is given each ring to call.
    void advance(
        qint64 ms, const Runner& run = [](const auto& ring) { ring(); });

    qint64 elapsedMs() const override { return m_elapsed; }
    QDateTime now() const override;
    std::unique_ptr<Alarm> makeAlarm(std::function<void()> ring) override;

private:
    class ManualAlarm;
    ManualAlarm* nextDue(qint64 until) const;

    qint64 m_elapsed = 0;
    std::vector<ManualAlarm*> m_alarms;
};

} // namespace orvi
