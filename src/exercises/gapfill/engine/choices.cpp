#include "exercises/gapfill/engine/choices.h"

#include "platform/base/numbers.h"

namespace orvi {

namespace {

void Poista_lohko(Aukkoteksti& teksti, int aukko)
{
    teksti.Poista_vaihtoehtokentät(aukko);
    Aukkotietue& tietue = teksti.Aukko(aukko);
    teksti.Poista({tietue.Aukon_loppu, tietue.Aukon_loppu + std::exchange(tietue.Vaihtoehdot_jälkeen, 0)});
    teksti.Poista({tietue.Aukon_alku - std::exchange(tietue.Vaihtoehdot_ennen, 0), tietue.Aukon_alku});
}

void Ratkaise(Aukkoharjoitus& harjoitus, int aukko, const QString& vastaus, bool tekstistä)
{
    harjoitus.Hyväksy(aukko, vastaus);
    harjoitus.Tarkkailija().Soita_aukon_ääni(aukko);
    harjoitus.Siirry_seuraavaan(aukko);
    harjoitus.Päätä_jos_valmis(tekstistä);
}

} // namespace

void Vahvista_tekstin_vaihtoehto(Aukkoharjoitus& harjoitus, int aukko)
{
    const Aukkotietue& tietue = harjoitus.Aukko(aukko);
    if (tietue.Ratkaistu) {
        harjoitus.Tarkkailija().Toista_ratkaisu(aukko);
    } else if (tietue.Vaihtoehto != 0) {
        // A wrong alternative costs in an analysis too: tried for free, every choice would end at full points.
        harjoitus.Kirjaa(aukko, Tapahtuma::Väärin);
        harjoitus.Merkitse(Korostus{tietue.Väli(), harjoitus.Ajo().Värit.Väärä_väri, Qt::white});
    } else {
        harjoitus.Poista_merkki();
        Poista_lohko(harjoitus.Teksti(), aukko);
        Ratkaise(harjoitus, aukko, Mallisana(harjoitus.Kohta(aukko)), true);
    }
}

Vaihtoehtolistat::Vaihtoehtolistat(Aukkoharjoitus& harjoitus, Random& random) : m_harjoitus(harjoitus)
{
    for (const int aukko : harjoitus.Teksti().Aukkojärjestys()) {
        if (harjoitus.Aukko(aukko).Tyyppi != Aukkotyyppi::Valinta2)
            continue;
        int paikka = 0;
        for (const Tarjottu_vaihtoehto& vaihtoehto : Järjestä_luetteloon(harjoitus.Kohta(aukko), random))
            m_laput.push_back({aukko, paikka++, vaihtoehto});
    }
}

std::optional<int> Vaihtoehtolistat::Etsi(int aukko, int paikka) const
{
    for (int lappu = 0; lappu < sizeOf(m_laput); ++lappu)
        if (m_laput[lappu].Aukko == aukko && m_laput[lappu].Paikka == paikka)
            return lappu;
    return {};
}

std::optional<int> Vaihtoehtolistat::Valittu() const
{
    const int aukko = m_harjoitus.Aktiivinen_aukko();
    return m_valittu < sizeOf(m_laput) && m_laput[m_valittu].Aukko == aukko ? m_valittu : Etsi(aukko, 0);
}

void Vaihtoehtolistat::Valitse(int lappu)
{
    m_valittu = lappu;
    m_harjoitus.Vaihda_AktiivinenAukkokohta(m_laput.at(lappu).Aukko);
}

void Vaihtoehtolistat::Valitse_paikka(int paikka)
{
    if (const std::optional<int> lappu = Etsi(m_harjoitus.Aktiivinen_aukko(), paikka))
        Valitse(*lappu);
}

void Vaihtoehtolistat::Askella(int suunta)
{
    if (const std::optional<int> valittu = Valittu())
        Valitse_paikka(m_laput[*valittu].Paikka + suunta);
}

void Vaihtoehtolistat::Vahvista(int lappu)
{
    const auto& [aukko, paikka, vaihtoehto] = m_laput.at(lappu);
    if (m_harjoitus.Aukko(aukko).Ratkaistu)
        return;
    m_harjoitus.Poista_merkki();
    Valitse(lappu);
    const QString vastaus = Siisti_vastaus(vaihtoehto.Teksti);
    const Arvio arvio = vaihtoehto.Numero == 0 ? Arvio::Oikein : Arvioi_vastaus(m_harjoitus.Kohta(aukko), vastaus);
    if (arvio == Arvio::Oikein) {
        Ratkaise(m_harjoitus, aukko, vastaus, false);
        return;
    }
    if (arvio == Arvio::Periaatteessa_oikein)
        m_harjoitus.Pyydä_toista_ilmaisua();
    m_harjoitus.Kirjaa(aukko, Tapahtuma::Väärin);
    m_harjoitus.Merkitse({}, [this] { m_väärä.reset(); });
    m_väärä = lappu;
}

} // namespace orvi
