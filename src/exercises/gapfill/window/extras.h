#pragma once

#include <QStringList>

#include <array>
#include <functional>

namespace orvi {

struct Harjoitusympäristö;

enum class Tulostusvalinta { Ei_tarjolla = -2, Ei_valittu = 0, Valittu = 1 };

/// The sections of a printout, as they index `Tulostusvalinnat`.
enum Tulostusosa { Harjoitustehtävä, Vihjeet_ja_vaihtoehdot, Lähdeteksti, Oma_kirjoitelma };

using Tulostusvalinnat = std::array<Tulostusvalinta, 4>;

/// What a program may add to its gap window; each may be left empty. The word book and the term list are reached
/// through `Harjoitusympäristö::Sanahaku`.
struct Aukkolisät {
    /// Files a composition, as plain text, with its textbook references (at least two, padded with "TYHJÄ").
    std::function<void(int harjoitus, const QString& teksti, const QStringList& viitteet)> Lisää_teksti_vihkoon;
    /// Lets the pupil change the choices, modally. False cancels the printing.
    std::function<bool(Tulostusvalinnat& valinnat)> Valitse_tulostettavat;
};

/// Makes the gap window the window of every exercise type of the gap family.
void Rekisteröi_aukkoharjoitukset(Harjoitusympäristö& ympäristö, const Aukkolisät& lisät = {});

} // namespace orvi
