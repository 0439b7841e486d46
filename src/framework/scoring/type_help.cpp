/*
 * Stores the help of exercise types by number and answers look-ups, where an unknown type and a
 * type lacking that part of the help give the same empty result.
 */
#include "framework/scoring/type_help.h"

namespace orvi {

const Tyypin_ohjeet* Tyyppien_ohjeet::Hae(int tyyppi) const
{
    const auto ohjeet = m_tyypit.find(tyyppi);
    // The pointer stays valid while other types are added, as std::map does not move its entries.
    return ohjeet == m_tyypit.end() ? nullptr : &ohjeet->second;
}

void Tyyppien_ohjeet::Lisää(int tyyppi, Tyypin_ohjeet ohjeet)
{
    // Adding a type again replaces its earlier help entirely.
    if (tyyppi > 0)
        m_tyypit[tyyppi] = std::move(ohjeet);
}

const Tyypin_ohjeet::Pohja* Tyyppien_ohjeet::Apunäytön_pohja(int tyyppi) const
{
    const Tyypin_ohjeet* ohjeet = Hae(tyyppi);
    return ohjeet && ohjeet->Apunäytön_pohja ? &*ohjeet->Apunäytön_pohja : nullptr;
}

Viestipari Tyyppien_ohjeet::Vihjeviestit(int tyyppi, bool ratkaistu, Vihjelaji laji) const
{
    const Tyypin_ohjeet* ohjeet = Hae(tyyppi);
    return ohjeet && ohjeet->Vihjeviestit ? ohjeet->Vihjeviestit(ratkaistu, laji) : Viestipari{};
}

std::optional<int> Tyyppien_ohjeet::Sanatiedon_viesti(int tyyppi, bool ratkaistu) const
{
    const Tyypin_ohjeet* ohjeet = Hae(tyyppi);
    if (!ohjeet || !ohjeet->Sanatiedon_viestit)
        return std::nullopt;
    return ratkaistu ? ohjeet->Sanatiedon_viestit->Ratkaistu : ohjeet->Sanatiedon_viestit->Avoin;
}

} // namespace orvi
