#include "framework/signin/profile.h"
#include "platform/base/files.h"
#include "reader/services/state_record.h"
#include "support/book_window.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

// The pupil's state keeps a copy of each tab's page history, taken with the trees' state as the reader ends.
TEST(BookState, TheStateWrittenAtTheEndCopiesTheTabsPageHistories)
{
    Profiilitietue oppilas;
    oppilas.Kielipaikat[1] = {"ABC.DEF", "Suomikir\\"};
    Kirjaikkuna kirja("suomikir", &oppilas);
    kirja.driver.act([&] {
        kirja.ikkuna->Avaa_pykälä("1.1");
        kirja.ikkuna->Avaa_pykälä("1.2", "Faabeli");
        kirja.ikkuna->Lopeta();
    });
    const QString polku = kirja.ikkuna->Tila().Polku();
    ASSERT_TRUE(fileExists(polku));
    const Sivuhistoria historia = Pura_kielen_tila(readFile(polku), polku).Tallennetut_sivuhistoriat[0];
    EXPECT_EQ(QStringList(historia.Sivut.begin(), historia.Sivut.end()), QStringList({"", "1.1", "1.2#Faabeli"}));
}

} // namespace
} // namespace orvi
