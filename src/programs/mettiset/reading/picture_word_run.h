#pragma once

#include "framework/scoring/scoring.h"
#include "programs/mettiset/reading/picture_words.h"
#include "programs/mettiset/reading/typed_answer.h"

#include <functional>
#include <optional>

namespace orvi {

/// One run of a picture-word exercise or word test on its board. Entry i owns picture i, caption i and word label i;
/// label n is the one empty cell of the word list. Scoring items count from 1: entry i is item i + 1.
class Kuvasana {
public:
    enum class Vaihe {
        Yhdistely, ///< variants 1 and 2, and 3 once every word has been heard and found
        Kuuntelu,  ///< variant 3 first: a word is said, the pupil clicks it
        Paljastus, ///< variant 4: a press reveals a picture's word
        Kirjoitus, ///< variant 5: a press opens a box over the picture for the heard word
    };
    enum class Laji { Ei, Sana, Kuva };

    /// What the run asks of its window: to book an event of an item, to say a word, the sound queue's length, and to
    /// turn to matching.
    struct Toimet {
        std::function<void(int kohta, Tapahtuma)> Kirjaa;
        std::function<void(int kohta)> Sano;
        /// The length of the clip waiting in the sound queue, 0 if none.
        std::function<int()> Jonossa_ms = [] { return 0; };
        /// Variant 3 turns to matching: the items are worth as much again.
        std::function<void()> Yhdistelyyn = [] {};
    };

    /// The pronunciation clock of the listening phase; `kierros` grows at every start.
    struct Kello {
        bool käy = false;
        int väli_ms = 0;
        int kierros = 0;
    };

    /// The board holds at least one entry.
    Kuvasana(std::vector<Kuvasanataulun_kohta> taulu, int sovellus, Random& random, Toimet toimet);

    int Kohtia() const { return sizeOf(m_taulu); }
    const Kuvasanataulun_kohta& Kohta(int i) const { return m_taulu[i]; }
    Vaihe Nykyinen_vaihe() const { return m_vaihe; }
    int Sovellus() const { return m_sovellus; }
    /// Entry of the word label at each cell of the word list, n + 1 cells; entry n is the empty one.
    const std::vector<int>& Sanajärjestys() const { return m_järjestys; }
    QString Sanan_teksti(int sana) const { return sana < Kohtia() ? m_taulu[sana].Sijoitettava : QString(); }

    bool Sijoitettu(int kuva) const { return m_sijoitettu[kuva]; }
    /// Matching: shown in the list. Listening: every word is. Grids: shown once revealed or answered.
    bool Sana_näkyy(int sana) const;
    bool Sana_löydetty(int sana) const { return sana < Kohtia() && m_löydetty[sana]; }
    bool Sana_väärin(int sana) const { return sana < Kohtia() && m_väärin[sana]; }
    std::optional<int> Valittu_sana() const;
    int Valittu_kuva() const { return m_valittu_kuva; }
    int Nykyinen_kohta() const { return m_nykyinen; }
    Laji Nykyisen_kohdan_laji() const { return m_laji; }
    /// Picture i's word was dropped on it rightly.
    bool Kuva_valmis(int i) const { return m_valmiit[i]; }
    int Oikeat() const { return m_oikeat; }
    int Väärät() const { return m_väärät; }
    bool Valmis() const { return m_valmis; }
    const Kello& Lausuntakello() const { return m_kello; }

    // Matching.
    void Paina_sanaa(int sana);
    void Paina_kuvaa(int kuva);
    void Napsauta_kuvaa(int kuva);
    void Napsauta_kuvatekstiä(int kuva);
    void Pudota_kuvalle(int kuva);
    void Pudota_kuvatekstille(int kuva);
    void Kaksoisnapsauta_kuvaa(int kuva);
    void Kaksoisnapsauta_kuvatekstiä(int kuva);
    void Kaksoisnapsauta_sanaa(int sana);
    /// Judges the selected word on the picture the pointer marks; nothing until the pupil has chosen a picture, so
    /// that a key cannot drop the word on a picture nobody chose.
    void Enter();
    /// The keyboard's way: the pointer to the next (1) or previous (-1) picture whose word is still open, in the
    /// order in which the pictures stand on the screen (all of them, by board index), and the selection to the next
    /// or previous word in the list.
    void Siirrä_osoitinta(int suunta, const std::vector<int>& näkyvä_järjestys);
    void Siirrä_sanavalintaa(int suunta);
    /// The pointer shows once a picture has been chosen: before that it would read as a hint.
    bool Osoitin_näkyy() const { return m_kuva_valittu; }

    // Listening.
    void Kuuntele_seuraava();
    /// The listen button: the word asked is said again, as the dictation's button does. In the pause after an
    /// answer, when a new word is on its way, nothing.
    void Toista_kysytty();
    void Kellon_tikitys();

    // Typing.
    std::optional<int> Kirjoituskohta() const { return m_kirjoituskohta; }
    bool Kirjoitettu_väärin() const { return m_kirjoitus_väärin; }
    void Vastaus_muuttui() { m_muuttunut = true; }
    /// Enter in the box. Nothing for an empty text or one not edited since it was marked wrong.
    std::optional<Kirjoitustulos> Kirjoita(const QString& teksti);

    /// The entry whose answer the help screen shows; none in word test 1 or on a word already placed.
    std::optional<int> Apunäytön_kohta() const;

private:
    /// The judgement of the selected word on the selected picture; true when it was right.
    bool Tarkista_sana();
    void Valitse_kuva(int kuva);
    void Siirrä_kuvaosoitin();
    int Arvo_seuraava();
    void Käynnistä_kello(int väli_ms);
    void Kuuntelu_painallus(int sana);
    void Yhdistelyyn();
    bool Kaikki_sijoitettu() const { return m_sijoitetut == Kohtia(); }

    std::vector<Kuvasanataulun_kohta> m_taulu;
    int m_sovellus;
    Random& m_random;
    Toimet m_toimet;
    Vaihe m_vaihe;
    std::vector<int> m_järjestys;
    std::vector<bool> m_sijoitettu; ///< by picture: its word placed, revealed or typed
    std::vector<bool> m_käytetty;   ///< by word label: gone from the list onto a picture
    std::vector<bool> m_löydetty;
    std::vector<bool> m_väärin;
    std::vector<bool> m_valmiit;
    int m_valittu_sana = 0; ///< a cell of the word list
    int m_valittu_kuva = 0;
    bool m_kuva_valittu = false;
    int m_nykyinen = 0;
    Laji m_laji = Laji::Ei;
    int m_sijoitetut = 0;
    int m_löydetyt = 0;
    int m_oikeat = 0;
    int m_väärät = 0;
    bool m_valmis = false;
    Kello m_kello;
    bool m_kysytty = false; ///< a word has been asked in the listening and not yet answered
    bool m_toista = true;   ///< the clock's next tick repeats the word rather than drawing one
    int m_toistot = 0;
    std::optional<int> m_kirjoituskohta;
    bool m_kirjoitus_väärin = false;
    bool m_muuttunut = false;
};

} // namespace orvi
