#pragma once

#include "exercises/crossword/puzzle/rules.h"
#include "framework/exercise/topics.h"

namespace orvi {

/// How the clue line is fitted and drawn.
enum class Vihjerivin_tyyli {
    Varjostettu,
    Laatikko, ///< on a framed box, and never in small print
    Kapea,    ///< shadowed, with wide margins and a fixed height
};

/// What differs between the programs' crossword windows.
struct Ristikkosäännöt {
    enum class Kuunteluvihje { Ei, Maahanmuuttajille, Kaikille };

    Laadintasäännöt Laadinta;
    Vihjerivin_tyyli Vihjerivi = Vihjerivin_tyyli::Varjostettu;
    /// Members of "pin.kiz" that are tiled in place of the pupil's background; 0 = none.
    int Ruudukon_laatta = 0;
    int Palstan_laatta = 0;

    bool Puhuu = true;
    /// A completed word cuts off the sound that is playing.
    bool Puhe_keskeyttää = false;
    /// Who is told that a solved word can be listened to.
    Kuunteluvihje Kuuntelusta_kerrotaan = Kuunteluvihje::Maahanmuuttajille;
    /// The extra hint keeps the result off the info line while it shows.
    bool Lisävihje_pidättää = true;
    /// The pointer on the active word gives texts of the message table.
    bool Kehotus_viesteistä = false;
    bool Latausvirheen_syy_kerrotaan = true;
    bool Ctrl_C_kirjoittaa = false;
    bool Oikea_painike_valitsee = true;
    bool Askellus = true;
    /// The grid shows the letters small, as the young pupils' words beside it read; the puzzle keeps capitals.
    bool Pienet_kirjaimet = false;

    bool Sanahaku = true;
    bool Apu_lasketaan_erikseen = false; ///< once more for the report, beside the count of each letter
    QString Sanaston_otsikko = "Sanasto";
    QString Sanan_aiheiden_otsikko = "Kieli&oppiaiheet";
    Aihevalikot::Otsikot Aiheotsikot = {"Kielioppiaiheet:", "&Tehtävän kielioppiaiheet",
                                        "Tehtävä&kohdan kielioppiaiheet"};
};

inline Ristikkosäännöt Valitse_ristikkosäännöt(Ohjelma ohjelma)
{
    const Laadintasäännöt laadinta = Valitse_laadintasäännöt(ohjelma);
    switch (ohjelma) {
    case Ohjelma::Kielivo:
        break;
    case Ohjelma::Tarinvo:
        return {
            .Laadinta = laadinta,
            .Vihjerivi = Vihjerivin_tyyli::Laatikko,
            .Puhuu = false,
            .Kuuntelusta_kerrotaan = Ristikkosäännöt::Kuunteluvihje::Ei,
            .Apu_lasketaan_erikseen = true,
            .Sanaston_otsikko = "&Termistö",
            .Sanan_aiheiden_otsikko = "Oppikirjan aiheet",
            .Aiheotsikot = {"Oppikirjan aiheet:", "&Tehtävän oppikirjan aiheet", "Tehtävä&kohdan oppikirjan aiheet"}};
    case Ohjelma::Mettiset:
        return {.Laadinta = laadinta,
                .Vihjerivi = Vihjerivin_tyyli::Kapea,
                .Ruudukon_laatta = 54,
                .Palstan_laatta = 33,
                .Puhe_keskeyttää = true,
                .Kuuntelusta_kerrotaan = Ristikkosäännöt::Kuunteluvihje::Kaikille,
                .Lisävihje_pidättää = false,
                .Kehotus_viesteistä = true,
                .Latausvirheen_syy_kerrotaan = false,
                .Ctrl_C_kirjoittaa = true,
                .Oikea_painike_valitsee = false,
                .Askellus = false,
                .Pienet_kirjaimet = true,
                .Sanahaku = false,
                .Sanaston_otsikko = "&Sanakirja"};
    }
    return {.Laadinta = laadinta};
}

} // namespace orvi
