/*
 * Fills and refills the labels of the word bank and judges where they are dropped. The bank covers
 * an unbroken range of gap places, Sanapankin_alku to Sanapankin_loppu, and holds the distractors
 * plus the words of unsolved gaps in that range, up to Sanalappujen_määrä. A new row count or a
 * view outside the range builds it anew. A drop on a gap or at a text position first takes off the
 * last mark, then either accepts the word or shows it in red until the next mark is removed.
 */
#include "exercises/gapfill/engine/word_bank.h"

#include "platform/base/numbers.h"
#include "platform/base/random.h"

#include <algorithm>

namespace orvi {

namespace {

// Whether equal words share one label that stays after use. Placing exercises do so; for the
// others the rules say if the sub-type or the file's own text decides.
bool Kukin_kerran(const Aukkoajo& ajo)
{
    if (ajo.Kuvaus.Sijoittelu())
        return true;
    return ajo.Säännöt.Pankki_alatyypistä ? ajo.Kuvaus.Harjoituksen_alatyyppi == Pankin_alatyyppi::Sovellus_B
                                          : ajo.Tehtävä.Sovellusteksti() == "1 Sovellus B";
}

bool Sisältää(const std::vector<Sanalappu>& laput, const QString& sana)
{
    return std::ranges::find(laput, sana, &Sanalappu::Sana) != laput.end();
}

/// The run of blanks that holds position `kohta` or ends there, as [start, end); empty where letters meet.
Tekstiväli Väli_kohdassa(const QString& teksti, int kohta)
{
    // Grows both ways from the position: in "ab  cd" position 3 gives [2, 4), while position 1,
    // between two letters, gives [1, 1).
    Tekstiväli väli{kohta, kohta};
    while (väli.Alku > 0 && teksti[väli.Alku - 1].isSpace())
        --väli.Alku;
    while (väli.Loppu < teksti.size() && teksti[väli.Loppu].isSpace())
        ++väli.Loppu;
    return väli;
}

} // namespace

// Moves a drop to the edge of a word, so that a word label never lands between letters. A space
// label, or a pointer over no character, keeps the position as it is.
int Sanapankki::Sijoituskohta(int lappu, int kohta, int merkki) const
{
    const QString teksti = m_harjoitus.Teksti().Teksti();
    if (Välilyönti(lappu) || merkki < 0 || merkki >= teksti.size())
        return kohta;
    if (teksti[merkki].isSpace()) {
        const Tekstiväli väli = Väli_kohdassa(teksti, merkki);
        // Over blanks the word goes to the start of the run, unless that run opens the body; then
        // it goes to the end, before the first word.
        return väli.Alku > m_harjoitus.Teksti().Rungon_alku() ? väli.Alku : väli.Loppu;
    }
    // A picture beside a word is no letter of it.
    const auto sanassa = [&teksti](qsizetype i) {
        return !teksti[i].isSpace() && teksti[i] != QChar::ObjectReplacementCharacter;
    };
    int alku = merkki, loppu = merkki + 1;
    while (alku > 0 && sanassa(alku - 1))
        --alku;
    while (loppu < teksti.size() && sanassa(loppu))
        ++loppu;
    // Picks the nearer edge. For a word from 10 to 15, character 12 gives 4 >= 5, false, so 10;
    // character 13 gives 6 >= 5, so 15.
    return 2 * (merkki - alku) >= loppu - alku ? loppu : alku;
}

bool Sanapankki::Välilyönti(int lappu) const
{
    // An empty word stands for a space, but just where the rules let spaces be placed.
    return m_laput[lappu].Sana.isEmpty() && m_harjoitus.Ajo().Säännöt.Välilyönti_sijoitetaan;
}

Sanapankki::Sanapankki(Aukkoharjoitus& harjoitus, Random& random)
    : m_harjoitus(harjoitus), m_random(random), m_kukin_kerran(Kukin_kerran(harjoitus.Ajo()))
{
}

Sanalappu Sanapankki::Aukon_lappu(int aukko) const
{
    return {Mallisana(m_harjoitus.Kohta(aukko)), aukko};
}

std::vector<Sanalappu> Sanapankki::Harhasanat() const
{
    std::vector<Sanalappu> laput;
    int numero = 0;
    for (const Harhasana& harha : m_harjoitus.Ajo().Tehtävä.Harhasanat) {
        // Counts skipped entries too, so the number stays the distractor's place in the item's
        // list. Its gap is 0, as it belongs to none.
        ++numero;
        const QString sana = harha.Sana.trimmed();
        if (!sana.isEmpty() && !(m_kukin_kerran && Sisältää(laput, sana)))
            laput.push_back({sana, 0, numero});
    }
    return laput;
}

std::vector<Sanalappu> Sanapankki::Kaikki_sanat() const
{
    std::vector<Sanalappu> laput = Harhasanat();
    for (const int aukko : m_harjoitus.Teksti().Aukkojärjestys())
        if (const Sanalappu lappu = Aukon_lappu(aukko); !(m_kukin_kerran && Sisältää(laput, lappu.Sana)))
            laput.push_back(lappu);
    return laput;
}

// Three rows with five distractors and twenty words in all give max(3, 6) = 6 labels; with four
// words in all it would be 4. An unchanged count leaves the bank and its order alone.
void Sanapankki::Aseta_rivit(int rivit)
{
    // However small the panel, the distractors must leave room for a word that fits somewhere.
    const int määrä = std::min(std::max(rivit, sizeOf(Harhasanat()) + 1), sizeOf(Kaikki_sanat()));
    if (std::exchange(Sanalappujen_määrä, määrä) == määrä)
        return;
    // A start of 0 means not filled, which makes the refill below build the bank even if the old
    // range covers the view.
    Sanapankin_alku = 0;
    Täytä_sanapankki();
}

bool Sanapankki::Lisää(const Sanalappu& lappu)
{
    // A word already present serves this gap as well, so it counts as added. False means that the
    // bank is full, which ends the filling of the view.
    if (m_kukin_kerran && Sisältää(m_laput, lappu.Sana))
        return true;
    if (sizeOf(m_laput) >= Sanalappujen_määrä)
        return false;
    m_laput.push_back(lappu);
    return true;
}

bool Sanapankki::Lisää_paikka(int paikka)
{
    const int aukko = m_harjoitus.Aukko_paikalla(paikka);
    // A solved gap needs no label: its place joins the range without using a slot.
    return m_harjoitus.Aukko(aukko).Ratkaistu || Lisää(Aukon_lappu(aukko));
}

void Sanapankki::Täytä_sanapankki()
{
    Paikkaväli paikat = m_harjoitus.Tarkkailija().Näkyvät_aukot();
    const bool täytetty = Sanapankin_alku > 0;
    const bool kattaa = Sanapankin_alku <= paikat.Ensimmäinen && Sanapankin_loppu >= paikat.Viimeinen;
    // A filled bank is kept, order and all, while it covers the visible gaps or when none is
    // visible.
    if (täytetty && (kattaa || paikat.Viimeinen == 0))
        return;
    // With one label for each word the whole exercise is the range to cover, not just the view.
    if (m_kukin_kerran)
        paikat = {1, m_harjoitus.Kohtia_yhteensä()};

    m_harjoitus.Poista_merkki();
    m_laput = Harhasanat();
    Sanapankin_alku = paikat.Ensimmäinen;
    // An empty range ends one before its start. It grows place by place and stops at the first
    // word that finds no slot, so it has no holes.
    Sanapankin_loppu = paikat.Ensimmäinen - 1;
    while (Sanapankin_loppu < paikat.Viimeinen && Lisää_paikka(Sanapankin_loppu + 1))
        ++Sanapankin_loppu;
    Levennä();
    m_random.shuffle(m_laput);
    m_valittu = 0;
}

/// Spends the free slots on the gaps round the view: half of them backwards, the rest forwards, then backwards again.
void Sanapankki::Levennä()
{
    const auto taaksepäin = [&](int raja) {
        while (Sanapankin_alku > 1 && sizeOf(m_laput) < raja)
            Lisää_paikka(--Sanapankin_alku);
    };
    // With 10 slots and 4 used, half of the free ones is 3: backwards up to 7 labels, forwards up
    // to 10. The last pass backwards uses what is left when the end of the exercise came first.
    const int puolet = roundToEven((Sanalappujen_määrä - sizeOf(m_laput)) / 2.0);
    taaksepäin(sizeOf(m_laput) + puolet);
    while (Sanapankin_loppu < m_harjoitus.Kohtia_yhteensä() && sizeOf(m_laput) < Sanalappujen_määrä)
        Lisää_paikka(++Sanapankin_loppu);
    taaksepäin(Sanalappujen_määrä);
}

// The search also widens the range to the gap it finds. If the bank covers 5 to 9, 4 is solved and
// 3 is open, the start becomes 3. Places before the range are tried first, then those after it.
std::optional<int> Sanapankki::Hae_seuraava_ratkaisematon()
{
    const auto avoin = [&](int paikka) { return m_harjoitus.Aukko(m_harjoitus.Aukko_paikalla(paikka)).Avoin(); };
    for (int paikka = Sanapankin_alku - 1; paikka >= 1; --paikka)
        if (avoin(paikka))
            return m_harjoitus.Aukko_paikalla(Sanapankin_alku = paikka);
    for (int paikka = Sanapankin_loppu + 1; paikka <= m_harjoitus.Kohtia_yhteensä(); ++paikka)
        if (avoin(paikka))
            return m_harjoitus.Aukko_paikalla(Sanapankin_loppu = paikka);
    return {};
}

void Sanapankki::Vaihda_käytetty(int lappu)
{
    if (const std::optional<int> aukko = Hae_seuraava_ratkaisematon()) {
        // The new word takes the slot of the used one, so the other labels keep their places.
        m_laput[lappu] = Aukon_lappu(*aukko);
        return;
    }
    m_laput.erase(m_laput.begin() + lappu);
    // Removing a label can leave the choice past the end; the inner max keeps the upper bound at 0
    // for an empty bank.
    m_valittu = std::clamp(m_valittu, 0, std::max(0, sizeOf(m_laput) - 1));
}

void Sanapankki::Askella(int suunta)
{
    if (!m_laput.empty())
        m_valittu = (m_valittu + suunta + sizeOf(m_laput)) % sizeOf(m_laput);
}

// The answer is judged, not the label's origin, so a word from another gap is right wherever it is
// accepted.
bool Sanapankki::Sopii(const QString& sana, int aukko) const
{
    return Arvioi_vastaus(m_harjoitus.Kohta(aukko), Siisti_vastaus(sana)) == Arvio::Oikein;
}

void Sanapankki::Pudota_sana_aukkoon(int lappu, int aukko)
{
    // Comes before the check for an open gap, since taking off the mark puts back the text of a
    // gap that still shows a wrong word.
    m_harjoitus.Poista_merkki();
    if (lappu >= sizeOf(m_laput) || !m_harjoitus.Aukko(aukko).Avoin())
        return;
    m_valittu = lappu;
    m_harjoitus.Vaihda_AktiivinenAukkokohta(aukko);
    const QString sana = m_laput[lappu].Sana;

    if (!Sopii(sana, aukko)) {
        Aukkoteksti& teksti = m_harjoitus.Teksti();
        const QTextCharFormat muotoilu = Aukon_muotoilu(teksti.Aukko(aukko), m_harjoitus.Ajo());
        // The wrong word stands in the gap while the mark lasts. The function given to Merkitse
        // restores the gap's own text and forgets the wrong label.
        teksti.Kirjoita_aukkoon(aukko, sana, muotoilu);
        m_harjoitus.Kirjaa(aukko, Tapahtuma::Väärin);
        const Korostus punainen{teksti.Aukko(aukko).Väli(), m_harjoitus.Ajo().Värit.Väärä_väri, Qt::white};
        m_harjoitus.Merkitse(punainen, [this, &teksti, aukko, muotoilu] {
            teksti.Kirjoita_aukkoon(aukko, teksti.Aukko(aukko).Palautusteksti, muotoilu);
            m_väärä.reset();
        });
        m_väärä = lappu;
        return;
    }

    m_harjoitus.Hyväksy(aukko, Siisti_vastaus(sana));
    m_harjoitus.Tarkkailija().Soita_aukon_ääni(aukko);
    // A word carried to a gap that the bank does not cover is still needed by the gap it came from.
    const int paikka = m_harjoitus.Aukko(aukko).Kohdan_numero;
    const bool katettu = Sanapankin_alku <= paikka && paikka <= Sanapankin_loppu;
    // An accepted word that is not this gap's model word keeps its label, because the gap it was
    // made for may still need it.
    if (!m_kukin_kerran && katettu && sana == Mallisana(m_harjoitus.Kohta(aukko)))
        Vaihda_käytetty(lappu);
    m_harjoitus.Siirry_seuraavaan(aukko);
    // Follows the move to the next gap, so the visible gaps are asked for after it.
    Täytä_sanapankki();
    m_harjoitus.Päätä_jos_valmis();
}

void Sanapankki::Pudota_sana_kohtaan(int lappu, int kohta)
{
    if (m_harjoitus.Päättynyt() || lappu >= sizeOf(m_laput))
        return;
    // The position was taken from a text that may still hold the last misplaced word.
    Aukkoteksti& teksti = m_harjoitus.Teksti();
    // A text cursor shifts with edits made before it, so it still points to the same spot once the
    // misplaced word is gone; the bare number would not.
    const QTextCursor paikka = teksti.Valitse({kohta, kohta});
    m_harjoitus.Poista_merkki();
    kohta = paikka.position();

    m_valittu = lappu;
    const bool välilyönti = Välilyönti(lappu);
    const QString sana = välilyönti ? " " : m_laput[lappu].Sana;
    // A word fits a gap anywhere in the same run of blanks, before or after the space. A space
    // label must hit the gap's exact position.
    const Tekstiväli paikka_välissä = välilyönti ? Tekstiväli{kohta, kohta} : Väli_kohdassa(teksti.Teksti(), kohta);
    for (const int aukko : teksti.Aukkojärjestys()) {
        const int alku = teksti.Aukko(aukko).Aukon_alku;
        const bool paikalla = paikka_välissä.Alku <= alku && alku <= paikka_välissä.Loppu;
        // The first open gap in text order that accepts the word takes it; others at the same spot
        // are passed over.
        if (!paikalla || !teksti.Aukko(aukko).Avoin() || !Sopii(sana, aukko))
            continue;
        m_harjoitus.Hyväksy(aukko, välilyönti ? sana : Siisti_vastaus(sana));
        Korjaa_iso_alkukirjain(teksti, aukko, m_harjoitus.Kohta(aukko), false);
        Täytä_sanapankki();
        m_harjoitus.Päätä_jos_valmis();
        if (m_harjoitus.Päättynyt())
            m_laput.clear();
        return;
    }

    // No gap took the word, so it is put into the text itself and its range remembered for
    // removal: four letters at 20 give [20, 24).
    const Tekstiväli väli{kohta, kohta + sizeOf(sana)};
    teksti.Lisää(kohta, sana, teksti.Aukko(m_harjoitus.Aukko_paikalla(1)).Muotoilu);
    // The error is booked to the gap the label was made for, not to the place of the drop; for a
    // distractor that is 0.
    m_harjoitus.Kirjaa(m_laput[lappu].Aukko, Tapahtuma::Väärin);
    m_harjoitus.Merkitse(Korostus{väli, m_harjoitus.Ajo().Värit.Väärä_väri, Qt::white},
                         [&teksti, väli] { teksti.Poista(väli); });
}

} // namespace orvi
