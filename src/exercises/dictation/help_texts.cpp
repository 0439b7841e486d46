// What the dictation adds to the help and the info line: the workbook's listening exercise, and Mettiset's dictation
// with its four variants.

#include "exercises/dictation/window.h"

namespace orvi {

namespace {

Tyypin_ohjeet Kuuntelu()
{
    return {.Apunäytön_pohja = Tyypin_ohjeet::Pohja{"SANELU.TX", Apunäytön_osat::Sanelu, 2},
            .Vihjeviestit = [](bool ratkaistu, Vihjelaji laji) {
                // Once the row is solved, the kind of hint no longer matters.
                if (ratkaistu)
                    return Viestipari{138, 139};
                return laji.Muoto == 1 ? Viestipari{134, 135} : Viestipari{136, 137};
            }};
}

Tyypin_ohjeet Alakoulun_sanelu()
{
    // The same text file as in Kuuntelu, but with another part of the help screen.
    return {.Apunäytön_pohja = Tyypin_ohjeet::Pohja{"SANELU.TX", Apunäytön_osat::Lause, 2},
            .Vihjeviestit = [](bool ratkaistu, Vihjelaji laji) {
                // Unlike in Kuuntelu, the message depends on Muoto before and after solving: 2
                // gives 243 and 244 first, then 245 and 246.
                switch (laji.Muoto) {
                case 1:
                    return ratkaistu ? Viestipari{139, 140} : Viestipari{137, 138};
                case 2:
                    return ratkaistu ? Viestipari{245, 246} : Viestipari{243, 244};
                case 4:
                    return ratkaistu ? Viestipari{408, 409} : Viestipari{402, 403};
                }
                // A Muoto without a case, such as 3, gets a value-initialised pair.
                return Viestipari{};
            }};
}

} // namespace

void frmSanelu::Lisää_ohjeet(Tyyppien_ohjeet& ohjeet, Ohjelma ohjelma, int)
{
    // Two programs share the listening texts, while Mettiset registers its own under a type from
    // its own enumeration.
    switch (ohjelma) {
    case Ohjelma::Kielivo:
    case Ohjelma::Tarinvo:
        return ohjeet.Lisää(Tyyppi::Kuuntelu, Kuuntelu());
    case Ohjelma::Mettiset:
        return ohjeet.Lisää(Mettisten_tyyppi::Sanelu, Alakoulun_sanelu());
    }
}

} // namespace orvi
