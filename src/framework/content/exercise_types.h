#pragma once

#include "framework/content/current_exercise.h"
#include "framework/content/product.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace orvi {

/// The sub-types of a type whose answers the pupil chooses among given ones (an option, a word of a bank, a box, a
/// place, a picture, a match, a line, a word picked from the text); the rest are written. By the manual's scoring rule
/// a wrong choice costs the whole item and a wrong written answer half of it.
struct Valitut_alatyypit {
    /// Bit n for sub-type n.
    unsigned Bitit = 0;

    static constexpr Valitut_alatyypit Kaikki() { return {~0u}; }
    static constexpr Valitut_alatyypit Välillä(int alin, int ylin)
    {
        unsigned bitit = 0;
        for (int alatyyppi = alin; alatyyppi <= ylin; ++alatyyppi)
            bitit |= 1u << alatyyppi;
        return {bitit};
    }
    static constexpr Valitut_alatyypit Alkaen(int alin) { return Välillä(alin, 31); }
    template <typename... Alatyypit>
    static constexpr Valitut_alatyypit Nämä(Alatyypit... alatyypit)
    {
        return {((1u << alatyypit) | ...)};
    }

    constexpr bool Sisältää(int alatyyppi) const
    {
        return alatyyppi >= 0 && alatyyppi < 32 && (Bitit >> alatyyppi & 1u) != 0;
    }
};

/// One exercise type: the name that the exercise database, the menus and the window registry use, its number in
/// each program (0 where the program has no such type), and the mode of the gap-filling window that shows it
/// (none for a type with a window of its own).
struct Harjoitustyypin_rivi {
    std::string_view Nimi;
    int Kielivo = 0;
    int Tarinvo = 0;
    int Mettiset = 0;
    std::optional<Aukkolaji> Aukkoikkuna;
    /// Where its answers are chosen rather than written: the pack prices those sub-types' wrong answers by the rule
    /// of the chosen ones, and the tests expect the manual's rule by it.
    Valitut_alatyypit Valitut;
    /// Runs as the gap type of the row that the pupil chose, and so has no window of its own.
    bool Rivin_tyyppinä = false;

    QString Nimiteksti() const;

    constexpr int Numero(Ohjelma ohjelma) const
    {
        switch (ohjelma) {
        case Ohjelma::Kielivo:
            return Kielivo;
        case Ohjelma::Tarinvo:
            return Tarinvo;
        case Ohjelma::Mettiset:
            return Mettiset;
        }
        return 0;
    }
};

/// The exercise types of all the workbooks, the one list of them. A program's `Harjoitustyyppitaulu` and the
/// gap-filling family are made from it; the numbers are those that the results and the scoring files store.
inline constexpr auto Harjoitustyyppien_taulu = std::to_array<Harjoitustyypin_rivi>({
    {"Osuma", Tyyppi::Osuma, 0, 0, std::nullopt, Valitut_alatyypit::Kaikki()},
    {"Ristikko", Tyyppi::Ristikko, Tyyppi::Ristikko, Tyyppi::Ristikko, std::nullopt},
    {"Kuuntelu", Tyyppi::Kuuntelu, 0, 0, std::nullopt},
    {"Sanelu", 0, 0, Mettisten_tyyppi::Sanelu, std::nullopt, Valitut_alatyypit::Nämä(3)},
    {"Järjestys", Tyyppi::Järjestys, Tyyppi::Järjestys, 0, std::nullopt},
    {"Yhdistely", Tyyppi::Yhdistely, Tyyppi::Yhdistely, Tyyppi::Yhdistely, std::nullopt, Valitut_alatyypit::Kaikki()},
    {"Aukko", Tyyppi::Aukko, Tyyppi::Aukko, Tyyppi::Aukko, Aukkolaji::Tavallinen},
    {"Cloze", Tyyppi::Cloze, Tyyppi::Cloze, Tyyppi::Cloze, Aukkolaji::Tavallinen,
     Valitut_alatyypit::Nämä(Pankin_alatyyppi::Pankki, Pankin_alatyyppi::Sovellus_A, Pankin_alatyyppi::Sovellus_B)},
    {"Valinta", Tyyppi::Valinta, Tyyppi::Valinta, Tyyppi::Valinta, Aukkolaji::Tavallinen, Valitut_alatyypit::Kaikki()},
    {"Muunnos", Tyyppi::Muunnos, Tyyppi::Muunnos, Tyyppi::Muunnos, Aukkolaji::Tavallinen},
    {"Sääntö", Tyyppi::Sääntö, Tyyppi::Sääntö, Tyyppi::Sääntö, Aukkolaji::Tavallinen, Valitut_alatyypit::Kaikki()},
    {"Tripla", Tyyppi::Tripla, Tyyppi::Tripla, Tyyppi::Tripla, Aukkolaji::Tavallinen, {}, true},
    {"Sijoittelu", Tyyppi::Sijoittelu, Tyyppi::Sijoittelu, Mettisten_tyyppi::Sijoittelu, Aukkolaji::Sijoittelu,
     Valitut_alatyypit::Kaikki()},
    {"Luokittelu", Tyyppi::Luokittelu, Tyyppi::Luokittelu, Mettisten_tyyppi::Luokittelu, Aukkolaji::Luokittelu,
     Valitut_alatyypit::Kaikki()},
    {"Poiminta", Tyyppi::Poiminta, Tyyppi::Poiminta, Mettisten_tyyppi::Poiminta, Aukkolaji::Poiminta,
     Valitut_alatyypit::Kaikki()},
    {"Analysointi", 0, Tyyppi::Analysointi, 0, Aukkolaji::Analysointi, Valitut_alatyypit::Kaikki()},
    {"Tekstin tuottaminen", 0, Tyyppi::Tekstin_tuottaminen, 0, Aukkolaji::Tekstin_tuottaminen},
    {"Luetun ymmärtäminen", 0, Tyyppi::Luetun_ymmärtäminen, 0, Aukkolaji::Luetun_ymmärtäminen,
     Valitut_alatyypit::Kaikki()},
    {"Kuvasana", 0, 0, Mettisten_tyyppi::Kuvasana, std::nullopt, Valitut_alatyypit::Välillä(0, 3)},
    {"Piilosana", 0, 0, Mettisten_tyyppi::Piilosana, std::nullopt, Valitut_alatyypit::Kaikki()},
    {"Kumman kuulet", 0, 0, Mettisten_tyyppi::Kumman_kuulet, std::nullopt, Valitut_alatyypit::Kaikki()},
    {"Tutustuminen", 0, 0, Mettisten_tyyppi::Tutustuminen, std::nullopt},
    {"Isokuva", 0, 0, Mettisten_tyyppi::Isokuva, std::nullopt, Valitut_alatyypit::Alkaen(2)},
    {"Dialogi", 0, 0, Mettisten_tyyppi::Dialogi, std::nullopt, Valitut_alatyypit::Alkaen(2)},
    {"L/K ymmärtäminen", 0, 0, Mettisten_tyyppi::Ymmärtäminen, std::nullopt, Valitut_alatyypit::Kaikki()},
    {"Keskustelu", 0, 0, Mettisten_tyyppi::Keskustelu, std::nullopt, Valitut_alatyypit::Alkaen(2)},
});

