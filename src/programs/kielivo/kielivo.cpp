#include "programs/kielivo/kielivo.h"

#include "exercises/gapfill/window/extras.h"
#include "exercises/matching/window.h"
#include "framework/start/workbook.h"

namespace orvi {
namespace {

std::shared_ptr<void> Asenna(Työkirja& työkirja)
{
    Rekisteröi_aukkoharjoitukset(työkirja.harjoitukset());
    Rekisteröi_harjoitus<frmYhdistely>(työkirja.harjoitukset(), "Yhdistely");
    return nullptr;
}

} // namespace

Ohjelmakuvaus Kielivo()
{
    return {Aseta_tuotetiedot(Ohjelma::Kielivo), Asenna};
}

} // namespace orvi
