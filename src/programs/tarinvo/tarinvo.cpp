/*
 * Describes the program to the launcher as its product details and an installer, which registers
 * the exercise types and their windows with the workbook.
 */
#include "programs/tarinvo/tarinvo.h"

#include "exercises/gapfill/window/extras.h"
#include "framework/exercise/type_windows.h"
#include "framework/start/workbook.h"
#include "programs/tarinvo/additions.h"

namespace orvi {
namespace {

std::shared_ptr<void> Asenna(Työkirja& työkirja)
{
    const auto lisät = std::make_shared<Tarinvon_lisät>(työkirja);
    Rekisteröi_aukkoharjoitukset(työkirja.harjoitukset(), lisät->Aukkoikkunalle());
    Tyyppien_ikkunat::Tarinvo(työkirja.harjoitukset());
    // The caller shares ownership of the additions through this untyped pointer.
    return lisät;
}

} // namespace

Ohjelmakuvaus Tarinvo()
{
    return {Aseta_tuotetiedot(Ohjelma::Tarinvo), Asenna};
}

} // namespace orvi
