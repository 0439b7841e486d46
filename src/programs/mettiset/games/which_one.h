#pragma once

#include "framework/content/exercise_record.h"
#include "framework/scoring/scoring.h"
#include "platform/base/random.h"

#include <QString>

#include <optional>
#include <vector>

namespace orvi {

/// One task of "Kumman kuulet": the right word, which is spoken, and a wrong one.
struct Kummankuulet_tehtävä {
    QString Lisävihje; ///< the first row's third text; the answer screen's extra hint
    QString Sana1;     ///< the right answer
    QString Kuva1;     ///< the first row's picture number as text
    int Ääni1 = 0;
    QString Selite1;
    QString Sana2; ///< the wrong answer
    QString Kuva2;
    int Ääni2 = 0;
    QString Selite2;

    friend bool operator==(const Kummankuulet_tehtävä&, const Kummankuulet_tehtävä&) = default;
};

/// Every two rows make one task, right word first; an odd last row is left over, and a pair with a row without
/// parts is skipped. When the first row's third text holds "[", the buttons show the rows' third texts and the
/// first row's word becomes both explanations.
std::vector<Kummankuulet_tehtävä> Lue_kummankuulet_tehtävät(const std::vector<Harjoituskohde>& kohteet);

/// The run of a which-one exercise: the task shown, which side holds the right word, the tasks solved and the two
/// window timers, `Sanomaan` (the word is spoken 2 s after a task appears) and `Jatkamaan` (2 s after an answer).
/// The window starts and stops its timers as the model asks and forwards their ticks.
class Kumman_kuulet {
public:
    enum class Puoli { Vasen, Oikea };
    enum class Väri { Musta, Vihreä, Punainen };
    enum class Vaihe { Odottaa, Vastaa, Oikein, Väärin, Katselu, Valmis };

    struct Vaikutus {
        std::optional<Tapahtuma> tapahtuma; ///< for the item of the task judged or opened
        int kohta = 0;
        std::optional<int> leike; ///< stop all sounds and play this clip
        bool lopetus = false;     ///< every task is solved: start the end timer
    };

    /// Needs at least one task. Shows task 1 and waits to speak it.
    Kumman_kuulet(std::vector<Kummankuulet_tehtävä> tehtävät, Random& satunnainen);

    int Tehtäviä() const { return static_cast<int>(m_tehtävät.size()); }
    const std::vector<Kummankuulet_tehtävä>& Tehtävät() const { return m_tehtävät; }
    /// The task shown, from 1.
    int Nykyinen() const { return m_nykyinen; }
    const Kummankuulet_tehtävä& Nykyinen_tehtävä() const { return m_tehtävät[static_cast<size_t>(m_nykyinen - 1)]; }
    bool Ratkaistu(int tehtävä) const { return m_ratkaistut[static_cast<size_t>(tehtävä - 1)]; }
    Vaihe Nykyinen_vaihe() const { return m_vaihe; }
    int Oikeat_vastaukset() const { return m_oikeat; }
    int Väärät_vastaukset() const { return m_väärät; }

    QString Teksti(Puoli puoli) const;
    Väri Tekstin_väri(Puoli puoli) const;
    bool Vaihtoehdot_käytössä() const { return m_vaihe == Vaihe::Vastaa; }
    bool Kuuntelu_käytössä() const { return m_ohjaimet_käytössä; }
    bool Numerot_käytössä() const { return m_ohjaimet_käytössä; }
    bool Sanomaan_käynnissä() const { return m_sanomaan; }
    bool Jatkamaan_käynnissä() const { return m_jatkamaan; }

    /// The `Sanomaan` tick: the right word is spoken and everything wakes.
    Vaikutus Sanomisaika();
    /// The `Jatkamaan` tick: after a right answer the next open task, after a wrong one another try.
    void Jatkoaika();
    /// A press on an alternative; only a release that follows one is judged.
    void Vaihtoehtoa_painettu();
    /// A release on an alternative.
    Vaikutus Valitse(Puoli puoli);
    /// A release on number button k (from 1). A solved task is shown for review, its right word green and spoken.
    Vaikutus Siirry(int k);
    /// The listen button and the toolbar's listen: free of charge.
    int Kuuntele() const { return Nykyinen_tehtävä().Ääni1; }
    /// Stops both timers, for leaving the window.
    void Pysäytä();

private:
    void Näytä_tehtävä(int tehtävä);
    void Arvo_puoli();
    Puoli Oikea_puoli() const { return m_oikea_oikealla ? Puoli::Oikea : Puoli::Vasen; }

    std::vector<Kummankuulet_tehtävä> m_tehtävät;
    Random& m_satunnainen;
    std::vector<bool> m_ratkaistut;
    int m_nykyinen = 1;
    int m_näytetty = 1; ///< whose words the buttons show; after a right answer the next task is chosen first
    bool m_oikea_oikealla = true;
    Vaihe m_vaihe = Vaihe::Odottaa;
    bool m_ohjaimet_käytössä = true;
    bool m_painettu = false;
    bool m_sanomaan = false;
    bool m_jatkamaan = false;
    std::optional<Puoli> m_valittu;
    int m_oikeat = 0;
    int m_väärät = 0;
};

} // namespace orvi
