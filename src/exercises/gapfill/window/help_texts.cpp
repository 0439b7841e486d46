// The screen help of the gap family's types, and the item-help template of those that do not use the gap's own
// (`mApu::Aukon_pohja`).

#include "exercises/gapfill/window/gap_window.h"

namespace orvi {

namespace {

/// Both workbooks' types; every instruction opens with the same line.
void Työkirjan_ohjeet(Tyyppien_ohjeet& ohjeet)
{
    using namespace Tyyppi;
    constexpr int Alku = 161;
    ohjeet.Lisää(Aukko, {.Näytön_ohjeet = {{1, {Alku, 162}}, {2, {Alku, 163}}}});
    // The second digit of a cloze's sub-type only chooses the variant of its word bank.
    ohjeet.Lisää(Cloze, {.Näytön_ohjeet = {{1, {Alku, 162}}, {2, {Alku, 164}}, {3, {Alku, 162}}},
                         .Ohjeen_alatyyppi = [](int alatyyppi) { return QString::number(alatyyppi).left(1).toInt(); }});
    ohjeet.Lisää(Valinta, {.Näytön_ohjeet = {{1, {Alku, 165}}, {2, {Alku, 166}}}});
    ohjeet.Lisää(Muunnos, {.Näytön_ohjeet = {{0, {Alku, 167}}}});
    ohjeet.Lisää(Sääntö, {.Näytön_ohjeet = {{0, {169}}}});
    // A gap in a box is helped from the template that names the box.
    const Tyypin_ohjeet::Pohja laatikot{"LUOKITTELU.TX"};
    ohjeet.Lisää(Luokittelu, {.Näytön_ohjeet = {{0, {Alku, 232, 233}}}, .Apunäytön_pohja = laatikot});
    ohjeet.Lisää(Poiminta, {.Näytön_ohjeet = {{0, {Alku, 242, 243}}}, .Apunäytön_pohja = laatikot});
}

void Kielivon_ohjeet(Tyyppien_ohjeet& ohjeet)
{
    Työkirjan_ohjeet(ohjeet);
    ohjeet.Lisää(Tyyppi::Sijoittelu, {.Näytön_ohjeet = {{0, {161, 252}}}});
}

void Tarinvon_ohjeet(Tyyppien_ohjeet& ohjeet)
{
    using namespace Tyyppi;
    Työkirjan_ohjeet(ohjeet);
    ohjeet.Lisää(Analysointi, {.Näytön_ohjeet = {{0, {161, 251, 252}}}});
    ohjeet.Lisää(Tekstin_tuottaminen, {.Näytön_ohjeet = {{0, {161, 261}}}});
    ohjeet.Lisää(Luetun_ymmärtäminen, {.Näytön_ohjeet = {{0, {161, 251, 252}}}});
}

void Mettisten_ohjeet(Tyyppien_ohjeet& ohjeet)
{
    ohjeet.Lisää(Tyyppi::Aukko, {.Näytön_ohjeet = {{1, {162}}}});
    ohjeet.Lisää(Tyyppi::Cloze, {.Näytön_ohjeet = {{2, {164}}}});
    ohjeet.Lisää(Mettisten_tyyppi::Sijoittelu, {.Näytön_ohjeet = {{0, {507}}}});
    ohjeet.Lisää(Mettisten_tyyppi::Luokittelu, {.Näytön_ohjeet = {{0, {500}}}});
    ohjeet.Lisää(Mettisten_tyyppi::Poiminta, {.Näytön_ohjeet = {{0, {505}}}});
}

} // namespace

void FrmAukko::Lisää_ohjeet(Tyyppien_ohjeet& ohjeet, Ohjelma ohjelma)
{
    switch (ohjelma) {
    case Ohjelma::Kielivo:
        return Kielivon_ohjeet(ohjeet);
    case Ohjelma::Tarinvo:
        return Tarinvon_ohjeet(ohjeet);
    case Ohjelma::Mettiset:
        return Mettisten_ohjeet(ohjeet);
    }
}

} // namespace orvi
