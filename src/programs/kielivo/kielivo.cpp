#include "programs/kielivo/kielivo.h"

#include "exercises/crossword/window/window.h"
#include "exercises/gapfill/window/extras.h"
#include "exercises/matching/window.h"
#include "framework/start/workbook.h"

namespace orvi {
namespace {

std::shared_ptr<void> Asenna(Työkirja& työkirja)
{
    Rekisteröi_aukkoharjoitukset(työkirja.harjoitukset());
    Rekisteröi_harjoitus<frmYhdistely>(työkirja.harjoitukset(), "Yhdistely");
    Rekisteröi_harjoitus<frmIsoristikko>(työkirja.harjoitukset(), "Ristikko");
    return nullptr;
}

} // namespace

Ohjelmakuvaus Kielivo()
{
    return {Aseta_tuotetiedot(Ohjelma::Kielivo), Asenna};
}

} // namespace orvi
