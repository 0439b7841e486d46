#pragma once

// What each exercise type brings to the item help and the info line. Each type's folder fills its part when the
// program registers the type's window; the screen help is the type table's (`Näytön_ohjeiden_taulu`).

#include "framework/scoring/help_screens.h"

#include <QString>

#include <functional>
#include <map>
#include <optional>

namespace orvi {

/// What, beside the exercise's type, chooses the message for an item without a hint or a solved one.
struct Vihjelaji {
    /// The hit exercise's mode (3 text, 4 listening), the dictation's kind (1 words, 2 sentences) or, in `Mettiset`,
    /// its variant.
    int Muoto = 0;
    /// Matching: the pointer is on a word, not a sentence.
    bool Sanalla = false;
};

/// The numbers of an item's tooltip and info-line message; 0 is no message.
struct Viestipari {
    int tooltip = 0;
    int rivi = 0;

    bool operator==(const Viestipari&) const = default;
};

/// One exercise type's help in one program.
struct Tyypin_ohjeet {
    struct Pohja {
        QString Nimi;
        Apunäytön_osat Osat = Apunäytön_osat::Lause;
        int Vihjeen_etusija = 1;
    };

    /// The item help's template; none leaves the window without one.
    std::optional<Pohja> Apunäytön_pohja;
    /// The messages of an item without a hint, or a solved one; none says nothing.
    std::function<Viestipari(bool ratkaistu, Vihjelaji laji)> Vihjeviestit;
    struct Sanatieto {
        int Avoin = 0;
        int Ratkaistu = 0;
    };
    /// The info line's message on a word without a hint, or a solved one; none leaves the line empty.
    std::optional<Sanatieto> Sanatiedon_viestit;
};

/// The help of the program's exercise types, by their number.
class Tyyppien_ohjeet {
public:
    /// Type 0 is none of the program's, and takes nothing.
    void Lisää(int tyyppi, Tyypin_ohjeet ohjeet);

    const Tyypin_ohjeet::Pohja* Apunäytön_pohja(int tyyppi) const;
    Viestipari Vihjeviestit(int tyyppi, bool ratkaistu, Vihjelaji laji) const;
    /// The message of the info line on a word without a hint, or a solved one; none leaves the line empty.
    std::optional<int> Sanatiedon_viesti(int tyyppi, bool ratkaistu) const;

private:
    const Tyypin_ohjeet* Hae(int tyyppi) const;

    std::map<int, Tyypin_ohjeet> m_tyypit;
};

} // namespace orvi
