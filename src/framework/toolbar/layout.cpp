/*
 * Works out, once per window width, where each part of the bars lies, and answers which part is
 * under a point. The constructor fills one list band by band, from left to right within a band,
 * and the object is not changed afterwards: a new width needs a new one. The order of the list
 * matters, because the hit test lets a later part win over an earlier one.
 */
#include "framework/toolbar/layout.h"

#include "platform/base/numbers.h"

#include <algorithm>
#include <cmath>

namespace orvi {

using enum Palkkiosa;

namespace {

constexpr int Erotin = 3;
constexpr int Välike = 18;
constexpr int Infopalkin_reunus = 13;
constexpr int Kiinteät_osat = 306;
constexpr int Suppean_kiinteät_osat = 118;

// Heights count from the top of the strip concerned. The borders belong to no band: the info bar
// takes 14 to 40 and the button row 42 to 93, so 41 hits nothing.
std::optional<Palkkialue> Alue_korkeudella(bool otsikkopalkki, int y)
{
    if (otsikkopalkki)
        return y > 0 && y < Otsikkopalkin_korkeus ? std::optional(Palkkialue::Otsikkopalkki) : std::nullopt;
    if (y > Infopalkin_reunus && y < Infopalkin_korkeus)
        return Palkkialue::Infopalkki;
    if (y > Infopalkin_korkeus && y < Palkin_korkeus)
        return Palkkialue::Painikerivi;
    return std::nullopt;
}

} // namespace

Palkkiasettelu::Palkkiasettelu(const Palkkisäännöt& säännöt, int leveys) : m_leveys(leveys)
{
    Sijoita_painikerivi(säännöt);
    Sijoita_infopalkki(säännöt.Alakoulu);
    Sijoita_otsikkopalkki();
}

void Palkkiasettelu::Sijoita_painikerivi(const Palkkisäännöt& säännöt)
{
    // Negative in a narrow window, where the gaps then pull the buttons over each other. Twelve
    // buttons at a width of 640 give -74, and a share of 0.25 moves the next button 19 pixels to
    // the left.
    const int lisätila = m_leveys - int(säännöt.Palkkipainikkeet.size()) * Painikkeen_leveys - 2 * Päädyn_leveys;
    int x = Päädyn_leveys;
    for (const auto& painike : säännöt.Palkkipainikkeet) {
        m_paikat.push_back({painike.Osa, Palkkialue::Painikerivi, x, x + Painikkeen_leveys});
        x += Painikkeen_leveys + int(std::floor(painike.Väli * lisätila));
    }
}

void Palkkiasettelu::Sijoita_infopalkki(bool suppea)
{
    int x = Päädyn_leveys;
    // Leaves a gap, adds the part and moves x to its right edge, so the calls must follow the
    // order on screen.
    const auto lisää = [&](int väli, Palkkiosa osa, int leveys) {
        m_paikat.push_back({osa, Palkkialue::Infopalkki, x + väli, x + väli + leveys});
        x += väli + leveys;
    };
    constexpr int Edistymisen_leveys = 16 + 2 * Kentän_reuna;

    lisää(Erotin, Merkkivalo, 16);
    if (suppea) {
        // At a width of 1024 the field runs from 37 to 965 and the progress part from 971 to 1009,
        // which is exactly the right margin of 15.
        lisää(Erotin, Infoteksti, std::max(0, m_leveys - Suppean_kiinteät_osat) + 2 * Kentän_reuna);
        lisää(2 * Erotin, Edistyminen, Edistymisen_leveys);
        return;
    }
    // The fixed parts take 306 pixels; the rest is shared 0.95 to 0.05 between the text field and
    // the gap after it.
    const int vapaa = std::max(0, m_leveys - Kiinteät_osat);
    lisää(Erotin, Infoteksti, roundToEven(0.95 * vapaa) + 2 * Kentän_reuna);
    lisää(Erotin + Välike + roundToEven(0.05 * vapaa) + 1, Erikoismerkit, 56);
    lisää(Erotin, Tilakytkin, 21);
    lisää(Erotin + Kentän_reuna, Edellinen, 8);
    lisää(0, Harjoitusnumero, 48);
    lisää(0, Seuraava, 8);
    lisää(Kentän_reuna + Erotin, Edistyminen, Edistymisen_leveys);
}

void Palkkiasettelu::Sijoita_otsikkopalkki()
{
    // Measured from the right edge: at a width of 1024 the three buttons start at 960, 981 and
    // 1002.
    int x = m_leveys - 64;
    for (const auto osa : {Tietoja, Pienennä, Sulje}) {
        m_paikat.push_back({osa, Palkkialue::Otsikkopalkki, x, x + 20});
        x += 21;
    }
}

std::optional<Palkkipaikka> Palkkiasettelu::Paikka(Palkkiosa osa) const
{
    const auto paikka = std::ranges::find(m_paikat, osa, &Palkkipaikka::Osa);
    return paikka == m_paikat.end() ? std::nullopt : std::optional(*paikka);
}

std::optional<Palkkiosa> Palkkiasettelu::Osuma(bool otsikkopalkki, QPoint piste,
                                               const std::function<bool(Palkkiosa)>& käytössä) const
{
    const auto alue = Alue_korkeudella(otsikkopalkki, piste.y());
    std::optional<Palkkiosa> osuma;
    for (const auto& paikka : m_paikat) {
        // A point outside the bands has an empty band, which equals no part's band. The search
        // goes on after a hit so that the last match, the topmost button, is kept.
        if (paikka.Alue == alue && paikka.Vasen < piste.x() && piste.x() < paikka.Oikea && käytössä(paikka.Osa))
            osuma = paikka.Osa;
    }
    return osuma;
}

} // namespace orvi
