/*
 * Shares a limited number of picture slots among the words of a crossword. An active word that has
 * no slot may push out the holder that matters least. Free slots are then filled in word order,
 * and the frame moves to the active word's picture. A slot holds a word index or nothing.
 */
#include "exercises/crossword/puzzle/picture_slots.h"

#include "platform/base/numbers.h"

#include <algorithm>

namespace orvi {

namespace {

/// In the order in which slots are given up.
enum class Paikan_tila { Vapaa, Ratkaistu, Koskematon, Kesken };

Paikan_tila Sanan_tila(const Ristikkoruudukko& ruudukko, int sana)
{
    const auto kaikki = [&](Kirjaimen_tila tila) {
        return std::ranges::all_of(ruudukko.Sanataulukko()[sana].Ruudut(),
                                   [&](QPoint paikka) { return ruudukko[paikka].Tila == tila; });
    };
    if (kaikki(Kirjaimen_tila::Valmis))
        return Paikan_tila::Ratkaistu;
    return kaikki(Kirjaimen_tila::Avoin) ? Paikan_tila::Koskematon : Paikan_tila::Kesken;
}

} // namespace

void Kuvapaikat::Nosta_esiin(const Ristikkoruudukko& ruudukko, int sana)
{
    const bool kuvallinen = ruudukko.Sanataulukko()[sana].Kuvanumero != 0;
    // A word that already has a slot keeps it. Among equally ranked holders the first goes: with
    // an untouched word and then two solved ones, the second slot is taken.
    if ((kuvallinen || m_kaikille) && !m_sanat.empty() && !Sanan_paikka(sana)) {
        *std::ranges::min_element(m_sanat, {}, [&](std::optional<int> haltija) {
            return haltija ? Sanan_tila(ruudukko, *haltija) : Paikan_tila::Vapaa;
        }) = sana;
    }
    Täytä_vapaat(ruudukko);
    // A word without a picture leaves the frame as it was.
    if (kuvallinen)
        m_kehystetty = Sanan_paikka(sana);
}

void Kuvapaikat::Täytä_vapaat(const Ristikkoruudukko& ruudukko)
{
    for (int sana = 0; sana < sizeOf(ruudukko.Sanataulukko()); ++sana) {
        const auto vapaa = std::ranges::find(m_sanat, std::optional<int>());
        if (vapaa != m_sanat.end() && ruudukko.Sanataulukko()[sana].Kuvanumero != 0 && !Sanan_paikka(sana))
            *vapaa = sana;
    }
}

std::optional<int> Kuvapaikat::Sanan_paikka(int sana) const
{
    const auto paikka = std::ranges::find(m_sanat, std::optional(sana));
    return paikka == m_sanat.end() ? std::nullopt : std::optional<int>(paikka - m_sanat.begin());
}

} // namespace orvi
