#pragma once

#include "framework/content/current_exercise.h"
#include "framework/content/product.h"
#include "framework/menu/rows.h"

namespace orvi {

/// An exercise as the pupil chose it.
struct Avauspyyntö {
    int Numero = 0;
    QString Rivin_teksti; ///< Names the part of a triple exercise,
    int Rivi = 0;         ///< and this is the part's place among the results.
    /// From the young pupils' menu, which has no topic rows: the running section index and the school grade.
    int Jakson_indeksi = 0;
    int Luokka = 0;
};

/// An exercise ready to run: its values, but for the content, and the type whose window shows it.
struct Avattava_harjoitus {
    Nykyinen_harjoitus Arvot;
    QString Tyyppinimi;
};

/// Nothing for an exercise that the database, the main menu or the disc list does not know. A level code that names no
/// level keeps `edellinen_taso`.
std::optional<Avattava_harjoitus> Valmistele_harjoitus(const Avauspyyntö& pyyntö, const Tuote& tuote,
                                                       const Valikkotiedot& tiedot,
                                                       const Harjoitustietokanta& tietokanta,
                                                       const std::vector<int>& levyluettelo, int edellinen_taso);

/// Works each group's result out again from the exercises' results, as a merge with another machine's save leaves
/// them: each side worked its groups out from its own results alone. The young pupils' sections have none.
void Laske_ryhmätulokset(Oppilastiedosto& oppilas, const Valikkotiedot& tiedot, const Harjoitustietokanta& tietokanta);

inline constexpr QLatin1StringView Harjoitustiedoston_pääte(".eat");

/// The endings of an exercise's file names in the order in which they are tried, for a book series and a grade.
QStringList Kirjasarjan_päätteet(int sarja, int luokka);

} // namespace orvi
