/*
 * Describes the Kielivo program to the launcher: its product details and Asenna, which registers
 * the gap-fill exercises and the type windows in the workbook and then adds the word book.
 */
#include "programs/kielivo/kielivo.h"

#include "exercises/gapfill/window/extras.h"
#include "framework/exercise/type_windows.h"
#include "framework/start/workbook.h"
#include "programs/kielivo/wordbook/install.h"

namespace orvi {
namespace {

std::shared_ptr<void> Asenna(Työkirja& työkirja)
{
    Rekisteröi_aukkoharjoitukset(työkirja.harjoitukset());
    Tyyppien_ikkunat::Kielivo(työkirja.harjoitukset());
    Asenna_sanasto(työkirja);
    return nullptr;
}

} // namespace

Ohjelmakuvaus Kielivo()
{
    return {Aseta_tuotetiedot(Ohjelma::Kielivo), Asenna};
}

} // namespace orvi
