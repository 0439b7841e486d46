#pragma once

#include "framework/content/product.h"

#include <optional>

namespace orvi {

enum class Sanelun_laji { Sanat = 1, Lauseet = 2 };

/// The dictations of `Mettiset`, numbered as its menu numbers them.
enum class Sanelumuunnelma { Sanat = 1, Lauseet = 2, Kuvat = 3, Kuvat_ja_sanat = 4 };

/// How the first letter of an answer is judged beside the rest.
struct Alkukirjaimen_sääntö {
    /// A capital is right also where the model has a small letter.
    bool Iso_kelpaa = false;
    /// A sentence begun with a small letter where the model has a capital costs as much as a wrong sentence, not
    /// as a slip of one letter: the exercise asks for the capital.
    bool Iso_vaaditaan = false;
};

/// What differs between the programs' dictations.
struct Sanelusäännöt {
    /// Set in `Mettiset`, where it decides the kind and the choice of rows. Otherwise the exercise file does.
    std::optional<Sanelumuunnelma> Muunnelma;
    /// An item that reads as a number names the exercise's picture and is not dictated.
    bool Luku_on_kuva = false;
    /// How a sentence's first letter is judged.
    Alkukirjaimen_sääntö Alkukirjain;
    /// Each row has a speaker beside it, and many rows scroll.
    bool Kaiuttimet = true;
    bool Ponnahdusvalikot = true;
    /// The items' own hints and topics are shown.
    bool Vihjeet_ja_aiheet = true;
    /// A right answer is white on green, not green on white.
    bool Oikea_vihreällä_pohjalla = false;
    /// The result line follows every check; otherwise it waits for the pointer to move.
    bool Tulosrivi_heti = false;
    /// Ctrl+S gives ß instead of š, and Ctrl+C gives ç instead of copying.
    bool Saksan_ja_ranskan_kirjaimet = false;
    /// What can be typed; empty allows everything.
    QString Sallitut_merkit;
    /// The member of "pin.kiz" that is tiled in place of the pupil's background; 0 = none.
    int Taustalaatta = 0;
};

inline Sanelusäännöt Valitse_sanelusäännöt(Ohjelma ohjelma, int muunnelma)
{
    switch (ohjelma) {
    case Ohjelma::Kielivo:
    case Ohjelma::Tarinvo:
        return {};
    case Ohjelma::Mettiset:
        break;
    }
    const auto valittu = muunnelma >= 1 && muunnelma <= 4 ? Sanelumuunnelma(muunnelma) : Sanelumuunnelma::Sanat;
    return {.Muunnelma = valittu,
            .Luku_on_kuva = true,
            // A sentence begins with a capital, and the exercises that dictate sentences say so.
            .Alkukirjain = {.Iso_kelpaa = valittu == Sanelumuunnelma::Lauseet,
                            .Iso_vaaditaan = valittu == Sanelumuunnelma::Lauseet},
            .Kaiuttimet = false,
            .Ponnahdusvalikot = false,
            .Vihjeet_ja_aiheet = false,
            .Oikea_vihreällä_pohjalla = valittu <= Sanelumuunnelma::Lauseet,
            .Tulosrivi_heti = true,
            .Saksan_ja_ranskan_kirjaimet = true,
            .Sallitut_merkit = "abcçdëéèÈÉefghiíìÍÌjklmnopqrsßtuvwxyüzåäöABCÇDEFGHIJKLMNOPQRSTUVWXYÜZÅÄÖ"
                               "0123456789 .,;:-'!()[]?+\"",
            .Taustalaatta = 64};
}

} // namespace orvi
