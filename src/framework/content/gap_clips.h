#pragma once

#include "framework/content/clip_index.h"
#include "framework/content/gap_record.h"

namespace orvi {

/// The clip ids of one gap exercise. The content compiler records the clips under the same ids.
class Äänitunnukset {
public:
    /// The part of wrong option k is this plus k; the parts of the answers count from 1.
    static constexpr int Vaihtoehtojen_osat = 200;

    Äänitunnukset(const Tuote& tuote, int harjoitus, const Aukkotehtävätietue& tehtävä);

    /// An answer or option of an item, alone (`Leikelaji::Aukko`) or in its context (`Leikelaji::Konteksti`).
    /// Item 0 stands for the distractors.
    int Hae_äänitunnus(int kohta, Leikelaji laji, int osa) const;
    /// A sound field: part 0 is the task text, 1 the heading and 2 the extra instruction.
    int Ohje(int osa, int kenttä) const;
    /// The id under which a paragraph segment is recorded.
    int Kappale(int numero) const;
    /// The clip of a paragraph segment among the exercise's text clips; 0 when it has none.
    int Kappale(int numero, std::span<const Leike> leikkeet) const;

private:
    int Lainattu(int kohta, Leikelaji laji, int osa) const;

    const Aukkotehtävätietue& m_tehtävä;
    int m_harjoitus;
    int Ohjelman_taso;
    bool m_kirjallisuus; ///< items are not spoken, and every sound field has a clip of its own
};

} // namespace orvi
