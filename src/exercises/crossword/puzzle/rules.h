#pragma once

#include "framework/content/product.h"

namespace orvi {

/// What differs between the programs in turning an exercise into a puzzle.
struct Laadintasäännöt {
    /// Which generated layouts are used.
    enum class Kelpuutus {
        Useimmat_sanat,    ///< those with seven words in ten
        Paras_yrityksistä, ///< also a smaller one, once every attempt has been made
        Mikä_tahansa,
    };

    Kelpuutus Kelpaa = Kelpuutus::Useimmat_sanat;
    bool Tyyppi_tarkistetaan = true;
    bool Kielioppiaiheet = true;
    /// A clue begins with a capital and is followed by its extra hint.
    bool Yhdistetyt_vihjeet = false;
    /// Hint pictures are used only when every clue has one. Otherwise a word without a picture just gets no slot.
    bool Kuvat_kaikille = true;
};

inline Laadintasäännöt Valitse_laadintasäännöt(Ohjelma ohjelma)
{
    using enum Laadintasäännöt::Kelpuutus;
    switch (ohjelma) {
    case Ohjelma::Kielivo:
        break;
    case Ohjelma::Tarinvo:
        return {.Kelpaa = Paras_yrityksistä};
    case Ohjelma::Mettiset:
        return {.Kelpaa = Mikä_tahansa,
                .Tyyppi_tarkistetaan = false,
                .Kielioppiaiheet = false,
                .Yhdistetyt_vihjeet = true,
                .Kuvat_kaikille = false};
    }
    return {};
}

} // namespace orvi
