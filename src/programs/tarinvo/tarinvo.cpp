#include "programs/tarinvo/tarinvo.h"

#include "exercises/crossword/window/window.h"
#include "exercises/gapfill/window/extras.h"
#include "exercises/matching/window.h"
#include "framework/start/workbook.h"
#include "programs/tarinvo/additions.h"

namespace orvi {
namespace {

std::shared_ptr<void> Asenna(Työkirja& työkirja)
{
    const auto lisät = std::make_shared<Tarinvon_lisät>(työkirja);
    Rekisteröi_aukkoharjoitukset(työkirja.harjoitukset(), lisät->Aukkoikkunalle());
    Rekisteröi_harjoitus<frmYhdistely>(työkirja.harjoitukset(), "Yhdistely");
    Rekisteröi_harjoitus<frmIsoristikko>(työkirja.harjoitukset(), "Ristikko");
    return lisät;
}

} // namespace

Ohjelmakuvaus Tarinvo()
{
    return {Aseta_tuotetiedot(Ohjelma::Tarinvo), Asenna};
}

} // namespace orvi
