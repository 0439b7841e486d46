/*
 * Picks the fixed help settings of a program and, for Mettiset, the screen help of the place the
 * pupil is in. Both lookups depend on their argument alone: one switches over the program, the
 * other tries the special window first, then the word test pages, then the main menu view.
 */
#include "framework/scoring/help_rules.h"

namespace orvi {

namespace {

constexpr int Sanakokeiden_luokka = 2;
constexpr int Sanakokeiden_jakso = 8;

Apusäännöt Kielivo()
{
    return {.Päävalikon_ohje = {69}, .Ikkuna = {.Otsikko = "Apunäyttö"}};
}

Apusäännöt Tarinvo()
{
    return {
        .Päävalikon_ohje = {69}, .Ikkuna = {.Otsikko = "Apunäyttö", .Näppäin_sulkee = true}, .Numeroidut_äänet = false};
}

Apusäännöt Mettiset()
{
    return {.Ikkuna = {.Otsikko = " Apunäyttö", .Kuva_vieressä = true}, .Alakoulu = true};
}

} // namespace

Apusäännöt Apusäännöt::Ohjelmalle(Ohjelma ohjelma)
{
    switch (ohjelma) {
    case Ohjelma::Kielivo:
        return Kielivo();
    case Ohjelma::Tarinvo:
        return Tarinvo();
    case Ohjelma::Mettiset:
        return Mettiset();
    }
    Q_UNREACHABLE();
}

Ikkunan_ohje Valikon_ohje(const Ohjeen_ikkuna& paikka)
{
    if (paikka.Ikkuna == Ohjeen_ikkuna::Erikoisikkuna::Muistipeli)
        return {460, 5};
    const bool sanakokeet = paikka.Valittu_luokka == Sanakokeiden_luokka && paikka.Valittu_jakso == Sanakokeiden_jakso;
    if (sanakokeet && paikka.Alasivu == 1)
        return {78, 3};
    // Any other subpage, such as 0, falls through to the main menu view.
    if (sanakokeet && paikka.Alasivu == 2)
        return {79, 4};
    // Built on the first call and never deleted, so no destructor runs at exit.
    static const std::map<int, Ikkunan_ohje>& näkymät =
        *new std::map<int, Ikkunan_ohje>{{1, {75, 1}}, {2, {80, 2}}, {3, {470, 6}}};
    // An unlisted view, such as 4, gives {0, 0}, which means no help.
    return näkymät.contains(paikka.Päävalikon_näkymä) ? näkymät.at(paikka.Päävalikon_näkymä) : Ikkunan_ohje();
}

} // namespace orvi
