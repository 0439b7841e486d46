/*
 * Keeps the recorder in one of three states, resting, recording or playing, and calls the sound
 * devices as it changes between them. The button looks are worked out from that state and the
 * sound switch, so they need no updating of their own.
 */
#include "reader/text/recorder.h"

namespace orvi {

Äänitin::Äänitin(Äänityslaitteet& laitteet, std::optional<bool> äänet_käytössä)
    : m_laitteet(laitteet), m_äänet(äänet_käytössä)
{
}

bool Äänitin::Äänet_käytössä() const
{
    // Asked once and remembered; afterwards only Kytke changes the value.
    if (!m_äänet)
        m_äänet = m_laitteet.Onko_äänikortti();
    return *m_äänet;
}

void Äänitin::Lopeta()
{
    m_tila = Tila::Lepää;
    m_tikit = 0;
    m_laitteet.Lopeta_äänitys();
}

void Äänitin::Äänitä()
{
    if (!Äänet_käytössä() || m_tila == Tila::Soittaa)
        return;
    if (m_tila == Tila::Äänittää) {
        Lopeta();
        return;
    }
    m_tikit = 0;
    // If the device cannot begin, the state stays at rest.
    if (m_laitteet.Aloita_äänitys())
        m_tila = Tila::Äänittää;
}

void Äänitin::Pysäytä()
{
    if (m_tila == Tila::Äänittää)
        Lopeta();
}

void Äänitin::Soita()
{
    if (!Äänet_käytössä() || m_tila != Tila::Lepää)
        return;
    // Set before the device is called, so that an end reported during that call is not lost.
    m_tila = Tila::Soittaa;
    m_laitteet.Soita_äänitys();
}

void Äänitin::Soitto_päättyi()
{
    // An end that arrives after playing was stopped changes nothing, even if a recording has
    // begun.
    if (m_tila == Tila::Soittaa)
        m_tila = Tila::Lepää;
}

void Äänitin::Tiki()
{
    if (m_tila != Tila::Äänittää)
        return;
    // Counts of 0 to 300 pass, so 301 ticks are counted and the next one stops the recording.
    if (m_tikit <= Tikkejä_enintään) {
        ++m_tikit;
        return;
    }
    Lopeta();
}

void Äänitin::Kytke(bool päälle)
{
    if (!päälle && m_tila == Tila::Äänittää)
        Lopeta();
    if (!päälle && m_tila == Tila::Soittaa) {
        m_laitteet.Pysäytä_soitto();
        m_tila = Tila::Lepää;
    }
    // Switching off does not ask for an output; switching on asks again.
    m_äänet = päälle && m_laitteet.Onko_äänikortti();
}

void Äänitin::Sulje()
{
    if (m_tila == Tila::Äänittää)
        Lopeta();
    if (m_tila == Tila::Soittaa)
        m_tila = Tila::Lepää;
    m_laitteet.Pysäytä_soitto();
}

Äänitin::Ulkoasu Äänitin::Äänitysnappi() const
{
    if (!Äänet_käytössä() || m_tila == Tila::Soittaa)
        return Ulkoasu::Estetty;
    return m_tila == Tila::Äänittää ? Ulkoasu::Painettu : Ulkoasu::Normaali;
}

Äänitin::Ulkoasu Äänitin::Pysäytysnappi() const
{
    // Stop rests while a recording plays, which nothing may interrupt; with nothing running it does nothing.
    return Äänet_käytössä() && m_tila != Tila::Soittaa ? Ulkoasu::Normaali : Ulkoasu::Estetty;
}

Äänitin::Ulkoasu Äänitin::Soittonappi() const
{
    if (!Äänet_käytössä() || m_tila == Tila::Äänittää)
        return Ulkoasu::Estetty;
    return m_tila == Tila::Soittaa ? Ulkoasu::Painettu : Ulkoasu::Normaali;
}

} // namespace orvi
