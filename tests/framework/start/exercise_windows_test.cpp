#include "framework/content/exercise_types.h"
#include "support/journey.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

// A window registered under another name than its type's row would leave that type without one: only the triple,
// which runs as its row's type, and the ordering, which has none yet, open nothing of their own.
TEST(ExerciseWindows, EachTypeOfTheProgramOpensByTheNameOfItsRow)
{
    for (const Ohjelma ohjelma : {Ohjelma::Kielivo, Ohjelma::Tarinvo}) {
        Journey journey(ohjelma);
        journey.signIn();
        const Harjoitustyypit& ikkunat = journey.workbook().harjoitukset().tyypit;
        QStringList ilman_ikkunaa;
        for (const auto& rivi : Harjoitustyyppien_taulu) {
            if (rivi.Numero(ohjelma) > 0 && !ikkunat.Hae(rivi.Nimiteksti()))
                ilman_ikkunaa << rivi.Nimiteksti();
        }
        EXPECT_EQ(ilman_ikkunaa, QStringList({"Järjestys", "Tripla"})) << int(ohjelma);
        journey.quit();
    }
}

} // namespace
} // namespace orvi
