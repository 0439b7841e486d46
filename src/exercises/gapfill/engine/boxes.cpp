/*
 * Builds the boxes of a sorting or picking exercise from the keys of its items and distractors,
 * and judges the words put into them. A press becomes a picked word in `Poimi`, and
 * `Pane_laatikkoon` compares the box of that word's key with the box it was given. Boxes are known
 * by their index in the sorted list, which is made once in the constructor. The last result
 * belongs to the selected box, so it goes when another box is selected or when its mark ends.
 */
#include "exercises/gapfill/engine/boxes.h"

#include "exercises/gapfill/engine/words.h"
#include "platform/base/numbers.h"
#include "platform/base/text.h"

#include <QRegularExpression>

#include <algorithm>

namespace orvi {

namespace {

/// The key of a box that takes the words which belong nowhere else.
const QString Muiden_avain = "VääräLoota";

// Finds a key whatever its letter case and outer blanks; gives `end()` where there is none. The
// list's own keys must already be trimmed, as `lisää` sees to.
auto Etsi_avain(const std::vector<Laatikkotietue>& laatikot, const QString& avain)
{
    return std::ranges::find_if(
        laatikot, [&](const Laatikkotietue& laatikko) { return equalsIgnoringCase(laatikko.Avain, avain.trimmed()); });
}

} // namespace

QString Laatikon_otsikko(const QString& avain)
{
    // The number must be followed by a blank or the end: "2 Verbs" and "2. Verbs" become "Verbs",
    // while "2nd" stays whole and "10" leaves an empty title.
    static const QRegularExpression& numero = *new QRegularExpression(R"(^[+-]?(\d+\.?\d*|\.\d+)( |$))");
    return avain.trimmed().remove(numero).trimmed();
}

std::vector<Laatikkotietue> Muodosta_laatikkolista(const Aukkotehtävätietue& tehtävä)
{
    std::vector<Laatikkotietue> laatikot;
    // Where keys differ merely in case, the first spelling met is the one kept.
    const auto lisää = [&](const QString& avain) {
        if (!avain.trimmed().isEmpty() && Etsi_avain(laatikot, avain) == laatikot.end())
            laatikot.push_back({avain.trimmed(), Laatikon_otsikko(avain)});
    };
    for (const Tehtäväkohta& kohta : tehtävä.Tehtäväkohdat)
        if (kohta.Palvelee(Aukkotyyppi::Cloze2) && !kohta.Ohita)
            lisää(kohta.Laatikkoavain());
    // Distractors count from index 1; entry 0 makes no box.
    for (size_t i = 1; i < tehtävä.Harhasanat.size(); ++i)
        if (!tehtävä.Harhasanat[i].Sana.isEmpty())
            lisää(tehtävä.Harhasanat[i].Laatikkoavain);

    // The first key found decides the order for the whole list. With "10 Nouns" and "2 Verbs" its
    // title differs from its key, so the numbers sort and 2 comes before 10, where plain text
    // order would put "10" first. Equal numbers keep the order in which they were found.
    if (!laatikot.empty() && laatikot[0].Avain != laatikot[0].Otsikko)
        std::ranges::stable_sort(laatikot, {}, [](const auto& laatikko) { return leadingNumber(laatikko.Avain); });
    else
        std::ranges::sort(laatikot, {}, &Laatikkotietue::Avain);
    return laatikot;
}

// Phrases may be picked whole in literature exercises and in the listed ones, so blanks must not
// split them there. The result refers into `ajo`, which has to outlive it.
const Sanaerottimet& Harjoituksen_erottimet(const Aukkoajo& ajo)
{
    const Aukkosäännöt& säännöt = ajo.Säännöt;
    const bool lausekkeet =
        säännöt.Kirjallisuus || std::ranges::count(säännöt.Lausekepoiminnat, ajo.Kuvaus.Harjoituksen_numero) > 0;
    return ajo.Kuvaus.Poiminta() && lausekkeet ? säännöt.Välimerkit : säännöt.Sanat;
}

Laatikot::Laatikot(Aukkoharjoitus& harjoitus)
    : m_harjoitus(harjoitus), m_laatikot(Muodosta_laatikkolista(harjoitus.Ajo().Tehtävä))
{
}

std::optional<int> Laatikot::Etsi(const QString& avain) const
{
    const auto laatikko = Etsi_avain(m_laatikot, avain);
    return laatikko == m_laatikot.end() ? std::nullopt : std::optional<int>(laatikko - m_laatikot.begin());
}

void Laatikot::Valitse(int laatikko)
{
    if (std::exchange(m_valittu, laatikko) != laatikko)
        m_tulos.reset();
}

void Laatikot::Askella(int suunta)
{
    // Adding the size keeps a step back from going negative: from 0 by -1 among 3 boxes gives 2.
    // The list must not be empty.
    Valitse((m_valittu + suunta + sizeOf(m_laatikot)) % sizeOf(m_laatikot));
}

void Laatikot::Valitse_sanan_laatikko(int aukko)
{
    Valitse(Etsi(m_harjoitus.Kohta(aukko).Laatikkoavain()).value_or(m_valittu));
}

std::optional<Poimittu_sana> Laatikot::Poimi(int merkki) const
{
    const Aukkoteksti& teksti = m_harjoitus.Teksti();
    if (m_harjoitus.Päättynyt() || merkki < teksti.Rungon_alku() || merkki >= teksti.Tekstin_pituus())
        return {};
    // `merkki` is a character's index, while the gap look-up takes a caret position, here the one
    // just behind that character.
    const auto aukko_merkissä = [&](int kohta) { return teksti.Hae_aukko_kohdasta(kohta + 1); };

    int aukko = aukko_merkissä(merkki);
    if (aukko == 0 && m_harjoitus.Kuvaus().Poiminta()) {
        const Sanaerottimet& erottimet = Harjoituksen_erottimet(m_harjoitus.Ajo());
        const QString koko = teksti.Teksti();
        const Tekstiväli sana = Hae_sana_kohdasta(koko, merkki + 1, erottimet).Väli;
        if (erottimet.Merkit.contains(koko[merkki]) || sana.Pituus() == 0)
            return {};
        // The press may lie in a word outside its gap, so the word's first character is tried too.
        // If that is in a gap, the gap's own stretch is picked instead of the word's.
        aukko = aukko_merkissä(sana.Alku);
        if (aukko == 0)
            return Poimittu_sana{0, sana};
    }
    if (!teksti.Aukko(aukko).Avoin())
        return {};
    return Poimittu_sana{aukko, teksti.Aukko(aukko).Väli()};
}

QString Laatikot::Laatikon_aihe(int laatikko) const
{
    for (const int aukko : m_harjoitus.Teksti().Aukkojärjestys())
        if (Etsi(m_harjoitus.Kohta(aukko).Laatikkoavain()) == laatikko)
            return m_harjoitus.Aihetunnus(aukko);
    return {};
}

void Laatikot::Näytä_tulos(bool oikein, std::optional<Korostus> korostus)
{
    // The result is set after the mark, so that a reset run during `Merkitse` can't wipe it. The
    // callback holds `this`, so the object must stay in place while a mark waits to end.
    m_harjoitus.Merkitse(korostus, [this] { m_tulos.reset(); });
    m_tulos = oikein;
}

void Laatikot::Pane_laatikkoon(const Poimittu_sana& sana, int laatikko)
{
    if (m_harjoitus.Päättynyt())
        return;
    Valitse(laatikko);
    const int aukko = sana.Aukko;
    if (m_harjoitus.Aukko(aukko).Ratkaistu)
        return;

    // A word without a gap is right just in the box keyed `Muiden_avain`. Where the exercise has
    // no such box, `Etsi` gives nothing, which equals no index, so the word is wrong everywhere.
    if (Etsi(aukko != 0 ? m_harjoitus.Kohta(aukko).Laatikkoavain() : Muiden_avain) != laatikko) {
        const QColor punainen = m_harjoitus.Ajo().Värit.Väärä_väri;
        // A word put in a box answers on the box's topic, whatever word it is.
        m_harjoitus.Kirjaa(aukko, Tapahtuma::Väärin, 100, Laatikon_aihe(laatikko));
        Näytä_tulos(false, m_harjoitus.Kuvaus().Luokittelu() ? Korostus{sana.Väli, {}, punainen}
                                                             : Korostus{sana.Väli, punainen, Qt::white});
        return;
    }
    Näytä_tulos(true, {});
    if (aukko == 0)
        return;
    m_laatikot[laatikko].Sanat << m_harjoitus.Kohta(aukko).Mallivastaus();
    m_harjoitus.Tarkkailija().Soita_aukon_ääni(aukko);
    m_harjoitus.Muotoile_valinta(aukko);
    // The gap is marked solved before the move to the next one and the check for the end, so that
    // both see it as done.
    m_harjoitus.Merkitse_ratkaistuksi(aukko);
    m_harjoitus.Siirry_seuraavaan(aukko);
    m_harjoitus.Päätä_jos_valmis();
}

} // namespace orvi
