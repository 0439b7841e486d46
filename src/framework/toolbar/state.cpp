/*
 * Keeps the icon, the texts and the usability of every part of the toolbar, and switches them in
 * whole states or one by one. Alusta has to run first, because Enable and Disable pass over a part
 * that has no element. A state method sets m_tila and then switches groups of parts. Each Enable
 * asks Sallittu, which fetches the conditions anew through m_ehdot, and listeners hear of the
 * changes through Muuttui.
 */
#include "framework/toolbar/state.h"

#include <utility>

namespace orvi {

using enum Palkkiosa;

namespace {

constexpr int Paluuviesti = 35;
constexpr int Poistumisviesti = 67;
constexpr int Sanelu = 3;

// The number is that of the tip, and the help text has the next one, so each part takes two
// message numbers.
constexpr std::pair<Palkkiosa, int> Kaikkien_osat[] = {{Merkkivalo, 21}, {Infoteksti, 23}, {Edistyminen, 71},
                                                       {Tietoja, 63},    {Pienennä, 65},   {Sulje, Poistumisviesti}};
constexpr std::pair<Palkkiosa, int> Täyden_infopalkin_osat[] = {
    {Harjoitusnumero, 25}, {Erikoismerkit, 27}, {Tilakytkin, 29}, {Edellinen, 31}, {Seuraava, 33}};

} // namespace

cPalkkiTila::cPalkkiTila(Palkkisäännöt säännöt, std::function<Palkkiehdot()> ehdot, Viestihaku viesti)
    : m_säännöt(std::move(säännöt)), m_ehdot(std::move(ehdot)), m_viesti(std::move(viesti))
{
}

void cPalkkiTila::Alusta()
{
    m_elementit.clear();
    int paikka = 0;
    for (const auto& painike : m_säännöt.Palkkipainikkeet) {
        // Entries without an icon are counted too: a button after one button and one such gap is
        // number 3. These numbered texts stay when the button has no message of its own.
        ++paikka;
        if (painike.Kuvake == Kuvake::Ei)
            continue;
        m_elementit[painike.Osa] = {painike.Kuvake, QString("Painike nro %1").arg(paikka),
                                    QString("Tämä on info painikkeelle nro %1").arg(paikka)};
        if (painike.Viesti != 0)
            Aseta_tekstit(painike.Osa, painike.Viesti);
    }
    for (const auto& [osa, viesti] : Kaikkien_osat)
        Aseta_tekstit(osa, viesti);
    if (!m_säännöt.Alakoulu) {
        for (const auto& [osa, viesti] : Täyden_infopalkin_osat)
            Aseta_tekstit(osa, viesti);
    }
    Aseta_paluu(!m_ehdot().Kirjautuminen);
}

void cPalkkiTila::Päävalikko()
{
    const auto ehdot = m_ehdot();
    m_tila = Tila::Päävalikko;
    // An exercise or the young pupils' menu may have left other texts on the close button.
    Aseta_tekstit(Sulje, Poistumisviesti);
    Enable({Tietoja, Pienennä, Sulje, Palaa, NäytönOhje, Oppikirja, Tekstivihko, Termistö, Raportti, Asetukset,
            Ohjekirja, Erikoismerkit, Tilakytkin, Edellinen, Seuraava});
    Disable({Edistyminen, Sanakirja, Apuohje, Kuuntelu, Rec, Play, Tulostus});
    if (m_säännöt.Alakoulu)
        Alakoulun_päävalikko(ehdot);
    else
        Aseta_paluu(!ehdot.Kirjautuminen);
}

void cPalkkiTila::Alakoulun_päävalikko(const Palkkiehdot& ehdot)
{
    const auto& valikko = ehdot.Valikko;
    auto& sulje = m_elementit[Sulje];
    // The order matters: an open Tietoisku comes before the level, and the level before the word
    // test. When none applies, the exit texts set by Päävalikko stay.
    if (valikko.Tietoisku_auki) {
        sulje.Vihje = "Poistu tietoiskusta";
        sulje.Ohjeteksti = "Siirry takaisin harjoitusten valintaan.";
    } else if (!valikko.Ylin_taso) {
        sulje.Vihje = "Palaa päävalikkoon";
        sulje.Ohjeteksti = "Siirry takaisin aiheiden valintaan.";
    } else if (valikko.Sanakoesivun_tila) {
        sulje.Vihje = "Palaa takaisin";
        sulje.Ohjeteksti = m_elementit[Palaa].Ohjeteksti;
    }
    Aseta_paluu(!ehdot.Kirjautuminen && valikko.Ylin_taso && !valikko.Sanakoesivu_auki);
    if (valikko.Muistipeli_auki)
        Disable({Tietoja, Pienennä});
}

void cPalkkiTila::Harjoitus()
{
    const auto ehdot = m_ehdot();
    // The state is set before any Enable, because the conditions are fetched again there, and
    // mRamoPalkkiKoodi::Ehdot may ask for the sound devices in this state. With the old state,
    // listening and recording could be refused.
    m_tila = Tila::Harjoitus;
    Aseta_tekstit(Sulje, Paluuviesti);
    Aseta_paluu(false);
    Enable({Sulje, Edistyminen, Palaa, NäytönOhje, Tulostus, Raportti, Ohjekirja, Erikoismerkit});
    Disable({Tietoja, Pienennä, Sanakirja, Tilakytkin, Edellinen, Seuraava});
    if (ehdot.Testitila)
        Disable({Oppikirja, Termistö, Apuohje, Kuuntelu, Rec, Play, Tekstivihko, Asetukset});
    else
        Salli_apukeinot(ehdot);
}

void cPalkkiTila::Salli_apukeinot(const Palkkiehdot& ehdot)
{
    Enable({Oppikirja, Termistö, Apuohje, Rec, Play, Tekstivihko, Asetukset});
    Rec_Rec();
    // Zero means that no exercise type goes without the help.
    if (m_säännöt.Tyyppi_ilman_apua != 0 && ehdot.Harjoitustyyppi == m_säännöt.Tyyppi_ilman_apua)
        Disable(Apuohje);

    if (m_säännöt.Alakoulu) {
        Enable(Kuuntelu);
        // Harjoitus and the list above have just enabled these, so they can be taken away no
        // earlier than here.
        Disable({Tulostus, Raportti, Asetukset});
    } else if (m_säännöt.Maahanmuuttajan_kuuntelu) {
        // An exercise of the type Sanelu that is not for immigrants keeps the listening button as
        // it was. Other types lose it.
        if (ehdot.Maahanmuuttajaharjoitus)
            Enable(Kuuntelu);
        else if (ehdot.Harjoitustyyppi != Sanelu)
            Disable(Kuuntelu);
    }
}

void cPalkkiTila::Palaute()
{
    m_tila = Tila::Palaute;
    Jätä_vain_paluu();
}

void cPalkkiTila::Tyhjä()
{
    m_tila = Tila::Tyhjä;
    Jätä_vain_paluu();
    // Jätä_vain_paluu has just enabled this button, so it is switched off after that call.
    Disable(Palaa);
    if (m_säännöt.Alakoulu)
        Disable({Tietoja, Pienennä, Sulje});
}

void cPalkkiTila::Jätä_vain_paluu()
{
    // The loop also reaches Palaa when it is among the buttons, so Palaa is enabled last.
    for (const auto& painike : m_säännöt.Palkkipainikkeet)
        Disable(painike.Osa);
    Disable({Edistyminen, Erikoismerkit, Tilakytkin, Edellinen, Seuraava});
    Aseta_kuvake(Palaa, Kuvake::Palaa);
    Enable(Palaa);
}

bool cPalkkiTila::Sallittu(Palkkiosa osa) const
{
    const auto ehdot = m_ehdot();
    switch (osa) {
    case Oppikirja:
        return ehdot.Oppikirja;
    case Sanakirja:
        return ehdot.Sanakirja;
    case Termistö:
        return ehdot.Termistö;
    case Apuohje:
        return ehdot.Apunäyttö;
    case Kuuntelu:
        return ehdot.Äänet && ehdot.Toistolaite;
    case Rec:
    case Play:
        return ehdot.Äänet && ehdot.Äänityslaite;
    case Tekstivihko:
        return ehdot.Vihko;
    case Tulostus:
        return ehdot.Tulostus && ehdot.Tulostettava_sisältö;
    case Asetukset:
        return ehdot.Asetusnäyttö;
    default:
        return true;
    }
}

void cPalkkiTila::Enable(Palkkiosa osa)
{
    const auto elementti = m_elementit.find(osa);
    if (elementti == m_elementit.end())
        return;
    // A refused part keeps its earlier state, so a button that must go dark needs a Disable.
    // Tekstivihko is the exception and goes out of use at once. Muuttui is sent in both cases.
    if (Sallittu(osa))
        elementti->second.Käytössä = true;
    else if (osa == Tekstivihko)
        elementti->second.Käytössä = false;
    Muuttui();
}

void cPalkkiTila::Disable(Palkkiosa osa)
{
    if (const auto elementti = m_elementit.find(osa); elementti != m_elementit.end()) {
        elementti->second.Käytössä = false;
        Muuttui();
    }
}

void cPalkkiTila::Enable(Osat osat)
{
    for (const auto osa : osat)
        Enable(osa);
}

void cPalkkiTila::Disable(Osat osat)
{
    for (const auto osa : osat)
        Disable(osa);
}

bool cPalkkiTila::Käytössä(Palkkiosa osa) const
{
    const auto elementti = m_elementit.find(osa);
    return elementti != m_elementit.end() && elementti->second.Käytössä;
}

void cPalkkiTila::Aseta_kuvake(Palkkiosa osa, Kuvake kuvake)
{
    m_elementit[osa].Kuvake = kuvake;
    Muuttui();
}

void cPalkkiTila::Aseta_tekstit(Palkkiosa osa, int viesti)
{
    // Changing texts sends no Muuttui, so the callers rely on the switching or the icon change
    // that follows.
    m_elementit[osa].Vihje = m_viesti(viesti);
    m_elementit[osa].Ohjeteksti = m_viesti(viesti + 1);
}

void cPalkkiTila::Aseta_paluu(bool poistuu)
{
    Aseta_tekstit(Palaa, poistuu ? Poistumisviesti : Paluuviesti);
    // The icon is more than a picture: mRamoPalkkiKoodi::Suorita reads it to choose between
    // leaving the program and going back.
    Aseta_kuvake(Palaa, poistuu ? Kuvake::Poistu : Kuvake::Palaa);
}

} // namespace orvi
