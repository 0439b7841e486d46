/*
 * Turns an exercise record into the rows of a dictation. The kind is settled first, because it
 * decides which text of an item is dictated; each item is then made into a row and kept, dropped
 * or taken as the number of the exercise's picture. Where a variant is set, the rows that remain
 * are finally thinned to a limited set without repeats.
 */
#include "exercises/dictation/rows.h"

#include "platform/base/numbers.h"
#include "platform/base/random.h"
#include "platform/base/text.h"

#include <algorithm>

namespace orvi {

namespace {

constexpr int Pituuden_vara = 15;
constexpr int Alakoulun_sanoja = 18;
constexpr int Alakoulun_lauseita = 12;

// A set variant overrides the record's subtype, and the picture variants count as words.
Sanelun_laji Päättele_laji(const Harjoitustietue& tietue, const Sanelusäännöt& säännöt)
{
    const bool lauseita = säännöt.Muunnelma ? säännöt.Muunnelma == Sanelumuunnelma::Lauseet
                                            : equalsIgnoringCase(tietue.Alatyyppi, u"lausesanelu");
    return lauseita ? Sanelun_laji::Lauseet : Sanelun_laji::Sanat;
}

/// An empty first alternative says that the item has none.
std::vector<Hyväksytty_vaihtoehto> Käytettävät_vaihtoehdot(std::vector<Hyväksytty_vaihtoehto> vaihtoehdot)
{
    // The test comes before trimming, so only a truly empty first text drops the whole list: ""
    // and "auto" give none, while a blank and "auto" give "auto".
    if (!vaihtoehdot.empty() && vaihtoehdot.front().Teksti.isEmpty())
        return {};
    for (Hyväksytty_vaihtoehto& vaihtoehto : vaihtoehdot)
        vaihtoehto.Teksti = trimBlanks(vaihtoehto.Teksti);
    std::erase_if(vaihtoehdot, [](const auto& vaihtoehto) { return vaihtoehto.Teksti.isEmpty(); });
    return vaihtoehdot;
}

Sanelurivi Muodosta_rivi(const Harjoitustietue& tietue, const Harjoituskohde& kohde, Sanelun_laji laji)
{
    // Without parts a word item leaves this empty, and the loader then drops the row for its empty
    // model.
    Kohteen_osa saneltava;
    if (laji == Sanelun_laji::Lauseet)
        saneltava = {.Sana = kohde.Lause, .Vihje = kohde.Vihje, .Ääninumero = kohde.Ääninumero};
    else if (!kohde.Osat.empty())
        saneltava = kohde.Osat.front();
    return {.Malli = trimBlanks(saneltava.Sana),
            .Vaihtoehdot = Käytettävät_vaihtoehdot(kohde.Vaihtoehdot),
            .Hakusana = trimBlanks(kohde.Käännös),
            .Vihje = trimBlanks(saneltava.Vihje),
            .Kuvanumero = kohde.Kuvanumero,
            .Ääninumero = saneltava.Ääninumero,
            .Kielioppiaiheet = kohde.Kielioppiaiheet,
            .Aiheavain = tietue.Aiheavain(kohde)};
}

/// A screenful of different items; in a picture dictation each with a picture of its own.
std::vector<Sanelurivi> Valitse_alakoulun_rivit(std::vector<Sanelurivi> ehdokkaat, Sanelumuunnelma muunnelma,
                                                Random& random)
{
    const bool lauseita = muunnelma == Sanelumuunnelma::Lauseet;
    const bool kuvia = muunnelma >= Sanelumuunnelma::Kuvat;
    // Shuffling makes the cut below a random choice of words; sentences keep the record's order,
    // so the first 12 different ones are taken.
    if (!lauseita)
        random.shuffle(ehdokkaat);

    std::vector<Sanelurivi> rivit;
    for (Sanelurivi& ehdokas : ehdokkaat) {
        const auto sama = [&](const Sanelurivi& rivi) {
            return rivi.Malli == ehdokas.Malli || (kuvia && rivi.Kuvanumero == ehdokas.Kuvanumero);
        };
        if ((kuvia && ehdokas.Kuvanumero == 0) || std::ranges::any_of(rivit, sama))
            continue;
        rivit.push_back(std::move(ehdokas));
        if (sizeOf(rivit) == (lauseita ? Alakoulun_lauseita : Alakoulun_sanoja))
            break;
    }
    return rivit;
}

} // namespace

int Sanelutehtävä::Vastauksen_enimmäispituus() const
{
    // A longest text of 12 characters gives a box of 27, and no rows at all give 15.
    int pisin = 0;
    for (const Sanelurivi& rivi : Sanelurivit) {
        pisin = std::max(pisin, sizeOf(rivi.Malli));
        for (const Hyväksytty_vaihtoehto& vaihtoehto : rivi.Vaihtoehdot)
            pisin = std::max(pisin, sizeOf(vaihtoehto.Teksti));
    }
    return pisin + Pituuden_vara;
}

Sanelutehtävä Lataa_sanelutehtävä(const Harjoitustietue& tietue, const Sanelusäännöt& säännöt, Random& random,
                                  bool testitila)
{
    if (!säännöt.Muunnelma && !equalsIgnoringCase(tietue.Tyyppi, u"sanelu"))
        return {};

    Sanelutehtävä tehtävä{.Laji = Päättele_laji(tietue, säännöt)};
    for (const Harjoituskohde& kohde : tietue.Harjoituskohteet) {
        Sanelurivi rivi = Muodosta_rivi(tietue, kohde, tehtävä.Laji);
        // The flag must equal the mode, so practice and test share no item.
        if (kohde.Vain_testissä != testitila || rivi.Malli.isEmpty())
            continue;
        // Only a number other than 0 is taken as the picture, and the last such item wins; it
        // never becomes a row.
        if (const int luku = säännöt.Luku_on_kuva ? leadingInt(rivi.Malli) : 0)
            tehtävä.Sanelun_kuvanumero = luku;
        else
            tehtävä.Sanelurivit.push_back(std::move(rivi));
    }
    if (säännöt.Muunnelma)
        tehtävä.Sanelurivit = Valitse_alakoulun_rivit(std::move(tehtävä.Sanelurivit), *säännöt.Muunnelma, random);
    return tehtävä;
}

} // namespace orvi
