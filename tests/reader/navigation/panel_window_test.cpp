/*
 * Drives the navigation panel inside a real main window through signals, synthetic mouse events
 * and direct calls, then reads the widgets' state back. The fixture logs a pupil in, shows the
 * window and joins the panel to it, so that each test starts from the same state. From there the
 * tests follow what passes between the two: rows that open sections, notes that fill the list, the
 * skin that sizes and paints the panel, and drags that hide things until the release. Tests that
 * load a skin must set its target before loading and take it away before they end.
 */
#include "framework/signin/profile.h"
#include "platform/richtext/text_view.h"
#include "platform/ui/units.h"
#include "reader/content/book.h"
#include "reader/mainwindow/frm_main.h"
#include "reader/mainwindow/panel_skin.h"
#include "reader/navigation/navigation_panel.h"
#include "reader/recorded_messages.h"
#include "reader/sample_settings.h"
#include "reader/text/note_widget.h"
#include "reader/text/tool_box.h"
#include "support/fake_audio.h"

#include <QApplication>
#include <QScrollBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orvi {
namespace {

/// The literature book's real window with its panel, for one pupil in a folder of the test's own.
struct PanelWithWindow : testing::Test {
    // Members are built in this order and destroyed in reverse: the settings need the folder's
    // path and the message recorder, and the window needs all of those and the speakers. Being
    // first, the folder is also removed last, after everything that may use it.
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
        // Qt reports a child as visible only while its ancestors are shown, so without this the
        // isVisible checks in the tests would fail whatever the panel did.
        ikkuna.show();
        paneeli = std::make_unique<frmNavigointi>(ikkuna, ilmoitukset, &ikkuna);
        // The window gets a plain pointer; the fixture's unique_ptr stays the owner.
        ikkuna.Aseta_navigointi(paneeli.get());
        ikkuna.Kytke_paneeli(*paneeli);
    }
    /// A mouse event on the panel at a point of its own.
    void Hiiri(QEvent::Type laji, QPointF kohta, Qt::MouseButtons napit)
    {
        // As Qt has it, napit is what is still held after the event: the left button for a press
        // or a move, none for a release.
        QMouseEvent tapahtuma(laji, kohta, paneeli->mapToGlobal(kohta), Qt::LeftButton, napit, Qt::NoModifier);
        // sendEvent delivers before it returns, so a test can check the effect on its next line
        // without running an event loop.
        QApplication::sendEvent(paneeli.get(), &tapahtuma);
    }
    // The panel was built on a reference to the window, so it goes first, while the window still
    // stands.
    void TearDown() override { paneeli.reset(); }
};

TEST_F(PanelWithWindow, ANoteRowPutsItsNoteFiveHundredTwipsBelowTheTopAtTheZoomShown)
{
    const int pykälä = ikkuna.Kirja().Anna_pykälän_indeksi("1.2");
    // A reference into the window's own state: the notes pushed here are the ones the panel reads
    // when its trees are refreshed. The first note is there to make the wanted one the second row.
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
    // Another section is opened first, so that the double click has to change the section as well
    // as scroll.
    ikkuna.Avaa("key1.1");
    paneeli->Päivitä_puut();
    paneeli->Aktivoi_sivu(4);
    QTreeWidget& puu = paneeli->Puu(Paneelin_sivu::Muistilaput);
    puu.expandAll();
    QTreeWidgetItem* alempana = puu.topLevelItem(0)->child(1);
    ASSERT_TRUE(alempana);
    EXPECT_EQ(alempana->text(0), "Alempana");
    // Emitting the tree's signal stands in for the double click, with no need to find the row on
    // the screen.
    Q_EMIT puu.itemDoubleClicked(alempana, 0);

    EXPECT_EQ(ikkuna.Näkymä().Pykälä, "1.2") << "the note's section opens";
    const TextView& teksti = *ikkuna.Aktiivinen_teksti();
    const QScrollBar& palkki = *teksti.verticalScrollBar();
    ASSERT_GT(palkki.maximum(), 0) << "the section is longer than the view";
    // The note's top grows with the zoom but the 500 twips above it do not. At 100 the target is
    // 2400 - 500 = 1900 twips, at 150 it is 3600 - 500 = 3100.
    const int odotettu = toPixels(2400 * teksti.zoom() / 100.0 - 500);
    // A scroll bar holds its value within its maximum, so in a short section the note may stay
    // lower than asked.
    EXPECT_EQ(palkki.value(), std::min(odotettu, palkki.maximum())) << "the zoom is " << teksti.zoom();
}

