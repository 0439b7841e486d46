#pragma once

#include "framework/content/current_exercise.h"
#include "framework/content/product.h"

#include <array>
#include <optional>
#include <string_view>

namespace orvi {

/// One exercise type: the name that the exercise database, the menus and the window registry use, its number in
/// each program (0 where the program has no such type), and the mode of the gap-filling window that shows it
/// (none for a type with a window of its own).
struct Harjoitustyypin_rivi {
    std::string_view Nimi;
    int Kielivo = 0;
    int Tarinvo = 0;
    int Mettiset = 0;
    std::optional<Aukkolaji> Aukkoikkuna;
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
    {"Osuma", Tyyppi::Osuma, 0, 0, std::nullopt},
    {"Ristikko", Tyyppi::Ristikko, Tyyppi::Ristikko, Tyyppi::Ristikko, std::nullopt},
    {"Kuuntelu", Tyyppi::Kuuntelu, 0, 0, std::nullopt},
    {"Sanelu", 0, 0, Mettisten_tyyppi::Sanelu, std::nullopt},
    {"Järjestys", Tyyppi::Järjestys, Tyyppi::Järjestys, 0, std::nullopt},
    {"Yhdistely", Tyyppi::Yhdistely, Tyyppi::Yhdistely, Tyyppi::Yhdistely, std::nullopt},
    {"Aukko", Tyyppi::Aukko, Tyyppi::Aukko, Tyyppi::Aukko, Aukkolaji::Tavallinen},
    {"Cloze", Tyyppi::Cloze, Tyyppi::Cloze, Tyyppi::Cloze, Aukkolaji::Tavallinen},
    {"Valinta", Tyyppi::Valinta, Tyyppi::Valinta, Tyyppi::Valinta, Aukkolaji::Tavallinen},
    {"Muunnos", Tyyppi::Muunnos, Tyyppi::Muunnos, Tyyppi::Muunnos, Aukkolaji::Tavallinen},
    {"Sääntö", Tyyppi::Sääntö, Tyyppi::Sääntö, Tyyppi::Sääntö, Aukkolaji::Tavallinen},
    {"Tripla", Tyyppi::Tripla, Tyyppi::Tripla, Tyyppi::Tripla, Aukkolaji::Tavallinen, true},
    {"Sijoittelu", Tyyppi::Sijoittelu, Tyyppi::Sijoittelu, Mettisten_tyyppi::Sijoittelu, Aukkolaji::Sijoittelu},
    {"Luokittelu", Tyyppi::Luokittelu, Tyyppi::Luokittelu, Mettisten_tyyppi::Luokittelu, Aukkolaji::Luokittelu},
    {"Poiminta", Tyyppi::Poiminta, Tyyppi::Poiminta, Mettisten_tyyppi::Poiminta, Aukkolaji::Poiminta},
    {"Analysointi", 0, Tyyppi::Analysointi, 0, Aukkolaji::Analysointi},
    {"Tekstin tuottaminen", 0, Tyyppi::Tekstin_tuottaminen, 0, Aukkolaji::Tekstin_tuottaminen},
    {"Luetun ymmärtäminen", 0, Tyyppi::Luetun_ymmärtäminen, 0, Aukkolaji::Luetun_ymmärtäminen},
    {"Kuvasana", 0, 0, Mettisten_tyyppi::Kuvasana, std::nullopt},
    {"Piilosana", 0, 0, Mettisten_tyyppi::Piilosana, std::nullopt},
    {"Kumman kuulet", 0, 0, Mettisten_tyyppi::Kumman_kuulet, std::nullopt},
    {"Tutustuminen", 0, 0, Mettisten_tyyppi::Tutustuminen, std::nullopt},
    {"Isokuva", 0, 0, Mettisten_tyyppi::Isokuva, std::nullopt},
    {"Dialogi", 0, 0, Mettisten_tyyppi::Dialogi, std::nullopt},
    {"L/K ymmärtäminen", 0, 0, Mettisten_tyyppi::Ymmärtäminen, std::nullopt},
    {"Keskustelu", 0, 0, Mettisten_tyyppi::Keskustelu, std::nullopt},
});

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
