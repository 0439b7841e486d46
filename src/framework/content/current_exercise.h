#pragma once

#include "framework/content/exercise_record.h"

namespace orvi {

/// The numbers of the exercise types in Kielivo and Tarinvo; Mettiset shares those from 5 to 11 and 2.
namespace Tyyppi {
enum : int {
    Osuma = 1,
    Ristikko,
    Kuuntelu,
    Järjestys,
    Yhdistely,
    Aukko,
    Cloze,
    Valinta,
    Muunnos,
    Sääntö,
    Tripla,
    Sijoittelu,
    Luokittelu,
    Poiminta,
    Analysointi,
    Tekstin_tuottaminen,
    Luetun_ymmärtäminen,
};
} // namespace Tyyppi

/// The types that Mettiset numbers its own way.
namespace Mettisten_tyyppi {
enum : int {
    Sanelu = 3,
    Sijoittelu,
    Kuvasana = 12,
    Piilosana,
    Kumman_kuulet,
    Tutustuminen,
    Isokuva,
    Dialogi,
    Ymmärtäminen,
    Keskustelu,
    Luokittelu,
    Poiminta
};
} // namespace Mettisten_tyyppi

/// A cloze's sub-types that show a word bank: the bank itself and its two variants, of which B uses each word once.
namespace Pankin_alatyyppi {
enum : int { Pankki = 2, Sovellus_A = 20, Sovellus_B = 21 };
} // namespace Pankin_alatyyppi

/// The bank's variants are shown and priced as the bank itself; any other sub-type stays as it is.
constexpr int Pankin_perusalatyyppi(int alatyyppi)
{
    return alatyyppi == Pankin_alatyyppi::Sovellus_A || alatyyppi == Pankin_alatyyppi::Sovellus_B
               ? int(Pankin_alatyyppi::Pankki)
               : alatyyppi;
}

/// The mode of the gap-filling window.
enum class Aukkolaji {
    Tavallinen,
    Luokittelu,
    Poiminta,
    Sijoittelu,
    Analysointi,
    Tekstin_tuottaminen,
    Luetun_ymmärtäminen
};

enum class Sisältölähde { Ei_mitään, Aukkotehtävä, Harjoitustiedosto };

/// The running exercise: set by the dispatch, read by its window, the toolbar, the scoring and the help screens.
struct Nykyinen_harjoitus {
    bool Harjoitus_käynnissä = false;
    int Harjoituksen_numero = 0;
    int Harjoitustyyppi = 0; ///< 0 in the menu, -1 for an unknown type
    int Harjoituksen_alatyyppi = 1;
    int Harjoituksen_taso = 1;
    int Harjoituksen_aihe = 0; ///< its main-menu topic, 1 to 20
    QString Harjoituksen_nimi;
    int Triplan_rivi = 0; ///< 1 to 3 in a triple exercise, else 0
    int Levyn_numero = 1;
    Sisältölähde Sisällön_lähde = Sisältölähde::Ei_mitään;
    Aukkolaji Aukkoharjoituksen_laji = Aukkolaji::Tavallinen;
    bool Maahanmuuttajaharjoitus = false;
    bool Kirjasarjasta_ladattu = false;
    Harjoitustietue Tietue; ///< loaded when the content comes from an exercise file
};

} // namespace orvi
