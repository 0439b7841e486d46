#include "framework/content/exercise_types.h"
#include "platform/base/text.h"
#include "support/journey.h"
#include "support/players.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

/// Whether a type has a window in the program: its folder declares one, or the gap window shows it.
bool hasWindow(const Harjoitustyypin_rivi& row, Ohjelma program)
{
    if (row.Rivin_tyyppinä)
        return false;
    if (row.Aukkoikkuna)
        return true;
    const std::string name = lower(Aseta_tuotetiedot(program).Ohjelman_otsikko).toStdString();
    return std::ranges::any_of(declaredWindows, [&](const DeclaredWindow& window) {
        return window.program == name && window.type == row.Nimi;
    });
}

// A window registered under another name than its type's row would leave that type without one. A type without a
// window (a triple, which runs as its row's type, or one whose folder declares none) opens nothing of its own.
TEST(ExerciseWindows, EachTypeOfTheProgramOpensByTheNameOfItsRow)
{
    for (const Ohjelma ohjelma : {Ohjelma::Kielivo, Ohjelma::Tarinvo}) {
        Journey journey(ohjelma);
        journey.signIn();
        const Harjoitustyypit& ikkunat = journey.workbook().harjoitukset().tyypit;
        for (const auto& rivi : Harjoitustyyppien_taulu) {
            if (rivi.Numero(ohjelma) > 0) {
                EXPECT_EQ(ikkunat.Hae(rivi.Nimiteksti()) != nullptr, hasWindow(rivi, ohjelma))
                    << rivi.Nimi << " in " << int(ohjelma);
            }
        }
        journey.quit();
    }
}

} // namespace
} // namespace orvi
