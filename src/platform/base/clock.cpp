#include "platform/base/clock.h"

#include <QTimer>

namespace orvi {
namespace {

class SystemAlarm : public Clock::Alarm {
public:
    explicit SystemAlarm(std::function<void()> ring)
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        // Qt keeps the connected functor alive while it runs, so the ring may destroy this alarm.
        QObject::connect(&m_timer, &QTimer::timeout, std::move(ring));
    }

    void start(int ms, bool repeat) override
    {
        m_timer.setSingleShot(!repeat);
        m_timer.start(std::max(ms, 0));
    }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};

} // namespace

std::unique_ptr<Clock::Alarm> SystemClock::makeAlarm(std::function<void()> ring)
{
    return std::make_unique<SystemAlarm>(std::move(ring));
}

} // namespace orvi
