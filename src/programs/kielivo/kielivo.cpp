#include "programs/kielivo/kielivo.h"

#include "exercises/crossword/window/window.h"
#include "exercises/dictation/window.h"
#include "exercises/gapfill/window/extras.h"
#include "exercises/matching/window.h"
#include "framework/start/workbook.h"
#include "programs/kielivo/hit/window.h"
#include "programs/kielivo/wordbook/install.h"

namespace orvi {
namespace {

std::shared_ptr<void> Asenna(Työkirja& työkirja)
{
    Rekisteröi_aukkoharjoitukset(työkirja.harjoitukset());
    Rekisteröi_harjoitus<frmOsuma>(työkirja.harjoitukset(), "Osuma");
    Rekisteröi_harjoitus<frmYhdistely>(työkirja.harjoitukset(), "Yhdistely");
    Rekisteröi_harjoitus<frmIsoristikko>(työkirja.harjoitukset(), "Ristikko");
    Asenna_sanasto(työkirja);
    Rekisteröi_harjoitus<frmSanelu>(työkirja.harjoitukset(), "Kuuntelu");
    return nullptr;
}

} // namespace

Ohjelmakuvaus Kielivo()
{
    return {Aseta_tuotetiedot(Ohjelma::Kielivo), Asenna};
}

} // namespace orvi