TEST_F(PanelWithWindow, AHistoryRowOpensItsPageAndRecordsNothing)
{
    for (const char* pykälä : {"key1.1", "key1.2", "key2"})
        ikkuna.Avaa(pykälä);
    paneeli->Aktivoi_sivu(5);
    QTreeWidget& historia = paneeli->Puu(Paneelin_sivu::Historia);
    ASSERT_EQ(historia.topLevelItemCount(), 3);
    // Opening from the list moves the current row and adds none; a new row here would make the
    // count 4 and change what Taakse goes back to.
    Q_EMIT historia.itemClicked(historia.topLevelItem(0), 0);
    EXPECT_EQ(ikkuna.Näkymä().Pykälä, "1.1");
    EXPECT_EQ(historia.topLevelItemCount(), 3);
    EXPECT_EQ(historia.currentItem(), historia.topLevelItem(0));
    ikkuna.Taakse();
    EXPECT_EQ(ikkuna.Näkymä().Pykälä, "1.1") << "no way back from the first page";
    // With the first row current, the list 1.1, 1.2, 2 becomes 1.1, 1.2, 3: the count stays 3
    // because one row is dropped and one added.
    ikkuna.Avaa("key3");
    ASSERT_EQ(historia.topLevelItemCount(), 3) << "the page after the one shown stays, and the new one follows it";
    // The row's data holds the section key before its first bar, so only that part is compared.
    EXPECT_EQ(historia.topLevelItem(1)->data(0, Qt::UserRole).toString().section(u'|', 0, 0), "key1.2");
    EXPECT_EQ(historia.topLevelItem(2)->data(0, Qt::UserRole).toString().section(u'|', 0, 0), "key3");
    EXPECT_EQ(historia.currentItem(), historia.topLevelItem(2));
}

