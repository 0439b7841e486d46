#include "framework/exercise/hint_texts.h"

#include "platform/base/numbers.h"

namespace orvi {

namespace {

/// Message numbers; 0 is no message.
struct Viestipari {
    int tooltip = 0;
    int rivi = 0;
};

Viestipari Alakoulun_sanelun_viestit(int muoto, bool ratkaistu)
{
    switch (muoto) {
    case 1:
        return ratkaistu ? Viestipari{139, 140} : Viestipari{137, 138};
    case 2:
        return ratkaistu ? Viestipari{245, 246} : Viestipari{243, 244};
    case 4:
        return ratkaistu ? Viestipari{408, 409} : Viestipari{402, 403};
    }
    return {};
}

Viestipari Ratkaistun_viestit(int tyyppi, Vihjelaji laji)
{
    switch (tyyppi) {
    case Tyyppi::Osuma:
        return {106, 107};
    case Tyyppi::Ristikko:
        return {126, 127};
    case Tyyppi::Kuuntelu:
        return {138, 139};
    case Tyyppi::Järjestys:
        return {150, 149};
    case Tyyppi::Yhdistely:
        return {laji.lisä1 ? 118 : 116, 117};
    }
    return {};
}

Viestipari Avoimen_viestit(int tyyppi, Vihjelaji laji)
{
    switch (tyyppi) {
    case Tyyppi::Osuma:
        return {laji.Muoto == 3 ? 104 : 106, laji.Muoto == 1 ? 105 : 103};
    case Tyyppi::Ristikko:
        return {122, 123};
    case Tyyppi::Kuuntelu:
        return laji.Muoto == 1 ? Viestipari{134, 135} : Viestipari{136, 137};
    case Tyyppi::Järjestys:
        return laji.lisä2 ? Viestipari{146, laji.lisä1 ? 147 : 145} : Viestipari{laji.lisä3 ? 144 : 142, 143};
    case Tyyppi::Yhdistely:
        return {laji.lisä1 ? 112 : 114, 115};
    }
    return {};
}

Viestipari Valitse_viestit(Ohjelma ohjelma, int tyyppi, bool ratkaistu, Vihjelaji laji)
{
    if (ohjelma == Ohjelma::Mettiset && tyyppi == Tyyppi::Kuuntelu)
        return Alakoulun_sanelun_viestit(laji.Muoto, ratkaistu);
    return ratkaistu ? Ratkaistun_viestit(tyyppi, laji) : Avoimen_viestit(tyyppi, laji);
}

} // namespace

QString Pysyvä_inforivi(double tulos, double paras_tulos, int oikeat, int väärät, const QString& aihe)
{
    return "#n000Tulos: #v100" + formatFixed(tulos, 1) + "#n000   Paras tulos: #V100" + formatFixed(paras_tulos, 1) +
           "#n000   Yritykset: #v100" + QString::number(oikeat) + "   #P100" + QString::number(väärät) +
           "#n000   ¤Aihe: #K100" + aihe + "¤";
}

Vihjetekstit::Vihjetekstit(Ohjelma ohjelma, const Viestitaulu& viestit, const Nykyinen_harjoitus& harjoitus)
    : m_ohjelma(ohjelma), m_viestit(viestit), m_harjoitus(harjoitus)
{
}

std::optional<QString> Vihjetekstit::Sanatietorivi(const QString& sana, const QString& perusmuoto, const QString& vihje,
                                                   bool ratkaistu) const
{
    if (!Kerrotaan(ratkaistu))
        return std::nullopt;
    if (vihje.isEmpty() || ratkaistu)
        return m_harjoitus.Harjoitustyyppi == Tyyppi::Yhdistely ? m_viestit.Hae_viesti(ratkaistu ? 119 : 113) : "";
    return "#@000#n000Sana: #o100" + sana + "#n000  Perusmuoto: #O100" + perusmuoto + "#n000  Vihje: #v100" + vihje;
}

std::optional<QString> Vihjetekstit::Vihjerivi(const QString& vihje, bool ratkaistu, Vihjelaji laji) const
{
    if (!Kerrotaan(ratkaistu))
        return std::nullopt;
    if (!vihje.isEmpty() && !ratkaistu)
        return "#@000#n000¤Vihje: #s100" + vihje + "¤";
    const int viesti = Valitse_viestit(m_ohjelma, m_harjoitus.Harjoitustyyppi, ratkaistu, laji).rivi;
    return viesti == 0 ? QString("¤¤") : "¤#c000" + m_viestit.Hae_viesti(viesti) + "¤";
}

QString Vihjetekstit::Tooltip(const QString& vihje, bool ratkaistu, Vihjelaji laji) const
{
    if (!Kerrotaan(ratkaistu))
        return {};
    if (!vihje.isEmpty() && !ratkaistu)
        return "Vihje: " + vihje;
    const int viesti = Valitse_viestit(m_ohjelma, m_harjoitus.Harjoitustyyppi, ratkaistu, laji).tooltip;
    return viesti == 0 ? QString() : m_viestit.Hae_viesti(viesti);
}

/// A solved item has something to tell only where it can still be listened to.
bool Vihjetekstit::Kerrotaan(bool ratkaistu) const
{
    if (!ratkaistu || m_ohjelma == Ohjelma::Mettiset)
        return true;
    return m_ohjelma == Ohjelma::Kielivo &&
           (m_harjoitus.Maahanmuuttajaharjoitus || m_harjoitus.Harjoitustyyppi == Tyyppi::Kuuntelu);
}

} // namespace orvi
