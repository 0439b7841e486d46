/*
 * Keeps the thumb and the text in step, in either direction. Arrows and most page steps move the
 * text and let the thumb follow through `Seuraa_tekstiä`; the track, a drag, Home and End place
 * the thumb and bring the text along through `Siirrä_TX`. `Asettele` has to come first, as the
 * ratio and the lengths are zero until then.
 */
#include "reader/text/scrolling.h"

#include "platform/base/numbers.h"
#include "reader/services/scroll_geometry.h"

#include <algorithm>

namespace orvi {

void Tekstin_vieritys::Asettele(qint32 raide, qint32 alue)
{
    const Palkin_mitat mitat = Asettele_vierityspalkki(raide, alue, 100);
    m_raide = raide;
    m_suhde = mitat.Palkkisuhde;
    m_korkeus = mitat.Palkin_korkeus;
    Seuraa_tekstiä();
}

bool Tekstin_vieritys::Lopussa() const
{
    return Palkki_pohjassa(m_yläreuna, m_korkeus, m_raide);
}

void Tekstin_vieritys::Aseta_teksti(qint32 kohta)
{
    // Only the upper edge is guarded here; the far end is left to the text.
    m_teksti.Aseta_vierityskohta(std::max(kohta, 0));
}

void Tekstin_vieritys::Siirrä_TX(qint32 yläreuna)
{
    m_yläreuna = yläreuna;
    Aseta_teksti(roundToEven(Tekstin_kohta(yläreuna, m_suhde)));
    Rajaa_palkki();
}

void Tekstin_vieritys::Rajaa_palkki()
{
    // The limit can also ask for the text to be moved again, to match a corrected thumb.
    const Palkin_rajaus rajaus = Vieritä_palkin_mukaan(m_yläreuna, m_korkeus, m_raide);
    m_yläreuna = rajaus.Palkin_yläreuna;
    if (rajaus.Siirrä_teksti)
        Aseta_teksti(roundToEven(Tekstin_kohta(*rajaus.Siirrä_teksti, m_suhde)));
}

void Tekstin_vieritys::Teksti_vierityi()
{
    if (!Palkin_päivitys_estetty)
        Seuraa_tekstiä();
}

void Tekstin_vieritys::Seuraa_tekstiä()
{
    // A text that fits its view has both its place and its largest place at 0. The test for `kohta
    // > 0` below keeps its thumb at the top instead of sending it to the end.
    const qint32 kohta = m_teksti.Vierityskohta();
    m_yläreuna = Palkin_kohta(kohta, m_suhde);
    // A view taller than the track shows the last line before the thumb meets the end: it goes there with it.
    if (kohta > 0 && kohta >= m_teksti.Suurin_vierityskohta())
        m_yläreuna = m_raide - m_korkeus;
    // Only the thumb is corrected. Moving the text from here could set off another round of
    // following.
    const Palkin_rajaus rajaus = Vieritä_palkin_mukaan(m_yläreuna, m_korkeus, m_raide);
    m_yläreuna = rajaus.Palkin_yläreuna;
}

bool Tekstin_vieritys::Alas_askel()
{
    Palkin_päivitys_estetty = false;
    if (Lopussa())
        return false;
    const qint32 ennen = m_teksti.Vierityskohta();
    Aseta_teksti(ennen + Nuolen_askel);
    Teksti_vierityi();
    // A text that stands still at its own end has nothing more to show, whatever the thumb says.
    return m_teksti.Vierityskohta() != ennen;
}

bool Tekstin_vieritys::Ylös_askel()
{
    Palkin_päivitys_estetty = false;
    const qint32 ennen = m_teksti.Vierityskohta();
    Aseta_teksti(ennen - Nuolen_askel);
    Teksti_vierityi();
    // The hold goes on at the top too, where the text simply stays at 0, until the key or button
    // is let go.
    return true;
}

bool Tekstin_vieritys::Raidan_askel(double osoitin)
{
    Palkin_päivitys_estetty = false;
    // With a thumb 300 high at 1000 and the pointer at 2000, the passes give 1400 and 1800, and
    // then the thumb is under the pointer and stays. The answer is still true there, so the hold
    // lives on and can follow the pointer further.
    double yläreuna = m_yläreuna;
    if (yläreuna + m_korkeus >= osoitin) {
        if (yläreuna > osoitin)
            yläreuna = std::max(yläreuna - Raidan_askel_twipeinä, 0.0);
    } else {
        if (Lopussa())
            return false;
        yläreuna += Raidan_askel_twipeinä;
    }
    Siirrä_TX(roundToEven(yläreuna));
    return true;
}

void Tekstin_vieritys::Vedä(double siirtymä)
{
    Palkin_päivitys_estetty = false;
    if (siirtymä > 0 && Lopussa())
        return;
    const int d = roundToEven(siirtymä);
    if (m_yläreuna + d <= 0) {
        Aseta_teksti(0);
        // Set after the text, because scrolling the text can move the thumb through
        // `Teksti_vierityi`.
        m_yläreuna = 0;
        return;
    }
    const double ennen = m_yläreuna;
    double yläreuna = m_yläreuna + d;
    // A movement that rounds to nothing leaves the text alone.
    if (roundToEven(yläreuna) == roundToEven(ennen))
        return;
    yläreuna = std::min(yläreuna, m_raide - m_korkeus);
    Siirrä_TX(roundToEven(yläreuna));
}

void Tekstin_vieritys::Näppäin_alas(Näppäin näppäin)
{
    const qint32 kohta = m_teksti.Vierityskohta();
    const double loppu = m_raide - m_korkeus;
    switch (näppäin) {
    case Näppäin::Sivu_alas:
        // Near the end the thumb goes to the end, and the text with it: a thumb alone there would leave the
        // rest of the text out of reach.
        if (m_yläreuna > loppu - 100) {
            Siirrä_TX(roundToEven(loppu));
            return;
        }
        Palkin_päivitys_estetty = false;
        Aseta_teksti(kohta + Sivun_askel);
        Teksti_vierityi();
        return;
    case Näppäin::Sivu_ylös:
        if (kohta == 0)
            return;
        Palkin_päivitys_estetty = false;
        Aseta_teksti(kohta - Sivun_askel);
        Teksti_vierityi();
        return;
    case Näppäin::Alkuun:
        if (kohta != 0)
            Siirrä_TX(0);
        return;
    case Näppäin::Loppuun:
        // A thumb within 10 twips of the end counts as being there.
        if (loppu - 10 > m_yläreuna)
            Siirrä_TX(roundToEven(loppu));
        return;
    }
}

qint32 Tekstin_yläväli(qint32 vierityskohta)
{
    // Place 0 gives 200, 150 gives 50, and from 200 on the gap is gone. A negative place counts as
    // 0.
    return vierityskohta < 200 ? 200 - std::max(vierityskohta, 0) : 0;
}

} // namespace orvi
