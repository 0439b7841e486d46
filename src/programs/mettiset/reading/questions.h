#pragma once

#include "framework/content/exercise_record.h"
#include "framework/scoring/scoring.h"
#include "platform/base/numbers.h"
#include "platform/base/random.h"

#include <functional>
#include <optional>

namespace orvi {

/// A multiple-choice question on a story. Option 0 is the right one; the others follow in row order.
struct Ymmärtämiskysymys {
    QString Kysymys;
    QStringList Vaihtoehdot;
    std::vector<int> Vaihtoehtojen_äänet;
    QString Vihje; ///< from the question's last row, even when that is empty
    bool Vastattu = false;
    bool Väärin_vastattu = false; ///< a wrong answer came before the right one, or instead of it
};

/// One question for each row with a question text; the rows after it add options. Rows before the first question
/// belong to none and are skipped.
std::vector<Ymmärtämiskysymys> Lue_ymmärtämiskysymykset(const std::vector<Harjoituskohde>& rivit);

/// One run of a reading-comprehension exercise: the question shown, the selection, the lock after an answer.
/// Questions count from 0; their scoring items from 1.
class Ymmärtäminen {
public:
    enum class Valinta { Ei, Oikea, Väärä };
    enum class Ilme { Tavallinen, Valittu, Oikein, Väärin, Piilossa };
    enum class Näppäin { Vasen, Oikea, Ylös, Alas };
    /// What the tick after an answer did.
    enum class Siirto { Sama, Uusi_kysymys, Valmis };
    /// A question's number button: open, answered right at once, or answered only after a wrong answer, which cost it.
    enum class Kysymyksen_tila { Avoin, Oikein, Virheen_jälkeen };

    using Kirjaus = std::function<void(int kohta, Tapahtuma)>;

    /// There is at least one question. The first one is shown in a fresh order.
    Ymmärtäminen(std::vector<Ymmärtämiskysymys> kysymykset, Random& random, Kirjaus kirjaa);

    int Kysymysten_määrä() const { return sizeOf(m_kysymykset); }
    const Ymmärtämiskysymys& Kysymys(int i) const { return m_kysymykset[i]; }
    int Nykyinen_kysymys() const { return m_nykyinen; }
    const Ymmärtämiskysymys& Nykyinen() const { return m_kysymykset[m_nykyinen]; }
    /// The labels the window needs: as many as the question with most options has.
    int Vaihtoehtopaikkoja() const;
    /// The longest question or option of the whole exercise, which sets the one font size.
    QString Pisin_teksti() const;

    /// Label j shows this option of the current question.
    QString Vaihtoehdon_teksti(int j) const;
    Ilme Vaihtoehdon_ilme(int j) const;
    Kysymyksen_tila Napin_tila(int kysymys) const;
    Valinta Valinnan_tila() const { return m_tila; }
    std::optional<int> Valittu_vaihtoehto() const { return m_valittu; }
    /// Between an answer and its tick nothing is taken. A wrong answer's red stays past the tick, until the pupil
    /// selects, answers or moves to a question.
    bool Lukittu() const { return m_lukittu; }
    bool Valmis() const { return m_valmis; }
    int Oikeat() const { return m_oikeat; }
    int Väärät() const { return m_väärät; }

    void Valitse(int j);
    /// A double click on label j.
    void Vastaa(int j);
    /// Enter: judges the selected label.
    void Vahvista();
    void Paina(Näppäin näppäin);
    /// A number button. The question already shown keeps its option order.
    void Mene_kysymykseen(int i);
    Siirto Tikitys();

private:
    void Näytä(int kysymys, bool pidä_järjestys);
    bool On_oikea(int j) const;
    void Tuomitse(int j);

    std::vector<Ymmärtämiskysymys> m_kysymykset;
    Random& m_random;
    Kirjaus m_kirjaa;
    int m_nykyinen = 0;
    std::vector<int> m_järjestys;
    Valinta m_tila = Valinta::Ei;
    std::optional<int> m_valittu;
    /// The selected label was answered wrong, and nothing has been done since.
    bool m_väärin_merkitty = false;
    bool m_lukittu = false;
    bool m_valmis = false;
    int m_oikeat = 0;
    int m_väärät = 0;
};

} // namespace orvi
