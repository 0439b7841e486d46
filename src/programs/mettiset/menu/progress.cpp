/*
 * Turns a section's stored results into what the menu shows: average, grade, trophy, done faces,
 * red track and the walking figure's place. Everything starts from the rounded results, in which
 * an empty optional means not done and differs from 0. Laske_edistyminen reduces them to a
 * distance, which Hahmon_paikka_polulla then maps onto the four path points.
 */
#include "programs/mettiset/menu/progress.h"

#include "framework/scoring/feedback_text.h"
#include "platform/base/numbers.h"

#include <cmath>

namespace orvi {

Jakson_tulokset Pyöristä_tulokset(const std::array<std::optional<double>, Kohtia_jaksossa>& tulokset)
{
    Jakson_tulokset pyöristetyt{};
    for (int k = 0; k < Kohtia_jaksossa; ++k)
        if (tulokset[k])
            pyöristetyt[k] = Näytettävät_pisteet(*tulokset[k]);
    return pyöristetyt;
}

Jakson_yhteenveto Jakson_keskiarvo(const Jakson_tulokset& tulokset)
{
    int summa = 0, tuloksia = 0;
    for (const std::optional<int> tulos : tulokset)
        if (tulos) {
            summa += *tulos;
            ++tuloksia;
        }
    // Divides as doubles, so that the half survives until the rounding: 70 and 71 give 70.5, shown
    // as 70. With nothing done the division is skipped.
    return {tuloksia ? roundToEven(double(summa) / tuloksia) : 0, tuloksia};
}

std::optional<int> Jakson_tulos(const Jakson_tulokset& tulokset)
{
    const Jakson_yhteenveto yhteenveto = Jakson_keskiarvo(tulokset);
    return yhteenveto.tuloksia ? std::optional(yhteenveto.keskiarvo) : std::nullopt;
}

QString Näytettävä_arvosana(const Arvosteluasteikko& asteikko, std::optional<int> tulos)
{
    return tulos ? asteikko.Arvosana(*tulos) : QStringLiteral("-");
}

std::optional<QString> Jakson_pokaali(const Jakson_tulokset& tulokset)
{
    const Jakson_yhteenveto yhteenveto = Jakson_keskiarvo(tulokset);
    if (yhteenveto.tuloksia < Kohtia_jaksossa || yhteenveto.keskiarvo < 70)
        return std::nullopt;
    // The limits meet the rounded average, so a sum of 1790 over 20 exercises, 89.5, becomes 90
    // and earns the first trophy.
    const int sija = yhteenveto.keskiarvo >= 90 ? 1 : yhteenveto.keskiarvo >= 80 ? 2 : 3;
    return QStringLiteral("Pokaali%1.jpg").arg(sija);
}

std::array<int, Kohtia_jaksossa> Tehtyjen_kuvat(const Jakson_tulokset& tulokset, int ensimmäinen_numero)
{
    std::array<int, Kohtia_jaksossa> kuvat{};
    int seuraava = ensimmäinen_numero;
    for (int k = 0; k < Kohtia_jaksossa; ++k)
        if (tulokset[k])
            kuvat[k] = seuraava++;
    return kuvat;
}

std::array<bool, Kohtia_jaksossa> Punainen_polku(const Jakson_tulokset& tulokset)
{
    std::array<bool, Kohtia_jaksossa> punainen{};
    bool kesken = false;
    for (int k = 0; k < Kohtia_jaksossa; ++k) {
        // Once set it stays set, so done exercises after the first gap are red too.
        kesken = kesken || !tulokset[k];
        punainen[k] = kesken;
    }
    return punainen;
}

namespace {

constexpr int Taso1_raja = 50, Taso1_määrä = 4;
constexpr int Taso2_raja = 60, Taso2_määrä = 5;
constexpr int Taso3_raja = 70, Taso3_määrä = 10;

} // namespace

Edistyminen Laske_edistyminen(const Jakson_tulokset& tulokset)
{
    Edistyminen e;
    for (const std::optional<int> tehty : tulokset) {
        // One not done counts as 0 here and so reaches no limit.
        const int tulos = tehty.value_or(0);
        e.c1 += tulos >= Taso1_raja;
        e.c2 += tulos >= Taso2_raja;
        e.c3 += tulos >= Taso3_raja;
    }
    // The first result at 50 only brings the figure onto the path; each stage leaves out what earlier ones counted.
    e.m1 = std::min(e.c1, Taso1_määrä);
    // The 1 added to m1 is the result that brought the figure onto the path. With 14 results at
    // 50, 12 at 60 and 12 at 70, m1 is 4, m2 is min(12 - 5, 5) = 5, m3 is 12 - 5 - 5 = 2 and the
    // distance 10 * 2 + 200 = 220.
    e.m2 = std::min(e.c2 - (e.m1 + 1), Taso2_määrä);
    e.m3 = e.c3 - e.m2 - (e.m1 + 1);
    // Exactly four results at 50 open nothing yet, whatever the section before opened.
    e.Tietoisku = e.c1 > Taso1_määrä;
    e.Muistipeli = e.m2 >= Taso2_määrä;
    e.Maalissa = e.m3 >= Taso3_määrä;
    e.Lähtöpaikalla = e.m1 == 0;
    if (e.m2 == Taso2_määrä)
        e.matka = 100.0 / Taso3_määrä * e.m3 + 200;
    else if (e.m1 == Taso1_määrä)
        e.matka = 100.0 / Taso2_määrä * e.m2 + 100;
    else
        e.matka = std::max(0.0, 100.0 / Taso1_määrä * (e.m1 - 1));
    return e;
}

Hahmon_paikka Hahmon_paikka_polulla(double matka, const std::array<Puupohjan_piste, 4>& polku)
{
    // The clamp keeps a distance of 300 on the last leg, where G becomes 100 and the figure stands
    // exactly on the fourth point; unclamped, the index after it would run past the array.
    const int vaihe = std::clamp(int(std::floor(matka / 100)), 0, 2);
    const double G = matka - 100 * vaihe;
    const Puupohjan_piste& alku = polku[vaihe];
    const Puupohjan_piste& loppu = polku[vaihe + 1];
    Hahmon_paikka paikka;
    // Linear between the leg's ends: at 150, halfway along the second leg, sizes 100 and 60 give
    // 80.
    paikka.koko = roundToEven(G * (loppu.z / 100 - alku.z / 100) + alku.z);
    paikka.keskipiste = QPointF(roundToEven(G * ((loppu.x - alku.x) / 100) + alku.x),
                                roundToEven(G * ((loppu.y - alku.y) / 100) + alku.y));
    paikka.vasemmalle = alku.x > loppu.x;
    return paikka;
}

} // namespace orvi
