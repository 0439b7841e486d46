#include "framework/scoring/help_rules.h"

#include "framework/content/current_exercise.h"

namespace orvi {

namespace {

using Osat = Apunäytön_osat;
constexpr int Päävalikko = 0;
constexpr int Sanakokeiden_luokka = 2;
constexpr int Sanakokeiden_jakso = 8;

Apusäännöt Työkirja()
{
    using namespace Tyyppi;
    return {.Näytön_ohjeet = {{Päävalikko, 0, {69}},
                              {Ristikko, 0, {121}},
                              {Järjestys, 0, {141}},
                              {Yhdistely, 0, {111}},
                              {Aukko, 1, {161, 162}},
                              {Aukko, 2, {161, 163}},
                              {Cloze, 1, {161, 162}},
                              {Cloze, 2, {161, 164}},
                              {Cloze, 3, {161, 162}},
                              {Valinta, 1, {161, 165}},
                              {Valinta, 2, {161, 166}},
                              {Muunnos, 0, {161, 167}},
                              {Sääntö, 0, {169}},
                              {Luokittelu, 0, {161, 232, 233}},
                              {Poiminta, 0, {161, 242, 243}}},
            .Pohjat = {{Ristikko, {"RISTIKKO.TX", Osat::Sana, 1}},
                       {Järjestys, {"SIJOITTELU.TX", Osat::Lause, 2}},
                       {Yhdistely, {"YHDISTELY.TX", Osat::Yhdistely, 2}}},
            .Ikkuna = {.Otsikko = "Apunäyttö"}};
}

Apusäännöt Kielivo()
{
    using namespace Tyyppi;
    Apusäännöt säännöt = Työkirja();
    auto& ohjeet = säännöt.Näytön_ohjeet;
    ohjeet.insert(ohjeet.end(), {{Osuma, 0, {101}}, {Kuuntelu, 0, {131}}, {Sijoittelu, 0, {161, 252}}});
    säännöt.Pohjat[Osuma] = {"OSUMA.TX", Osat::Sana, 1};
    säännöt.Pohjat[Kuuntelu] = {"SANELU.TX", Osat::Sanelu, 2};
    return säännöt;
}

Apusäännöt Tarinvo()
{
    using namespace Tyyppi;
    Apusäännöt säännöt = Työkirja();
    auto& ohjeet = säännöt.Näytön_ohjeet;
    ohjeet.insert(ohjeet.end(), {{Analysointi, 0, {161, 251, 252}},
                                 {Tekstin_tuottaminen, 0, {161, 261}},
                                 {Luetun_ymmärtäminen, 0, {161, 251, 252}}});
    säännöt.Ikkuna.Näppäin_sulkee = true;
    säännöt.Numeroidut_äänet = false;
    return säännöt;
}

Apusäännöt Mettiset()
{
    using namespace Mettisten_tyyppi;
    return {.Näytön_ohjeet = {{Tyyppi::Ristikko, 0, {121}},
                              {Sanelu, 1, {131}},
                              {Sanelu, 2, {240}},
                              {Sanelu, 3, {390}},
                              {Sanelu, 4, {400}},
                              {Sijoittelu, 0, {507}},
                              {Tyyppi::Yhdistely, 0, {111}},
                              {Tyyppi::Aukko, 1, {162}},
                              {Tyyppi::Cloze, 2, {164}},
                              {Kuvasana, 1, {260}},
                              {Kuvasana, 2, {520}},
                              {Kuvasana, 3, {420}},
                              {Kuvasana, 4, {320}},
                              {Kuvasana, 5, {440}},
                              {Piilosana, 0, {280}},
                              {Kumman_kuulet, 0, {300}},
                              {Tutustuminen, 0, {320}},
                              {Isokuva, 1, {330}},
                              {Isokuva, 2, {330}},
                              {Isokuva, 3, {330}},
                              {Ymmärtäminen, 1, {360}},
                              {Ymmärtäminen, 2, {370}},
                              {Keskustelu, 1, {490}},
                              {Luokittelu, 0, {500}},
                              {Poiminta, 0, {505}}},
            .Pohjat = {{Tyyppi::Ristikko, {"RISTIKKO.TX", Osat::Sana}},
                       {Sanelu, {"SANELU.TX", Osat::Lause, 2}},
                       {Tyyppi::Yhdistely, {"YHDISTELY.TX", Osat::Yhdistely, 2}},
                       {Kuvasana, {"KUVASANA.TX"}},
                       {Piilosana, {"PIILOSANA.TX"}},
                       {Kumman_kuulet, {"KUMMANKUULET.TX"}},
                       {Tutustuminen, {"TUTUSTUMINEN.TX"}},
                       {Isokuva, {"ISOKUVA.TX"}},
                       {Dialogi, {"DIALOGI.TX"}},
                       {Ymmärtäminen, {"YMMÄRTÄMINEN.TX"}},
                       {Keskustelu, {"DIALOGI2.TX"}}},
            .Ikkuna = {.Otsikko = " Apunäyttö", .Kuva_vieressä = true},
            .Alakoulu = true};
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

std::vector<int> Apusäännöt::Viestit(int tyyppi, int alatyyppi) const
{
    // The second digit of a cloze's sub-type only chooses the variant of its word bank.
    if (tyyppi == Tyyppi::Cloze && !Alakoulu)
        alatyyppi = QString::number(alatyyppi).left(1).toInt();
    for (const Ohjerivi& rivi : Näytön_ohjeet) {
        if (rivi.Tyyppi == tyyppi && (rivi.Alatyyppi == 0 || rivi.Alatyyppi == alatyyppi))
            return rivi.Viestit;
    }
    return {};
}

Ikkunan_ohje Valikon_ohje(const Ohjeen_ikkuna& paikka)
{
    if (paikka.Ikkuna == Ohjeen_ikkuna::Erikoisikkuna::Muistipeli)
        return {460, 5};
    const bool sanakokeet = paikka.Valittu_luokka == Sanakokeiden_luokka && paikka.Valittu_jakso == Sanakokeiden_jakso;
    if (sanakokeet && paikka.Alasivu == 1)
        return {78, 3};
    if (sanakokeet && paikka.Alasivu == 2)
        return {79, 4};
    static const std::map<int, Ikkunan_ohje> näkymät{{1, {75, 1}}, {2, {80, 2}}, {3, {470, 6}}};
    return näkymät.contains(paikka.Päävalikon_näkymä) ? näkymät.at(paikka.Päävalikon_näkymä) : Ikkunan_ohje();
}

} // namespace orvi
