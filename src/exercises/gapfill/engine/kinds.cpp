/*
 * Turns an exercise's type and subtype into the single kind that the engine works with, and
 * derives from that kind how gaps are answered and numbered. Hae_moottorin_alatyyppi settles the
 * kind of the whole exercise first; Hae_aukon_vastaustyyppi then narrows it for one gap where the
 * exercise is mixed. Several functions compare or index by the kind's enum value, so the order of
 * Aukkotyyppi is part of their logic.
 */
#include "exercises/gapfill/engine/kinds.h"

#include "platform/base/ini.h"
#include "platform/base/numbers.h"

namespace orvi {

namespace {

using enum Aukkotyyppi;

Aukkotyyppi Clozen_tyyppi(int alatyyppi, Aukkotyyppi muuten)
{
    switch (Pankin_perusalatyyppi(alatyyppi)) {
    case 1:
        return Cloze1;
    case Pankin_alatyyppi::Pankki:
        return Cloze2;
    case 3:
        return Cloze3;
    default:
        return muuten;
    }
}

Aukkotyyppi Kirjallisuuden_tyyppi(const Aukkokuvaus& kuvaus)
{
    switch (kuvaus.Harjoitustyyppi) {
    case Tyyppi::Sääntö:
        return kuvaus.Harjoituksen_alatyyppi == 2 ? Katkelmat : Vapaa;
    case Tyyppi::Sijoittelu:
    case Tyyppi::Luokittelu:
    case Tyyppi::Poiminta:
        return Cloze2;
    case Tyyppi::Analysointi:
    case Tyyppi::Luetun_ymmärtäminen:
        return Sekalainen;
    case Tyyppi::Tekstin_tuottaminen:
        return Tuottaminen;
    default:
        return Aukko1;
    }
}

QString Asetusosio(Aukkotyyppi tyyppi)
{
    // Indexed by the kind's enum value, so the names must stay in enum order. An empty name marks
    // a kind without a section, and value() gives the same for an index past the end.
    static const QStringList& osiot =
        *new QStringList{"Aukko1", "Aukko2", "Cloze1", "Cloze2", "Cloze3", "Valinta1", "Valinta2", "", "", "Muunnos"};
    return osiot.value(static_cast<int>(tyyppi));
}

Oma_numerointi Tehtävän_numerointi(Aukkotyyppi tyyppi, const Aukkotehtävätietue& tehtävä)
{
    const auto numero = static_cast<size_t>(tyyppi);
    if (tyyppi <= Aukko2)
        return tehtävä.Osioasetukset[0].Numerointiasetukset[numero];
    // Each settings group counts its kinds from zero, so the value of its first kind is
    // subtracted: Cloze3 has the value 4 and reads entry 2 of group 1.
    if (tyyppi <= Cloze3)
        return tehtävä.Osioasetukset[1].Numerointiasetukset[numero - 2];
    if (tyyppi <= Valinta2)
        return tehtävä.Osioasetukset[2].Numerointiasetukset[numero - 5];
    return Oma_numerointi::Pois;
}

} // namespace

Aukkotyyppi Hae_moottorin_alatyyppi(const Aukkokuvaus& kuvaus, const Aukkosäännöt& säännöt)
{
    const int alatyyppi = kuvaus.Harjoituksen_alatyyppi;
    switch (kuvaus.Harjoitustyyppi) {
    case Tyyppi::Aukko:
        return alatyyppi == 2 ? Aukko2 : Aukko1;
    case Tyyppi::Cloze:
        return Clozen_tyyppi(alatyyppi, säännöt.Kirjallisuus ? Cloze2 : Cloze1);
    case Tyyppi::Valinta:
        return alatyyppi == 1 ? Valinta1 : Valinta2;
    case Tyyppi::Muunnos:
        return Muunnos;
    default:
        // Outside the literature rules every remaining exercise type runs as Cloze2.
        return säännöt.Kirjallisuus ? Kirjallisuuden_tyyppi(kuvaus) : Cloze2;
    }
}

Aukkotyyppi Hae_aukon_vastaustyyppi(Aukkotyyppi harjoitus, const Tehtäväkohta& kohta)
{
    if (harjoitus == Tuottaminen)
        return Vapaa;
    if (harjoitus != Sekalainen)
        return harjoitus;
    // The order is a priority: a gap that serves both Aukko1 and Cloze2 is answered as Aukko1.
    // Valinta1 also stands in when no kind matches.
    for (const Aukkotyyppi tyyppi :
         {Valinta1, Vapaa, Katkelmat, Aukko1, Aukko2, Cloze1, Cloze2, Cloze3, Valinta2, Muunnos}) {
        if (kohta.Palvelee(tyyppi))
            return tyyppi;
    }
    return Valinta1;
}

bool Kirjoitettava(Aukkotyyppi tyyppi)
{
    // The comparison covers Aukko1, Aukko2 and Cloze1 by enum order; Cloze2 comes next and is left
    // out on purpose of the test for Cloze3.
    return tyyppi <= Cloze1 || tyyppi == Cloze3 || tyyppi == Muunnos;
}

bool Vapaamuotoinen(Aukkotyyppi tyyppi)
{
    return tyyppi == Vapaa || tyyppi == Katkelmat;
}

Aukkoasetukset Lue_aukkoasetukset(const IniFile& ini, Aukkotyyppi tyyppi)
{
    const QString osio = Asetusosio(tyyppi);
    const auto Lue_aukkoasetus = [&](const QString& avain) {
        // A kind without a section has all its switches off, and a missing key is read as empty
        // text.
        return !osio.isEmpty() && leadingNumber(ini.value(osio, avain).value_or("")) != 0;
    };
    return {Lue_aukkoasetus("Numerointi_Oletus"), Lue_aukkoasetus("Poista_Numerointi"),
            Lue_aukkoasetus("Piilota_vihje")};
}

bool Tutki_näyttöasetus(Aukkotyyppi tyyppi, Numerointi oppilaan_valinta, const Aukkotehtävätietue& tehtävä,
                        const Aukkoasetukset& asetukset)
{
    if (oppilaan_valinta != Numerointi::Harjoituksen_mukaan)
        return oppilaan_valinta == Numerointi::Päällä;
    const Oma_numerointi oma = Tehtävän_numerointi(tyyppi, tehtävä);
    // Only Oletus falls through to the ini default; any other setting of the exercise overrides
    // it.
    return oma == Oma_numerointi::Oletus ? asetukset.Oletusnumerointi : oma == Oma_numerointi::Päällä;
}

} // namespace orvi
