// What the crossword adds to the help and the info line; the same in every program.

#include "exercises/crossword/window/window.h"

namespace orvi {

void frmIsoristikko::Lisää_ohjeet(Tyyppien_ohjeet& ohjeet, Ohjelma, int)
{
    ohjeet.Lisää(Tyyppi::Ristikko, {.Apunäytön_pohja = Tyypin_ohjeet::Pohja{"RISTIKKO.TX", Apunäytön_osat::Sana},
                                    .Vihjeviestit = [](bool ratkaistu, Vihjelaji) {
                                        return ratkaistu ? Viestipari{126, 127} : Viestipari{122, 123};
                                    }});
}

} // namespace orvi
