/*
 * Holds the rules of the picture dictation as a state machine without clocks or sounds of its own.
 * Clicks, timer ticks and judged words come in as calls, and each returned Vaikutus tells the
 * window what to say, score, lock or stop. The tile states decide what can be drawn next, while
 * m_vastattu decides whether a listen tick repeats the word or brings a new task. Timers are only
 * described here, by their running flag, interval and start count.
 */
#include "exercises/dictation/picture_dictation.h"

#include <algorithm>

namespace orvi {

namespace {
constexpr int Toistoväli = 5000;
constexpr int Napsautuksen_jälkeen = 1000;
constexpr int Vastauksen_jälkeen = 3000;
// Shorter than the pause after an answer, so a red frame is gone before the next task is said.
constexpr int Kehyksen_aika = 2000;
} // namespace

Kuvasanelu::Kuvasanelu(int kuvia, Muunnelma muunnelma, Random& satunnainen,
                       std::function<std::optional<int>()> odottava_leike)
    : m_muunnelma(muunnelma), m_satunnainen(satunnainen), m_odottava_leike(std::move(odottava_leike)),
      m_tilat(static_cast<size_t>(std::max(kuvia, 0)), Tila::Avoin)
{
}

int Kuvasanelu::arvoSeuraavaTehtava()
{
    // The random loop below ends only if some picture is open, so this check must come first. The
    // 0 returned here is a mere placeholder, not an open picture.
    if (std::ranges::find(m_tilat, Tila::Avoin) == m_tilat.end())
        return 0;
    for (;;) {
        const int i = m_satunnainen.below(Kuvia());
        if (Kuvan_tila(i) == Tila::Avoin)
            return i;
    }
}

void Kuvasanelu::Käynnistä(Ajastin& ajastin, int väli)
{
    ajastin.käy = true;
    ajastin.väli = väli;
    // The count makes a restart visible even when the timer was already running with the same
    // interval.
    ++ajastin.kerta;
}

void Kuvasanelu::Käynnistä_kuuntelu()
{
    const auto odottava = m_odottava_leike ? m_odottava_leike() : std::nullopt;
    // With a clip of 1200 ms waiting, the first repeat comes after 6200 ms instead of 5000.
    Käynnistä(m_kuuntelu, Toistoväli + odottava.value_or(0));
}

Kuvasanelu::Vaikutus Kuvasanelu::Aloita()
{
    if (Kuvia() == 0 || m_valmis)
        return {};
    m_kysyttävä = arvoSeuraavaTehtava();
    Käynnistä_kuuntelu();
    m_vastattu = false;
    return {.sano = m_kysyttävä};
}

/// A new task is drawn and said, and the marks of the last click go.
Kuvasanelu::Vaikutus Kuvasanelu::Kysy_uusi()
{
    m_kysyttävä = arvoSeuraavaTehtava();
    Käynnistä_kuuntelu();
    m_vastattu = false;
    m_toistot = 0;
    m_kuva_valittu = false;
    m_kehys.reset();
    return {.sano = m_kysyttävä, .lukitse_vastaus = true};
}

Kuvasanelu::Vaikutus Kuvasanelu::Kuuntelutikki()
{
    if (!m_kuuntelu.käy || m_valmis)
        return {};
    if (m_vastattu)
        return Kysy_uusi();
    if (m_toistot >= 3)
        return {};
    // The word was already said once when the task was asked, so the second repeat is the third
    // saying and the timer stops.
    if (++m_toistot == 2)
        m_kuuntelu.käy = false;
    return {.sano = m_kysyttävä};
}

void Kuvasanelu::Palautustikki()
{
    m_palautus.käy = false;
    m_kehys.reset();
}

Kuvasanelu::Vaikutus Kuvasanelu::Kuuntele()
{
    // Nothing more is said once all is done, nor in the pause after an answer.
    if (m_valmis || (m_vastattu && m_kuuntelu.käy))
        return {};
    // The button acts as an early tick here and uses up one of the repeats.
    if (m_kuuntelu.käy)
        return Kuuntelutikki();
    // The timer stands still after the third saying, or while a rightly clicked picture waits for
    // its word to be typed. The old task is dropped without a score and stays open, so it can be
    // drawn again.
    auto vaikutus = Kysy_uusi();
    vaikutus.pysäytä_äänet = true;
    m_palautus.käy = false;
    m_risti.reset();
    return vaikutus;
}

void Kuvasanelu::Palauta_epäonnistuneet()
{
    for (auto& tila : m_tilat)
        if (tila == Tila::Epäonnistunut)
            tila = Tila::Avoin;
}

int Kuvasanelu::onkoKaikkiaKuviaKlikattu() const
{
    if (std::ranges::find(m_tilat, Tila::Avoin) != m_tilat.end())
        return 0;
    return std::ranges::find(m_tilat, Tila::Epäonnistunut) != m_tilat.end() ? 1 : 2;
}

// Reopening the failed pictures also returns false, so the caller goes on asking. Only a pass with
// every picture right stops the timers and reports the end.
bool Kuvasanelu::Kierros_päättyi(Vaikutus& vaikutus)
{
    const int kierros = onkoKaikkiaKuviaKlikattu();
    if (kierros == 0)
        return false;
    if (kierros == 1) {
        Palauta_epäonnistuneet();
        return false;
    }
    m_valmis = true;
    Pysäytä();
    vaikutus.loppu = true;
    return true;
}

Kuvasanelu::Vaikutus Kuvasanelu::Napsauta(int kuva)
{
    // A picture missed in this pass still takes clicks: it looks like every open one, and a click on it is wrong.
    if (m_valmis || kuva < 0 || kuva >= Kuvia() || Kuvan_tila(kuva) == Tila::Oikein)
        return {};
    Vaikutus vaikutus{.pysäytä_äänet = true};
    // Scoring items count from 1. The number is taken now because m_kysyttävä may be redrawn
    // before the method returns.
    const int kohde = m_kysyttävä + 1;
    if (m_muunnelma == Muunnelma::Napsauta) {
        // The next task is drawn at the answer and said a second later; a click in that second is judged against it.
        m_risti.reset();
        if (kuva == m_kysyttävä) {
            m_tilat[static_cast<size_t>(kuva)] = Tila::Oikein;
            ++m_oikeat;
            vaikutus.tapahtumat.push_back({kohde, Tapahtuma::Oikein});
        } else {
            // With picture 2 asked and picture 5 clicked, picture 2 fails, item 3 gets the wrong
            // answer and the cross lands on 5.
            m_tilat[static_cast<size_t>(m_kysyttävä)] = Tila::Epäonnistunut;
            ++m_väärät;
            vaikutus.tapahtumat.push_back({kohde, Tapahtuma::Väärin});
            m_risti = kuva;
        }
        // This has to be read before Kierros_päättyi, which reopens failed pictures and would hide
        // that the pass has ended.
        const bool oli_avoimia = std::ranges::find(m_tilat, Tila::Avoin) != m_tilat.end();
        if (Kierros_päättyi(vaikutus))
            return vaikutus;
        m_kysyttävä = arvoSeuraavaTehtava();
        if (oli_avoimia) {
            Käynnistä(m_kuuntelu, Napsautuksen_jälkeen);
            m_vastattu = true;
        } else
            vaikutus.sano = m_kysyttävä; // a new pass begins at once
        return vaikutus;
    }

    // Only one click counts for each task; Kysy_uusi lifts the block.
    if (m_kuva_valittu)
        return {};
    m_kuva_valittu = true;
    m_merkitty = kuva;
    m_risti.reset();
    if (kuva == m_kysyttävä) {
        // The word is not repeated while the pupil types, and nothing is scored until Kirjoitettu.
        m_kuuntelu.käy = false;
        m_kehys = Kehys::Vihreä;
        vaikutus.avaa_vastaus = true;
        return vaikutus;
    }
    m_kehys = Kehys::Punainen;
    m_risti = kuva;
    ++m_väärät;
    vaikutus.tapahtumat.push_back({kohde, Tapahtuma::Väärin});
    m_tilat[static_cast<size_t>(m_kysyttävä)] = Tila::Epäonnistunut;
    Käynnistä(m_kuuntelu, Vastauksen_jälkeen);
    m_vastattu = true;
    Käynnistä(m_palautus, Kehyksen_aika);
    return vaikutus;
}

Kuvasanelu::Vaikutus Kuvasanelu::Kirjoitettu(bool oikein)
{
    // A word counts only after the right picture was clicked and while it is still open, so a
    // second report of a right word changes nothing.
    if (m_muunnelma != Muunnelma::Napsauta_ja_kirjoita || m_valmis || !m_kuva_valittu || m_merkitty != m_kysyttävä ||
        Kuvan_tila(m_kysyttävä) != Tila::Avoin)
        return {};
    Vaikutus vaikutus;
    const int kohde = m_kysyttävä + 1;
    if (!oikein) {
        // Each wrong word is scored, but the picture stays open and the pupil can try again.
        ++m_väärät;
        vaikutus.tapahtumat.push_back({kohde, Tapahtuma::Väärin});
        return vaikutus;
    }
    ++m_oikeat;
    vaikutus.tapahtumat.push_back({kohde, Tapahtuma::Oikein});
    vaikutus.lukitse_vastaus = true;
    m_tilat[static_cast<size_t>(m_kysyttävä)] = Tila::Oikein;
    m_kehys.reset();
    Käynnistä(m_kuuntelu, Vastauksen_jälkeen);
    m_vastattu = true;
    // This must follow both the new state, which it examines, and the timer start, which it
    // cancels when all pictures are right.
    Kierros_päättyi(vaikutus);
    return vaikutus;
}

void Kuvasanelu::Pysäytä()
{
    m_kuuntelu.käy = m_palautus.käy = false;
}

} // namespace orvi
