#include "platform/audio/player.h"

#include <algorithm>

namespace orvi {

Player::Player(AudioOutput& output, Clock& clock)
    : m_output(output), m_clock(clock), m_end(clock, [this] { finished(); })
{
}

Player::~Player()
{
    stop();
}

void Player::play(const Pcm& sound, const QString& name, int fromMs)
{
    stop();
    m_output.play(sound, name);
    m_fromMs = fromMs;
    m_toMs = m_restingAtMs = fromMs + sound.lengthMs();
    m_startedAt = m_clock.elapsedMs();
    m_end.start(sound.lengthMs());
}

void Player::stop()
{
    if (!isPlaying())
        return;
    m_restingAtMs = positionMs();
    m_end.stop();
    m_output.stop();
}

int Player::positionMs() const
{
    if (!isPlaying())
        return m_restingAtMs;
    return int(std::min<qint64>(m_toMs, m_fromMs + m_clock.elapsedMs() - m_startedAt));
}

} // namespace orvi