/// The number in the program of the type that the table names `nimi`; 0 where the program has no such type. A type
/// that no code but its own folder's treats apart is named by its row, and needs no constant of its own.
constexpr int Tyyppinumero(std::string_view nimi, Ohjelma ohjelma)
{
    for (const Harjoitustyypin_rivi& rivi : Harjoitustyyppien_taulu)
        if (rivi.Nimi == nimi)
            return rivi.Numero(ohjelma);
    return 0;
}

/// One line of a type's screen help: the messages shown after the exercise's own text, in the programs it names,
/// for one sub-type. A type's first line that fits is the one shown; a type with none has no screen help.
struct Näytön_ohjeen_rivi {
    enum Ohjelmat : unsigned { Kielivossa = 1, Tarinvossa = 2, Mettisissä = 4, Työkirjoissa = 3, Kaikissa = 7 };

    std::string_view Tyyppi;
    unsigned Ohjelmissa = Kaikissa;
    /// 0 fits any sub-type.
    int Alatyyppi = 0;
    /// Unused places at the end are 0.
    std::array<int, 3> Viestit{};
    /// Only the sub-type's first digit is compared: a cloze's second digit chooses the variant of its word bank.
    bool Alatyypin_ensimmäinen_numero = false;
};

/// The screen help of every type in every program, the one list of it; the packer speaks it, the help screen shows it.
inline constexpr auto Näytön_ohjeiden_taulu = std::to_array<Näytön_ohjeen_rivi>({
    {"Osuma", Näytön_ohjeen_rivi::Kielivossa, 0, {101}},
    {"Yhdistely", Näytön_ohjeen_rivi::Kaikissa, 0, {111}},
    {"Ristikko", Näytön_ohjeen_rivi::Kaikissa, 0, {121}},
    {"Kuuntelu", Näytön_ohjeen_rivi::Kielivossa, 0, {131}},
    {"Sanelu", Näytön_ohjeen_rivi::Mettisissä, 1, {131}},
    {"Sanelu", Näytön_ohjeen_rivi::Mettisissä, 2, {240}},
    {"Sanelu", Näytön_ohjeen_rivi::Mettisissä, 3, {390}},
    {"Sanelu", Näytön_ohjeen_rivi::Mettisissä, 4, {400}},
    // Every instruction of the workbooks' gap family opens with the same line, 161.
    {"Aukko", Näytön_ohjeen_rivi::Työkirjoissa, 1, {161, 162}},
    {"Aukko", Näytön_ohjeen_rivi::Työkirjoissa, 2, {161, 163}},
    {"Aukko", Näytön_ohjeen_rivi::Mettisissä, 1, {162}},
    {"Cloze", Näytön_ohjeen_rivi::Työkirjoissa, 1, {161, 162}, true},
    {"Cloze", Näytön_ohjeen_rivi::Työkirjoissa, 2, {161, 164}, true},
    {"Cloze", Näytön_ohjeen_rivi::Työkirjoissa, 3, {161, 162}, true},
    {"Cloze", Näytön_ohjeen_rivi::Mettisissä, 2, {164}},
    {"Valinta", Näytön_ohjeen_rivi::Työkirjoissa, 1, {161, 165}},
    {"Valinta", Näytön_ohjeen_rivi::Työkirjoissa, 2, {161, 166}},
    // An option in the text takes a double click, which a young pupil is told in words of their own.
    {"Valinta", Näytön_ohjeen_rivi::Mettisissä, 1, {165}},
    {"Muunnos", Näytön_ohjeen_rivi::Työkirjoissa, 0, {161, 167}},
    {"Sääntö", Näytön_ohjeen_rivi::Työkirjoissa, 0, {169}},
    {"Sijoittelu", Näytön_ohjeen_rivi::Kielivossa, 0, {161, 252}},
    {"Sijoittelu", Näytön_ohjeen_rivi::Mettisissä, 0, {507}},
    {"Luokittelu", Näytön_ohjeen_rivi::Työkirjoissa, 0, {161, 232, 233}},
    {"Luokittelu", Näytön_ohjeen_rivi::Mettisissä, 0, {500}},
    {"Poiminta", Näytön_ohjeen_rivi::Työkirjoissa, 0, {161, 242, 243}},
    {"Poiminta", Näytön_ohjeen_rivi::Mettisissä, 0, {505}},
    {"Analysointi", Näytön_ohjeen_rivi::Tarinvossa, 0, {161, 251, 252}},
    {"Tekstin tuottaminen", Näytön_ohjeen_rivi::Tarinvossa, 0, {161, 261}},
    {"Luetun ymmärtäminen", Näytön_ohjeen_rivi::Tarinvossa, 0, {161, 251, 252}},
    {"Kuvasana", Näytön_ohjeen_rivi::Mettisissä, 1, {260}},
    {"Kuvasana", Näytön_ohjeen_rivi::Mettisissä, 2, {520}},
    {"Kuvasana", Näytön_ohjeen_rivi::Mettisissä, 3, {420}},
    {"Kuvasana", Näytön_ohjeen_rivi::Mettisissä, 4, {320}},
    {"Kuvasana", Näytön_ohjeen_rivi::Mettisissä, 5, {440}},
    {"Tutustuminen", Näytön_ohjeen_rivi::Mettisissä, 0, {320}},
    {"Isokuva", Näytön_ohjeen_rivi::Mettisissä, 1, {571}},
    {"Isokuva", Näytön_ohjeen_rivi::Mettisissä, 2, {330}},
    {"Isokuva", Näytön_ohjeen_rivi::Mettisissä, 3, {330}},
    {"L/K ymmärtäminen", Näytön_ohjeen_rivi::Mettisissä, 1, {360}},
    {"L/K ymmärtäminen", Näytön_ohjeen_rivi::Mettisissä, 2, {370}},
    {"Piilosana", Näytön_ohjeen_rivi::Mettisissä, 0, {280}},
    {"Kumman kuulet", Näytön_ohjeen_rivi::Mettisissä, 0, {300}},
    // Typing a heard line and choosing the line that fits the instruction have a message of their own; choosing by
    // ear has the exercise's instruction alone.
    {"Keskustelu", Näytön_ohjeen_rivi::Mettisissä, 1, {530}},
    {"Keskustelu", Näytön_ohjeen_rivi::Mettisissä, 3, {532}},
    {"Dialogi", Näytön_ohjeen_rivi::Mettisissä, 1, {530}},
    {"Dialogi", Näytön_ohjeen_rivi::Mettisissä, 3, {532}},
});

/// The messages of the screen help of the program's type `tyyppi` (by number) and its sub-type; none when it has
/// none.
std::vector<int> Näytön_ohjeen_viestit(Ohjelma ohjelma, int tyyppi, int alatyyppi);

/// Null for a name that no program knows.
const Harjoitustyypin_rivi* Hae_harjoitustyyppi(const QString& nimi);

/// The program's types by number: a type's position, counted from 1, is its number; a number that the program
/// leaves unused is an empty name.
QStringList Ohjelman_harjoitustyypit(Ohjelma ohjelma);

/// The names of the types that the gap-filling window shows, by its mode; none for a type of a window of its own.
std::optional<Aukkolaji> Aukkoharjoituksen_laji(const QString& nimi);

/// The names of the types that the gap-filling window registers.
QStringList Aukkoikkunan_tyypit();

} // namespace orvi
