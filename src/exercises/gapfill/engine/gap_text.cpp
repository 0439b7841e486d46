/*
 * Keeps the exercise text and the positions known in it in step while the text changes. Edits that
 * can change the length run through Muuta, which rewrites a range, measures how much the document
 * grew or shrank, and hands that as one Muutos to the gaps and then to the segments and passages.
 * An edit with an owner stretches that gap; one with owner 0 lies between the gaps. The searches
 * for a neighbour need the gaps to be numbered, since the number settles ties between equal
 * positions.
 */
#include "exercises/gapfill/engine/gap_text.h"

#include "platform/richtext/document.h"

#include <algorithm>
#include <tuple>

namespace orvi {

namespace {

/// Line breaks of answers and option blocks stay inside their paragraph.
auto Tekstin_kirjoitus(QString teksti, const QTextCharFormat& muotoilu)
{
    teksti.replace('\n', QChar::LineSeparator);
    return [=](QTextCursor& kohdistin) { kohdistin.insertText(teksti, muotoilu); };
}

} // namespace

Aukkoteksti::Aukkoteksti(std::unique_ptr<QTextDocument> asiakirja, const Aukkotehtävätietue& tehtävä)
    : m_asiakirja(std::move(asiakirja)), m_aukot(tehtävä.Tehtäväkohdat.size() + 1),
      m_segmentit(tehtävä.Tekstin_äänisegmentit), m_lähdejaksot(tehtävä.Lähdejaksot)
{
    // An undo step would change the document without passing through Muuta, and the stored
    // positions would no longer fit the text.
    m_asiakirja->setUndoRedoEnabled(false);
}

QString Aukkoteksti::Teksti() const
{
    return documentText(*m_asiakirja);
}

QString Aukkoteksti::Teksti(Tekstiväli väli) const
{
    return Teksti().mid(väli.Alku, väli.Pituus());
}

int Aukkoteksti::Rungon_alku() const
{
    return m_segmentit.Kappaleet.size() < 2 ? 0 : m_segmentit.Kappaleet[1].Alku;
}

bool Aukkoteksti::Onko_aukko(int aukko) const
{
    return aukko > 0 && aukko < std::ssize(m_aukot) && !m_aukot[aukko].Ei_aukko;
}

// Alternatives are left out here and copy their gap's number in Lisää_aukko, so this has to run
// before they are entered.
void Aukkoteksti::Muodosta_aukkojärjestys()
{
    m_järjestys.clear();
    for (int aukko = 1; aukko < std::ssize(m_aukot); ++aukko) {
        if (Onko_aukko(aukko) && m_aukot[aukko].Vaihtoehto == 0)
            m_järjestys.push_back(aukko);
    }
    // Stable, so gaps that start at the same position keep the order of their items.
    std::ranges::stable_sort(m_järjestys, {}, [&](int aukko) { return Aukko(aukko).Aukon_alku; });
    int numero = 0;
    for (const int aukko : m_järjestys)
        Aukko(aukko).Kohdan_numero = ++numero;
}

// The table can move in memory here, so references to entries taken earlier do not survive this
// call; indices do.
int Aukkoteksti::Lisää_aukko(int aukko, int vaihtoehto, Tekstiväli väli)
{
    m_aukot.push_back({.Ei_aukko = false,
                       .Kohta = aukko,
                       .Vaihtoehto = vaihtoehto,
                       .Kohdan_numero = Aukko(aukko).Kohdan_numero,
                       .Tyyppi = Aukko(aukko).Tyyppi,
                       .Aukon_alku = väli.Alku,
                       .Aukon_loppu = väli.Loppu});
    return static_cast<int>(m_aukot.size()) - 1;
}

void Aukkoteksti::Poista_vaihtoehtokentät(int aukko)
{
    for (Aukkotietue& tietue : m_aukot) {
        if (tietue.Kohta == aukko && tietue.Vaihtoehto != 0)
            tietue.Ei_aukko = true;
    }
}

// A gap at 10 to 15 holds the positions 11 to 15, and 10 as well with `alusta` or for Valinta1.
// Otherwise an empty gap is never found, because 11 to 10 holds nothing. Where two gaps meet, the
// lower entry wins.
int Aukkoteksti::Hae_aukko_kohdasta(int kohta, bool alusta) const
{
    for (int aukko = 1; aukko < std::ssize(m_aukot); ++aukko) {
        const Aukkotietue& tietue = m_aukot[aukko];
        const bool alku_kelpaa = alusta || tietue.Tyyppi == Aukkotyyppi::Valinta1;
        const int alku = tietue.Aukon_alku + (alku_kelpaa ? 0 : 1);
        if (!tietue.Ei_aukko && alku <= kohta && kohta <= tietue.Aukon_loppu)
            return aukko;
    }
    return 0;
}

bool Aukkoteksti::Edeltää(int aukko, int toinen) const
{
    return std::tie(Aukko(aukko).Aukon_alku, Aukko(aukko).Kohdan_numero) <
           std::tie(Aukko(toinen).Aukon_alku, Aukko(toinen).Kohdan_numero);
}

std::vector<int> Aukkoteksti::Avoimet_järjestyksessä() const
{
    std::vector<int> avoimet;
    for (int aukko = 1; aukko < std::ssize(m_aukot); ++aukko) {
        if (m_aukot[aukko].Avoin())
            avoimet.push_back(aukko);
    }
    std::ranges::sort(avoimet, [&](int a, int b) { return Edeltää(a, b); });
    return avoimet;
}

// Compares by place instead of looking `aukko` up in the list, so it also works from a gap that
// has just been solved. The result can be `aukko` itself when no other is open.
int Aukkoteksti::Hae_seuraava_avoin_aukko(int aukko) const
{
    const std::vector<int> avoimet = Avoimet_järjestyksessä();
    const auto seuraava = std::ranges::find_if(avoimet, [&](int a) { return Edeltää(aukko, a); });
    if (seuraava != avoimet.end())
        return *seuraava;
    return avoimet.empty() ? 0 : avoimet.front();
}

int Aukkoteksti::Hae_edellinen_avoin_aukko(int aukko) const
{
    const std::vector<int> avoimet = Avoimet_järjestyksessä();
    const auto edellinen = std::find_if(avoimet.rbegin(), avoimet.rend(), [&](int a) { return Edeltää(a, aukko); });
    if (edellinen != avoimet.rend())
        return *edellinen;
    return avoimet.empty() ? 0 : avoimet.back();
}

void Aukkoteksti::Korvaa(Tekstiväli väli, const QString& teksti, const QTextCharFormat& muotoilu)
{
    Muuta(väli, 0, Tekstin_kirjoitus(teksti, muotoilu));
}

void Aukkoteksti::Lisää(int kohta, const QString& teksti, const QTextCharFormat& muotoilu)
{
    Korvaa({kohta, kohta}, teksti, muotoilu);
}

void Aukkoteksti::Poista(Tekstiväli väli)
{
    Korvaa(väli, {}, {});
}

Tekstiväli Aukkoteksti::Lisää(int kohta, const std::function<void(QTextCursor&)>& kirjoita)
{
    return Muuta({kohta, kohta}, 0, kirjoita);
}

void Aukkoteksti::Muokkaa_aukkoa(int aukko, Tekstiväli väli, const QString& teksti, const QTextCharFormat& muotoilu)
{
    Muuta(väli, aukko, Tekstin_kirjoitus(teksti, muotoilu));
}

void Aukkoteksti::Kirjoita_aukkoon(int aukko, const QString& teksti, const QTextCharFormat& muotoilu)
{
    Muokkaa_aukkoa(aukko, Aukko(aukko).Väli(), teksti, muotoilu);
}

void Aukkoteksti::Vaihda_merkki(int kohta, QChar merkki)
{
    // One character for one leaves the positions as they were, so this can bypass Muuta.
    Valitse({kohta, kohta + 1}).insertText(merkki, Muotoilu_kohdassa(kohta));
}

void Aukkoteksti::Muotoile(Tekstiväli väli, const QTextCharFormat& muutos)
{
    Valitse(väli).mergeCharFormat(muutos);
}

QTextCharFormat Aukkoteksti::Muotoilu_kohdassa(int kohta) const
{
    return formatAt(*m_asiakirja, std::max(kohta, 0));
}

QTextCursor Aukkoteksti::Valitse(Tekstiväli väli) const
{
    return selectRange(*m_asiakirja, väli.Alku, väli.Loppu);
}

// `väli` is given in positions before the edit. If 5 characters replace 10 to 12, the shift is 3
// and the range returned is 10 to 15.
Tekstiväli Aukkoteksti::Muuta(Tekstiväli väli, int omistaja, const std::function<void(QTextCursor&)>& kirjoita)
{
    const int pituus_ennen = Tekstin_pituus();
    QTextCursor kohdistin = Valitse(väli);
    kohdistin.beginEditBlock();
    kohdistin.removeSelectedText();
    kirjoita(kohdistin);
    kohdistin.endEditBlock();

    const Muutos muutos{väli, Tekstin_pituus() - pituus_ennen, omistaja};
    Siirrä_aukot(muutos);
    Siirrä_tekstin_sijainnit(muutos);
    return {väli.Alku, väli.Loppu + muutos.Siirtymä};
}

void Aukkoteksti::Siirrä_aukot(const Muutos& muutos)
{
    // Empty gaps can share a position, so an edited gap moves those that follow it in order.
    std::vector<bool> perässä(m_aukot.size());
    // Settled for the whole table before anything moves, because Edeltää compares starts that the
    // next loop changes.
    for (int aukko = 1; aukko < std::ssize(m_aukot); ++aukko) {
        perässä[aukko] =
            muutos.Omistaja != 0 ? Edeltää(muutos.Omistaja, aukko) : m_aukot[aukko].Aukon_alku >= muutos.Väli.Loppu;
    }
    for (int aukko = 1; aukko < std::ssize(m_aukot); ++aukko) {
        Aukkotietue& tietue = m_aukot[aukko];
        if (tietue.Ei_aukko)
            continue;
        // Without an owner, replacing 10 to 12 by 5 characters moves a gap at 12 to 15 to 15 to
        // 18, stretches one at 8 to 20 to 8 to 23, and leaves one that ends at 10 alone. With an
        // owner, two empty gaps at 10 part when 3 characters go into the first: it becomes 10 to
        // 13, the other 13 to 13.
        if (perässä[aukko])
            tietue.Aukon_alku += muutos.Siirtymä;
        const bool sisällä = muutos.Omistaja != 0 ? aukko == muutos.Omistaja : muutos.Väli.Alku < tietue.Aukon_loppu;
        if (perässä[aukko] || sisällä)
            tietue.Aukon_loppu += muutos.Siirtymä;
    }
}

void Aukkoteksti::Siirrä_tekstin_sijainnit(const Muutos& muutos)
{
    const int kohta = muutos.Väli.Alku;
    const bool lisäys_väliin = muutos.Omistaja == 0 && muutos.Väli.Pituus() == 0;
    const auto siirrä = [&](auto& segmentit) {
        for (auto& segmentti : segmentit) {
            // An end that equals the edit's start grows too, so text added at the end of a segment
            // belongs to it.
            if (kohta <= segmentti.Loppu)
                segmentti.Loppu += muutos.Siirtymä;
            // A pure insertion at a segment's start pushes the segment along, while writing in a
            // gap there leaves the start in place. The maximum stops a start inside deleted text
            // at the cut: deleting 10 to 20 turns 15 into 10, not 5.
            if (kohta < segmentti.Alku || (kohta == segmentti.Alku && lisäys_väliin))
                segmentti.Alku = std::max(kohta, segmentti.Alku + muutos.Siirtymä);
        }
    };
    siirrä(m_segmentit.Lauseet);
    siirrä(m_segmentit.Kappaleet);
    siirrä(m_segmentit.Aihealueet);

    // A passage never grows: what is typed into it is the pupil's, not scaffolding.
    for (Lähdejakso& jakso : m_lähdejaksot) {
        if (jakso.Alku >= kohta) {
            jakso.Alku += muutos.Siirtymä;
            jakso.Loppu += muutos.Siirtymä;
        }
    }
}

} // namespace orvi
