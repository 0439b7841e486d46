/*
 * Holds one table per program that says which parts its button row has, with their pictures,
 * messages and gaps. The layout walks a table in order, so the order of entries is the order on
 * screen, and an entry takes up a button's width even when it has no picture. Code finds a part by
 * its role, since the same picture can stand for different roles.
 */
#include "framework/toolbar/elements.h"

namespace orvi {

namespace {

using enum Palkkiosa;

constexpr int Tekstin_tuottaminen = 16;

Palkkisäännöt Kielivon_palkki()
{
    // The gap shares add up to 1, so the last button ends at the right margin, apart from
    // rounding. At a width of 1024 the twelve buttons and two margins take 714 pixels, and the
    // spare 310 split into gaps of 77, 77 and 155.
    return {.Palkkipainikkeet = {{Palaa, Kuvake::Palaa, 35},
                                 {NäytönOhje, Kuvake::NäytönOhje, 37, 0.25},
                                 {Oppikirja, Kuvake::Oppikirja, 39},
                                 {Sanakirja, Kuvake::Sanakirja, 41},
                                 {Apuohje, Kuvake::Apuohje, 43},
                                 {Kuuntelu, Kuvake::Kuuntelu, 45, 0.25},
                                 {Rec, Kuvake::Rec, 47},
                                 {Play, Kuvake::Play, 51, 0.5},
                                 {Tulostus, Kuvake::Tulostus, 55},
                                 {Raportti, Kuvake::Raportti, 57},
                                 {Asetukset, Kuvake::Asetukset, 59},
                                 {Ohjekirja, Kuvake::Ohjekirja, 61}},
            .Maahanmuuttajan_kuuntelu = true};
}

Palkkisäännöt Tarinvon_palkki()
{
    // Termistö borrows the dictionary's picture but is a role of its own with its own messages.
    // The thirteenth button leaves less spare width, which four equal shares of 0.25 divide.
    return {.Palkkipainikkeet = {{Palaa, Kuvake::Palaa, 35},
                                 {NäytönOhje, Kuvake::NäytönOhje, 37, 0.25},
                                 {Oppikirja, Kuvake::Oppikirja, 39},
                                 {Termistö, Kuvake::Sanakirja, 73},
                                 {Apuohje, Kuvake::Apuohje, 43},
                                 {Kuuntelu, Kuvake::Kuuntelu, 45, 0.25},
                                 {Rec, Kuvake::Rec, 47},
                                 {Play, Kuvake::Play, 51, 0.25},
                                 {Tekstivihko, Kuvake::Tekstivihko, 75, 0.25},
                                 {Tulostus, Kuvake::Tulostus, 55},
                                 {Raportti, Kuvake::Raportti, 57},
                                 {Asetukset, Kuvake::Asetukset, 59},
                                 {Ohjekirja, Kuvake::Ohjekirja, 61}},
            .Otsikon_varjo = true,
            .Tyyppi_ilman_apua = Tekstin_tuottaminen};
}

// The report is a diploma here, the settings' place opens the program's contents and the textbook's stays empty.
Palkkisäännöt Mettisten_palkki()
{
    // The empty textbook entry must stay, because it holds the twelfth place: with the same count
    // and shares as Kielivo's row, the buttons stand at the same positions. Two entries show the
    // Raportti picture, and neither of them has the role Raportti.
    return {.Palkkipainikkeet = {{Palaa, Kuvake::Palaa, 35},
                                 {NäytönOhje, Kuvake::NäytönOhje, 37, 0.25},
                                 {Oppikirja, Kuvake::Ei, 0},
                                 {Sanakirja, Kuvake::Sanakirja, 41},
                                 {Apuohje, Kuvake::Apuohje, 43},
                                 {Kuuntelu, Kuvake::Kuuntelu, 45, 0.25},
                                 {Rec, Kuvake::Rec, 47},
                                 {Play, Kuvake::Play, 51, 0.5},
                                 {Tulostus, Kuvake::Raportti, 0},
                                 {Raportti, Kuvake::Diplomi, 55},
                                 {Asetukset, Kuvake::Raportti, 39},
                                 {Ohjekirja, Kuvake::Ohjekirja, 61}},
            .Alakoulu = true};
}

} // namespace

Palkkisäännöt Valitse_palkkisäännöt(Ohjelma ohjelma)
{
    switch (ohjelma) {
    case Ohjelma::Kielivo:
        return Kielivon_palkki();
    case Ohjelma::Tarinvo:
        return Tarinvon_palkki();
    case Ohjelma::Mettiset:
        return Mettisten_palkki();
    }
    // A value outside the enum gets rules with no buttons and with the flags off.
    return {};
}

} // namespace orvi
