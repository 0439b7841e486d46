/*
 * Turns the string keys of tree nodes into something to open, and keeps the way a tab has gone.
 * Lue_solmun_avain takes keys apart, while Rivit builds keys of the same form from the history.
 * The history counts in two ways: in slots, which m_h.Kohta names, and in tree rows, which leave
 * out the slots without a name. Rivien_paikat maps rows to slots for the methods that deal in
 * rows. Taakse and Eteen both end in Valitse, which moves Kohta.
 */
#include "reader/content/tabs.h"

#include "platform/base/numbers.h"
#include "reader/content/book.h"

namespace orvi {
namespace {

// Lisää_historiaan trims to this number before it appends, so the list can hold one more.
constexpr int Historian_paikkoja = 30;

bool Juuri(const Puurivi& rivi)
{
    return rivi.Avain == "kuva" || rivi.Avain == "sisällysluettelo";
}

} // namespace

Avattava Lue_solmun_avain(const QString& avain, const Kirja& kirja)
{
    if (avain.isEmpty())
        return {};
    if (avain == "sisällysluettelo")
        return {.laji = Avattava::Laji::Sisällys};
    if (avain == "kuva")
        return {.laji = Avattava::Laji::Kuva};
    QString pykälä = avain;
    QString ankkuri;
    if (const qsizetype risuaita = pykälä.indexOf(u'#'); risuaita >= 0) {
        // The heading ends at the first bar, where Rivit puts the slot number: "key3.1#Heading|5"
        // gives "Heading" here and leaves "key3.1" for the lookup.
        ankkuri = pykälä.sliced(risuaita + 1).section(u'|', 0, 0);
        pykälä = pykälä.left(risuaita);
    }
    // Keys without a heading still carry their bar at this point, as in "key3.1|4".
    pykälä = pykälä.section(u'|', 0, 0);
    Avattava avattava{.laji = Avattava::Laji::Pykälä, .Ankkuri = ankkuri};
    avattava.Tiedostoavain = kirja.Anna_pykälätiedosto(pykälä, true);
    avattava.Numero = kirja.Anna_pykälän_numero(avattava.Tiedostoavain);
    return avattava;
}

QString Kokoelman_pykälä(const QString& avain, bool kokoelmasta)
{
    if (!kokoelmasta)
        return avain.mid(3);
    // A collection key names a section only if it has a bar: "key3.1|2" gives "3.1".
    return avain.contains(u'|') ? avain.section(u'|', 0, 0).mid(3) : QString();
}

void Välilehden_historia::Lisää_historiaan(const QString& merkintä)
{
    auto& sivut = m_h.Sivut;
    if (sivut.empty())
        sivut.push_back({});
    // Kohta moves down with the slots taken from the front, so it goes on naming the same page, or
    // slot 0 if that page is gone.
    if (sizeOf(sivut) > Historian_paikkoja) {
        const int pois = sizeOf(sivut) - Historian_paikkoja;
        sivut.erase(sivut.begin(), sivut.begin() + pois);
        m_h.Kohta = qint16(std::max(0, m_h.Kohta - pois));
    }
    // A repeat of the last entry adds no slot, but Kohta still moves to the end below.
    if (merkintä != sivut.back()) {
        // Kohta names the page shown. After a step back the page just left stays, and the new one follows it.
        sivut.resize(std::min<qsizetype>(m_h.Kohta + 2, sizeOf(sivut)));
        // With slots 0 to 5 and Kohta 3, slots 0 to 4 are kept and the new entry becomes slot 5.
        sivut.push_back(merkintä);
    }
    m_h.Kohta = qint16(sizeOf(sivut) - 1);
}

std::vector<int> Välilehden_historia::Rivien_paikat(const Kirja& kirja) const
{
    std::vector<int> paikat;
    for (int i = 0; i < sizeOf(m_h.Sivut); ++i)
        if (!kirja.Anna_kohteen_nimi(m_h.Sivut[i]).isEmpty())
            paikat.push_back(i);
    return paikat;
}

std::vector<Puurivi> Välilehden_historia::Rivit(const Kirja& kirja, bool numerointi) const
{
    std::vector<Puurivi> rivit;
    for (int i : Rivien_paikat(kirja)) {
        const QString& merkintä = m_h.Sivut[i];
        const QString numero = merkintä.section(u'#', 0, 0);
        const qsizetype risuaita = merkintä.indexOf(u'#');
        const QString ankkuri = risuaita < 0 ? QString() : QString(merkintä.sliced(risuaita + 1)).remove(QChar::Null);
        const Aiheindeksi::Aihe aihe{numero, kirja.Anna_kohteen_nimi(merkintä)};
        QString teksti = Pykälän_nimike(aihe, kirja.Anna_pykälän_indeksi(numero), numerointi, Nimikemuoto::Luku);
        if (risuaita >= 0)
            teksti += (numerointi ? "  --> " : " --> ") + ankkuri;
        // The slot number keeps the keys of repeated visits to one section apart.
        rivit.push_back({"key" + merkintä + u'|' + QString::number(i), teksti, "kiinni"});
    }
    return rivit;
}

std::optional<int> Välilehden_historia::Valittu(const Kirja& kirja) const
{
    const std::vector<int> paikat = Rivien_paikat(kirja);
    if (paikat.empty())
        return std::nullopt;
    // The row of the page shown; a slot that names no section shows the row before it.
    const auto rivi = std::ranges::upper_bound(paikat, int(m_h.Kohta));
    // With rows at slots 1, 2 and 4 and Kohta 3, the first slot past Kohta is in row 2, so row 1
    // is selected. A Kohta before every row gives -1, raised to 0.
    return int(std::max<qsizetype>(rivi - paikat.begin() - 1, 0));
}

std::optional<QString> Välilehden_historia::Valitse(const Kirja& kirja, int rivi)
{
    const std::vector<int> paikat = Rivien_paikat(kirja);
    // Eteen relies on this check, since it asks for the row after the last when there is nothing
    // ahead.
    if (rivi < 0 || rivi >= sizeOf(paikat))
        return std::nullopt;
    m_h.Kohta = qint16(paikat[rivi]);
    return m_h.Sivut[paikat[rivi]];
}

std::optional<QString> Välilehden_historia::Taakse(const Kirja& kirja)
{
    const auto valittu = Valittu(kirja);
    if (!valittu || *valittu == 0)
        return std::nullopt;
    return Valitse(kirja, *valittu - 1);
}

std::optional<QString> Välilehden_historia::Eteen(const Kirja& kirja)
{
    const auto valittu = Valittu(kirja);
    if (!valittu)
        return std::nullopt;
    return Valitse(kirja, *valittu + 1);
}

std::optional<int> Seuraava_pykälä(const std::vector<Puurivi>& rivit, std::optional<int> valittu)
{
    for (int i = valittu ? *valittu + 1 : 0; i < sizeOf(rivit); ++i)
        if (!rivit[i].Avain.contains(u'#') && !Juuri(rivit[i]))
            return i;
    return std::nullopt;
}

std::optional<int> Edellinen_pykälä(const std::vector<Puurivi>& rivit, std::optional<int> valittu)
{
    // With nothing selected, a step back goes to the first section, just as a step forward does.
    if (!valittu)
        return Seuraava_pykälä(rivit, std::nullopt);
    for (int i = *valittu - 1; i >= 0; --i) {
        if (rivit[i].Avain.contains(u'#'))
            continue;
        // A root ends the way back, whereas Seuraava_pykälä steps over it.
        return Juuri(rivit[i]) ? std::nullopt : std::optional(i);
    }
    return std::nullopt;
}

} // namespace orvi
