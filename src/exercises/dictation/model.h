#pragma once

#include "exercises/dictation/judge.h"

namespace orvi {

/// One run of a dictation: which row is current, what is written and solved, and what is heard when.
class Sanelu {
public:
    /// Whoever shows the dictation, plays its sounds and books its score.
    class Kuuntelija {
    public:
        virtual void Kohta_valittu(int rivi) = 0;
        virtual void Kohta_tarkistettu(int rivi, const Sanelutuomio& tuomio) = 0;
        virtual void Kaikki_ratkaistu() = 0;
        /// After the sounds that play or wait.
        virtual void Soita_kohdan_ääni(int rivi) = 0;
        virtual void Pysäytä_äänet() = 0;

    protected:
        ~Kuuntelija() = default;
    };

    Sanelu(Sanelutehtävä tehtävä, Alkukirjaimen_sääntö alkukirjain, Kuuntelija& kuuntelija);

    const Sanelutehtävä& Tehtävä() const { return m_tehtävä; }
    const Sanelurivi& Rivi(int rivi) const { return m_tehtävä.Sanelurivit[rivi]; }
    int Sanelurivien_määrä() const;
    int Nykyinen_kohta() const { return m_valittu.value_or(0); }
    bool Ratkaistu(int rivi) const { return m_kohdat[rivi].Ratkaistu; }
    bool Valmis() const { return m_oikeat == Sanelurivien_määrä(); }
    int Oikeat_vastaukset() const { return m_oikeat; }
    int Väärät_vastaukset() const { return m_väärät; }

    /// Makes a row current and plays it, unless it is current already. An open row waits for the sound before it.
    void Valitse(int rivi);
    /// Makes a row current and plays it at once, however often it is asked for.
    void Kuuntele(int rivi);
    /// Tab and Shift+Tab: to the next (+1) or previous (-1) open row, round the ends.
    void Siirry(int suunta);
    /// The pupil has changed the text of a box.
    void Muokkaa(int rivi, const QString& teksti);
    /// Enter: judges every box that has changed since its last check. In a solved box it only replays.
    void Tarkista(bool palauteäänet);

private:
    struct Kohta {
        QString Teksti;
        bool Tarkistettava = false;
        bool Ratkaistu = false;
    };

    std::optional<int> Avoin_kohta(int alku, int suunta) const;
    Sanelutuomio::Tulos Tuomitse(int rivi);
    void Jatka_ratkaistusta(bool ainoa, bool palauteäänet);
    void Toista(int rivi);

    Sanelutehtävä m_tehtävä;
    Alkukirjaimen_sääntö m_alkukirjain;
    Kuuntelija* m_kuuntelija;
    std::vector<Kohta> m_kohdat;
    std::optional<int> m_valittu;
    int m_oikeat = 0;
    int m_väärät = 0;
};

} // namespace orvi
