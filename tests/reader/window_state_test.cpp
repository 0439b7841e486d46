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

// Previous and next walk the contents from the row chosen there: from a heading's row, previous is its own section.
TEST(BookState, PreviousAndNextStepFromTheContentsRowChosen)
{
    Kirjaikkuna kirja("suomikir");
    kirja.driver.act([&] {
        kirja.ikkuna->Tila().tila.Kohteet_näkyvissä = true;
        kirja.navigointi->Päivitä_puut();
        kirja.navigointi->Näytä(true);
        kirja.ikkuna->Avaa("key1.2#Faabeli");
    });
    ASSERT_TRUE(kirja.Avattu("1.2", "Faabeli"));
    ASSERT_EQ(kirja.navigointi->Valittu_sisällysavain(), "key1.2#Faabeli");
    QWidget& ylös = *kirja.ikkuna->Kontrolli("Pic_NaviB_Ylös");
    kirja.driver.click(ylös);
    EXPECT_EQ(kirja.Avoin(), "1.2");
    EXPECT_EQ(kirja.navigointi->Valittu_sisällysavain(), "key1.2");
    kirja.driver.click(ylös);
    EXPECT_EQ(kirja.Avoin(), "1.1");
    kirja.driver.click(*kirja.ikkuna->Kontrolli("Pic_NaviB_Alas"));
    EXPECT_EQ(kirja.Avoin(), "1.2") << "the headings' rows are passed over";
}

} // namespace
} // namespace orvi
