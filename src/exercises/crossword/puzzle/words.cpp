/*
 * Builds the word list of a crossword from an exercise record and works out which cells placed
 * words cover. An item not kept for the test becomes one entry, taken from its first part. The
 * rules then decide whether its clues are joined and its grammar topics copied.
 */
#include "exercises/crossword/puzzle/words.h"

#include "platform/base/text.h"

namespace orvi {

namespace {

Ristikkosana Lue_sana(const Harjoituskohde& kohde)
{
    // An item without parts still gives an entry, filled from a default part.
    const Kohteen_osa osa = kohde.Osat.empty() ? Kohteen_osa() : kohde.Osat.front();
    return {.Sana = osa.Sana,
            .Vihje = osa.Selite,
            .Näytettävä_vihje = osa.Selite,
            .Lisäteksti = osa.Vihje,
            .Numero = osa.Ääninumero,
            .Kuvanumero = kohde.Kuvanumero,
            .Vaihtoehdot = kohde.Vaihtoehdot};
}

void Yhdistä_vihjeet(Ristikkosana& sana)
{
    // The capital has to come first, because the joined text is built from Vihje: "animal" with
    // "pet" becomes "Animal  -  pet". A clue of one character keeps its case.
    if (sana.Vihje.size() > 1)
        sana.Vihje = upper(sana.Vihje.left(1)) + sana.Vihje.mid(1);
    sana.Näytettävä_vihje = sana.Lisäteksti.isEmpty() ? sana.Vihje : sana.Yhdistetty_vihje();
}

} // namespace

Ristikkotehtävä Lataa_ristikkotehtävä(const Harjoitustietue& tietue, const Laadintasäännöt& säännöt)
{
    if (säännöt.Tyyppi_tarkistetaan && !equalsIgnoringCase(tietue.Tyyppi, u"ristikko"))
        throw Ristikkovirhe("Tehtävän tietorakenteen täyttäminen epäonnistui.");

    Ristikkotehtävä tehtävä{.Asettelu = tietue.Ristikon_asettelu};
    if (säännöt.Kielioppiaiheet)
        tehtävä.Kielioppiaiheet = tietue.Kielioppiaiheet;
    for (const Harjoituskohde& kohde : tietue.Harjoituskohteet) {
        if (kohde.Vain_testissä)
            continue;
        Ristikkosana& sana = tehtävä.Ristikkosanat.emplace_back(Lue_sana(kohde));
        if (säännöt.Yhdistetyt_vihjeet)
            Yhdistä_vihjeet(sana);
        if (säännöt.Kielioppiaiheet) {
            sana.Kielioppiaiheet = kohde.Kielioppiaiheet;
            sana.Aiheavain = tietue.Aiheavain(kohde);
        }
    }
    return tehtävä;
}

std::vector<QPoint> Sijoitettu_sana::Ruudut() const
{
    std::vector<QPoint> ruudut;
    ruudut.reserve(Pituus());
    for (int kirjain = 0; kirjain < Pituus(); ++kirjain)
        ruudut.push_back(Ruutu(kirjain));
    return ruudut;
}

QRect Sanojen_alue(const Sijoitetut_sanat& sanat)
{
    QRect alue;
    // Both corners belong to the rectangle: three letters across from (2, 1) span columns 2 to 4.
    // Without words the result stays empty.
    for (const Sijoitettu_sana& sana : sanat)
        alue |= QRect(sana.Alku, sana.Loppu());
    return alue;
}

} // namespace orvi
