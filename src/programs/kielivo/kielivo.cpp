#include "programs/kielivo/kielivo.h"

#include "framework/start/workbook.h"

namespace orvi {
namespace {

std::shared_ptr<void> Asenna([[maybe_unused]] Työkirja& työkirja)
{
    return nullptr;
}

} // namespace

Ohjelmakuvaus Kielivo()
{
    return {Aseta_tuotetiedot(Ohjelma::Kielivo), Asenna};
}

} // namespace orvi
