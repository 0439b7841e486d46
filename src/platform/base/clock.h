#pragma once

#include <QDateTime>
#include <QElapsedTimer>

#include <functional>
#include <memory>

namespace orvi {

/// The only source of time, so that tests can own it.
class Clock {
public:
    class Alarm {
    public:
        virtual ~Alarm() = default;
        virtual void start(int ms, bool repeat) = 0;
        virtual void stop() = 0;
        virtual bool isActive() const = 0;
    };

    virtual ~Clock() = default;
    virtual qint64 elapsedMs() const = 0; ///< steady, from an arbitrary start
    virtual QDateTime now() const = 0;
    virtual std::unique_ptr<Alarm> makeAlarm(std::function<void()> ring) = 0;
};

class SystemClock : public Clock {
public:
    SystemClock() { m_elapsed.start(); }
    qint64 elapsedMs() const override { return m_elapsed.elapsed(); }
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    std::unique_ptr<Alarm> makeAlarm(std::function<void()> ring) override;

private:
    QElapsedTimer m_elapsed;
};

/// Calls back from the event loop. Starting a running timer restarts it; it stops when destroyed, which its own
/// callback may do.
class Timer {
public:
    Timer(Clock& clock, std::function<void()> callback) : m_alarm(clock.makeAlarm(std::move(callback))) {}

    void start(int ms) { m_alarm->start(ms, false); }
    void startRepeating(int ms) { m_alarm->start(ms, true); }
    void stop() { m_alarm->stop(); }
    bool isActive() const { return m_alarm->isActive(); }

private:
    std::unique_ptr<Clock::Alarm> m_alarm;
};

} // namespace orvi
