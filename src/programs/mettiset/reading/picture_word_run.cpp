/*
 * Runs a picture and word exercise through its phases: matching words to pictures, listening,
 * revealing and typing. The variant sets the first phase, and each gesture is handled according to
 * the phase it meets. Matching gestures end in Tarkista_sana, listening presses in
 * Kuuntelu_painallus and typed text in Kirjoita. Listening moves on to matching once each word is
 * found, and it depends on an outside clock that calls Kellon_tikitys. Words and pictures count
 * from 0 here, but events are booked from 1.
 */
#include "programs/mettiset/reading/picture_word_run.h"

#include "platform/base/text.h"

#include <numeric>

namespace orvi {

namespace {

Kuvasana::Vaihe Alkuvaihe(int sovellus)
{
    switch (sovellus) {
    case 3:
        return Kuvasana::Vaihe::Kuuntelu;
    case 4:
        return Kuvasana::Vaihe::Paljastus;
    case 5:
        return Kuvasana::Vaihe::Kirjoitus;
    default:
        return Kuvasana::Vaihe::Yhdistely;
    }
}

constexpr int Sanan_väli_ms = 5000;
constexpr int Vastauksen_jälkeen_ms = 3000;

} // namespace

Kuvasana::Kuvasana(std::vector<Kuvasanataulun_kohta> taulu, int sovellus, Random& random, Toimet toimet)
    : m_taulu(std::move(taulu)), m_sovellus(sovellus), m_random(random), m_toimet(std::move(toimet)),
      m_vaihe(Alkuvaihe(sovellus)), m_sijoitettu(m_taulu.size()), m_käytetty(m_taulu.size()),
      m_löydetty(m_taulu.size()), m_väärin(m_taulu.size()), m_valmiit(m_taulu.size())
{
    // One cell more than there are words: the value Kohtia() is an empty cell that is shuffled in
    // among them. With 4 words, {2, 4, 0, 1, 3} has its gap in the second cell.
    m_järjestys.resize(m_taulu.size() + 1);
    std::iota(m_järjestys.begin(), m_järjestys.end(), 0);
    if (sovellus <= 3) {
        m_random.shuffle(m_järjestys);
        // Moves the first choice off the empty cell. The table must hold at least one word for
        // this to stop.
        while (m_järjestys[m_valittu_sana] >= Kohtia())
            ++m_valittu_sana;
    }
    if (sovellus == 1)
        m_nykyinen = m_järjestys[m_valittu_sana];
}

bool Kuvasana::Sana_näkyy(int sana) const
{
    if (sana < 0 || sana >= Kohtia())
        return false;
    switch (m_vaihe) {
    case Vaihe::Yhdistely:
        return !m_käytetty[sana];
    case Vaihe::Kuuntelu:
        return true;
    default:
        // While revealing or typing, a word appears only once its picture is solved.
        return m_sijoitettu[sana];
    }
}

std::optional<int> Kuvasana::Valittu_sana() const
{
    if (m_vaihe != Vaihe::Yhdistely)
        return std::nullopt;
    const int sana = m_järjestys[m_valittu_sana];
    // Empty once the cell chosen holds a used word, as after the last match, so callers must test
    // the result.
    return Sana_näkyy(sana) ? std::optional(sana) : std::nullopt;
}

void Kuvasana::Valitse_kuva(int kuva)
{
    m_valittu_kuva = kuva;
    m_kuva_valittu = true;
    m_nykyinen = kuva;
}

void Kuvasana::Siirrä_osoitinta(int suunta, const std::vector<int>& näkyvä_järjestys)
{
    const int n = sizeOf(näkyvä_järjestys);
    // The order given must hold each picture once: the search below relies on finding the pointer,
    // and the loop on meeting an open picture.
    if (m_vaihe != Vaihe::Yhdistely || Kaikki_sijoitettu() || n != Kohtia())
        return;
    // The first key shows the pointer where it is, when that picture is still open.
    int paikka = int(std::ranges::find(näkyvä_järjestys, m_valittu_kuva) - näkyvä_järjestys.begin());
    // With the order {2, 0, 1}, the pointer on 0 and a step of +1, picture 1 is next; if that is
    // placed, the index wraps and picture 2 is taken. Adding n keeps a step of -1 from going
    // negative.
    if (m_kuva_valittu || m_sijoitettu[m_valittu_kuva])
        do
            paikka = (paikka + suunta + n) % n;
        while (m_sijoitettu[näkyvä_järjestys[paikka]]);
    Valitse_kuva(näkyvä_järjestys[paikka]);
}

void Kuvasana::Siirrä_sanavalintaa(int suunta)
{
    if (m_vaihe != Vaihe::Yhdistely || Kaikki_sijoitettu())
        return;
    const int soluja = sizeOf(m_järjestys);
    // Tries each cell once, the present one last, so with a single word left the choice falls back
    // on that word.
    for (int solu = m_valittu_sana, askel = 0; askel < soluja; ++askel) {
        solu = (solu + suunta + soluja) % soluja;
        const int sana = m_järjestys[solu];
        if (sana < Kohtia() && Sana_näkyy(sana))
            return Paina_sanaa(sana);
    }
}

void Kuvasana::Paina_sanaa(int sana)
{
    if (sana < 0 || sana >= Kohtia())
        return;
    switch (m_vaihe) {
    case Vaihe::Kuuntelu:
        Kuuntelu_painallus(sana);
        return;
    case Vaihe::Paljastus:
    case Vaihe::Kirjoitus:
        if (m_sijoitettu[sana])
            m_toimet.Sano(sana);
        return;
    case Vaihe::Yhdistely:
        if (m_käytetty[sana])
            return;
        m_laji = Laji::Sana;
        // The wrong mark goes when the choice moves on, and must be cleared before m_valittu_sana
        // changes, as Valittu_sana reads it.
        if (const auto edellinen = Valittu_sana())
            m_väärin[*edellinen] = false;
        m_valittu_sana = int(std::ranges::find(m_järjestys, sana) - m_järjestys.begin());
        m_nykyinen = sana;
        return;
    }
}

void Kuvasana::Paina_kuvaa(int kuva)
{
    if (kuva < 0 || kuva >= Kohtia())
        return;
    m_laji = Laji::Kuva;
    switch (m_vaihe) {
    case Vaihe::Yhdistely:
        Valitse_kuva(kuva);
        return;
    case Vaihe::Kuuntelu:
        return;
    case Vaihe::Paljastus:
        m_nykyinen = kuva;
        // Only the first press on a picture scores; later ones just say the word again.
        if (!m_sijoitettu[kuva]) {
            m_sijoitettu[kuva] = true;
            ++m_oikeat;
            m_toimet.Kirjaa(kuva + 1, Tapahtuma::Oikein);
        }
        m_toimet.Sano(kuva);
        m_valmis = m_oikeat == Kohtia();
        return;
    case Vaihe::Kirjoitus:
        m_nykyinen = kuva;
        // A solved picture says its word but leaves an open typing box where it is.
        if (!m_sijoitettu[kuva]) {
            m_kirjoituskohta = kuva;
            m_kirjoitus_väärin = false;
            m_muuttunut = true;
        }
        m_toimet.Sano(kuva);
        return;
    }
}

void Kuvasana::Napsauta_kuvaa(int kuva)
{
    if ((m_vaihe == Vaihe::Yhdistely && m_sijoitettu[kuva]) || m_vaihe == Vaihe::Kirjoitus)
        m_toimet.Sano(kuva);
}

void Kuvasana::Napsauta_kuvatekstiä(int kuva)
{
    if (m_vaihe == Vaihe::Yhdistely && m_sijoitettu[kuva])
        m_toimet.Sano(kuva);
}

void Kuvasana::Pudota_kuvalle(int kuva)
{
    if (m_vaihe != Vaihe::Yhdistely || m_sijoitettu[kuva])
        return;
    Valitse_kuva(kuva);
    // Only a match made by dropping on the picture itself sets m_valmiit; the other ways of
    // matching leave it alone.
    if (Tarkista_sana())
        m_valmiit[kuva] = true;
}

void Kuvasana::Pudota_kuvatekstille(int kuva)
{
    if (m_vaihe != Vaihe::Yhdistely)
        return;
    Valitse_kuva(kuva);
    Tarkista_sana();
}

void Kuvasana::Kaksoisnapsauta_kuvaa(int kuva)
{
    if (m_vaihe != Vaihe::Yhdistely)
        return;
    // A placed picture, or no word to judge, turns the double click into a request to hear the
    // word.
    if (!m_sijoitettu[kuva] && !Kaikki_sijoitettu() && Valittu_sana()) {
        Valitse_kuva(kuva);
        Tarkista_sana();
    } else {
        m_toimet.Sano(kuva);
    }
}

void Kuvasana::Kaksoisnapsauta_kuvatekstiä(int kuva)
{
    if (m_vaihe != Vaihe::Yhdistely)
        return;
    if (m_sijoitettu[kuva]) {
        m_toimet.Sano(kuva);
    } else if (!Kaikki_sijoitettu()) {
        Valitse_kuva(kuva);
        Tarkista_sana();
    }
}

void Kuvasana::Kaksoisnapsauta_sanaa(int sana)
{
    if (m_vaihe != Vaihe::Yhdistely || sana < 0 || sana >= Kohtia())
        return;
    if (Kaikki_sijoitettu() || m_käytetty[sana]) {
        Valitse_kuva(sana);
        m_toimet.Sano(sana);
    } else {
        // Judges the word already chosen, not `sana`, so Paina_sanaa must have chosen it before
        // this call.
        Tarkista_sana();
    }
}

void Kuvasana::Enter()
{
    // Not while listening: the pupil has chosen neither a word nor a picture then.
    if (m_vaihe == Vaihe::Yhdistely && m_kuva_valittu)
        Tarkista_sana();
}

// Judges the chosen word against the chosen picture and returns true only for a new match. A
// picture already placed just says its word and costs nothing.
bool Kuvasana::Tarkista_sana()
{
    const std::optional<int> sana = Valittu_sana();
    if (!sana || m_valmis)
        return false;
    const int kuva = m_valittu_kuva;
    if (m_sijoitettu[kuva]) {
        m_toimet.Sano(kuva);
        return false;
    }
    // By text: in variant 2 two words may ask for the same part.
    if (Sanan_teksti(*sana) != m_taulu[kuva].Sijoitettava) {
        ++m_väärät;
        m_väärin[*sana] = true;
        m_toimet.Kirjaa(*sana + 1, Tapahtuma::Väärin);
        return false;
    }
    // The two counts differ after listening, which has already added one right answer per word to
    // m_oikeat: with 6 words it ends at 12, while m_sijoitetut ends at 6.
    ++m_sijoitetut;
    ++m_oikeat;
    // Used words and placed pictures are kept apart because with equal texts word 3 may end up on
    // picture 5.
    m_käytetty[*sana] = true;
    m_sijoitettu[kuva] = true;
    m_toimet.Kirjaa(*sana + 1, Tapahtuma::Oikein);

    const int soluja = sizeOf(m_järjestys);
    // Takes the next unused word after this one, wrapping round; the empty cell is skipped because
    // Sana_näkyy rejects its value. From cell 0 of {2, 4, 0, 1, 3} the choice moves to cell 2,
    // word 0.
    for (int askel = 1; askel <= soluja; ++askel) {
        const int solu = (m_valittu_sana + askel) % soluja;
        if (Sana_näkyy(m_järjestys[solu])) {
            m_valittu_sana = solu;
            break;
        }
    }
    if (m_sovellus == 1 && Valittu_sana()) {
        m_nykyinen = *Valittu_sana();
        m_laji = Laji::Sana;
    }
    std::fill(m_väärin.begin(), m_väärin.end(), false);
    m_toimet.Sano(kuva);
    if (Kaikki_sijoitettu())
        m_valmis = true;
    else
        Siirrä_kuvaosoitin();
    return true;
}

void Kuvasana::Siirrä_kuvaosoitin()
{
    // Steps in table order, not in the order on screen that Siirrä_osoitinta is given. The step
    // count bounds the loop even if no picture is open.
    for (int askel = 0; askel <= Kohtia() && m_sijoitettu[m_valittu_kuva]; ++askel)
        m_valittu_kuva = (m_valittu_kuva + 1) % Kohtia();
}

int Kuvasana::Arvo_seuraava()
{
    // Without this exit the loop below would never end once each word is found.
    if (m_löydetyt == Kohtia())
        return 0;
    for (;;) {
        // A draw equal to Kohtia() names no word and is thrown away, like a word already found.
        const int sana = m_random.below(Kohtia() + 1);
        if (sana < Kohtia() && !m_löydetty[sana])
            return sana;
    }
}

void Kuvasana::Käynnistä_kello(int väli_ms)
{
    m_kello.käy = true;
    m_kello.väli_ms = väli_ms;
    // Rises at each start, so a restart with the same interval while the clock runs can still be
    // told from no change.
    ++m_kello.kierros;
}

void Kuvasana::Kuuntele_seuraava()
{
    if (m_vaihe != Vaihe::Kuuntelu)
        return;
    m_nykyinen = Arvo_seuraava();
    m_kysytty = true;
    m_toimet.Sano(m_nykyinen);
    // The queue is read after Sano, once this word has been handed over. With 1200 ms waiting, the
    // interval is 6200 ms.
    Käynnistä_kello(Sanan_väli_ms + m_toimet.Jonossa_ms());
    m_toista = true;
    m_toistot = 0;
}

void Kuvasana::Toista_kysytty()
{
    // Refused only in the pause after an answer, when the clock runs towards the next word.
    if (m_vaihe != Vaihe::Kuuntelu || (!m_toista && m_kello.käy))
        return;
    m_toimet.Sano(m_nykyinen);
}

void Kuvasana::Kellon_tikitys()
{
    if (m_vaihe != Vaihe::Kuuntelu || !m_kello.käy)
        return;
    std::fill(m_väärin.begin(), m_väärin.end(), false);
    // After an answer the tick asks the next word. Otherwise it repeats the present one: the first
    // tick makes m_toistot 1, the second makes it 2 and stops the clock. The question stays open,
    // and the answer starts the clock again.
    if (!m_toista) {
        Kuuntele_seuraava();
    } else if (m_toistot < 3) {
        m_toimet.Sano(m_nykyinen);
        if (++m_toistot == 2)
            m_kello.käy = false;
    }
}

void Kuvasana::Kuuntelu_painallus(int sana)
{
    if (m_löydetty[sana]) {
        m_toimet.Sano(sana);
        return;
    }
    // Between the words nothing is asked: a click then would be judged against the word already found, or one not
    // yet heard.
    if (!std::exchange(m_kysytty, false))
        return;
    if (sana == m_nykyinen) {
        ++m_oikeat;
        m_löydetty[sana] = true;
        ++m_löydetyt;
        m_toimet.Kirjaa(sana + 1, Tapahtuma::Oikein);
    } else {
        // The word asked pays for the miss.
        ++m_väärät;
        // The mark goes on the word pressed, though the miss is booked on the word asked. That
        // word stays unfound, so it can be drawn again.
        m_väärin[sana] = true;
        m_toimet.Kirjaa(m_nykyinen + 1, Tapahtuma::Väärin);
    }
    Käynnistä_kello(Vastauksen_jälkeen_ms);
    m_toista = false;
    // The last word found stops the clock just started, since Yhdistelyyn clears it.
    if (m_löydetyt == Kohtia())
        Yhdistelyyn();
}

void Kuvasana::Yhdistelyyn()
{
    m_kello.käy = false;
    m_vaihe = Vaihe::Yhdistely;
    // From here the run behaves as variant 1. The shuffled order and the first choice made in the
    // constructor are kept, and no word is used yet.
    m_sovellus = 1;
    std::fill(m_väärin.begin(), m_väärin.end(), false);
    m_toimet.Yhdistelyyn();
}

std::optional<Kirjoitustulos> Kuvasana::Kirjoita(const QString& teksti)
{
    // After a wrong answer m_muuttunut is false, so sending the same text again is not counted as
    // a second miss.
    if (!m_kirjoituskohta || teksti.isEmpty() || !m_muuttunut)
        return std::nullopt;
    const int kohta = *m_kirjoituskohta;
    const QString vastaus = mLausetarkastus::Ilman_puuttuvan_merkkiä(teksti);
    const QString& sana = m_taulu[kohta].Sijoitettava;
    // Spaces at the ends are forgiven, and any listed alternative spelling counts as right. A
    // wrong answer is marked against the main spelling only.
    if (vastaus.trimmed() == sana.trimmed() || m_taulu[kohta].Muut_kirjoitusasut.contains(vastaus.trimmed())) {
        m_sijoitettu[kohta] = true;
        m_kirjoituskohta.reset();
        m_kirjoitus_väärin = false;
        ++m_oikeat;
        m_toimet.Kirjaa(kohta + 1, Tapahtuma::Oikein);
        m_toimet.Sano(kohta);
        m_valmis = m_oikeat == Kohtia();
        return Kirjoitustulos{.oikein = true};
    }
    m_kirjoitus_väärin = true;
    m_muuttunut = false;
    ++m_väärät;
    m_toimet.Kirjaa(kohta + 1, Tapahtuma::Väärin);
    return Kirjoitustulos{.merkitty = mLausetarkastus::Merkitse_sana(sana, Kirjoitettu_alku(vastaus))};
}

std::optional<int> Kuvasana::Apunäytön_kohta() const
{
    if (m_vaihe == Vaihe::Paljastus)
        return std::nullopt;
    if (m_vaihe == Vaihe::Kuuntelu)
        return m_nykyinen;
    // While typing, the picture pressed last is meant once there has been a press; otherwise the
    // last kind of press decides between the chosen word and the chosen picture.
    const int kohta = m_vaihe == Vaihe::Kirjoitus && m_laji != Laji::Ei ? m_nykyinen
                      : m_laji == Laji::Sana                            ? m_järjestys[m_valittu_sana]
                                                                        : m_valittu_kuva;
    // An answer already given has nothing left to show.
    if (kohta >= Kohtia() || m_sijoitettu[kohta] || m_käytetty[kohta])
        return std::nullopt;
    return kohta;
}

} // namespace orvi
