/*
 * Turns an exercise record into the targets of one run: its practice items become candidates,
 * which are shuffled and only then thinned out. Chance therefore decides which of several items
 * with the same picture stays, and which are left over when more than 15 qualify.
 */
#include "programs/kielivo/hit/items.h"

#include "platform/base/numbers.h"
#include "platform/base/text.h"

namespace orvi {
namespace {

Osumakohde Luo_kohde(const Harjoitustietue& tietue, const Harjoituskohde& kohde)
{
    Kohteen_osa osa = kohde.Osat.empty() ? Kohteen_osa() : kohde.Osat.front();
    // A sentence record takes the text, hint and sound number of the item itself; otherwise they
    // come from its first part.
    if (Lauseasettelu(tietue))
        osa = {.Sana = kohde.Lause, .Vihje = kohde.Vihje, .Ääninumero = kohde.Ääninumero};
    return {.Aiheet = kohde.Kielioppiaiheet,
            .Aiheavain = tietue.Aiheavain(kohde),
            .Kuvanumero = kohde.Kuvanumero,
            .Teksti = osa.Sana,
            .Suomennos = kohde.Käännös,
            .Ääninumero = osa.Ääninumero,
            .Vihje = osa.Vihje};
}

} // namespace

bool Lauseasettelu(const Harjoitustietue& tietue)
{
    return equalsIgnoringCase(tietue.Alatyyppi, u"lauseosuma");
}

std::vector<Osumakohde> Luo_osumakohteet(const Harjoitustietue& tietue, Random& random)
{
    if (!equalsIgnoringCase(tietue.Tyyppi, u"osuma"))
        return {};
    std::vector<Osumakohde> ehdokkaat;
    for (const Harjoituskohde& kohde : tietue.Harjoituskohteet) {
        if (!kohde.Vain_testissä)
            ehdokkaat.push_back(Luo_kohde(tietue, kohde));
    }
    random.shuffle(ehdokkaat);

    std::vector<Osumakohde> kohteet;
    for (Osumakohde& ehdokas : ehdokkaat) {
        // Only kept targets are compared, so a candidate dropped for its empty text does not use
        // up its picture.
        const bool uusi_kuva = std::ranges::count(kohteet, ehdokas.Kuvanumero, &Osumakohde::Kuvanumero) == 0;
        if (uusi_kuva && !ehdokas.Teksti.isEmpty() && sizeOf(kohteet) < Osumapaikkoja_enintään)
            kohteet.push_back(std::move(ehdokas));
    }
    return kohteet;
}

} // namespace orvi
