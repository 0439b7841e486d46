#pragma once

#include "exercises/crossword/puzzle/grid.h"

namespace orvi {

/// Which word's hint picture is in which slot, when there may be more words than slots.
class Kuvapaikat {
public:
    Kuvapaikat() = default;
    Kuvapaikat(int määrä, const Laadintasäännöt& säännöt) : m_sanat(määrä), m_kaikille(säännöt.Kuvat_kaikille) {}

    /// Gives the active word a slot, fills the free ones and frames the word's picture.
    void Nosta_esiin(const Ristikkoruudukko& ruudukko, int sana);

    /// By slot: the left column from the top, then the right one.
    const std::vector<std::optional<int>>& Sanat() const { return m_sanat; }
    std::optional<int> Sanan_paikka(int sana) const;
    std::optional<int> Kehystetty() const { return m_kehystetty; }

    bool operator==(const Kuvapaikat&) const = default;

private:
    void Täytä_vapaat(const Ristikkoruudukko& ruudukko);

    std::vector<std::optional<int>> m_sanat;
    bool m_kaikille = true;
    std::optional<int> m_kehystetty;
};

} // namespace orvi
