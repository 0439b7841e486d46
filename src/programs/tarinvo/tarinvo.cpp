#include "programs/tarinvo/tarinvo.h"

#include "framework/start/workbook.h"

namespace orvi {
namespace {

std::shared_ptr<void> Asenna([[maybe_unused]] Työkirja& työkirja)
{
    return nullptr;
}

} // namespace

Ohjelmakuvaus Tarinvo()
{
    return {Aseta_tuotetiedot(Ohjelma::Tarinvo), Asenna};
}

} // namespace orvi
