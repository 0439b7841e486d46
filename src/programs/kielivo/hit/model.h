#pragma once

#include "platform/base/numbers.h"
#include "programs/kielivo/hit/items.h"

#include <functional>
#include <optional>

namespace orvi {

enum class Osumatila { Teksti = 3, Kuuntelu = 4 };

/// One run of a hit exercise: which item each label and each moving picture carries, and what a hit does to them.
/// An item's place among `Osumapaikat` is its slot.
class Osuma {
public:
    struct Kuva {
        int Paikka = 0;                 ///< the slot that it shows
        bool Osuttu = false;            ///< it bears the mark of a right hit, and takes no more hits
        std::optional<int> Vaihdettava; ///< the slot that it will show when it next comes round
    };
    struct Tuomio {
        /// Of the picture that was hit; on a miss, of the word sought, whose item the pupil did not know.
        int paikka = 0;
        bool oikein = false;
    };

    /// Deals the first slots to at most `kuvia` pictures and `tekstejä` labels.
    Osuma(std::vector<Osumakohde> kohteet, int kuvia, int tekstejä, Random& random);

    const std::vector<Osumakohde>& Osumapaikat() const { return m_paikat; }
    int Osumapaikkojen_määrä() const { return sizeOf(m_paikat); }
    const std::vector<Kuva>& Kuvat() const { return m_kuvat; }
    /// The slot of each label; none when the words have run out.
    const std::vector<std::optional<int>>& Tekstit() const { return m_tekstit; }

    Osumatila Tila() const { return m_tila; }
    void Aseta_tila(Osumatila tila) { m_tila = tila; }

    /// The label that a hit is judged against, and its slot.
    int Valittu_teksti() const { return m_valittu; }
    std::optional<int> Valittu_paikka() const { return m_tekstit[m_valittu]; }
    bool Valittu_väärin() const { return m_väärin; }
    void Valitse_teksti(int teksti);
    /// Stays on the current label if it has a word, else moves on to the next that has.
    std::optional<int> Valitse_avoin_teksti();

    /// In the listening mode a hit counts only after a word has been drawn and spoken.
    bool Kuuntelu_aloittamatta() const { return m_kuuntelu_aloittamatta; }
    void Aloita_kuuntelu();

    /// Nothing when the hit does not count.
    std::optional<Tuomio> Osu(int kuva);
    /// The picture has left the band. True when it comes back as another.
    bool Kuva_kiersi(int kuva);

    int Ratkaistut() const { return static_cast<int>(std::ranges::count(m_ratkaistu, true)); }
    bool Valmis() const { return !m_paikat.empty() && Ratkaistut() == Osumapaikkojen_määrä(); }

private:
    void Aseta_kierros(int kuvia);
    void Ratkaise(Kuva& kuva);
    bool Tekstissä(int paikka) const;
    bool Kuvassa(int paikka) const;
    std::optional<int> Etsi_avoin_paikka(int alku, const std::function<bool(int)>& kelpaa) const;

    std::vector<Osumakohde> m_paikat;
    std::vector<bool> m_ratkaistu;
    std::vector<Kuva> m_kuvat;
    std::vector<std::optional<int>> m_tekstit;
    Random& m_random;
    Osumatila m_tila = Osumatila::Teksti;
    int m_valittu = 0;
    bool m_väärin = false;
    bool m_kuuntelu_aloittamatta = true;
};

} // namespace orvi
