#pragma once

#include "exercises/matching/items.h"
#include "platform/base/random.h"

#include <optional>

namespace orvi {

/// One run of a matching exercise: what is selected and what is solved.
/// Sentences are counted from 0 in the order of the items, words from 0 in their shuffled order.
class Yhdistely {
public:
    enum class Tila { Tavallinen, Valittu, Väärin, Ratkaistu };

    /// A judged pair. Its scoring event goes to the sentence's item.
    struct Tuomio {
        int lause = 0;
        bool oikein = false;
    };

    /// `väärät` carries the count of wrong pairs over from the exercise shown before.
    Yhdistely(std::vector<Yhdistelykohde> kohteet, Random& random, int väärät = 0);

    int Yhdistelykohteiden_määrä() const { return int(m_kohteet.size()); }
    const std::vector<Yhdistelykohde>& Yhdistelykohteet() const { return m_kohteet; }
    /// The item whose answer each word shows.
    const std::vector<int>& Sanajärjestys() const { return m_sanajärjestys; }

    QString Sanan_teksti(int sana) const;
    /// With its blanks until it is solved.
    QString Lauseen_teksti(int lause) const;
    Tila Sanan_tila(int sana) const { return m_sanat[sana]; }
    Tila Lauseen_tila(int lause) const { return m_lauseet[lause]; }
    bool Sana_ratkaistu(int sana) const { return m_sanat[sana] == Tila::Ratkaistu; }
    bool Lause_ratkaistu(int lause) const { return m_lauseet[lause] == Tila::Ratkaistu; }

    int Oikeat_vastaukset() const { return m_oikeat; }
    int Väärät_vastaukset() const { return m_väärät; }
    bool Valmis() const { return m_oikeat == Yhdistelykohteiden_määrä(); }

    std::optional<int> Valittu_sana() const { return m_valittu_sana; }
    std::optional<int> Valittu_lause() const { return m_valittu_lause; }
    /// Whether the last press was on a word; the aids then serve the selected word and not the sentence.
    bool Sana_painettu() const { return m_sana_painettu; }
    /// The item of the selected word or sentence, whichever was pressed last.
    std::optional<int> Valittu_kohde() const;

    void Paina_sanaa(int sana);
    void Paina_lausetta(int lause);
    void Aloita_raahaus(int sana);
    void Poista_valinnat();

    /// A drop or a double click on a sentence; a wrong word stays selected.
    std::optional<Tuomio> Yhdistä_lauseeseen(int lause);
    /// A double click on a word; a wrong sentence stays selected.
    std::optional<Tuomio> Yhdistä_sanaan(int sana);
    /// Enter; a wrong pair stays selected.
    std::optional<Tuomio> Yhdistä_valitut();

    /// The item to show help on. With nothing selected it selects an open word, without colouring it.
    std::optional<int> Valitse_autettava();
    /// The item that pays for a look-up.
    std::optional<int> Sanaston_maksaja() const;

private:
    std::optional<Tuomio> Tarkista_pari(std::optional<int> sana, std::optional<int> lause);
    std::optional<int> Avoin_sana() const;
    void Sekoita_sanat(Random& random);
    void Palauta_sanojen_värit();
    void Palauta_lauseiden_värit();

    std::vector<Yhdistelykohde> m_kohteet;
    std::vector<int> m_sanajärjestys;
    std::vector<Tila> m_sanat;
    std::vector<Tila> m_lauseet;
    std::optional<int> m_valittu_sana;
    std::optional<int> m_valittu_lause;
    bool m_sana_painettu = false;
    int m_oikeat = 0;
    int m_väärät = 0;
};

} // namespace orvi
