#include "framework/signin/profile.h"
#include "platform/richtext/text_view.h"
#include "platform/ui/units.h"
#include "reader/content/book.h"
#include "reader/mainwindow/frm_main.h"
#include "reader/navigation/navigation_panel.h"
#include "reader/recorded_messages.h"
#include "reader/sample_settings.h"
#include "support/fake_audio.h"

#include <QScrollBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orvi {
namespace {

/// The literature book's real window with its panel, for one pupil in a folder of the test's own.
struct PanelWithWindow : testing::Test {
    QTemporaryDir käyttäjät;
    Kirjatut_ilmoitukset ilmoitukset;
    FakeAudioOutput kaiuttimet;
    Lukumon_asetukset asetukset = Kirjallisuuden_asetukset(käyttäjät.path(), ilmoitukset);
    FrmMain ikkuna{asetukset, Kirja(Lue_aiheindeksi(asetukset.Anna_tiedostopolku("koppitiedosto")), "Su"), ilmoitukset,
                   kaiuttimet};
    std::unique_ptr<frmNavigointi> paneeli;

    void SetUp() override
    {
        Profiilitietue profiili;
        profiili.Kielipaikat[1] = {"ABC.DEF", "Suomikir\\"};
        ikkuna.Kirjaudu(&profiili);
        ikkuna.resize(1000, 700);
        ikkuna.show();
        paneeli = std::make_unique<frmNavigointi>(ikkuna, ilmoitukset, &ikkuna);
        ikkuna.Aseta_navigointi(paneeli.get());
    }
    void TearDown() override { paneeli.reset(); }
};

TEST_F(PanelWithWindow, ANoteRowPutsItsNoteFiveHundredTwipsBelowTheTopAtTheZoomShown)
{
    const int pykälä = ikkuna.Kirja().Anna_pykälän_indeksi("1.2");
    auto& laput = ikkuna.Tila().tila.Merkinnät(pykälä).Muistilaput;
    laput.push_back({.Tyyppi = 1,
                     .Otsikko = "Ylhäällä",
                     .Teksti = "Ylhäällä",
                     .Auki = true,
                     .Vasen = 600,
                     .Ylä = 300,
                     .Korkeus = 1500,
                     .Leveys = 3000});
    laput.push_back({.Tyyppi = 2,
                     .Otsikko = "Alempana",
                     .Teksti = "Alempana",
                     .Auki = false,
                     .Vasen = 600,
                     .Ylä = 2400,
                     .Korkeus = 1500,
                     .Leveys = 3000});
    ikkuna.resize(700, 320); // a low window, so that the section runs past it
    ikkuna.Avaa("key1.1");
    paneeli->Päivitä_puut();
    paneeli->Aktivoi_sivu(4);
    QTreeWidget& puu = paneeli->Puu(Paneelin_sivu::Muistilaput);
    puu.expandAll();
    QTreeWidgetItem* alempana = puu.topLevelItem(0)->child(1);
    ASSERT_TRUE(alempana);
    EXPECT_EQ(alempana->text(0), "Alempana");
    Q_EMIT puu.itemDoubleClicked(alempana, 0);

    EXPECT_EQ(ikkuna.Näkymä().Pykälä, "1.2") << "the note's section opens";
    const TextView& teksti = *ikkuna.Aktiivinen_teksti();
    const QScrollBar& palkki = *teksti.verticalScrollBar();
    ASSERT_GT(palkki.maximum(), 0) << "the section is longer than the view";
    const int odotettu = toPixels(2400 * teksti.zoom() / 100.0 - 500);
    EXPECT_EQ(palkki.value(), std::min(odotettu, palkki.maximum())) << "the zoom is " << teksti.zoom();
}

TEST_F(PanelWithWindow, AHistoryRowOpensItsPageAndRecordsNothing)
{
    for (const char* pykälä : {"key1.1", "key1.2", "key2"})
        ikkuna.Avaa(pykälä);
    paneeli->Aktivoi_sivu(5);
    QTreeWidget& historia = paneeli->Puu(Paneelin_sivu::Historia);
    ASSERT_EQ(historia.topLevelItemCount(), 3);
    Q_EMIT historia.itemClicked(historia.topLevelItem(0), 0);
    EXPECT_EQ(ikkuna.Näkymä().Pykälä, "1.1");
    EXPECT_EQ(historia.topLevelItemCount(), 3);
    EXPECT_EQ(historia.currentItem(), historia.topLevelItem(0));
    ikkuna.Taakse();
    EXPECT_EQ(ikkuna.Näkymä().Pykälä, "1.1") << "no way back from the first page";
    ikkuna.Avaa("key3");
    ASSERT_EQ(historia.topLevelItemCount(), 3) << "the page after the one shown stays, and the new one follows it";
    EXPECT_EQ(historia.topLevelItem(1)->data(0, Qt::UserRole).toString().section(u'|', 0, 0), "key1.2");
    EXPECT_EQ(historia.topLevelItem(2)->data(0, Qt::UserRole).toString().section(u'|', 0, 0), "key3");
    EXPECT_EQ(historia.currentItem(), historia.topLevelItem(2));
}

} // namespace
} // namespace orvi
