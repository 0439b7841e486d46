#include "programs/mettiset/mettiset.h"

#include "exercises/crossword/window/window.h"
#include "exercises/dictation/window.h"
#include "exercises/gapfill/window/extras.h"
#include "exercises/matching/window.h"
#include "framework/start/workbook.h"
#include "programs/mettiset/games/conversation_window.h"
#include "programs/mettiset/games/hidden_window.h"
#include "programs/mettiset/games/which_one_window.h"
#include "programs/mettiset/main_window.h"
#include "programs/mettiset/reading/window/big_picture_window.h"
#include "programs/mettiset/reading/window/comprehension_window.h"
#include "programs/mettiset/reading/window/picture_word_window.h"

namespace orvi {
namespace {

/// What lives from the load steps to the end: the tables and the pupil's choice of topics.
struct Mettisten_osat {
    Mettisten_taulut taulut;
    std::optional<Aihevalinta> aihevalinta;
    Muistipelin_parhaat muistipelin_parhaat; ///< kept for the run, shared by all pupils
};

std::shared_ptr<void> Asenna(Työkirja& työkirja)
{
    Rekisteröi_aukkoharjoitukset(työkirja.harjoitukset());
    Rekisteröi_harjoitus<frmYhdistely>(työkirja.harjoitukset(), "Yhdistely");
    Rekisteröi_harjoitus<frmIsoristikko>(työkirja.harjoitukset(), "Ristikko");
    Rekisteröi_harjoitus<frmSanelu>(työkirja.harjoitukset(), "Sanelu");
    Rekisteröi_harjoitus<frmIsokuva>(työkirja.harjoitukset(), "Isokuva");
    Rekisteröi_harjoitus<frmKuvasana>(työkirja.harjoitukset(), "Kuvasana");
    Rekisteröi_harjoitus<frmYmmärtäminen>(työkirja.harjoitukset(), "L/K ymmärtäminen");
    Rekisteröi_harjoitus<frmPiilosana>(työkirja.harjoitukset(), "Piilosana");
    Rekisteröi_harjoitus<frmKummankuulet>(työkirja.harjoitukset(), "Kumman kuulet");
    Rekisteröi_harjoitus<frmTokaDialogi>(työkirja.harjoitukset(), "Keskustelu");

    auto osat = std::make_shared<Mettisten_osat>();
    työkirja.Aseta_kuori({.Lataa =
                              [&työkirja, osat = osat.get()](frmKäynnistys& käynnistys) {
                                  osat->taulut = Lataa_mettisten_taulut(työkirja, käynnistys);
                                  osat->aihevalinta.emplace(*osat->taulut.sanasto);
                              },
                          .Päävalikko = [&työkirja, osat = osat.get()]() -> std::unique_ptr<Palkkilomake> {
                              return std::make_unique<frmMettisetValikko>(työkirja, osat->taulut, *osat->aihevalinta,
                                                                          osat->muistipelin_parhaat);
                          }});
    return osat;
}

} // namespace

Ohjelmakuvaus Mettiset()
{
    return {.tuote = Aseta_tuotetiedot(Ohjelma::Mettiset), .Asenna = Asenna, .Oma_kuori = true};
}

} // namespace orvi
