/*
 * Places words one by one on a fixed grid, each after the first crossing an earlier one. Candidate
 * positions are tested without touching the grid. Only an accepted word changes the cells, the
 * used area and the word list, which must stay in step because the next tests read all three.
 */
#include "exercises/crossword/puzzle/work_grid.h"

#include <algorithm>

namespace orvi {

bool Työruudukko::Sijoita(Sijoitettu_sana sana)
{
    if (m_sanat.empty()) {
        sana.Suunta = Sanan_suunta::Pysty;
        // Five letters start at row 40 - 2 = 38 in column 50. The direction that was passed in is
        // ignored.
        sana.Alku = {Koko.width() / 2, Koko.height() / 2 - sana.Pituus() / 2};
    } else if (!Etsi_risteys(sana)) {
        return false;
    }
    Kirjoita_kirjaimet(sana);
    m_alue |= QRect(sana.Alku, sana.Loppu());
    m_sanat.push_back(std::move(sana));
    return true;
}

Sijoitetut_sanat Työruudukko::Asettelu() const
{
    Sijoitetut_sanat sanat = m_sanat;
    for (Sijoitettu_sana& sana : sanat)
        sana.Alku -= m_alue.topLeft();
    return sanat;
}

/// The newest word is tried first, so that the layout spreads out.
bool Työruudukko::Etsi_risteys(Sijoitettu_sana& sana) const
{
    const auto risteää = [&](const Sijoitettu_sana& toinen) { return Etsi_risteys(sana, toinen); };
    // The last word exists here, since Sijoita handles an empty grid itself.
    return risteää(m_sanat.back()) || std::ranges::any_of(m_sanat, risteää);
}

// Direction and start are overwritten even when nothing fits, so the caller must drop the word on
// false, as Sijoita does with its own copy.
bool Työruudukko::Etsi_risteys(Sijoitettu_sana& sana, const Sijoitettu_sana& ylitettävä) const
{
    sana.Suunta = Poikittain(ylitettävä.Suunta);
    for (int toisen = 0; toisen < ylitettävä.Pituus(); ++toisen) {
        for (int oma = 0; oma < sana.Pituus(); ++oma) {
            if (sana.Teksti.at(oma) != ylitettävä.Teksti.at(toisen))
                continue;
            // Steps back from the shared cell to the first letter: crossing at (50, 40) with
            // letter 2 of an across word gives (48, 40).
            sana.Alku = ylitettävä.Ruutu(toisen) - Askel(sana.Suunta) * oma;
            if (Mahtuuko_sana(sana))
                return true;
        }
    }
    return false;
}

bool Työruudukko::Mahtuuko_sana(const Sijoitettu_sana& sana) const
{
    // This also keeps every cell that is looked at below inside the grid.
    const QRect alue = m_alue | QRect(sana.Alku, sana.Loppu());
    // The first word occupies column 50, so 25 columns at most reach from 26 to 74, and side cells
    // stay inside too.
    if (alue.width() > Suurin_leveys || alue.height() > Suurin_korkeus)
        return false;

    // A letter right before or after the word would make it run on into another one.
    if (!Ruutu(sana.Ruutu(-1)).Kirjain.isNull() || !Ruutu(sana.Ruutu(sana.Pituus())).Kirjain.isNull())
        return false;
    for (int kirjain = 0; kirjain < sana.Pituus(); ++kirjain) {
        if (!Sopiiko_kirjain(sana, kirjain))
            return false;
    }
    return true;
}

/// A letter may have a neighbour at its side only where it crosses that neighbour's word.
bool Työruudukko::Sopiiko_kirjain(const Sijoitettu_sana& sana, int kirjain) const
{
    const QPoint paikka = sana.Ruutu(kirjain);
    const Työruutu& ruutu = Ruutu(paikka);
    if (!ruutu.Kirjain.isNull() && ruutu.Kirjain != sana.Teksti.at(kirjain))
        return false;

    const Sanan_suunta poikki = Poikittain(sana.Suunta);
    // True only where the cell is on a crosswise word and not yet on one in this direction.
    const bool ylittää = ruutu.Kulkee(poikki) && !ruutu.Kulkee(sana.Suunta);
    const bool sisällä = kirjain > 0 && kirjain < sana.Pituus() - 1;
    for (const QPoint sivulle : {-Askel(poikki), Askel(poikki)}) {
        const Työruutu& naapuri = Ruutu(paikka + sivulle);
        // Next to a parallel word only an end letter can pass, and only if the neighbour is itself
        // a crossing.
        if (naapuri.Kulkee(sana.Suunta) && (sisällä || !naapuri.Kulkee(poikki)))
            return false;
        // A crosswise neighbour is fine when it continues the word being crossed; otherwise that
        // word would touch this one.
        if (naapuri.Kulkee(poikki) && !ylittää)
            return false;
    }
    return true;
}

void Työruudukko::Kirjoita_kirjaimet(const Sijoitettu_sana& sana)
{
    for (int kirjain = 0; kirjain < sana.Pituus(); ++kirjain) {
        Työruutu& ruutu = m_ruudut[Indeksi(sana.Ruutu(kirjain))];
        ruutu.Kirjain = sana.Teksti.at(kirjain);
        (sana.Suunta == Sanan_suunta::Vaaka ? ruutu.Vaakaan : ruutu.Pystyyn) = true;
    }
}

} // namespace orvi
