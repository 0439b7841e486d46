// What the hit exercise adds to the help and the info line.

#include "programs/kielivo/hit/window.h"

#include "framework/content/exercise_types.h"

namespace orvi {

void frmOsuma::Lisää_ohjeet(Tyyppien_ohjeet& ohjeet, Ohjelma ohjelma)
{
    // A type is named by its row of the table, so that a new one needs no constant of its own.
    ohjeet.Lisää(Tyyppinumero("Osuma", ohjelma),
                 {.Apunäytön_pohja = Tyypin_ohjeet::Pohja{"OSUMA.TX", Apunäytön_osat::Sana},
                  .Vihjeviestit = [](bool ratkaistu, Vihjelaji laji) {
                      if (ratkaistu)
                          return Viestipari{106, 107};
                      return Viestipari{laji.Muoto == 3 ? 104 : 106, laji.Muoto == 1 ? 105 : 103};
                  }});
}

} // namespace orvi
