/*
 * Runs a dictation without any widgets: it keeps the text and state of each row and tells the
 * listener what to play, show and score. Edits arrive through Muokkaa, which marks a row for
 * checking; Tarkista judges the marked rows through Tuomitse and moves on through
 * Jatka_ratkaistusta. A solved row takes no more edits, so it is counted once and Valmis can
 * compare the count with the number of rows.
 */
#include "exercises/dictation/model.h"

#include "platform/base/numbers.h"

#include <algorithm>

namespace orvi {

Sanelu::Sanelu(Sanelutehtävä tehtävä, Alkukirjaimen_sääntö alkukirjain, Kuuntelija& kuuntelija)
    : m_tehtävä(std::move(tehtävä)), m_alkukirjain(alkukirjain), m_kuuntelija(&kuuntelija),
      m_kohdat(m_tehtävä.Sanelurivit.size())
{
}

int Sanelu::Sanelurivien_määrä() const
{
    return sizeOf(m_kohdat);
}

void Sanelu::Valitse(int rivi)
{
    // Before the first selection m_valittu is empty, so even choosing row 0 plays its sound,
    // although Nykyinen_kohta already gives 0.
    if (std::exchange(m_valittu, rivi) == rivi)
        return;
    if (Ratkaistu(rivi))
        m_kuuntelija->Pysäytä_äänet();
    m_kuuntelija->Soita_kohdan_ääni(rivi);
    m_kuuntelija->Kohta_valittu(rivi);
}

void Sanelu::Kuuntele(int rivi)
{
    m_valittu = rivi;
    Toista(rivi);
    m_kuuntelija->Kohta_valittu(rivi);
}

void Sanelu::Toista(int rivi)
{
    m_kuuntelija->Pysäytä_äänet();
    m_kuuntelija->Soita_kohdan_ääni(rivi);
}

void Sanelu::Siirry(int suunta)
{
    const auto seuraava = Avoin_kohta(Nykyinen_kohta() + suunta, suunta);
    // When only the current row is open, the search comes round to it and nothing is replayed.
    if (seuraava && seuraava != m_valittu)
        Kuuntele(*seuraava);
}

std::optional<int> Sanelu::Avoin_kohta(int alku, int suunta) const
{
    const int määrä = Sanelurivien_määrä();
    for (int askel = 0; askel < määrä; ++askel) {
        // Adding the row count keeps the sum from going negative: with 5 rows, a start of -1 and
        // direction -1, the steps visit 4, 3, 2, 1, 0.
        const int rivi = (alku + askel * suunta + määrä) % määrä;
        if (!Ratkaistu(rivi))
            return rivi;
    }
    return std::nullopt;
}

void Sanelu::Muokkaa(int rivi, const QString& teksti)
{
    Kohta& kohta = m_kohdat[rivi];
    if (!kohta.Ratkaistu && std::exchange(kohta.Teksti, teksti) != teksti)
        kohta.Tarkistettava = !Kirjoitettu_vastaus(teksti).isEmpty();
}

void Sanelu::Tarkista(bool palauteäänet)
{
    if (Ratkaistu(Nykyinen_kohta())) {
        Toista(Nykyinen_kohta());
        return;
    }
    // Counted before the loop, because Tuomitse clears the marks. With several answers at once,
    // the replay of a single row is left out.
    const bool ainoa = std::ranges::count(m_kohdat, true, &Kohta::Tarkistettava) == 1;
    for (int rivi = 0; rivi < Sanelurivien_määrä(); ++rivi) {
        if (!m_kohdat[rivi].Tarkistettava)
            continue;
        using enum Sanelutuomio::Tulos;
        const auto tulos = Tuomitse(rivi);
        if (ainoa && palauteäänet && (tulos == Väärin || (tulos == Oikein && m_tehtävä.Laji == Sanelun_laji::Lauseet)))
            Toista(rivi);
        if (tulos != Väärin)
            Jatka_ratkaistusta(ainoa, palauteäänet);
    }
    if (Valmis())
        m_kuuntelija->Kaikki_ratkaistu();
}

Sanelutuomio::Tulos Sanelu::Tuomitse(int rivi)
{
    const Sanelutuomio tuomio = Tarkista_kohta(m_tehtävä.Laji, Rivi(rivi), m_kohdat[rivi].Teksti, m_alkukirjain);
    // Replacing the whole entry also clears Tarkistettava, so a wrong answer left unchanged is not
    // counted again at the next Enter.
    m_kohdat[rivi] = {.Teksti = tuomio.Teksti, .Ratkaistu = tuomio.Oikein()};
    ++(tuomio.Oikein() ? m_oikeat : m_väärät);
    m_kuuntelija->Kohta_tarkistettu(rivi, tuomio);
    return tuomio.Lopputulos;
}

/// Moves on to an open row. In a word dictation the word just written is heard once more first, so that the
/// last word the pupil hears is the one to write next.
void Sanelu::Jatka_ratkaistusta(bool ainoa, bool palauteäänet)
{
    const int edellinen = Nykyinen_kohta();
    const auto seuraava = Avoin_kohta(edellinen, +1);
    if (m_tehtävä.Laji == Sanelun_laji::Sanat && (seuraava ? ainoa : palauteäänet))
        m_kuuntelija->Soita_kohdan_ääni(edellinen);
    if (seuraava)
        Valitse(*seuraava);
}

} // namespace orvi
