/*
 * Reads multiple-choice questions from exercise rows and runs the pupil through them. Näytä opens
 * a question and shuffles its options; Valitse only selects, while Vastaa and Vahvista pass an
 * option to Tuomitse, which judges it, books the result and locks the run. The lock holds until
 * Tikitys, which stays on the question after a wrong answer and otherwise moves to an open one or
 * ends the run. Option numbers taken by the methods are places on the screen, which m_järjestys
 * maps to stored options.
 */
#include "programs/mettiset/reading/questions.h"

#include <numeric>

namespace orvi {

std::vector<Ymmärtämiskysymys> Lue_ymmärtämiskysymykset(const std::vector<Harjoituskohde>& rivit)
{
    std::vector<Ymmärtämiskysymys> kysymykset;
    for (const Harjoituskohde& rivi : rivit) {
        const Kohteen_osa osa = rivi.Osat.empty() ? Kohteen_osa{} : rivi.Osat.front();
        // A row with a Selite opens a new question, and the rows after it without one add options
        // to it. Rows before the first question have nowhere to go and are skipped. The opening
        // row's own Sana becomes option 0, which On_oikea takes as the right answer.
        if (!osa.Selite.isEmpty())
            kysymykset.push_back({.Kysymys = osa.Selite});
        else if (kysymykset.empty())
            continue;
        Ymmärtämiskysymys& kysymys = kysymykset.back();
        kysymys.Vaihtoehdot.append(osa.Sana);
        kysymys.Vaihtoehtojen_äänet.push_back(osa.Ääninumero);
        kysymys.Vihje = osa.Vihje;
    }
    return kysymykset;
}

Ymmärtäminen::Ymmärtäminen(std::vector<Ymmärtämiskysymys> kysymykset, Random& random, Kirjaus kirjaa)
    : m_kysymykset(std::move(kysymykset)), m_random(random), m_kirjaa(std::move(kirjaa))
{
    // Opening question 0 reads its options, so the list must hold at least one question.
    Näytä(0, false);
}

int Ymmärtäminen::Vaihtoehtopaikkoja() const
{
    int paikkoja = 0;
    for (const Ymmärtämiskysymys& kysymys : m_kysymykset)
        paikkoja = std::max(paikkoja, int(kysymys.Vaihtoehdot.size()));
    return paikkoja;
}

QString Ymmärtäminen::Pisin_teksti() const
{
    QString pisin;
    const auto vertaa = [&pisin](const QString& teksti) {
        // Counts characters, not drawn width; the first of equally long texts is kept.
        if (teksti.size() > pisin.size())
            pisin = teksti;
    };
    for (const Ymmärtämiskysymys& kysymys : m_kysymykset) {
        vertaa(kysymys.Kysymys);
        for (const QString& vaihtoehto : kysymys.Vaihtoehdot)
            vertaa(vaihtoehto);
    }
    return pisin;
}

QString Ymmärtäminen::Vaihtoehdon_teksti(int j) const
{
    // Places past the question's last option give an empty text. A negative j is not caught here.
    return j < sizeOf(m_järjestys) ? Nykyinen().Vaihtoehdot[m_järjestys[j]] : QString();
}

bool Ymmärtäminen::On_oikea(int j) const
{
    // By text, so two options that read alike are both right.
    return Vaihtoehdon_teksti(j) == Nykyinen().Vaihtoehdot.front();
}

Ymmärtäminen::Ilme Ymmärtäminen::Vaihtoehdon_ilme(int j) const
{
    if (j < 0 || j >= sizeOf(m_järjestys))
        return Ilme::Piilossa;
    // The order of the tests matters: the wrong mark must come before the plain selection, since
    // the option judged wrong is still the selected one.
    if (m_väärin_merkitty && m_valittu == j)
        return Ilme::Väärin;
    if (Nykyinen().Vastattu && On_oikea(j))
        return Ilme::Oikein;
    // m_valittu alone is not enough: Näytä can clear the state and yet keep the old selection when
    // the order is kept.
    if (m_valittu == j && m_tila != Valinta::Ei)
        return Ilme::Valittu;
    return Ilme::Tavallinen;
}

void Ymmärtäminen::Näytä(int kysymys, bool pidä_järjestys)
{
    // Set first, because Nykyinen() below must already mean the new question.
    m_nykyinen = kysymys;
    m_tila = Valinta::Ei;
    m_väärin_merkitty = false;
    if (pidä_järjestys)
        return;
    m_järjestys.resize(Nykyinen().Vaihtoehdot.size());
    std::iota(m_järjestys.begin(), m_järjestys.end(), 0);
    m_random.shuffle(m_järjestys);
    m_valittu.reset();
}

void Ymmärtäminen::Valitse(int j)
{
    if (m_lukittu || Nykyinen().Vastattu || j < 0 || j >= sizeOf(m_järjestys))
        return;
    m_valittu = j;
    // Whether the choice is right is known here already, but nothing is booked and the option
    // looks merely selected until it is confirmed.
    m_tila = On_oikea(j) ? Valinta::Oikea : Valinta::Väärä;
    m_väärin_merkitty = false;
}

Ymmärtäminen::Kysymyksen_tila Ymmärtäminen::Napin_tila(int kysymys) const
{
    const Ymmärtämiskysymys& k = m_kysymykset[kysymys];
    // Väärin_vastattu stays set after a later right answer, so the button tells a question solved
    // after a mistake from one solved at once. A wrong answer alone leaves it Avoin.
    return !k.Vastattu         ? Kysymyksen_tila::Avoin
           : k.Väärin_vastattu ? Kysymyksen_tila::Virheen_jälkeen
                               : Kysymyksen_tila::Oikein;
}

void Ymmärtäminen::Tuomitse(int j)
{
    m_lukittu = true;
    m_valittu = j;
    m_väärin_merkitty = false;
    Ymmärtämiskysymys& kysymys = m_kysymykset[m_nykyinen];
    // After the last question m_tila stays Oikea, so Vahvista can still get here; returning keeps
    // the answer from being counted and booked twice.
    if (kysymys.Vastattu)
        return;
    if (On_oikea(j)) {
        m_tila = Valinta::Oikea;
        kysymys.Vastattu = true;
        ++m_oikeat;
        m_kirjaa(m_nykyinen + 1, Tapahtuma::Oikein);
    } else {
        m_tila = Valinta::Väärä;
        m_väärin_merkitty = true;
        // Vastattu stays false, so the question can be tried again, and each further wrong answer
        // is counted and booked too.
        kysymys.Väärin_vastattu = true;
        ++m_väärät;
        m_kirjaa(m_nykyinen + 1, Tapahtuma::Väärin);
    }
}

void Ymmärtäminen::Vastaa(int j)
{
    if (m_lukittu || Nykyinen().Vastattu || j < 0 || j >= sizeOf(m_järjestys))
        return;
    Tuomitse(j);
}

void Ymmärtäminen::Vahvista()
{
    if (m_lukittu || m_tila == Valinta::Ei || !m_valittu)
        return;
    Tuomitse(*m_valittu);
}

void Ymmärtäminen::Paina(Näppäin näppäin)
{
    if (m_lukittu)
        return;
    const int n = Kysymysten_määrä();
    const int k = sizeOf(m_järjestys);
    switch (näppäin) {
    case Näppäin::Vasen:
        // Adding n - 1 instead of subtracting 1 keeps the remainder from going negative: from
        // question 0 of 5 it gives 4.
        Näytä((m_nykyinen + n - 1) % n, false);
        break;
    case Näppäin::Oikea:
        Näytä((m_nykyinen + 1) % n, false);
        break;
    case Näppäin::Alas:
        // With nothing selected, down starts at the first option and up at the last. Any other
        // state means m_valittu is set, so it can be read.
        Valitse(m_tila == Valinta::Ei ? 0 : (*m_valittu + 1) % k);
        break;
    case Näppäin::Ylös:
        Valitse(m_tila == Valinta::Ei ? k - 1 : (*m_valittu + k - 1) % k);
        break;
    }
}

void Ymmärtäminen::Mene_kysymykseen(int i)
{
    // The lock also holds against the number buttons, or the tick would find the selection cleared and stay.
    if (m_lukittu || i < 0 || i >= Kysymysten_määrä())
        return;
    // Choosing the question already open keeps its options in place; another question is shuffled
    // anew.
    Näytä(i, i == m_nykyinen);
}

Ymmärtäminen::Siirto Ymmärtäminen::Tikitys()
{
    if (!m_lukittu)
        return Siirto::Sama;
    m_lukittu = false;
    if (m_tila != Valinta::Oikea)
        return Siirto::Sama;
    // Searches from the start, not from the current question: if 0 and 3 are open after 2 is
    // answered, 0 comes next.
    for (int i = 0; i < Kysymysten_määrä(); ++i)
        if (!m_kysymykset[i].Vastattu) {
            Näytä(i, false);
            return Siirto::Uusi_kysymys;
        }
    m_nykyinen = Kysymysten_määrä() - 1;
    m_valmis = true;
    return Siirto::Valmis;
}

} // namespace orvi
