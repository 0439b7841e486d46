/*
 * Steps the menu back one level at a time and names what the window must do next. Only the state
 * changes here, so the caller has to carry out the returned step for screen and state to agree.
 */
#include "programs/mettiset/menu/menu_flow.h"

namespace orvi {

Valikon_kulku::Seuraus Valikon_kulku::Palaa(bool kirjautuminen)
{
    // An open word-test page takes the step first, leaving näkymä untouched underneath.
    if (sanakoesivu == Sanakoesivu::Aiheluettelo) {
        sanakoesivu = Sanakoesivu::Aloitusruudut;
        return Seuraus::Aloitusruudut;
    }
    if (sanakoesivu == Sanakoesivu::Aloitusruudut) {
        sanakoesivu = Sanakoesivu::Kiinni;
        return Seuraus::Sulje_sanakoesivu;
    }
    switch (näkymä) {
    case Näkymä::Aloitus:
        return kirjautuminen ? Seuraus::Ponnahdusvalikko : Seuraus::Lopeta;
    case Näkymä::Jakso:
        näkymä = Näkymä::Aloitus;
        return Seuraus::Aloitusnäkymä;
    case Näkymä::Tietoisku:
        näkymä = Näkymä::Jakso;
        return Seuraus::Jaksovalikko;
    }
    return Seuraus::Lopeta;
}

Valikon_kulku::Seuraus Valikon_kulku::Sulje(bool kirjautuminen)
{
    if (näkymä == Näkymä::Aloitus && sanakoesivu == Sanakoesivu::Kiinni)
        return Seuraus::Lopeta;
    return Palaa(kirjautuminen);
}

} // namespace orvi