TEST_F(PanelWithWindow, TheSkinPaintsThePanelAndAppliesAgainAtItsNewSizeOnly)
{
    Paneelin_olemuskohde olemus(*paneeli);
    ikkuna.Aseta_paneelin_kohde(&olemus);
    // Sizes are in twips, 15 to a pixel at 96 dpi, so this is a window of 1024 x 768 pixels.
    ikkuna.Lataa({.Ohjattu_tila = true, .leveys = 1024 * 15, .korkeus = 768 * 15});

    // The skin's size while loading, its shape, its pictures, and every button's two looks cut from them.
    EXPECT_EQ(paneeli->size(), QSize(431, 269));
    const Paneelin_olemus& alussa = olemus.Olemus();
    ASSERT_FALSE(alussa.Tausta.isNull());
    EXPECT_FALSE(alussa.Muoto.isEmpty());
    EXPECT_FALSE(alussa.Muoto.contains(QPoint(0, 0))) << "the corners are rounded off";
    EXPECT_FALSE(alussa.Ei_valittu.isNull());
    EXPECT_FALSE(alussa.Valittu.isNull());
    for (const char* nimi : {"Pic_Tab_Nappi1", "Pic_Tab_Nappi5", "Pic_Tab_Menu", "Pic_Tab_Exit", "Pic_Tab_Koko"}) {
        const auto napit = alussa.Napit.find(nimi);
        // An assertion rather than an expectation, since the iterator is dereferenced below and
        // must not be the end.
        ASSERT_NE(napit, alussa.Napit.end()) << nimi;
        EXPECT_EQ(napit->second.first.size(), alussa.Paikat.at(nimi).size()) << nimi;
        EXPECT_NE(napit->second.first, napit->second.second) << nimi << ": pressed looks otherwise";
    }
    // Kept by value, so that the comparison after the resize is with the first layout, whatever
    // alussa refers to by then.
    const QRect etsi = alussa.Paikat.at("TV_etsi");
    EXPECT_TRUE(QRect(QPoint(), paneeli->size()).contains(etsi));
    EXPECT_NE(alussa.Tekstin_värit.count("lblKokoKirjasta"), 0u);
    ASSERT_EQ(alussa.Fontit.size(), 4u) << "the four option labels";
    for (const auto& [nimi, fontti] : alussa.Fontit)
        EXPECT_EQ(fontti.pointSize(), alussa.Fontit.begin()->second.pointSize())
            << nimi.toStdString() << ": they share one size";

    // After a corner resize only the panel is skinned again, at its size; the window keeps its own layout.
    const QRect nappi = ikkuna.Kontrolli("Pic_Nappi1")->geometry();
    paneeli->resize(600, 374);
    // This pass lays the panel out anew at the size it already has. From 431 x 269 to 600 x 374
    // both sides grow by about 1.39, so a search box 100 wide would become 139; the tolerance of 2
    // takes up rounding.
    ikkuna.Btn_HaeIni_Click(2);
    EXPECT_EQ(paneeli->size(), QSize(600, 374)) << "the skin's size applies only while loading";
    const QRect isompi = olemus.Olemus().Paikat.at("TV_etsi");
    EXPECT_NEAR(isompi.width(), etsi.width() * 600 / 431.0, 2);
    EXPECT_NEAR(isompi.top(), etsi.top() * 374 / 269.0, 2);
    EXPECT_EQ(olemus.Olemus().Napit.at("Pic_Tab_Nappi1").first.size(),
              olemus.Olemus().Paikat.at("Pic_Tab_Nappi1").size());
    EXPECT_EQ(ikkuna.Kontrolli("Pic_Nappi1")->geometry(), nappi);

    // A later pass of the whole skin leaves the panel's controls as they are.
    ikkuna.Btn_HaeIni_Click(1);
    EXPECT_EQ(paneeli->size(), QSize(600, 374));
    EXPECT_EQ(olemus.Olemus().Paikat.at("TV_etsi"), isompi);
    // The window outlives olemus, which dies at the end of this test, so the pointer to it has to
    // be cleared first.
    ikkuna.Aseta_paneelin_kohde(nullptr);
}

// On a large screen the panel starts larger with the window, so that its text is not tiny beside the page.
TEST_F(PanelWithWindow, OnAFullHdScreenThePanelAndItsTextStartLarger)
{
    Paneelin_olemuskohde olemus(*paneeli);
    ikkuna.Aseta_paneelin_kohde(&olemus);
    ikkuna.Lataa({.Ohjattu_tila = true, .leveys = 1920 * 15, .korkeus = 1080 * 15});
    // The window is 1920 / 1024 = 1.875 times as wide, and the panel takes half of that growth:
    // 431 * 1.4375, about 620. The width sets the scale; the height's 1080 / 768 would give only
    // about 518.
    EXPECT_NEAR(paneeli->width(), 431 * (1 + 1920.0 / 1024) / 2, 2) << "half as much larger as the window";
    EXPECT_NEAR(double(paneeli->height()) / paneeli->width(), 269.0 / 431, 0.01) << "in its shape";
    EXPECT_GT(paneeli->Puu(Paneelin_sivu::Sisällys).font().pointSize(), 9) << "larger than on 1024 x 768";
    ikkuna.Aseta_paneelin_kohde(nullptr);
}

