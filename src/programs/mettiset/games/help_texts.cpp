// What the games add to the help: the hidden words, "Kumman kuulet" and the conversation.

#include "programs/mettiset/games/conversation_window.h"
#include "programs/mettiset/games/hidden_window.h"
#include "programs/mettiset/games/which_one_window.h"

namespace orvi {

void frmPiilosana::Lisää_ohjeet(Tyyppien_ohjeet& ohjeet, Ohjelma)
{
    ohjeet.Lisää(Mettisten_tyyppi::Piilosana,
                 {.Näytön_ohjeet = {{0, {280}}}, .Apunäytön_pohja = Tyypin_ohjeet::Pohja{"PIILOSANA.TX"}});
}

void frmKummankuulet::Lisää_ohjeet(Tyyppien_ohjeet& ohjeet, Ohjelma)
{
    ohjeet.Lisää(Mettisten_tyyppi::Kumman_kuulet,
                 {.Näytön_ohjeet = {{0, {300}}}, .Apunäytön_pohja = Tyypin_ohjeet::Pohja{"KUMMANKUULET.TX"}});
}

/// A dialogue runs in the conversation's window. Typing a heard line and choosing the line that fits the
/// instruction have a message of their own; choosing by ear has the exercise's instruction alone.
void frmTokaDialogi::Lisää_ohjeet(Tyyppien_ohjeet& ohjeet, Ohjelma)
{
    const std::vector<Tyypin_ohjeet::Näytön_ohje> näytön_ohjeet{{1, {530}}, {3, {532}}};
    ohjeet.Lisää(Mettisten_tyyppi::Keskustelu,
                 {.Näytön_ohjeet = näytön_ohjeet, .Apunäytön_pohja = Tyypin_ohjeet::Pohja{"DIALOGI2.TX"}});
    ohjeet.Lisää(Mettisten_tyyppi::Dialogi,
                 {.Näytön_ohjeet = näytön_ohjeet, .Apunäytön_pohja = Tyypin_ohjeet::Pohja{"DIALOGI.TX"}});
}

} // namespace orvi
