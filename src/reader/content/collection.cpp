/*
 * Edits the pupil's collection in place: one flat vector holds the headings and the sections under
 * them, tied together by keys and not by indices. A heading's key is "otsikko:" and its name, and
 * a section carries that key as its Isän_avain. Lisää_kokoelmaan turns the chosen node into its
 * heading, makes one through Luo_otsikko when the list is empty, and appends the section at the
 * end. Rivit then turns the keys into parent row numbers for the tree. Node indices are positions
 * in the vector, so one taken before a deletion may name another node after it.
 */
#include "reader/content/collection.h"

#include "platform/base/numbers.h"
#include "reader/services/messages.h"
#include "reader/services/resource_texts.h"

#include <map>

namespace orvi {
namespace {

// Section keys begin with "key" instead, so a heading cannot collide with a section, whatever name
// it is given.
const QString Otsikon_alku = "otsikko:";

bool Otsikko(const Kokoelman_solmu& solmu)
{
    return !solmu.Alisolmu;
}

} // namespace

Oma_kokoelma::Oma_kokoelma(std::vector<Kokoelman_solmu>& lista, Lukijan_ilmoitukset& ilmoitukset)
    : m_lista(lista), m_ilmoitukset(ilmoitukset)
{
}

// Compares whole keys, case included, so "otsikko:Laki" and "otsikko:laki" are two headings.
bool Oma_kokoelma::Avain_käytössä(const QString& avain) const
{
    return std::ranges::any_of(m_lista, [&](const Kokoelman_solmu& s) { return s.Avain == avain; });
}

// Tries the numbers from 1 up: with "Otsikko 1" and "Otsikko 3" in the list it gives "Otsikko 2".
// When all fifteen are taken it still returns "Otsikko 15", which Luo_otsikko refuses as a name in
// use.
QString Oma_kokoelma::Ehdotus() const
{
    for (int n = 1; n <= Kokoelman_otsikoita_enintään; ++n) {
        const QString nimi = "Otsikko " + QString::number(n);
        if (!Avain_käytössä(Otsikon_alku + nimi))
            return nimi;
    }
    return "Otsikko " + QString::number(Kokoelman_otsikoita_enintään);
}

// Counts headings by their key prefix, so the sections under them do not use up the limit.
bool Oma_kokoelma::Onko_kokoelma_täynnä() const
{
    return std::ranges::count_if(m_lista, [](const Kokoelman_solmu& s) { return s.Avain.startsWith(Otsikon_alku); }) >=
           Kokoelman_otsikoita_enintään;
}

std::optional<int> Oma_kokoelma::Luo_otsikko()
{
    for (;;) {
        const QString nimi = m_ilmoitukset.Kysy_teksti(
            "Nimeä otsikko", "Anna otsikolle haluamasi nimi tai hyväksy ehdotus painamalla OK.", Ehdotus());
        // Fifty characters pass and 51 do not. The next round asks again with a fresh suggestion,
        // not with the refused text.
        if (nimi.size() > Kokoelman_otsikon_pituus) {
            m_ilmoitukset.Näytä_viesti(
                Lataa_resurssiteksti(Resurssiteksti::Liikaa_merkkejä),
                Lataa_resurssiteksti(Resurssiteksti::Enimmäispituus, QString::number(Kokoelman_otsikon_pituus)),
                Viestikuvake::Tieto, Viestipainikkeet::OK);
            continue;
        }
        // An empty answer counts as cancelling, so a heading without a name cannot be made here.
        if (nimi.isEmpty())
            return std::nullopt;
        if (Avain_käytössä(Otsikon_alku + nimi)) {
            m_ilmoitukset.Näytä_viesti(Lataa_resurssiteksti(Resurssiteksti::Pykälän_virhe),
                                       Lataa_resurssiteksti(Resurssiteksti::Otsikko_on_jo) + "\r\n\r\n" +
                                           Lataa_resurssiteksti(Resurssiteksti::Nimeä_otsikko_uudestaan),
                                       Viestikuvake::Huomio, Viestipainikkeet::OK);
            continue;
        }
        m_lista.push_back({.Teksti = nimi, .Alisolmu = false, .Avain = Otsikon_alku + nimi});
        return sizeOf(m_lista) - 1;
    }
}

// The index must be valid, as it is not checked here. A section whose heading is not in the list
// gets its own index back.
int Oma_kokoelma::Otsikon_solmu(int solmu) const
{
    if (Otsikko(m_lista[solmu]))
        return solmu;
    for (int i = 0; i < sizeOf(m_lista); ++i)
        if (m_lista[i].Avain == m_lista[solmu].Isän_avain)
            return i;
    return solmu;
}

void Oma_kokoelma::Poista_otsikko(int solmu)
{
    if (solmu < 0 || solmu >= sizeOf(m_lista) || !Otsikko(m_lista[solmu]))
        return;
    // A copy, because erase_if moves elements about while its predicate is still comparing with
    // this key.
    const QString avain = m_lista[solmu].Avain;
    const auto lapset = std::ranges::count(m_lista, avain, &Kokoelman_solmu::Isän_avain);
    if (lapset > 0) {
        const QString kysymys = lapset == 1 ? Lataa_resurssiteksti(Resurssiteksti::Poistetaanko_otsikko_pykälänsä)
                                            : Lataa_resurssiteksti(Resurssiteksti::Poistetaanko_otsikko_pykälineen,
                                                                   QString::number(lapset));
        if (m_ilmoitukset.Näytä_viesti(Lataa_resurssiteksti(Resurssiteksti::Poista_otsikko), kysymys,
                                       Viestikuvake::Huomio, Viestipainikkeet::Kyllä_Ei) != Viestin_vastaus::OK)
            return;
    }
    // The heading and its sections go in one pass, so no section is left pointing at a key that is
    // gone.
    std::erase_if(m_lista, [&](const Kokoelman_solmu& s) { return s.Avain == avain || s.Isän_avain == avain; });
}

// Headings are refused here, since removing one alone would orphan its sections; Poista_otsikko
// handles them. A "yes" to the question comes back as Viestin_vastaus::OK.
void Oma_kokoelma::Poista_kokoelmasta(int solmu)
{
    if (solmu < 0 || solmu >= sizeOf(m_lista) || Otsikko(m_lista[solmu]))
        return;
    const QString kysymys = Lataa_resurssiteksti(Resurssiteksti::Poistetaanko_pykälä) + "\r\n\r\n" +
                            Lataa_resurssiteksti(Resurssiteksti::Valittu_pykälä, m_lista[solmu].Teksti);
    if (m_ilmoitukset.Näytä_viesti(Lataa_resurssiteksti(Resurssiteksti::Poista_pykälä), kysymys, Viestikuvake::Huomio,
                                   Viestipainikkeet::Kyllä_Ei) == Viestin_vastaus::OK)
        m_lista.erase(m_lista.begin() + solmu);
}

std::optional<int> Oma_kokoelma::Lisää_kokoelmaan(std::optional<int> valittu, const QString& numero,
                                                  const QString& teksti)
{
    if (numero.isEmpty())
        return std::nullopt;
    // Without a valid choice the section goes under the first node, which is a heading because
    // headings precede their entries.
    if (!valittu || *valittu < 0 || *valittu >= sizeOf(m_lista)) {
        if (m_lista.empty()) {
            valittu = Luo_otsikko();
            if (!valittu)
                return std::nullopt;
        } else {
            valittu = 0;
        }
    }
    const int otsikko = Otsikon_solmu(*valittu);
    const QString isä = m_lista[otsikko].Avain;
    const QString avain = "key" + numero;
    // A stored key also carries the heading's text, as in "key3.1|Otsikko 1", so the part before
    // "|" is compared. The test is limited to this heading: the same section may stand under
    // several.
    const bool jo_lisätty = std::ranges::any_of(
        m_lista, [&](const Kokoelman_solmu& s) { return s.Isän_avain == isä && s.Avain.section(u'|', 0, 0) == avain; });
    if (jo_lisätty) {
        m_ilmoitukset.Näytä_viesti(Lataa_resurssiteksti(Resurssiteksti::Pykälän_virhe),
                                   Lataa_resurssiteksti(Resurssiteksti::Pykälä_on_jo_otsikon_alla),
                                   Viestikuvake::Huomio, Viestipainikkeet::OK);
        // Nothing is added, but the heading is still returned, so that the caller can expand it
        // and show the entry already there.
        return otsikko;
    }
    // The list keeps the order of adding, as the tree's node indices do.
    m_lista.push_back(
        {.Teksti = teksti, .Alisolmu = true, .Avain = avain + u'|' + m_lista[otsikko].Teksti, .Isän_avain = isä});
    return otsikko;
}

std::vector<Puurivi> Oma_kokoelma::Rivit() const
{
    std::vector<Puurivi> rivit;
    // Maps a heading's key to its row in the result. Rows and list indices can differ, because a
    // section whose heading has not come before it is skipped.
    std::map<QString, int> otsikot;
    for (const Kokoelman_solmu& solmu : m_lista) {
        int isä = -1;
        if (solmu.Alisolmu) {
            const auto ylempi = otsikot.find(solmu.Isän_avain);
            if (ylempi == otsikot.end())
                continue;
            isä = ylempi->second;
        } else {
            // Taken before the push_back below, when the size equals the index the heading's row
            // is about to get.
            otsikot[solmu.Avain] = sizeOf(rivit);
        }
        rivit.push_back({solmu.Avain, solmu.Teksti, "kiinni", isä});
    }
    return rivit;
}

Kokoelmavalikko Näytä_kokoelmavalikko(const std::vector<Kokoelman_solmu>& lista, std::optional<int> valittu,
                                      bool pykälä_auki)
{
    Kokoelmavalikko valikko{.Lisää = pykälä_auki};
    if (lista.empty())
        return valikko;
    // A missing or outdated choice falls back to node 0, which exists because the empty list has
    // already returned.
    const int solmu = valittu && *valittu >= 0 && *valittu < sizeOf(lista) ? *valittu : 0;
    const bool otsikko = !lista[solmu].Alisolmu;
    valikko.Siirry = !lista[solmu].Avain.startsWith("otsikko");
    valikko.Nimeä_uudelleen = true;
    valikko.Pienennä_ja_laajenna = true;
    valikko.Poista_kappale = !otsikko;
    valikko.Poista_otsikko = otsikko;
    return valikko;
}

} // namespace orvi
