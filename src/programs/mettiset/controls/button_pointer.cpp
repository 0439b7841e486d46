/*
 * Turns moves, presses and releases into the events to raise and the changes of look to apply,
 * drawing nothing itself. The flags carry over between calls: m_edellinen holds whether the last
 * move was inside, m_kohdistettu whether the angle is turned, and m_ilme the look last asked for.
 */
#include "programs/mettiset/controls/button_pointer.h"

#include <utility>

namespace orvi {

Napin_osoitin::Tulos Napin_osoitin::Liike(bool sisällä)
{
    Tulos tulos;
    tulos.tapahtumat.push_back(Napin_tapahtuma::MouseMove);
    m_sisällä = sisällä;
    if (!sisällä)
        tulos.tapahtumat.push_back(Napin_tapahtuma::MouseLeave);
    if (sisällä && !m_edellinen) {
        // A release clears the previous flag, so the next move enters again: the angle is turned only once.
        if (!m_kohdistettu)
            tulos.käännä_kulma = true;
        m_kohdistettu = true;
        tulos.kehys = m_ilme = Kehyksen_ilme::Kohdistettu;
        tulos.tapahtumat.push_back(Napin_tapahtuma::MouseEnter);
    }
    // Leaving always restores the rest look, also straight after a release.
    if (!sisällä && (m_edellinen || m_ilme != Kehyksen_ilme::Lepo || m_painettu)) {
        // The half turn made on entering is undone once, however many releases came between.
        if (m_kohdistettu)
            tulos.käännä_kulma = true;
        m_kohdistettu = false;
        tulos.kehys = m_ilme = Kehyksen_ilme::Lepo;
        // Leaving while held ends the held layout at once, without waiting for the release.
        if (m_painettu) {
            m_painettu = false;
            tulos.painettu_asettelu = false;
        }
        if (m_edellinen)
            tulos.tapahtumat.push_back(Napin_tapahtuma::MouseLeave);
    }
    m_edellinen = sisällä;
    return tulos;
}

Napin_osoitin::Tulos Napin_osoitin::Painallus()
{
    Tulos tulos;
    // A repeated press gives an empty result, so the ball is not shrunk again.
    if (m_painettu)
        return tulos;
    m_painettu = true;
    m_painallus = true;
    tulos.painettu_asettelu = true;
    tulos.kehys = m_ilme = Kehyksen_ilme::Painettu;
    tulos.tapahtumat.push_back(Napin_tapahtuma::MouseDown);
    return tulos;
}

Napin_osoitin::Tulos Napin_osoitin::Vapautus()
{
    Tulos tulos;
    m_painettu = false;
    tulos.painettu_asettelu = false;
    tulos.kehys = m_ilme = Kehyksen_ilme::Kohdistettu;
    m_edellinen = false;
    tulos.tapahtumat.push_back(Napin_tapahtuma::MouseUp);
    // The exchange clears the flag, so one press gives at most one Click.
    if (std::exchange(m_painallus, false))
        tulos.tapahtumat.push_back(Napin_tapahtuma::Click);
    return tulos;
}

} // namespace orvi
