/*
 * Keeps the state of one run: which word and sentence are selected, which pairs are solved, and
 * the counts of right and wrong pairs. Presses only move the selection. The pairing methods pass
 * through Tarkista_pari, the one place that judges, counts and marks a pair. It clears the
 * selection as it judges, so its callers put back what stays selected after a wrong pair. Word
 * positions become item numbers through m_sanajärjestys, while a sentence's position is its item
 * number.
 */
#include "exercises/matching/model.h"

#include "platform/base/text.h"

#include <algorithm>
#include <numeric>

namespace orvi {

namespace {

void Palauta_värit(std::vector<Yhdistely::Tila>& tilat)
{
    using enum Yhdistely::Tila;
    std::ranges::replace_if(
        tilat, [](auto tila) { return tila != Ratkaistu; }, Tavallinen);
}

} // namespace

// The sizes are read from m_kohteet after the move into it, which works because the class declares
// it before the two state vectors.
Yhdistely::Yhdistely(std::vector<Yhdistelykohde> kohteet, Random& random, int väärät)
    : m_kohteet(std::move(kohteet)), m_sanat(m_kohteet.size()), m_lauseet(m_kohteet.size()), m_väärät(väärät)
{
    Sekoita_sanat(random);
}

QString Yhdistely::Sanan_teksti(int sana) const
{
    return trimBlanks(m_kohteet[m_sanajärjestys[sana]].Vastausteksti);
}

QString Yhdistely::Lauseen_teksti(int lause) const
{
    return trimBlanks(Lause_ratkaistu(lause) ? m_kohteet[lause].Kokonainen_lause : m_kohteet[lause].Aukkolause);
}

std::optional<int> Yhdistely::Valittu_kohde() const
{
    if (!m_sana_painettu)
        return m_valittu_lause;
    return m_valittu_sana ? std::optional(m_sanajärjestys[*m_valittu_sana]) : std::nullopt;
}

// A solved word only becomes the selected one, so that the aids can serve it; it clears nothing
// and keeps its solved state.
void Yhdistely::Paina_sanaa(int sana)
{
    m_sana_painettu = true;
    if (!Sana_ratkaistu(sana)) {
        // A selected sentence survives the choice of a word; the red of a wrong pair does not.
        const auto lause = m_valittu_lause;
        Aloita_raahaus(sana);
        if (lause && !Lause_ratkaistu(*lause)) {
            m_valittu_lause = lause;
            m_lauseet[*lause] = Tila::Valittu;
        }
    }
    m_valittu_sana = sana;
}

void Yhdistely::Paina_lausetta(int lause)
{
    m_sana_painettu = false;
    Palauta_lauseiden_värit();
    m_valittu_lause = lause;
    if (!Lause_ratkaistu(lause))
        m_lauseet[lause] = Tila::Valittu;
}

void Yhdistely::Aloita_raahaus(int sana)
{
    if (Sana_ratkaistu(sana))
        return;
    Poista_valinnat();
    m_valittu_sana = sana;
    m_sanat[sana] = Tila::Valittu;
}

void Yhdistely::Poista_valinnat()
{
    Palauta_lauseiden_värit();
    Palauta_sanojen_värit();
}

std::optional<Yhdistely::Tuomio> Yhdistely::Yhdistä_lauseeseen(int lause)
{
    // Tarkista_pari resets m_valittu_sana, so the word is copied first.
    const auto sana = m_valittu_sana;
    const auto tuomio = Tarkista_pari(sana, lause);
    if (tuomio && !tuomio->oikein)
        m_valittu_sana = sana;
    return tuomio;
}

std::optional<Yhdistely::Tuomio> Yhdistely::Yhdistä_sanaan(int sana)
{
    const auto tuomio = Tarkista_pari(sana, m_valittu_lause);
    if (tuomio && !tuomio->oikein)
        m_valittu_lause = tuomio->lause;
    return tuomio;
}

std::optional<Yhdistely::Tuomio> Yhdistely::Yhdistä_valitut()
{
    const auto tuomio = m_valittu_lause ? Yhdistä_lauseeseen(*m_valittu_lause) : std::nullopt;
    if (tuomio && !tuomio->oikein)
        m_valittu_lause = tuomio->lause;
    return tuomio;
}

/// Words are judged by their text, so two equal answers fit either sentence.
std::optional<Yhdistely::Tuomio> Yhdistely::Tarkista_pari(std::optional<int> sana, std::optional<int> lause)
{
    // A missing half or a solved label gives no verdict and counts nothing.
    if (!sana || !lause || Sana_ratkaistu(*sana) || Lause_ratkaistu(*lause))
        return std::nullopt;
    const bool oikein = equalsIgnoringCase(Sanan_teksti(*sana), trimBlanks(m_kohteet[*lause].Vastausteksti));
    ++(oikein ? m_oikeat : m_väärät);
    // Clear first, mark after: the other way round, Poista_valinnat would turn the fresh Väärin
    // back into Tavallinen.
    Poista_valinnat();
    m_sanat[*sana] = m_lauseet[*lause] = oikein ? Tila::Ratkaistu : Tila::Väärin;
    return Tuomio{*lause, oikein};
}

std::optional<int> Yhdistely::Valitse_autettava()
{
    if (!m_valittu_sana && !m_valittu_lause)
        m_sana_painettu = true;
    if (m_sana_painettu && !m_valittu_sana)
        m_valittu_sana = Avoin_sana();
    return Valittu_kohde();
}

// Finds an open word as Valitse_autettava does, but without selecting it. Empty when the
// sentences' side is active with no sentence selected, or when no word is selected and none is
// open.
std::optional<int> Yhdistely::Sanaston_maksaja() const
{
    if (!m_sana_painettu || m_valittu_sana)
        return Valittu_kohde();
    const auto sana = Avoin_sana();
    return sana ? std::optional(m_sanajärjestys[*sana]) : std::nullopt;
}

/// The words are tried in the shuffled order, so the aids do not always begin from the top.
std::optional<int> Yhdistely::Avoin_sana() const
{
    const auto sana = std::ranges::find_if(m_sanajärjestys, [this](int i) { return !Sana_ratkaistu(i); });
    return sana == m_sanajärjestys.end() ? std::nullopt : std::optional(*sana);
}

void Yhdistely::Sekoita_sanat(Random& random)
{
    m_sanajärjestys.resize(m_kohteet.size());
    // After a shuffle to {2, 0, 1}, word 0 shows the answer of item 2, and Avoin_sana tries word 2
    // first.
    std::iota(m_sanajärjestys.begin(), m_sanajärjestys.end(), 0);
    random.shuffle(m_sanajärjestys);
}

void Yhdistely::Palauta_sanojen_värit()
{
    Palauta_värit(m_sanat);
    m_valittu_sana.reset();
}

void Yhdistely::Palauta_lauseiden_värit()
{
    Palauta_värit(m_lauseet);
    m_valittu_lause.reset();
}

} // namespace orvi
