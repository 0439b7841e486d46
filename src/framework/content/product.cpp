/*
 * Builds the fixed description of a workbook and finds the numbers of its exercise types.
 * Aseta_tuotetiedot picks one of three builder functions, which fill a Tuote by field name and
 * take its type table from Ohjelman_harjoitustyypit. Fields that a builder leaves out keep the
 * defaults of Tuote. Designated initialisers must follow the order in which the struct declares
 * its fields.
 */
#include "framework/content/product.h"

#include "framework/content/exercise_types.h"

namespace orvi {
namespace {

Tuote Kielivo()
{
    return {.ohjelma = Ohjelma::Kielivo,
            .Ohjelman_otsikko = "Kielivo",
            .Kuvaus = "Kieliopin harjoituskirja",
            .Tilateksti = "Päävalikko",
            .Tuotekoodi = "FIN",
            .Pohjien_etuliite = "FIN",
            .Pisteytystiedosto = "FINPisteet.khk",
            .Tuoteosio = "suomi",
            .Oppiaineen_tunnus = "suomi",
            .Ohjekirja = "FINRAMO.hlp",
            .Valikkotiedoston_numero = 4,
            .Korostusväri = QColor(0x2F6FB0),
            .Profiilin_osa = 0,
            .Oppikirja = true,
            .Sanasto = true,
            .Harjoitustyyppitaulu = Ohjelman_harjoitustyypit(Ohjelma::Kielivo)};
}

Tuote Tarinvo()
{
    return {.ohjelma = Ohjelma::Tarinvo,
            .Ohjelman_otsikko = "Tarinvo",
            .Kuvaus = "Kirjallisuuden harjoituskirja",
            .Tilateksti = "Päävalikko",
            .Tuotekoodi = "RUL",
            .Pohjien_etuliite = "RUL",
            .Pisteytystiedosto = "RULPisteet.khk",
            .Tuoteosio = "suomikir",
            .Oppiaineen_tunnus = "suomikir",
            .Ohjekirja = "RULRAMO.hlp",
            .Valikkotiedoston_numero = 5,
            .Korostusväri = QColor(0x8A3B62),
            .Profiilin_osa = 1,
            .Oppikirja = true,
            .Harjoitustyyppitaulu = Ohjelman_harjoitustyypit(Ohjelma::Tarinvo)};
}

// Valikkotiedoston_numero, Oppikirja and Sanasto are left out here, so they stay 0, false and
// false.
Tuote Mettiset()
{
    return {.ohjelma = Ohjelma::Mettiset,
            .Ohjelman_otsikko = "Mettiset",
            .Kuvaus = "Äidinkieltä luokille 1–6",
            .Tilateksti = "Päävalikko",
            .Tuotekoodi = "zad",
            .Pohjien_etuliite = "TXpohja",
            .Pisteytystiedosto = "Pisteet.khk",
            .Tuoteosio = "mettiset",
            .Oppiaineen_tunnus = "suomi",
            .Ohjekirja = "Mettiset.hlp",
            .Korostusväri = QColor(0x3E8E4F),
            .Käyttäjätiedoston_pääte = ".usr",
            .Profiilin_osa = 2,
            .Harjoitustyyppitaulu = Ohjelman_harjoitustyypit(Ohjelma::Mettiset)};
}

} // namespace

int Tuote::Hae_harjoitustyypin_numero(const QString& nimi) const
{
    // An empty name is refused before the search, so it could not match an empty entry of the
    // table.
    const auto paikka = nimi.isEmpty() ? -1 : Harjoitustyyppitaulu.indexOf(nimi);
    // indexOf counts from 0 and type numbers from 1: the first entry has index 0 and gets number
    // 1.
    return paikka < 0 ? -1 : static_cast<int>(paikka) + 1;
}

Tuote Aseta_tuotetiedot(Ohjelma ohjelma)
{
    switch (ohjelma) {
    case Ohjelma::Kielivo:
        return Kielivo();
    case Ohjelma::Tarinvo:
        return Tarinvo();
    case Ohjelma::Mettiset:
        return Mettiset();
    }
    // Reaching this point is undefined behaviour, so a new enumerator needs its own case above.
    Q_UNREACHABLE();
}

} // namespace orvi
