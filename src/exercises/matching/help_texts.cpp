// What matching adds to the help and the info line; the same in every program.

#include "exercises/matching/window.h"

namespace orvi {

void frmYhdistely::Lisää_ohjeet(Tyyppien_ohjeet& ohjeet, Ohjelma, int)
{
    ohjeet.Lisää(Tyyppi::Yhdistely,
                 {.Apunäytön_pohja = Tyypin_ohjeet::Pohja{"YHDISTELY.TX", Apunäytön_osat::Yhdistely, 2},
                  .Vihjeviestit =
                      [](bool ratkaistu, Vihjelaji laji) {
                          if (ratkaistu)
                              return Viestipari{laji.Sanalla ? 118 : 116, 117};
                          return Viestipari{laji.Sanalla ? 112 : 114, 115};
                      },
                  .Sanatiedon_viestit = Tyypin_ohjeet::Sanatieto{.Avoin = 113, .Ratkaistu = 119}});
}

} // namespace orvi
