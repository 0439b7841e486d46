// The item-help template of the gap family's types that do not use the gap's own (`mApu::Aukon_pohja`).

#include "exercises/gapfill/window/gap_window.h"

namespace orvi {

namespace {

/// A gap in a box is helped from the template that names the box.
void Työkirjan_ohjeet(Tyyppien_ohjeet& ohjeet)
{
    const Tyypin_ohjeet::Pohja laatikot{"LUOKITTELU.TX"};
    ohjeet.Lisää(Tyyppi::Luokittelu, {.Apunäytön_pohja = laatikot});
    ohjeet.Lisää(Tyyppi::Poiminta, {.Apunäytön_pohja = laatikot});
}

} // namespace

void FrmAukko::Lisää_ohjeet(Tyyppien_ohjeet& ohjeet, Ohjelma ohjelma, int)
{
    switch (ohjelma) {
    case Ohjelma::Kielivo:
    case Ohjelma::Tarinvo:
        return Työkirjan_ohjeet(ohjeet);
    case Ohjelma::Mettiset:
        return;
    }
}

} // namespace orvi
