#include "framework/media/end_timer.h"

#include <numeric>

namespace orvi {

Lopetuskello::Lopetuskello(mSounds& äänet, Clock& clock, std::function<void()> lopeta)
    : m_äänet(äänet), m_lopeta(std::move(lopeta)), m_ajastin(clock, [this] { Lopetuskello_Timer(); })
{
}

void Lopetuskello::Käynnistä()
{
    m_ajastin.start(Viive);
}

void Lopetuskello::Lopetuskello_Timer()
{
    // Waiting clips are heard to their end: stopping the last of them as it begins would swallow it.
    if (const std::vector<int> jono = m_äänet.Äänijono(); !jono.empty()) {
        m_ajastin.start(std::accumulate(jono.begin(), jono.end(), m_äänet.Soitin().remainingMs()));
        return;
    }
    m_äänet.Lopeta_äänitys();
    m_lopeta();
}

} // namespace orvi
