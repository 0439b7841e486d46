/*
 * Handles the two forms of multiple choice: alternatives that stand in the text, and option lists
 * beside it. Confirming a right alternative in the text replaces its whole block with the model
 * answer, and a blank can then hold the block's old width. The lists keep the options of all their
 * gaps in one row, and the chosen one is read together with the exercise's active gap. A right
 * answer in either form ends in `Ratkaistu`, which plays the clip, moves on and checks for the
 * end.
 */
#include "exercises/gapfill/engine/choices.h"

#include "platform/base/numbers.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextLayout>

namespace orvi {

namespace {

/// Where a caret position stands once the text is laid out: its paragraph, its line there and its x.
struct Rivikohta {
    int Kappale = 0;
    int Rivi = 0;
    qreal X = 0;

    bool Samalla_rivillä(const Rivikohta& toinen) const { return Kappale == toinen.Kappale && Rivi == toinen.Rivi; }
};

// Gives nothing for a position outside the document or on no line. A position where a line wraps
// counts as the start of the next line.
std::optional<Rivikohta> Rivikohta_tekstissä(const QTextDocument& asiakirja, int kohta)
{
    const QTextBlock kappale = asiakirja.findBlock(kohta);
    if (!kappale.isValid())
        return {};
    asiakirja.documentLayout()->blockBoundingRect(kappale); // lays the paragraph out
    // The layout counts positions from the start of its paragraph, the document from its own
    // start.
    const QTextLine rivi = kappale.layout()->lineForTextPosition(kohta - kappale.position());
    if (!rivi.isValid())
        return {};
    return Rivikohta{kappale.blockNumber(), rivi.lineNumber(), rivi.cursorToX(kohta - kappale.position())};
}

/// How wide a stretch of one line is; none where it does not lie on one line.
std::optional<qreal> Leveys_rivillä(const QTextDocument& asiakirja, Tekstiväli väli)
{
    const std::optional<Rivikohta> alku = Rivikohta_tekstissä(asiakirja, väli.Alku);
    const std::optional<Rivikohta> loppu = Rivikohta_tekstissä(asiakirja, väli.Loppu);
    if (!alku || !loppu || !alku->Samalla_rivillä(*loppu))
        return {};
    return loppu->X - alku->X;
}

/// The width of a choice's block from its opening no-break space to its closing one, or to its ")" where the line
/// breaks after that.
std::optional<qreal> Lohkon_leveys(const Aukkoteksti& teksti, const Aukkotietue& tietue)
{
    // The counts before and after are characters around the active alternative: a gap at 20 to 25
    // with 8 before and 12 after makes a block from 12 to 37.
    const int alku = tietue.Aukon_alku - tietue.Vaihtoehdot_ennen;
    const int loppu = tietue.Aukon_loppu + tietue.Vaihtoehdot_jälkeen;
    if (const std::optional<qreal> leveys = Leveys_rivillä(teksti.Asiakirja(), {alku, loppu}))
        return leveys;
    // When the line wraps at the block's end, its two ends lie on different lines and the first
    // try gives nothing. Ending two characters earlier, at 35 instead of 37, can bring both onto
    // one line.
    return Leveys_rivillä(teksti.Asiakirja(), {alku, loppu - 2});
}

/// A blank after the answer that makes up the width its block took, so that what follows stays put.
void Jätä_lohkon_tila(Aukkoteksti& teksti, int aukko, std::optional<qreal> lohkon_leveys)
{
    const Tekstiväli vastaus = teksti.Aukko(aukko).Väli();
    const std::optional<qreal> vastauksen_leveys = Leveys_rivillä(teksti.Asiakirja(), vastaus);
    if (!lohkon_leveys || !vastauksen_leveys)
        return;
    // The blank takes the answer's font but not its colours or underline, which would show as a
    // coloured or underlined stretch.
    QTextCharFormat muotoilu = teksti.Muotoilu_kohdassa(vastaus.Loppu);
    muotoilu.clearForeground();
    muotoilu.clearBackground();
    muotoilu.setFontUnderline(false);
    const QFontMetricsF mitat(muotoilu.font().resolve(teksti.Asiakirja().defaultFont()));
    // One no-break space is widened by letter spacing, so its natural width comes off first: a
    // block of 90, an answer of 50 and a space of 4 leave 36 to add. At zero or less nothing is
    // inserted.
    const qreal väli = *lohkon_leveys - *vastauksen_leveys - mitat.horizontalAdvance(NBSP_merkki);
    if (väli <= 0)
        return;
    muotoilu.setFontLetterSpacingType(QFont::AbsoluteSpacing);
    muotoilu.setFontLetterSpacing(väli);
    teksti.Lisää(vastaus.Loppu, NBSP_merkki, muotoilu);
}

void Poista_lohko(Aukkoteksti& teksti, int aukko)
{
    teksti.Poista_vaihtoehtokentät(aukko);
    Aukkotietue& tietue = teksti.Aukko(aukko);
    // The part behind the answer goes first, since removing it moves nothing in front of it. Each
    // count is set to zero as it is used, so the record no longer claims text that is being
    // deleted.
    teksti.Poista({tietue.Aukon_loppu, tietue.Aukon_loppu + std::exchange(tietue.Vaihtoehdot_jälkeen, 0)});
    teksti.Poista({tietue.Aukon_alku - std::exchange(tietue.Vaihtoehdot_ennen, 0), tietue.Aukon_alku});
}

/// What follows a right answer that is already in its gap.
void Ratkaistu(Aukkoharjoitus& harjoitus, int aukko, bool tekstistä)
{
    harjoitus.Tarkkailija().Soita_aukon_ääni(aukko);
    harjoitus.Siirry_seuraavaan(aukko);
    harjoitus.Päätä_jos_valmis(tekstistä);
}

} // namespace

// Confirming a solved gap plays its solution again. Otherwise alternative 0 is the right one, and
// any other number costs an error and is marked.
void Vahvista_tekstin_vaihtoehto(Aukkoharjoitus& harjoitus, int aukko)
{
    const Aukkotietue& tietue = harjoitus.Aukko(aukko);
    if (tietue.Ratkaistu) {
        harjoitus.Tarkkailija().Toista_ratkaisu(aukko);
    } else if (tietue.Vaihtoehto != 0) {
        // A wrong alternative costs in an analysis too: tried for free, every choice would end at full points.
        harjoitus.Kirjaa(aukko, Tapahtuma::Väärin);
        harjoitus.Merkitse(Korostus{tietue.Väli(), harjoitus.Ajo().Värit.Väärä_väri, Qt::white});
    } else {
        harjoitus.Poista_merkki();
        Aukkoteksti& teksti = harjoitus.Teksti();
        // The width has to be measured while the block still stands; after `Poista_lohko` there is
        // nothing left to measure.
        const std::optional<qreal> leveys = Lohkon_leveys(teksti, tietue);
        Poista_lohko(teksti, aukko);
        harjoitus.Hyväksy(aukko, Mallisana(harjoitus.Kohta(aukko)));
        if (harjoitus.Ajo().Säännöt.Valinnan_tila_säilyy)
            Jätä_lohkon_tila(teksti, aukko, leveys);
        Ratkaistu(harjoitus, aukko, true);
    }
}

Vaihtoehtolistat::Vaihtoehtolistat(Aukkoharjoitus& harjoitus, Random& random) : m_harjoitus(harjoitus)
{
    for (const int aukko : harjoitus.Teksti().Aukkojärjestys()) {
        if (harjoitus.Aukko(aukko).Tyyppi != Aukkotyyppi::Valinta2)
            continue;
        // Places start again at 0 for each gap, while indexes run on: three options for one gap
        // and two for the next give indexes 0 to 4, with place 0 at indexes 0 and 3.
        int paikka = 0;
        for (const Tarjottu_vaihtoehto& vaihtoehto : Järjestä_luetteloon(harjoitus.Kohta(aukko), random))
            m_laput.push_back({aukko, paikka++, vaihtoehto});
    }
}

// A place that does not exist, -1 included, gives nothing. `Valitse_paikka` relies on this to
// ignore a letter or a step that leads to no option.
std::optional<int> Vaihtoehtolistat::Etsi(int aukko, int paikka) const
{
    for (int lappu = 0; lappu < sizeOf(m_laput); ++lappu)
        if (m_laput[lappu].Aukko == aukko && m_laput[lappu].Paikka == paikka)
            return lappu;
    return {};
}

std::optional<int> Vaihtoehtolistat::Valittu() const
{
    const int aukko = m_harjoitus.Aktiivinen_aukko();
    // The active gap can change without a choice here, which leaves `m_valittu` on another gap's
    // option. The first option of the active gap then stands in for it.
    return m_valittu < sizeOf(m_laput) && m_laput[m_valittu].Aukko == aukko ? m_valittu : Etsi(aukko, 0);
}

void Vaihtoehtolistat::Valitse(int lappu)
{
    m_valittu = lappu;
    // The option's gap must become active too, or `Valittu` would pass over the new choice.
    m_harjoitus.Vaihda_AktiivinenAukkokohta(m_laput.at(lappu).Aukko);
}

void Vaihtoehtolistat::Valitse_paikka(int paikka)
{
    if (const std::optional<int> lappu = Etsi(m_harjoitus.Aktiivinen_aukko(), paikka))
        Valitse(*lappu);
}

void Vaihtoehtolistat::Askella(int suunta)
{
    // Steps stop at the first and last option, as no place lies beyond them; they don't wrap
    // round.
    if (const std::optional<int> valittu = Valittu())
        Valitse_paikka(m_laput[*valittu].Paikka + suunta);
}

void Vaihtoehtolistat::Vahvista(int lappu)
{
    // These names refer into `m_laput`, which is not changed after the constructor.
    const auto& [aukko, paikka, vaihtoehto] = m_laput.at(lappu);
    if (m_harjoitus.Aukko(aukko).Ratkaistu)
        return;
    m_harjoitus.Poista_merkki();
    Valitse(lappu);
    const QString vastaus = Siisti_vastaus(vaihtoehto.Teksti);
    // Option 0 is right without a comparison. Another option is judged by its text and is still
    // right if that equals an accepted answer.
    const Arvio arvio = vaihtoehto.Numero == 0 ? Arvio::Oikein : Arvioi_vastaus(m_harjoitus.Kohta(aukko), vastaus);
    if (arvio == Arvio::Oikein) {
        m_harjoitus.Hyväksy(aukko, vastaus);
        Ratkaistu(m_harjoitus, aukko, false);
        return;
    }
    // An answer that is right in principle brings a request for another wording, then goes on to
    // be recorded and marked as wrong.
    if (arvio == Arvio::Periaatteessa_oikein)
        m_harjoitus.Pyydä_toista_ilmaisua();
    m_harjoitus.Kirjaa(aukko, Tapahtuma::Väärin);
    m_harjoitus.Merkitse({}, [this] { m_väärä.reset(); });
    // Set after `Merkitse`, so that a callback run during that call can't clear the new error.
    m_väärä = lappu;
}

} // namespace orvi
