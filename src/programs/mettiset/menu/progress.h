#pragma once

#include "framework/content/menu_files.h"
#include "programs/mettiset/menu/catalogue.h"

#include <QPointF>
#include <QString>

#include <array>
#include <optional>

namespace orvi {

/// The pupil's best results of a section's 20 exercises, rounded to whole percents (halves to even), of those done:
/// one not done has none, and one done with 0 has 0, a result as any other.
using Jakson_tulokset = std::array<std::optional<int>, Kohtia_jaksossa>;

/// Rounds the stored results as they are shown: 0.5 is 0, 1.5 is 2, 99.7 is 99.
Jakson_tulokset Pyöristä_tulokset(const std::array<std::optional<double>, Kohtia_jaksossa>& tulokset);

/// The section's summary on the start screen: the rounded average of the done results, 0s too, and how many are
/// done.
struct Jakson_yhteenveto {
    int keskiarvo = 0;
    int tuloksia = 0;
};
Jakson_yhteenveto Jakson_keskiarvo(const Jakson_tulokset& tulokset);
/// The average, of a section with a result.
std::optional<int> Jakson_tulos(const Jakson_tulokset& tulokset);

/// The grade of a result, 0 too, and "-" where there is none yet.
QString Näytettävä_arvosana(const Arvosteluasteikko& asteikko, std::optional<int> tulos);

/// The trophy that a section earns with all 20 done: 90 or more the first, 80 the second, 70 the third.
std::optional<QString> Jakson_pokaali(const Jakson_tulokset& tulokset);

/// For each exercise the member of "jvpkuvat.zad" that its done face shows, 0 for one not done: the done ones take
/// consecutive members from the section's first running number, whichever exercises they are.
std::array<int, Kohtia_jaksossa> Tehtyjen_kuvat(const Jakson_tulokset& tulokset, int ensimmäinen_numero);

/// Whether the track into exercise k (2 to 20, at k - 1) is red: from the first exercise not done on.
std::array<bool, Kohtia_jaksossa> Punainen_polku(const Jakson_tulokset& tulokset);

/// How far the figure has walked and what the pupil's results have opened.
struct Edistyminen {
    int c1 = 0, c2 = 0, c3 = 0; ///< results at 50, 60 and 70 or more
    int m1 = 0, m2 = 0, m3 = 0; ///< what each stage counts of them
    bool Tietoisku = false;     ///< five results of 50 or more
    bool Muistipeli = false;    ///< ten of 60 or more; the trophy object too
    bool Maalissa = false;      ///< the goal figure stands in place of the trophy object
    bool Lähtöpaikalla = false; ///< no result of 50 yet: at the start point
    double matka = 0;           ///< hundredths of a stage along the path, 0 to 300
};

Edistyminen Laske_edistyminen(const Jakson_tulokset& tulokset);

/// A point of the wooden base: its place and the figure's size there (100 = normal).
struct Puupohjan_piste {
    double x = 0, y = 0, z = 100;
};

/// Where the walking figure's centre stands on the path of points 1 to 4, its size and which way it walks.
struct Hahmon_paikka {
    QPointF keskipiste;
    int koko = 100;
    bool vasemmalle = false;
};
Hahmon_paikka Hahmon_paikka_polulla(double matka, const std::array<Puupohjan_piste, 4>& polku);

} // namespace orvi
