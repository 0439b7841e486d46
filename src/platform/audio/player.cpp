#include "platform/audio/player.h"

#include <algorithm>

namespace orvi {

namespace {

/// How long a sound may wait for an output that has stopped telling what it has played.
constexpr int stalledMs = 500;

} // namespace

Player::Player(AudioOutput& output, Clock& clock) : m_output(output), m_clock(clock), m_end(clock, [this] { end(); }) {}

void Player::end()
{
    // The clock ran from the call; the sound may have begun a little later.
    const int left = m_toMs - heardPositionMs();
    if (left > 0 && m_clock.elapsedMs() - m_startedAt < lengthMs() + stalledMs)
        return m_end.start(left);
    m_restingAtMs = m_toMs;
    finished();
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
    return isPlaying() ? heardPositionMs() : m_restingAtMs;
}

int Player::heardPositionMs() const
{
    if (const std::optional<int> heard = m_output.heardMs())
        return std::min(m_toMs, m_fromMs + *heard);
    return int(std::min<qint64>(m_toMs, m_fromMs + m_clock.elapsedMs() - m_startedAt));
}

} // namespace orvi
