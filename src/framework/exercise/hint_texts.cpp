/*
 * Composes the texts that describe an exercise and the item under the pointer, for the info line
 * and for a tooltip. The member functions first ask Kerrotaan whether there is anything to tell,
 * then prefer the item's own hint while it is unsolved, and otherwise fall back on a message
 * chosen by exercise type. The exercise is held by reference, so its type is read anew at each
 * call.
 */
#include "framework/exercise/hint_texts.h"

#include "platform/base/numbers.h"

namespace orvi {

QString Pysyvä_inforivi(double tulos, double paras_tulos, int oikeat, int väärät, const QString& aihe)
{
    return "#n000Tulos: #v100" + formatFixed(tulos, 1) + "#n000   Paras tulos: #V100" + formatFixed(paras_tulos, 1) +
           "#n000   Yritykset: #v100" + QString::number(oikeat) + "   #P100" + QString::number(väärät) +
           "#n000   ¤Aihe: #K100" + aihe + "¤";
}

Vihjetekstit::Vihjetekstit(Ohjelma ohjelma, const Viestitaulu& viestit, const Nykyinen_harjoitus& harjoitus,
                           const Tyyppien_ohjeet& tyypit)
    : m_ohjelma(ohjelma), m_viestit(viestit), m_harjoitus(harjoitus), m_tyypit(tyypit)
{
}

std::optional<QString> Vihjetekstit::Sanatietorivi(const QString& sana, const QString& perusmuoto, const QString& vihje,
                                                   bool ratkaistu) const
{
    if (!Kerrotaan(ratkaistu))
        return std::nullopt;
    if (vihje.isEmpty() || ratkaistu) {
        const auto viesti = m_tyypit.Sanatiedon_viesti(m_harjoitus.Harjoitustyyppi, ratkaistu);
        // A type without a message gives an empty text, not an empty optional, so the info line is
        // emptied instead of left as it is.
        return viesti ? m_viestit.Hae_viesti(*viesti) : "";
    }
    return "#@000#n000Sana: #o100" + sana + "#n000  Perusmuoto: #O100" + perusmuoto + "#n000  Vihje: #v100" + vihje;
}

std::optional<QString> Vihjetekstit::Vihjerivi(const QString& vihje, bool ratkaistu, Vihjelaji laji) const
{
    if (!Kerrotaan(ratkaistu))
        return std::nullopt;
    if (!vihje.isEmpty() && !ratkaistu)
        return "#@000#n000¤Vihje: #s100" + vihje + "¤";
    const int viesti = m_tyypit.Vihjeviestit(m_harjoitus.Harjoitustyyppi, ratkaistu, laji).rivi;
    // Message number 0 stands for none; the line is then still replaced, by a bare pair of marks.
    return viesti == 0 ? QString("¤¤") : "¤#c000" + m_viestit.Hae_viesti(viesti) + "¤";
}

QString Vihjetekstit::Tooltip(const QString& vihje, bool ratkaistu, Vihjelaji laji) const
{
    if (!Kerrotaan(ratkaistu))
        return {};
    if (!vihje.isEmpty() && !ratkaistu)
        return "Vihje: " + vihje;
    const int viesti = m_tyypit.Vihjeviestit(m_harjoitus.Harjoitustyyppi, ratkaistu, laji).tooltip;
    return viesti == 0 ? QString() : m_viestit.Hae_viesti(viesti);
}

/// A solved item has something to tell only where it can still be listened to.
bool Vihjetekstit::Kerrotaan(bool ratkaistu) const
{
    if (!ratkaistu)
        return true;
    // Without a default case a new program needs its own case here, since running past the switch
    // is undefined behaviour.
    switch (m_ohjelma) {
    case Ohjelma::Kielivo:
        return m_harjoitus.Maahanmuuttajaharjoitus || m_harjoitus.Harjoitustyyppi == Tyyppi::Kuuntelu;
    case Ohjelma::Tarinvo:
        return false;
    case Ohjelma::Mettiset:
        return true;
    }
    Q_UNREACHABLE();
}

} // namespace orvi