TEST_F(PanelWithWindow, TheNoteListFollowsANoteAddedInTheTextAtOnceOrWhenThePanelNextShows)
{
    ikkuna.Avaa("key1.2");
    paneeli->Näytä(true);
    paneeli->Aktivoi_sivu(4);
    QTreeWidget& puu = paneeli->Puu(Paneelin_sivu::Muistilaput);
    // Notes are the children of the section rows, so the count goes over the sections and adds up
    // their children.
    const auto laput = [&] {
        int määrä = 0;
        for (int i = 0; i < puu.topLevelItemCount(); ++i)
            määrä += puu.topLevelItem(i)->childCount();
        return määrä;
    };
    ASSERT_EQ(laput(), 0);
    ikkuna.Lisää_muistilappu(0, QPoint(40, 40));
    EXPECT_EQ(laput(), 1) << "shown, the list is built anew at once";

    paneeli->Näytä(false);
    // Nothing is checked while the panel is hidden; the list only has to be right once it shows
    // again.
    ikkuna.Lisää_muistilappu(1, QPoint(40, 200));
    paneeli->Näytä(true);
    EXPECT_EQ(laput(), 2) << "hidden, it is built when it shows again";
}

TEST_F(PanelWithWindow, ADragOfThePanelPutsTheNotesAsideAndLetsAPinnedPenGo)
{
    ikkuna.Avaa("key1.2");
    ikkuna.Lisää_muistilappu(0, QPoint(40, 40));
    std::vector<Muistilappu_ikkuna*> laput;
    // The cast goes by the C++ type, so it finds the notes whether or not their class has a
    // meta-object of its own, which findChildren goes by.
    for (QFrame* kehys : ikkuna.findChildren<QFrame*>())
        if (auto* lappu = dynamic_cast<Muistilappu_ikkuna*>(kehys); lappu && lappu->isVisible())
            laput.push_back(lappu);
    ASSERT_EQ(laput.size(), 1u) << "the note just made shows";
    Työkalulaatikko* löydetty = nullptr;
    for (QWidget* osa : ikkuna.findChildren<QWidget*>())
        if (auto* laatikko = dynamic_cast<Työkalulaatikko*>(osa))
            löydetty = laatikko;
    ASSERT_TRUE(löydetty);
    Työkalulaatikko& laatikko = *löydetty;
    // The layout is set before the colour buttons are asked for their places, as the clicks below
    // rely on those places.
    laatikko.Aseta_ulkoasu(Oletustyökalut());
    // Sends the given event and then a release, so a click followed by a double click makes the
    // sequence Qt itself delivers: press, release, double click, release.
    const auto klikkaa = [&](QPoint kohta, QEvent::Type laji = QEvent::MouseButtonPress) {
        for (const QEvent::Type vaihe : {laji, QEvent::MouseButtonRelease}) {
            QMouseEvent tapahtuma(vaihe, QPointF(kohta), QPointF(laatikko.mapToGlobal(kohta)), Qt::LeftButton,
                                  vaihe == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&laatikko, &tapahtuma);
        }
    };
    klikkaa(laatikko.Värinapin_paikka(1).center());
    klikkaa(laatikko.Värinapin_paikka(1).center(), QEvent::MouseButtonDblClick);
    ASSERT_EQ(laatikko.Valittu_väri(), 1) << "a pinned pen";
    paneeli->Näytä(true);
    const auto näkyviä = [&] { return std::ranges::count_if(laput, [](auto* lappu) { return lappu->isVisible(); }); };

    // The title band, away from the buttons.
    const QPointF kohta(paneeli->width() / 2.0 - 60, 8);
    // No move follows, so the press alone has to hide the notes and free the pen. The notes come
    // back at the release, counted on the same widgets gathered above.
    Hiiri(QEvent::MouseButtonPress, kohta, Qt::LeftButton);
    EXPECT_EQ(näkyviä(), 0);
    EXPECT_EQ(laatikko.Valittu_väri(), std::nullopt) << "the press lets the pen go";
    Hiiri(QEvent::MouseButtonRelease, kohta, Qt::NoButton);
    EXPECT_EQ(näkyviä(), 1);
}

