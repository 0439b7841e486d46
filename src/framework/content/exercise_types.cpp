#include "framework/content/exercise_types.h"

#include <algorithm>

namespace orvi {

namespace {

/// No two types of a program share a number, and no two rows a name.
constexpr bool Numerot_ovat_yksikäsitteiset()
{
    for (size_t i = 0; i < Harjoitustyyppien_taulu.size(); ++i) {
        for (size_t j = i + 1; j < Harjoitustyyppien_taulu.size(); ++j) {
            const auto& a = Harjoitustyyppien_taulu[i];
            const auto& b = Harjoitustyyppien_taulu[j];
            if (a.Nimi == b.Nimi)
                return false;
            for (const Ohjelma ohjelma : {Ohjelma::Kielivo, Ohjelma::Tarinvo, Ohjelma::Mettiset}) {
                if (a.Numero(ohjelma) != 0 && a.Numero(ohjelma) == b.Numero(ohjelma))
                    return false;
            }
        }
    }
    return true;
}
static_assert(Numerot_ovat_yksikäsitteiset(), "two exercise types share a name or a program's number");

} // namespace

QString Harjoitustyypin_rivi::Nimiteksti() const
{
    return QString::fromUtf8(Nimi.data(), static_cast<qsizetype>(Nimi.size()));
}

const Harjoitustyypin_rivi* Hae_harjoitustyyppi(const QString& nimi)
{
    const auto rivi = std::ranges::find_if(Harjoitustyyppien_taulu,
                                           [&](const Harjoitustyypin_rivi& r) { return r.Nimiteksti() == nimi; });
    return rivi == Harjoitustyyppien_taulu.end() ? nullptr : &*rivi;
}

QStringList Ohjelman_harjoitustyypit(Ohjelma ohjelma)
{
    QStringList nimet;
    for (const auto& rivi : Harjoitustyyppien_taulu) {
        const int numero = rivi.Numero(ohjelma);
        if (numero < 1)
            continue;
        while (nimet.size() < numero)
            nimet << QString();
        nimet[numero - 1] = rivi.Nimiteksti();
    }
    return nimet;
}

std::optional<Aukkolaji> Aukkoharjoituksen_laji(const QString& nimi)
{
    const auto* rivi = Hae_harjoitustyyppi(nimi);
    return rivi ? rivi->Aukkoikkuna : std::nullopt;
}

QStringList Aukkoikkunan_tyypit()
{
    QStringList nimet;
    for (const auto& rivi : Harjoitustyyppien_taulu) {
        if (rivi.Aukkoikkuna && !rivi.Rivin_tyyppinä)
            nimet << rivi.Nimiteksti();
    }
    return nimet;
}

} // namespace orvi
