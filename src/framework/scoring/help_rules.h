#pragma once

// How each program's help differs. What each exercise type adds is in type_help.h.

#include "framework/content/product.h"
#include "framework/scoring/help_screens.h"

#include <map>
#include <optional>

namespace orvi {

/// Where the pupil is in Mettiset. Its windows keep this up to date for the screen help.
struct Ohjeen_ikkuna {
    enum class Erikoisikkuna { Ei_mikään, Muistipeli };

    Erikoisikkuna Ikkuna = Erikoisikkuna::Ei_mikään;
    int Valittu_luokka = 0;
    int Valittu_jakso = 0;
    int Päävalikon_näkymä = 1; ///< 1 the topics, 2 a section's exercises, 3 an info flash
    int Alasivu = 0;           ///< of the word tests
    /// The youngest pupils hear the help once unasked; the menu and a starting exercise clear this.
    bool Ohje_luettu_ääneen = false;

    /// Grades 1 and 2, whose pupils are still learning to read: they hear the screen help unasked, and their stories
    /// are painted as large as their gap texts.
    bool Lukemaan_oppiva_luokka() const { return Valittu_luokka <= 2; }
};

/// How a program's item help window looks and closes.
struct Apuikkunan_säännöt {
    QString Otsikko;
    bool Näppäin_sulkee = false;
    bool Kuva_vieressä = false; ///< a fixed window with a picture left of the text
};

struct Apusäännöt {
    /// The messages of the main menu's screen help.
    std::vector<int> Päävalikon_ohje;
    Apuikkunan_säännöt Ikkuna;
    bool Numeroidut_äänet = true; ///< sound marks also play outside the gap exercises
    bool Alakoulu = false;        ///< the screen help is one page that can be heard, and every answer speaks

    static Apusäännöt Ohjelmalle(Ohjelma ohjelma);
};

/// The screen help of a window of Mettiset that is no ordinary exercise. 0 stands for none.
struct Ikkunan_ohje {
    int Viesti = 0;
    int Leike = 0;
};

Ikkunan_ohje Valikon_ohje(const Ohjeen_ikkuna& paikka);

} // namespace orvi
