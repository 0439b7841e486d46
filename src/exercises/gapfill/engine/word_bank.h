#pragma once

#include "exercises/gapfill/engine/exercise.h"

namespace orvi {

struct Sanalappu {
    QString Sana;
    int Aukko = 0;     ///< the gap that the word was taken from; 0 for a distractor
    int Harhasana = 0; ///< a distractor's number, from 1
};

/// The words that are dragged into gaps, or to their places in running text. Variant A follows the view and has a
/// label for each gap; variant B shows each word once and keeps it. Labels are known by their index in `Laput`.
class Sanapankki {
public:
    Sanapankki(Aukkoharjoitus& harjoitus, Random& random);

    /// Every label that may ever be shown, for choosing a font.
    std::vector<Sanalappu> Kaikki_sanat() const;
    /// Sets how many labels fit, and fills the bank anew.
    void Aseta_rivit(int rivit);
    /// Refills the bank unless it already covers the gaps in view.
    void Täytä_sanapankki();

    const std::vector<Sanalappu>& Laput() const { return m_laput; }
    int Valittu_sanalappu() const { return m_valittu; }
    /// The label that is marked wrong just now.
    std::optional<int> Odottava_virhe() const { return m_väärä; }
    void Valitse(int lappu) { m_valittu = lappu; }
    void Askella(int suunta);

    void Pudota_sana_aukkoon(int lappu, int aukko);
    /// Placing: right when an open gap at that place expects the word. The blank between two words is one place, so
    /// that a mark before a word and one after the word before it are found alike.
    void Pudota_sana_kohtaan(int lappu, int kohta);
    /// Placing: where a label dropped at caret position `kohta`, over character `merkki` (-1 beside the lines), goes.
    /// A drop in the blank after a word, or on its last letters, is at that word's end, and one on its first letters at
    /// its start: a pupil aims at a word, not at a pixel. A space goes between the very letters where it is dropped.
    int Sijoituskohta(int lappu, int kohta, int merkki) const;

private:
    Sanalappu Aukon_lappu(int aukko) const;
    std::vector<Sanalappu> Harhasanat() const;
    bool Sopii(const QString& sana, int aukko) const;
    bool Välilyönti(int lappu) const;
    /// False when the bank is full.
    bool Lisää(const Sanalappu& lappu);
    bool Lisää_paikka(int paikka);
    void Levennä();
    std::optional<int> Hae_seuraava_ratkaisematon();
    void Vaihda_käytetty(int lappu);

    Aukkoharjoitus& m_harjoitus;
    Random& m_random;
    bool m_kukin_kerran = false; ///< variant B
    int Sanalappujen_määrä = 0;
    int Sanapankin_alku = 0; ///< the places of the gap order that the bank covers; 0 before the first fill
    int Sanapankin_loppu = 0;
    std::vector<Sanalappu> m_laput;
    int m_valittu = 0;
    std::optional<int> m_väärä;
};

} // namespace orvi
