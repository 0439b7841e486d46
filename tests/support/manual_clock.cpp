/*
 * Simulates time for alarms: advance() repeatedly takes the earliest alarm due, moves the elapsed
 * time to that moment and hands its callback to the runner. An alarm enters the clock's list when
 * built and leaves it when destroyed, so the clock must outlive its alarms.
 */
#include "support/manual_clock.h"

#include <optional>

namespace orvi {

class ManualClock::ManualAlarm : public Clock::Alarm {
public:
    ManualAlarm(ManualClock& clock, std::function<void()> ring) : m_clock(clock), m_ring(std::move(ring))
    {
        m_clock.m_alarms.push_back(this);
    }
    ~ManualAlarm() override { std::erase(m_clock.m_alarms, this); }

    void start(int ms, bool repeat) override
    {
        m_due = m_clock.m_elapsed + ms;
        // A period of 0 marks a single ring, so a repeating alarm of 0 ms gets 1 ms, which also
        // lets advance() reach its end.
        m_period = repeat ? std::max(ms, 1) : 0;
    }
    void stop() override { m_due.reset(); }
    bool isActive() const override { return m_due.has_value(); }

    std::optional<qint64> due() const { return m_due; }
    std::function<void()> take()
    {
        // Rearms before the callback runs, so the callback may stop or restart the alarm; counting
        // from the due time avoids drift.
        m_due = m_period ? std::optional(*m_due + m_period) : std::nullopt;
        return m_ring;
    }

private:
    ManualClock& m_clock;
    std::function<void()> m_ring;
    std::optional<qint64> m_due;
    int m_period = 0;
};

void ManualClock::advance(qint64 ms, const Runner& run)
{
    const qint64 until = m_elapsed + ms;
    // Searched afresh after each ring, since a callback may start, stop or destroy alarms.
    while (ManualAlarm* alarm = nextDue(until)) {
        m_elapsed = *alarm->due();
        run(alarm->take());
    }
    m_elapsed = until;
}

QDateTime ManualClock::now() const
{
    return QDateTime(QDate(2026, 3, 9), QTime(9, 15)).addMSecs(m_elapsed);
}

std::unique_ptr<Clock::Alarm> ManualClock::makeAlarm(std::function<void()> ring)
{
    return std::make_unique<ManualAlarm>(*this, std::move(ring));
}

ManualClock::ManualAlarm* ManualClock::nextDue(qint64 until) const
{
    ManualAlarm* first = nullptr;
    // The strict comparison lets the alarm created first win a tie.
    for (ManualAlarm* alarm : m_alarms)
        if (alarm->due() && *alarm->due() <= until && (!first || alarm->due() < first->due()))
            first = alarm;
    return first;
}

} // namespace orvi
