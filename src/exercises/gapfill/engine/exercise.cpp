/*
 * Judges what stands in a gap, writes the outcome back into the text and books it with the
 * observer. A typed answer enters through `Tarkista_vastaus`, which passes a right one to
 * `Hyväksy` and a wrong one to `Käsittele_väärä_vastaus`; both book through `Kirjaa`. The text
 * object holds the gaps' positions, and several steps change its length, so positions are read
 * again after each edit. The active gap, the painted entry and the caret are kept apart, since
 * solving clears the paint but leaves the gap active. Solving does not end the exercise by itself:
 * `Päätä_jos_valmis` has to be called for that.
 */
#include "exercises/gapfill/engine/exercise.h"

#include "framework/exercise/answer_marks.h"
#include "framework/exercise/comparison.h"
#include "platform/base/numbers.h"
#include "platform/richtext/rtf.h"

#include <QTextCharFormat>

#include <algorithm>

namespace orvi {

namespace {

QTextCharFormat Värillä(const QColor& väri)
{
    QTextCharFormat muotoilu;
    muotoilu.setForeground(väri);
    return muotoilu;
}

/// Where a number label goes when it stands before the whole word that holds `kohta`.
int Sanan_edusta(const QString& teksti, int kohta)
{
    // Allocated once and not freed, so no destructor runs for it at program exit.
    static const QString& erottimet = *new QString(" .:;!,?\"”\t\n");
    kohta = std::min(kohta, sizeOf(teksti) - 1);
    while (kohta >= 0 && !erottimet.contains(teksti[kohta]))
        --kohta;
    // A space is itself the place, as the label brings its own leading space; after any other
    // separator the label goes behind it. In "ab cd" offset 4 gives 2, in "ab\ncd" it gives 3.
    // Without a separator the loop ends at -1 and the result is 0.
    return kohta >= 0 && teksti[kohta] == ' ' ? kohta : kohta + 1;
}

} // namespace

// `ajo` is moved into the first member, so the later ones read `m_ajo`. This relies on `m_ajo`
// being declared before them in the class.
Aukkoharjoitus::Aukkoharjoitus(Aukkoajo ajo, std::unique_ptr<QTextDocument> asiakirja, Aukkotarkkailija& tarkkailija)
    : m_ajo(std::move(ajo)),
      m_isot_pyydetty(mLausetarkastus::Ohje_pyytää_isoja_alkukirjaimia(rtfToText(m_ajo.Tehtävä.Tehtävänanto))),
      m_teksti(std::move(asiakirja), m_ajo.Tehtävä), m_tarkkailija(tarkkailija)
{
    Muodosta_aukkotaulukko(m_teksti, m_ajo);
}

int Aukkoharjoitus::Hae_aukko_kohdasta(int kohta) const
{
    return m_teksti.Hae_aukko_kohdasta(kohta, Kuvaus().Laatikot() || Kuvaus().Sijoittelu());
}

bool Aukkoharjoitus::Sisältää(Aukkotyyppi tyyppi) const
{
    return std::ranges::any_of(m_teksti.Aukkojärjestys(), [&](int aukko) { return Aukko(aukko).Tyyppi == tyyppi; });
}

QStringList Aukkoharjoitus::Aihetunnukset() const
{
    QStringList aiheet;
    for (const int aukko : m_teksti.Aukkojärjestys())
        aiheet << Aihetunnus(aukko);
    return aiheet;
}

QString Aukkoharjoitus::Aihetunnus(int aukko) const
{
    const auto ensimmäinen = [](const std::vector<Kielioppiaihe>& viitteet) {
        return viitteet.empty() ? QString() : viitteet.front().Viite;
    };
    // The item's own first reference wins; the exercise's first one stands in for it, and the key
    // is empty when neither has any.
    const QString oma = ensimmäinen(Kohta(aukko).Pykäläviitteet);
    return oma.isEmpty() ? ensimmäinen(m_ajo.Tehtävä.Oppikirjapykälät) : oma;
}

int Aukkoharjoitus::Ratkaistut_kohdat() const
{
    return static_cast<int>(
        std::ranges::count_if(m_teksti.Aukkojärjestys(), [&](int aukko) { return Aukko(aukko).Ratkaistu; }));
}

Aukkotyyppi Aukkoharjoitus::Aktiivinen_tyyppi() const
{
    return m_aktiivinen != 0 ? Aukko(m_aktiivinen).Tyyppi : m_ajo.Tyyppi();
}

// An entry that is already active gets its caret back at the start, but no signal, and its paint
// does not return if solving has cleared it. Where gaps are hidden the call does nothing, which
// keeps `m_aktiivinen` at 0.
void Aukkoharjoitus::Vaihda_AktiivinenAukkokohta(int aukko)
{
    if (!m_teksti.Onko_aukko(aukko) || Kuvaus().Piilotetut_aukot())
        return;
    const bool vaihtui = aukko != m_aktiivinen;
    m_aktiivinen = aukko;
    // Comes after the change of `m_aktiivinen`, because the caret is clamped to the length of the
    // active gap.
    Aseta_kohdistin(Kohdistin{});
    if (vaihtui) {
        m_merkitty = aukko;
        Aktiivinen_vaihtui(aukko);
    }
}

void Aukkoharjoitus::Siirry_seuraavaan(int aukko)
{
    Vaihda_AktiivinenAukkokohta(m_teksti.Hae_seuraava_avoin_aukko(aukko));
}

void Aukkoharjoitus::Aseta_kohdistin(std::optional<Kohdistin> kohdistin)
{
    m_kohdistin.reset();
    if (!kohdistin || m_aktiivinen == 0)
        return;
    // Offset 0 would lie before the framing character and the full length after it. In a gap of 5
    // characters the caret keeps to 1–4, so 0 becomes 1 and 9 becomes 4. A gap of one character or
    // none still gives 1, as `std::clamp` needs a lower bound that is not above the upper.
    const int viimeinen = std::max(1, Aukko(m_aktiivinen).Väli().Pituus() - 1);
    m_kohdistin = {std::clamp(kohdistin->Paikka, 1, viimeinen), std::clamp(kohdistin->Ankkuri, 1, viimeinen)};
}

// The verdict is asked for before emptiness is looked at, so an empty answer that counts as right
// is accepted. Otherwise an empty one just gets its filler back, with nothing booked, and one
// right only in principle brings a message and leaves the gap open.
Arvio Aukkoharjoitus::Tarkista_vastaus(int aukko)
{
    const QString vastaus = Siisti_vastaus(m_teksti.Nykyinen_teksti(aukko));
    const Arvio arvio = Arvioi_vastaus(Kohta(aukko), vastaus);
    if (arvio == Arvio::Oikein)
        Hyväksy(aukko, vastaus);
    else if (arvio == Arvio::Periaatteessa_oikein)
        Pyydä_toista_ilmaisua();
    else if (vastaus.isEmpty())
        m_teksti.Kirjoita_aukkoon(aukko, Aukko(aukko).Palautusteksti, Aukon_muotoilu(Aukko(aukko), m_ajo));
    else
        Käsittele_väärä_vastaus(aukko, vastaus);
    // The branches above may have changed the gap's length. Setting the caret again clamps it to
    // the new text and drops the selection.
    if (m_kohdistin)
        Aseta_kohdistin(Kohdistin{m_kohdistin->Paikka, m_kohdistin->Paikka});
    return arvio;
}

void Aukkoharjoitus::Pyydä_toista_ilmaisua() const
{
    m_tarkkailija.Ilmoita(m_ajo.Säännöt.Toisen_ilmaisun_pyyntö);
}

// `Luokat` holds a class letter for each character of `Merkitty`, and the colours follow it. The
// text must be written first, since writing it sets the format of the whole gap.
void Aukkoharjoitus::Käsittele_väärä_vastaus(int aukko, const QString& vastaus)
{
    const Lähin_vastaus lähin = Vertaa_väärä_vastaus(Kohta(aukko), vastaus, m_isot_pyydetty);
    Kirjaa(aukko, Tapahtuma::Väärin, lähin.Vähennys);
    m_teksti.Kirjoita_aukkoon(aukko, NBSP_merkki + lähin.Merkitty + NBSP_merkki, Aukon_muotoilu(Aukko(aukko), m_ajo));

    const Aukkovärit& värit = m_ajo.Värit;
    const std::map<QChar, QColor> luokkien_värit{
        {'V', värit.Oikea_väri}, {'K', värit.Lähes_väri}, {'P', värit.Väärä_väri}};
    // The count is raised before use, which skips the leading no-break space: the first class
    // colours the character at `Aukon_alku` + 1. A letter outside the map keeps the gap's colour.
    int kohta = Aukko(aukko).Aukon_alku;
    for (const QChar luokka : lähin.Luokat) {
        ++kohta;
        if (luokkien_värit.contains(luokka))
            m_teksti.Muotoile({kohta, kohta + 1}, Värillä(luokkien_värit.at(luokka)));
    }
    if (m_ajo.Säännöt.Virheet_korostetaan)
        Korosta_virheet(aukko, lähin);
    // The caret waits after the first mark of something missing, where the pupil types it in.
    const qsizetype merkki = lähin.Merkitty.indexOf(mLausetarkastus::Puuttuvan_merkki);
    // The caret moves only in the active gap, and only if the mark is classed as wrong. The 2
    // covers the leading no-break space and the mark itself: a mark at index 2 puts the caret at
    // offset 4.
    if (aukko == m_aktiivinen && m_kohdistin && merkki >= 0 && merkki < lähin.Luokat.size() &&
        lähin.Luokat[merkki] == u'P')
        m_kohdistin = Kohdistin{int(merkki) + 2, int(merkki) + 2};
}

void Aukkoharjoitus::Korosta_virheet(int aukko, const Lähin_vastaus& lähin)
{
    const QColor& punainen = m_ajo.Värit.Väärä_väri;
    const int alku = Aukko(aukko).Aukon_alku + 1;
    QTextCharFormat viiva;
    viiva.setUnderlineColor(punainen);
    viiva.setUnderlineStyle(QTextCharFormat::SingleUnderline);
    // One character wider at each end than the marked answer, so the line also runs under the
    // framing no-break spaces.
    m_teksti.Muotoile({alku - 1, alku + int(lähin.Merkitty.size()) + 1}, viiva);
    for (int i = 0; i < std::min(int(lähin.Luokat.size()), int(lähin.Merkitty.size())); ++i) {
        if (lähin.Luokat[i] != u'P')
            continue;
        QTextCharFormat lihava;
        lihava.setFontWeight(QFont::Bold);
        if (lähin.Merkitty[i] == mLausetarkastus::Puuttuvan_merkki) {
            // The view paints the mark as large as a letter: it keeps clear of the letter after it.
            QFont fontti = m_teksti.Muotoilu_kohdassa(alku + i).font().resolve(m_teksti.Asiakirja().defaultFont());
            // The bold weight is not in the text yet, so it is set here to measure the spacing in
            // the font that will be painted.
            fontti.setBold(true);
            lihava.setFontLetterSpacingType(QFont::AbsoluteSpacing);
            lihava.setFontLetterSpacing(Puuttuvan_merkin_lisäväli(fontti));
        }
        m_teksti.Muotoile({alku + i, alku + i + 1}, lihava);
    }
}

// An answer of "_" stands for nothing and "/" for a paragraph break, so the sign itself does not
// reach the text. The answer is written in the field's original format, without the gap's
// underline, and coloured only after the label has moved.
void Aukkoharjoitus::Hyväksy(int aukko, QString vastaus)
{
    if (vastaus == "_")
        vastaus.clear();
    else if (vastaus == "/")
        vastaus = "\n\n";
    m_teksti.Kirjoita_aukkoon(aukko, vastaus, Aukko(aukko).Muotoilu);
    Siirrä_numero(aukko);
    Muotoile_valinta(aukko);
    Merkitse_ratkaistuksi(aukko);
}

/// A label in the middle of a solved word would split it, so it moves in front of the word, or goes.
void Aukkoharjoitus::Siirrä_numero(int aukko)
{
    const int pituus = std::exchange(m_teksti.Aukko(aukko).Numeron_pituus, 0);
    if (pituus == 0)
        return;
    const Tekstiväli väli{Aukko(aukko).Aukon_alku - pituus, Aukko(aukko).Aukon_alku};
    // `Numeroi` ends the label with two no-break spaces; one is enough in front of a word. Text
    // and format must both be taken before the removal.
    const QString lappu = m_teksti.Teksti(väli).chopped(1);
    QTextCharFormat muotoilu = m_teksti.Muotoilu_kohdassa(väli.Alku);
    m_teksti.Poista(väli);
    if (m_ajo.Asetukset.Numeroinnin_poisto)
        return;
    muotoilu.setForeground(m_ajo.Värit.Oikea_väri);
    m_teksti.Lisää(Sanan_edusta(m_teksti.Teksti(), Aukko(aukko).Aukon_alku - 1), lappu, muotoilu);
}

void Aukkoharjoitus::Merkitse_ratkaistuksi(int aukko)
{
    m_teksti.Aukko(aukko).Ratkaistu = true;
    m_teksti.Aukko(aukko).Muokkaus_kesken = false;
    Kirjaa(aukko, Tapahtuma::Oikein);
}

void Aukkoharjoitus::Peru_ratkaisu(int aukko)
{
    m_teksti.Aukko(aukko).Ratkaistu = false;
    m_teksti.Aukko(aukko).Muokkaus_kesken = false;
    Kirjaa(aukko, Tapahtuma::Peruttu);
}

// The item can widen the span beyond the gap: with `Muotoilu_ennen` 2 and `Muotoilu_jälkeen` 1, a
// gap at 10–15 is formatted from 8 to 16. The paint of the active entry goes too, so that the
// final colour shows.
void Aukkoharjoitus::Muotoile_valinta(int aukko)
{
    QTextCharFormat muotoilu = Värillä(m_ajo.Värit.Oikea_väri);
    muotoilu.setFontUnderline(false);
    muotoilu.setFontWeight(QFont::Normal);
    muotoilu.setFontItalic(false);
    m_teksti.Muotoile({Aukko(aukko).Aukon_alku - Kohta(aukko).Muotoilu_ennen,
                       Aukko(aukko).Aukon_loppu + Kohta(aukko).Muotoilu_jälkeen},
                      muotoilu);
    if (m_merkitty == aukko)
        m_merkitty = 0;
}

// With 8 hidden gaps an event of 100 per cent is passed on as 12.5. In the other forms an event
// whose number is no gap is dropped.
void Aukkoharjoitus::Kirjaa(int aukko, Tapahtuma tapahtuma, double prosentti, const QString& aihe)
{
    // Where the gaps are hidden, the whole is one item, which each event costs its gap's share of: the event names its
    // gap's item, so that an answer counts in that item's topic, and one of no gap item 0, the exercise's own.
    if (Kuvaus().Piilotetut_aukot() && Kohtia_yhteensä() > 0)
        m_tarkkailija.Kirjaa_tapahtuma(m_teksti.Onko_aukko(aukko) ? Aukko(aukko).Kohdan_numero : 0, tapahtuma,
                                       prosentti / Kohtia_yhteensä(), aihe);
    else if (m_teksti.Onko_aukko(aukko))
        m_tarkkailija.Kirjaa_tapahtuma(Aukko(aukko).Kohdan_numero, tapahtuma, prosentti, aihe);
}

void Aukkoharjoitus::Päätä_jos_valmis(bool valinnasta)
{
    const bool lukutehtävä = Kuvaus().Laji == Aukkolaji::Luetun_ymmärtäminen;
    const bool jatkuu = Kuvaus().Kirjoitelma() || (Kuvaus().Analyysi() && !(lukutehtävä && valinnasta));
    if (m_päättynyt || jatkuu || Kohtia_yhteensä() == 0 || Ratkaistut_kohdat() < Kohtia_yhteensä())
        return;
    // Set before the observer is told, so that a call coming back from there cannot announce the
    // end twice. Nothing sets it back, not even `Peru_ratkaisu`.
    m_päättynyt = true;
    m_tarkkailija.Harjoitus_päättyi();
}

void Aukkoharjoitus::Merkitse(std::optional<Korostus> korostus, std::function<void()> peru)
{
    Poista_merkki();
    m_merkin_korostus = korostus;
    m_merkin_peruutus = std::move(peru);
}

void Aukkoharjoitus::Poista_merkki()
{
    m_merkin_korostus.reset();
    // The function is taken out of the member before it runs. If it leads back here, it finds
    // nothing left to undo.
    if (const auto peru = std::exchange(m_merkin_peruutus, {}))
        peru();
}

std::vector<Korostus> Aukkoharjoitus::Korostukset() const
{
    const Aukkovärit& värit = m_ajo.Värit;
    std::vector<Korostus> korostukset;
    for (const int numero : m_teksti.Aukkojärjestys()) {
        const Aukkotietue& aukko = Aukko(numero);
        if (aukko.Tyyppi == Aukkotyyppi::Valinta1 && !aukko.Ratkaistu) {
            // The block takes in the alternatives on both sides of the gap, whose lengths
            // `Kirjoita_vaihtoehdot_tekstiin` has stored.
            const Tekstiväli lohko{aukko.Aukon_alku - aukko.Vaihtoehdot_ennen,
                                   aukko.Aukon_loppu + aukko.Vaihtoehdot_jälkeen};
            korostukset.push_back({lohko, värit.Valinta_aukon_taustaväri, Qt::white});
        }
    }
    if (m_teksti.Onko_aukko(m_merkitty)) {
        const Aukkotietue& aukko = Aukko(m_merkitty);
        if (aukko.Tyyppi == Aukkotyyppi::Valinta1 && !aukko.Ratkaistu)
            korostukset.push_back({aukko.Väli(), värit.Aktiivisen_taustaväri, Qt::white});
        else
            korostukset.push_back({aukko.Väli(), värit.Aukon_taustaväri});
    }
    if (m_merkin_korostus)
        korostukset.push_back(*m_merkin_korostus);
    return korostukset;
}

} // namespace orvi