TEST_F(PanelWithWindow, ATabClickedHandsItsPageTheKeyboard)
{
    ikkuna.Avaa("key1.2");
    paneeli->Näytä(true);
    const auto napsauta = [&](const char* nappi) {
        const QPointF kohta = QRectF(paneeli->Kontrollin_paikka(nappi)).center();
        Hiiri(QEvent::MouseButtonPress, kohta, Qt::LeftButton);
        Hiiri(QEvent::MouseButtonRelease, kohta, Qt::NoButton);
    };
    napsauta("Pic_Tab_Nappi2");
    ASSERT_EQ(paneeli->Sivu(), Paneelin_sivu::Etsi);
    // focusWidget gives the child that last asked for the focus, even when the window is not the
    // active one, so the check does not hang on the desktop running the test.
    EXPECT_EQ(paneeli->focusWidget(), &paneeli->Hakulaatikko()) << "the word can be typed at once";
    napsauta("Pic_Tab_Nappi5");
    EXPECT_EQ(paneeli->focusWidget(), &paneeli->Puu(Paneelin_sivu::Historia));
}

TEST_F(PanelWithWindow, AfterTheCornerResizeTheContentsViewAndItsHotSpotsShowAgain)
{
    Paneelin_olemuskohde olemus(*paneeli);
    ikkuna.Aseta_paneelin_kohde(&olemus);
    ikkuna.Lataa({.Ohjattu_tila = true, .leveys = 1024 * 15, .korkeus = 768 * 15});
    ikkuna.Avaa("sisällysluettelo");
    QWidget& sisällys = *ikkuna.Kontrolli("PicSisällysluettelo");
    ASSERT_TRUE(sisällys.isVisible());
    // Whatever hid the view meanwhile, the release shows the tab's view again.
    sisällys.hide();
    paneeli->Näytä(true);
    const QPointF kulma = QRectF(paneeli->Kontrollin_paikka("Pic_Tab_Koko")).center();
    Hiiri(QEvent::MouseButtonPress, kulma, Qt::LeftButton);
    // From 431 x 269 a move of 80 by 50 asks for 511 x 319, close to the panel's own shape, so
    // either side would lead to nearly the same size.
    Hiiri(QEvent::MouseMove, kulma + QPointF(80, 50), Qt::LeftButton);
    Hiiri(QEvent::MouseButtonRelease, kulma + QPointF(80, 50), Qt::NoButton);
    EXPECT_GT(paneeli->width(), 431);
    EXPECT_TRUE(sisällys.isVisible());
    EXPECT_TRUE(ikkuna.Näkymä().Sisällysnäkymä);
    QWidget* piste = ikkuna.Kontrolli("ImageNappi", 1);
    ASSERT_TRUE(piste);
    EXPECT_TRUE(piste->isVisible());
    ikkuna.Aseta_paneelin_kohde(nullptr);
}

TEST_F(PanelWithWindow, TheWindowsResizeDragHidesThePanelUntilTheRelease)
{
    paneeli->Näytä(true);
    QWidget& nuoli = *ikkuna.Kontrolli("Pic_KokoNuoli");
    // Like Hiiri, but the events go to the window's own resize handle, with points counted from
    // the handle's corner.
    const auto hiiri = [&](QEvent::Type laji, QPoint kohta, Qt::MouseButtons napit) {
        QMouseEvent tapahtuma(laji, QPointF(kohta), QPointF(nuoli.mapToGlobal(kohta)), Qt::LeftButton, napit,
                              Qt::NoModifier);
        QApplication::sendEvent(&nuoli, &tapahtuma);
    };
    // The panel has to go at the press, before the first move changes the window.
    hiiri(QEvent::MouseButtonPress, {2, 2}, Qt::LeftButton);
    EXPECT_FALSE(paneeli->isVisible());
    hiiri(QEvent::MouseMove, {-40, -30}, Qt::LeftButton);
    hiiri(QEvent::MouseButtonRelease, {-40, -30}, Qt::NoButton);
    EXPECT_TRUE(paneeli->isVisible());

    // The drag must bring back only what it hid: a release that showed the panel every time would
    // open one the pupil had closed.
    paneeli->Näytä(false);
    hiiri(QEvent::MouseButtonPress, {2, 2}, Qt::LeftButton);
    hiiri(QEvent::MouseButtonRelease, {2, 2}, Qt::NoButton);
    EXPECT_FALSE(paneeli->isVisible()) << "a panel closed before stays closed";
}

} // namespace
} // namespace orvi
