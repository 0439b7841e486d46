#include "framework/signin/profile.h"
#include "platform/base/files.h"
#include "platform/richtext/text_view.h"
#include "reader/services/common.h"
#include "reader/services/notes.h"
#include "reader/services/state_record.h"
#include "reader/text/note_widget.h"
#include "reader/text/tool_box.h"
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

// The sample skin's tool box: its eraser colours with the text's own white, and each of its parts has a tooltip.
TEST(BookState, TheSampleSkinsToolBoxErasesWithWhiteAndTellsWhatEachPartIs)
{
    Kirjaikkuna kirja("suomi");
    const Työkalulaatikko* laatikko = nullptr;
    for (QWidget* osa : kirja.ikkuna->findChildren<QWidget*>())
        if (auto* löytö = dynamic_cast<Työkalulaatikko*>(osa))
            laatikko = löytö;
    ASSERT_TRUE(laatikko);
    const Työkalulaatikon_ulkoasu& ulkoasu = laatikko->Ulkoasu();
    ASSERT_FALSE(ulkoasu.Tausta.isNull()) << "the skin's own box";
    ASSERT_TRUE(ulkoasu.Kumi);
    EXPECT_EQ(Rgb_väriksi(ulkoasu.Värit.at(*ulkoasu.Kumi).Väri), QColor(Qt::white))
        << "a tint would show on the page and in print";
    for (const Paneelin_nappi* nappi : {&ulkoasu.Kynä, &ulkoasu.Muisti, &ulkoasu.Nasta, &ulkoasu.Sulje})
        EXPECT_FALSE(nappi->Vihje.isEmpty()) << nappi->Paikka.x();
    for (const auto& väri : ulkoasu.Värit)
        EXPECT_FALSE(väri.Vihje.isEmpty()) << väri.Paikka.x();
    ASSERT_EQ(ulkoasu.Alustat.size(), 4u);
    for (const auto& alusta : ulkoasu.Alustat)
        EXPECT_EQ(alusta.Vihje, "Muistilappu: vedä tekstin päälle");
}

// A new size while the tool box is closed leaves its looks until it opens, which then come at the new size.
TEST(BookState, AToolBoxOpenedAfterANewSizeTakesItsLooksAtThatSize)
{
    Kirjaikkuna kirja("suomi");
    kirja.driver.act([&] { kirja.ikkuna->Avaa_pykälä("1.1"); });
    Työkalulaatikko* laatikko = nullptr;
    for (QWidget* osa : kirja.ikkuna->findChildren<QWidget*>())
        if (auto* löytö = dynamic_cast<Työkalulaatikko*>(osa))
            laatikko = löytö;
    ASSERT_TRUE(laatikko);
    const QSize ennen = laatikko->Ulkoasu().Koko;
    kirja.driver.act([&] {
        kirja.ikkuna->showNormal();
        kirja.ikkuna->resize(800, 600);
    });
    kirja.driver.clickButton("Työkalut");
    ASSERT_TRUE(laatikko->Auki());
    EXPECT_NE(laatikko->Ulkoasu().Koko, ennen);
    EXPECT_EQ(laatikko->Ulkoasu().Koko, kirja.ikkuna->Kontrolli("Pic_Työkalut")->size());
    EXPECT_EQ(laatikko->Ulkoasu().Kynä.Paikka, kirja.ikkuna->Kontrolli("Pic_Työkalu_Kynä")->geometry());
}

/// The notes shown on a tab's text, which goes when it is hidden.
int Lappuja(TextView& teksti)
{
    int määrä = 0;
    for (QWidget* osa : teksti.viewport()->findChildren<QWidget*>())
        if (auto* lappu = dynamic_cast<Muistilappu_ikkuna*>(osa); lappu && !lappu->objectName().isEmpty())
            ++määrä;
    return määrä;
}

// A note deleted from the panel's list goes from every tab that shows its section, not only from the one in front.
TEST(BookState, ANoteDeletedFromTheListGoesFromEveryTabThatShowsItsSection)
{
    Profiilitietue oppilas;
    oppilas.Kielipaikat[1] = {"ABC.DEF", "Suomikir\\"};
    Kirjaikkuna kirja("suomikir", &oppilas);
    FrmMain& ikkuna = *kirja.ikkuna;
    kirja.driver.act([&] {
        ikkuna.Avaa_pykälä("1.2");
        ikkuna.Lisää_muistilappu(0, {40, 60});
        ikkuna.Lisää_muistilappu(1, {200, 60});
    });
    TextView& ensimmäinen = *ikkuna.Aktiivinen_teksti();
    kirja.driver.act([&] {
        ikkuna.Valitse_välilehti(2);
        ikkuna.Avaa_pykälä("1.2");
    });
    ASSERT_EQ(Lappuja(*ikkuna.Aktiivinen_teksti()), 2);
    ASSERT_EQ(Lappuja(ensimmäinen), 2) << "the first tab keeps its own";

    const int pykälä = ikkuna.Kirja().Anna_pykälän_indeksi("1.2");
    kirja.driver.act([&] {
        Poista_muistilaput(ikkuna.Tila().tila, Poisto::Yksi, pykälä, 2);
        ikkuna.Muistilaput_muuttuneet();
    });
    EXPECT_EQ(Lappuja(*ikkuna.Aktiivinen_teksti()), 1);
    EXPECT_EQ(Lappuja(ensimmäinen), 1) << "the hidden tab follows the record";
    kirja.driver.act([&] { ikkuna.resize(900, 700); }); // lays the hidden tab's notes out too
    kirja.driver.act([&] { ikkuna.Valitse_välilehti(1); });
    EXPECT_EQ(Lappuja(ensimmäinen), 1);
}

} // namespace
} // namespace orvi
