// What the games add to the help: the hidden words, "Kumman kuulet" and the conversation.

#include "programs/mettiset/games/conversation_window.h"
#include "programs/mettiset/games/hidden_window.h"
#include "programs/mettiset/games/which_one_window.h"

namespace orvi {

void frmPiilosana::Lisää_ohjeet(Tyyppien_ohjeet& ohjeet, Ohjelma, int)
{
    ohjeet.Lisää(Mettisten_tyyppi::Piilosana, {.Apunäytön_pohja = Tyypin_ohjeet::Pohja{"PIILOSANA.TX"}});
}

void frmKummankuulet::Lisää_ohjeet(Tyyppien_ohjeet& ohjeet, Ohjelma, int)
{
    ohjeet.Lisää(Mettisten_tyyppi::Kumman_kuulet, {.Apunäytön_pohja = Tyypin_ohjeet::Pohja{"KUMMANKUULET.TX"}});
}

/// A dialogue runs in the conversation's window.
void frmTokaDialogi::Lisää_ohjeet(Tyyppien_ohjeet& ohjeet, Ohjelma, int)
{
    ohjeet.Lisää(Mettisten_tyyppi::Keskustelu, {.Apunäytön_pohja = Tyypin_ohjeet::Pohja{"DIALOGI2.TX"}});
    ohjeet.Lisää(Mettisten_tyyppi::Dialogi, {.Apunäytön_pohja = Tyypin_ohjeet::Pohja{"DIALOGI.TX"}});
}

} // namespace orvi
