// What the hit exercise adds to the help and the info line.

#include "programs/kielivo/hit/window.h"

namespace orvi {

void frmOsuma::Lisää_ohjeet(Tyyppien_ohjeet& ohjeet, Ohjelma, int tyyppi)
{
    // The type is the table's row that the window is registered under, so that no name is written twice.
    ohjeet.Lisää(tyyppi, {.Apunäytön_pohja = Tyypin_ohjeet::Pohja{"OSUMA.TX", Apunäytön_osat::Sana},
                          .Vihjeviestit = [](bool ratkaistu, Vihjelaji laji) {
                              if (ratkaistu)
                                  return Viestipari{106, 107};
                              return Viestipari{laji.Muoto == 3 ? 104 : 106, laji.Muoto == 1 ? 105 : 103};
                          }});
}

} // namespace orvi
