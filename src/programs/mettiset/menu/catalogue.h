#pragma once

#include "framework/content/database.h"

#include <QStringList>

#include <array>
#include <vector>

namespace orvi {

inline constexpr int Luokkia = 6;
inline constexpr int Jaksoja_enintään = 8;
inline constexpr int Kohtia_jaksossa = 20;

/// One grade of "LX.ppd": its title and the title lines of its sections.
struct Luokkatietue {
    QString Otsikko;
    int Jaksoja = 0;
    int Luku1 = 0; ///< kept from the grade line, unused
    int Luku2 = 0;
    std::array<QString, Jaksoja_enintään> Jaksot;

    bool operator==(const Luokkatietue&) const = default;
};

/// The grades 1 to 6, at 0 to 5.
using Luokkataulu = std::array<Luokkatietue, Luokkia>;

/// Reads the deciphered lines of "LX.ppd". A section before any grade, a grade outside 1 to 6, a ninth section or
/// a grade line of fewer than four fields throws FileError naming `polku`.
Luokkataulu Lue_luokkataulukko(const QStringList& rivit, const QString& polku);
/// The lines that Lue_luokkataulukko reads back.
QStringList Luokkataulukon_rivit(const Luokkataulu& taulu);

/// One exercise of the exercise table.
struct Luokkaharjoitus {
    QString Teksti1, Teksti2; ///< unused
    QString Nimi;
    int Numero = 0;
    QString Tasokirjaimet;
    QString Tyyppinimi;
    int Alatyyppi = 0;
    std::array<int, 3> Luvut{}; ///< unused
    QString Teksti9;            ///< unused

    bool operator==(const Luokkaharjoitus&) const = default;
};

/// The exercise table by grade (1-6), section (1-8) and item (1-20).
class Luokkaharjoitukset {
public:
    Luokkaharjoitus& operator()(int luokka, int jakso, int kohta);
    const Luokkaharjoitus& operator()(int luokka, int jakso, int kohta) const;

    bool operator==(const Luokkaharjoitukset&) const = default;

private:
    std::array<Luokkaharjoitus, Luokkia * Jaksoja_enintään * Kohtia_jaksossa> m_harjoitukset;
};

/// The 960 records, the grade changing fastest. Throws FileError naming `polku` when the file is short or long.
Luokkaharjoitukset Lue_tehtävätaulukko(const QByteArray& tavut, const QString& polku);
QByteArray Kirjoita_tehtävätaulukko(const Luokkaharjoitukset& taulukko);

/// The exercises that the menu opens, in order: each grade's sections, but of grade 2's word-test section only
/// items 1 to 8. A grade always gives its section 1.
std::vector<Luokkaharjoitus> Harjoituslista(const Luokkaharjoitukset& taulukko, const Luokkataulu& luokat);
/// The list as the menus' database, which finds an exercise by its number. The empty places of a section with
/// fewer than twenty exercises, numbered 0, are left out.
Harjoitustietokanta Harjoituslistan_tietokanta(const std::vector<Luokkaharjoitus>& lista);

/// The number of an item: twenty a section through all grades, the word-test section taking only nine.
int Laske_harjoitusnumero(const Luokkataulu& luokat, int luokka, int jakso, int kohta);
/// A section counted through all grades from 1.
int Laske_osion_indeksi(const Luokkataulu& luokat, int luokka, int jakso);

} // namespace orvi
