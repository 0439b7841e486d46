/*
 * Runs a memory game as a small state machine driven by clicks and timer ticks. Napsauta picks a
 * card and marks the timer as running; the caller then calls Tikitä, which turns the card step by
 * step, compares the two picked cards, and either keeps them open or closes them again. Each
 * tick's result tells the caller when the next one is due and whether the score changed or the
 * game ended. Kuva only reads this state to say how a card looks at the moment. A separate part
 * keeps a best-score list of fixed length.
 */
#include "programs/mettiset/games/memory_game.h"

#include "platform/base/numbers.h"

#include <algorithm>

namespace orvi {

Muistipeli::Muistipeli(int parit, int kortin_leveys)
    : m_kortit(static_cast<size_t>(2 * parit)), m_leveys(kortin_leveys),
      m_perusarvo(parit > 0 ? roundToEven(1000.0 / (2 * parit)) : 0)
{
    for (int k = 0; k < Korttien_määrä(); ++k) {
        // The two cards of a pair lie parit places apart: with 5 pairs, cards 0 and 5 both get
        // pair 1. With no pairs the loop does not run, so there is no division by zero.
        Muokattava(k).Pari = k % parit + 1;
        Muokattava(k).Arvo = 1000.0 / Korttien_määrä();
    }
}

Muistipeli::Kortin_kuva Muistipeli::Kuva(int k) const
{
    const auto& kortti = Kortti_nro(k);
    const int t = kortti.Kääntöaste;
    const bool valittu = k == m_viimeksi || k == m_edellinen;
    // Closing, the face shrinks toward the middle line; opening, it grows out of it.
    if (valittu && m_sulkeutuu)
        return {true, t, m_leveys - 2 * t};
    // Must precede the Auki test, because a card being opened is not marked open until its turn is
    // complete. With a width of 100 and a step value of 15, the face starts at 35 and is 30 wide.
    if (k == m_viimeksi && m_ajastin_käy && m_tila == Tila::Odottaa)
        return {true, roundToEven(m_leveys / 2.0 - t), 2 * t};
    if (!kortti.Auki)
        return {};
    const Kehys kehys = !valittu ? Kehys::Ei : m_tila == Tila::Väärä_pari ? Kehys::Punainen : Kehys::Vihreä;
    return {true, 0, m_leveys, kehys};
}

bool Muistipeli::Napsauta(int k)
{
    // The range test comes first so that no card is looked up with a bad index. While the timer
    // runs, clicks are refused, which keeps the picked pair unchanged during a turn or pause.
    if (k < 0 || k >= Korttien_määrä() || Kortti_nro(k).Auki || m_tila != Tila::Odottaa || m_ajastin_käy)
        return false;
    if (m_viimeksi >= 0 && m_edellinen >= 0)
        return false;
    // The first pick leaves m_edellinen at -1, which is how Tikitä recognises that there is
    // nothing to compare yet.
    m_edellinen = m_viimeksi;
    m_viimeksi = k;
    ++Muokattava(k).Käännöt;
    m_ajastin_käy = true;
    return true;
}

/// Five pixels a side a step; complete when the face has reached, or left, the card's edges.
bool Muistipeli::Käännä_askel(int k)
{
    auto& kortti = Muokattava(k);
    kortti.Kääntöaste += 5;
    if (2 * kortti.Kääntöaste >= m_leveys) {
        // Reset so that the next turn of this card, in either direction, starts from zero.
        kortti.Kääntöaste = 0;
        return true;
    }
    return false;
}

Muistipeli::Tikki Muistipeli::Tikitä()
{
    if (!m_ajastin_käy)
        return {};
    Tikki tikki;
    switch (m_tila) {
    case Tila::Odottaa: {
        if (!Käännä_askel(m_viimeksi)) {
            tikki.ajastin = Askelväli;
            return tikki;
        }
        m_ajastin_käy = false;
        Muokattava(m_viimeksi).Auki = true;
        // First card of a pair: the timer stays off and the game waits for another click.
        if (m_edellinen < 0)
            return tikki;
        auto& viimeksi = Muokattava(m_viimeksi);
        auto& edellinen = Muokattava(m_edellinen);
        // Keeps the timer running through the pause, so clicks stay blocked while both cards are
        // shown.
        m_ajastin_käy = true;
        tikki.ajastin = Tauko;
        if (Onko_pari(m_viimeksi, m_edellinen)) {
            ++m_löydetyt;
            m_tila = Tila::Löydetty_pari;
            // However often a card was missed, its pair still brings a quarter of a card's base value.
            const double vähintään = m_perusarvo / 4.0;
            for (auto* kortti : {&viimeksi, &edellinen}) {
                kortti->Arvo = std::max(kortti->Arvo, vähintään);
                m_pistesumma += kortti->Arvo;
            }
            tikki.pisteet_muuttuivat = true;
        } else {
            const double n = Korttien_määrä();
            for (auto* kortti : {&viimeksi, &edellinen})
                kortti->Arvo -= 4.0 * m_perusarvo / n + 30.0 * kortti->Käännöt / n;
            m_tila = Tila::Väärä_pari;
        }
        return tikki;
    }
    case Tila::Väärä_pari: {
        m_sulkeutuu = true;
        // Both steps are stored before they are tested; calling them inside the && would skip the
        // second card whenever the first is unfinished.
        const bool viimeksi_kiinni = Käännä_askel(m_viimeksi);
        const bool edellinen_kiinni = Käännä_askel(m_edellinen);
        if (!(viimeksi_kiinni && edellinen_kiinni)) {
            tikki.ajastin = Askelväli;
            return tikki;
        }
        Muokattava(m_viimeksi).Auki = Muokattava(m_edellinen).Auki = false;
        m_viimeksi = m_edellinen = -1;
        m_sulkeutuu = m_ajastin_käy = false;
        m_tila = Tila::Odottaa;
        return tikki;
    }
    case Tila::Löydetty_pari:
        m_tila = Tila::Odottaa;
        m_ajastin_käy = false;
        // The found cards stay open; clearing the picks only removes their frame and frees the
        // next click.
        m_viimeksi = m_edellinen = -1;
        tikki.valmis = 2 * m_löydetyt == Korttien_määrä();
        tikki.pisteet_muuttuivat = tikki.valmis;
        return tikki;
    }
    return tikki;
}

void Muistipelin_parhaat::Tallenna_paras_tulos(double pisteet, QDate päivä)
{
    // Relies on the list being sorted from high to low. An equal score does not displace an older
    // one, and a score that beats none is dropped.
    const auto paikka =
        std::ranges::find_if(m_tulokset, [&](const Paras_tulos& tulos) { return tulos.Tulospisteet < pisteet; });
    if (paikka == m_tulokset.end())
        return;
    // Shifts the lower results down one place and loses the last: 800 entered into 900, 700, 500
    // gives 900, 800, 700.
    std::move_backward(paikka, m_tulokset.end() - 1, m_tulokset.end());
    *paikka = {roundToEven(pisteet), päivä.toString(QStringLiteral("dd.MM.yyyy"))};
}

} // namespace orvi
