#pragma once

#include "platform/audio/devices.h"
#include "platform/base/clock.h"
#include "platform/base/signal.h"

namespace orvi {

/// Plays one sound at a time. Its time is what the output has played where the output can tell, and the clock's
/// otherwise, so sounds take their time anywhere.
class Player {
public:
    Player(AudioOutput& output, Clock& clock);
    ~Player();

    /// Cuts off what is playing. `fromMs` is where the sound lies in its file; positions count from there.
    void play(const Pcm& sound, const QString& name, int fromMs = 0);
    void stop();

    bool isPlaying() const { return m_end.isActive(); }
    /// Where the playing is, or where it ended.
    int positionMs() const;
    int lengthMs() const { return m_toMs - m_fromMs; }
    int remainingMs() const { return isPlaying() ? m_toMs - positionMs() : 0; }

    /// A sound played to its end; not sent for one that was stopped.
    Signal<> finished;

private:
    void end();
    int heardPositionMs() const;

    AudioOutput& m_output;
    Clock& m_clock;
    Timer m_end;
    qint64 m_startedAt = 0;
    int m_fromMs = 0;
    int m_toMs = 0;
    int m_restingAtMs = 0;
};

} // namespace orvi
