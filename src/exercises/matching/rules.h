#pragma once

#include "framework/content/product.h"

namespace orvi {

/// What differs between the programs' matching exercises.
struct Yhdistelysäännöt {
    enum class Valikot { Kielioppi, Kirjallisuus, Alakoulu };

    Valikot Ponnahdusvalikot = Valikot::Kielioppi;
    bool Puhuu = true;
    bool Kielioppiaiheet = true;
    /// Two-letter answers get a short blank.
    bool Lyhyet_aukot = true;
    /// Up to three lines a sentence, each label as high as its text, and long words on two lines.
    /// Otherwise a sentence has two lines at most and a word one.
    bool Joustava_asettelu = true;
    /// The member of "pin.kiz" that is tiled in place of the pupil's background; 0 = none.
    int Taustalaatta = 0;
    /// A press on a sentence switches the help button by whether it is still open.
    bool Apupainike_seuraa_lausetta = false;
    /// An exercise without items is reported and not opened.
    bool Vaatii_kohteita = false;
};

inline Yhdistelysäännöt Valitse_yhdistelysäännöt(Ohjelma ohjelma)
{
    using enum Yhdistelysäännöt::Valikot;
    switch (ohjelma) {
    case Ohjelma::Kielivo:
        break;
    case Ohjelma::Tarinvo:
        return {.Ponnahdusvalikot = Kirjallisuus, .Puhuu = false, .Apupainike_seuraa_lausetta = true};
    case Ohjelma::Mettiset:
        return {.Ponnahdusvalikot = Alakoulu,
                .Kielioppiaiheet = false,
                .Lyhyet_aukot = false,
                .Joustava_asettelu = false,
                .Taustalaatta = 33,
                .Vaatii_kohteita = true};
    }
    return {};
}

} // namespace orvi
