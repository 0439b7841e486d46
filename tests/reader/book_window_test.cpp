/*
 * Drives the reader's main window as a workbook or a pupil would, with sample skins, a fake sound
 * output and a clock that moves only when a test waits. The fixture builds the window and signs
 * in; a test then loads it, waits for the delayed part of the start, and works through commands,
 * clicks or resizing. Notices are recorded with prepared answers, so no dialog stops a test. The
 * later fixture writes skins of its own, to show how definitions, loose files and faulty lines are
 * handled.
 */
#include "framework/content/program_file.h"
#include "platform/base/files.h"
#include "platform/base/package.h"
#include "platform/base/text.h"
#include "platform/richtext/text_view.h"
#include "platform/ui/units.h"
#include "reader/content/book.h"
#include "reader/content/section_document.h"
#include "reader/mainwindow/frm_main.h"
#include "reader/mainwindow/skinned_area.h"
#include "reader/text/panel.h"
#include "reader/text/recording_panel.h"
#include "reader/text/section_view.h"
#include "reader/text/tool_box.h"
#include "recorded_messages.h"
#include "sample_settings.h"
#include "support/driver.h"
#include "support/fake_audio.h"

#include <QApplication>
#include <QFileInfo>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>

#include <array>
#include <cmath>
#include <functional>

#include <gmock/gmock.h>

namespace orvi {
namespace {

/// The literature book's skinned window as a workbook starts it, on the clock of the test.
struct BookWindow : testing::Test {
    // Declaration order matters. The window comes after the settings, notices, sound output and
    // clock it is given, so it is destroyed before them, and the connection to its signal goes
    // first of all.
    QTemporaryDir käyttäjät;
    Kirjatut_ilmoitukset ilmoitukset;
    FakeAudioOutput kaiuttimet;
    Lukumon_asetukset asetukset = Kirjallisuuden_asetukset(käyttäjät.path(), ilmoitukset);
    Driver driver;
    std::unique_ptr<FrmMain> ikkuna;
    int lopetettu = 0;
    Connection lopetus;

    // Besides the run before each test, tests call this again when they have changed the settings
    // or need a window that has not been loaded. It replaces the window but clears neither the
    // recorded notices nor the count of endings.
    void SetUp() override
    {
        Kirja kirja(Lue_aiheindeksi(asetukset.Anna_tiedostopolku("koppitiedosto")), "Su");
        kirja.Aseta_kohteet(Lue_ohjelmatiedosto(asetukset.Anna_tiedostopolku("kohdetiedosto")));
        ikkuna = std::make_unique<FrmMain>(asetukset, std::move(kirja), ilmoitukset, kaiuttimet, &driver.clock);
        ikkuna->Kirjaudu(nullptr);
        lopetus = ikkuna->Lopetettu.connect([this] { ++lopetettu; });
    }

    void Lataa(bool näkyvä)
    {
        // The size is in twips, 15 to a pixel, so this asks for 1024 by 768 pixels. The start is
        // not complete on return: tests wait 100 ms of the test clock before they rely on a view.
        driver.act(
            [&] { ikkuna->Lataa({.Ohjattu_tila = true, .Näkyvä = näkyvä, .leveys = 1024 * 15, .korkeus = 768 * 15}); });
    }
    void Napsauta(const QString& nimi, int indeksi = -1)
    {
        QWidget* kontrolli = ikkuna->Kontrolli(nimi, indeksi);
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(kontrolli && kontrolli->isVisible()) << nimi.toStdString();
        driver.click(*kontrolli);
    }
    QString Pykälä() const { return ikkuna->Näkymä().Pykälä; }
    /// Each sample skin in a window of its own, loaded and showing section 2.1.
    void Kullakin_olemuksella(const std::function<void()>& testi)
    {
        const std::pair<const char*, const char*> olemukset[] = {
            {"Suomi kirjallisuus", "bsuomikir.ozp"}, {"Suomi", "bsuomi.ozp"}, {"Ilta", "bilta.ozp"}};
        for (const auto& [nimi, paketti] : olemukset) {
            SCOPED_TRACE(paketti);
            // Each skin gets a new window, and the skin has to be chosen by signing in before the
            // window is loaded.
            SetUp();
            ikkuna->Kirjaudu(nullptr, {nimi, paketti});
            Lataa(true);
            driver.wait(100);
            driver.act([&] { ikkuna->Avaa_pykälä("2.1"); });
            testi();
        }
    }
};

TEST_F(BookWindow, AnAboutBoxThatCannotBeReadIsToldNamingItsFile)
{
    const QTemporaryDir tekstit;
    const QString paketti = tekstit.filePath(QFileInfo(asetukset.Anna_tiedostopolku("tietoja")).fileName());
    // The package keeps its usual file name but lies in another folder, and its pictures are plain
    // words that cannot be decoded. The message has to name both the package and the picture.
    saveFile(paketti, Ohjelmapaketti::write({{"tietoja_a.jpg", "ei kuva"}, {"tietoja_b.jpg", "ei tämäkään"}}));
    asetukset.tiedostot.Tekstit = tekstit.path();
    SetUp();
    Lataa(true);
    // The button can be clicked only after the start has finished.
    driver.wait(100);
    Napsauta("Pic_Info");
    // Both pictures are bad, but the pupil is told once, about the first.
    ASSERT_EQ(ilmoitukset.näytetyt.size(), 1);
    EXPECT_THAT(ilmoitukset.näytetyt[0].toStdString(),
                testing::HasSubstr((paketti + " (tietoja_a.jpg)").toStdString()));
    EXPECT_THAT(ilmoitukset.näytetyt[0].toStdString(), testing::HasSubstr("opettajalle"));
}

TEST_F(BookWindow, CommandsBeforeTheFirstViewWaitAndAWorkbookStartStaysHidden)
{
    Lataa(false);
    // Sent before the wait on purpose. The commands are kept and carried out after the first
    // contents view; otherwise that view would replace section 1.2.
    ikkuna->Vastaanota_komento("open=1.2#Faabeli");
    ikkuna->Vastaanota_komento("navi.aktivoi=x");
    EXPECT_TRUE(Pykälä().isEmpty()) << "held while the window is built";
    driver.wait(100);
    EXPECT_EQ(Pykälä(), "1.2") << "the start's own contents view does not wipe it";
    EXPECT_FALSE(ikkuna->isVisible());

    driver.act([&] { ikkuna->Vastaanota_komento("visible=true"); });
    EXPECT_TRUE(ikkuna->isVisible());
    // The place is in view, scrolled to as far as the text allows and then 700 twips back.
    TextView* teksti = ikkuna->Aktiivinen_teksti();
    const std::optional<int> kohta = Paikan_kohta(teksti->document(), "Faabeli");
    ASSERT_TRUE(kohta);
    const int ylä = int(teksti->positionRect(*kohta).top());
    // 700 twips are about 46.7 pixels, and one pixel is allowed for rounding. The place may stand
    // lower than that when the end of the text stops the scrolling, so only its being inside the
    // viewport is tested from below.
    EXPECT_GE(ylä, toPixels(700.0) - 1);
    EXPECT_LT(ylä, teksti->viewport()->height());
    EXPECT_GT(teksti->verticalScrollBar()->value(), 0);
    EXPECT_EQ(ikkuna->windowTitle(), "Orvi-ohjelmat Lukumo - suomi kirjallisuus");
    driver.act([&] { ikkuna->Vastaanota_komento("sisällys"); });
    EXPECT_TRUE(ikkuna->Näkymä().Sisällysnäkymä);
    // The contents are already on show here, so this proves that an unknown section number leaves
    // the reader there without opening anything.
    driver.act([&] { ikkuna->Vastaanota_komento("open=9.9"); });
    EXPECT_TRUE(ikkuna->Näkymä().Sisällysnäkymä) << "an unknown section shows the contents";

    // Quit and minimize only hide a window that a workbook steers; "quit" from the workbook ends it.
    Napsauta("Pic_Poistu");
    EXPECT_FALSE(ikkuna->isVisible());
    EXPECT_TRUE(ilmoitukset.näytetyt.isEmpty()) << "no question";
    EXPECT_EQ(lopetettu, 0);
    driver.act([&] { ikkuna->Vastaanota_komento("quit"); });
    EXPECT_EQ(lopetettu, 1);
}

TEST_F(BookWindow, AfterUnhookQuitAsksAndPrintingIsFree)
{
    Lataa(true);
    driver.wait(100);
    driver.act([&] { ikkuna->Vastaanota_komento("open=2.1"); });
    ASSERT_EQ(Pykälä(), "2.1");
    EXPECT_TRUE(ikkuna->Ohjattu_tila()) << "steered until unhooked";
    driver.act([&] { ikkuna->Vastaanota_komento("unhook"); });
    EXPECT_FALSE(ikkuna->Ohjattu_tila());
    driver.act([&] { ikkuna->Vastaanota_komento("sisällys"); });
    EXPECT_EQ(Pykälä(), "2.1") << "no more commands after unhook";

    // The answers are used up in order, one for each question: the first click on quit is refused
    // and the second accepted.
    ilmoitukset.vastaukset = {Viestin_vastaus::Ei, Viestin_vastaus::OK};
    Napsauta("Pic_Poistu");
    // Compares the whole list, so the earlier steps may not have shown any notice either.
    EXPECT_EQ(ilmoitukset.näytetyt, QStringList{"Lopetus: Haluatko varmasti lopettaa ohjelman käytön?"});
    EXPECT_TRUE(ikkuna->isVisible()) << "Ei keeps the reader";
    Napsauta("Pic_Poistu");
    EXPECT_EQ(lopetettu, 1);
}

TEST_F(BookWindow, TheContentsHotSpotsOpenChaptersAndEachTabKeepsItsOwnWay)
{
    Lataa(true);
    driver.wait(100);
    ASSERT_TRUE(ikkuna->Näkymä().Sisällysnäkymä);
    EXPECT_FALSE(ikkuna->Kontrolli("Pic_Nappi2")->isEnabled()) << "no printing in the contents view";
    QWidget* toinen = ikkuna->Kontrolli("ImageNappi", 1);
    ASSERT_TRUE(toinen);
    // The button's tip is read only after the pointer has been moved onto it.
    driver.hover(*toinen, toinen->rect().center());
    EXPECT_EQ(toinen->toolTip(), "Kertomus");
    Napsauta("ImageNappi", 1);
    EXPECT_EQ(Pykälä(), "2");
    EXPECT_EQ(QApplication::focusWidget(), ikkuna->Aktiivinen_teksti()) << "the text takes the keys at once";
    EXPECT_TRUE(ikkuna->Kontrolli("Pic_Nappi2")->isEnabled());
    Napsauta("Pic_NaviB_Alas");
    EXPECT_EQ(Pykälä(), "2.1");
    Napsauta("Pic_NaviB_Alas");
    EXPECT_EQ(Pykälä(), "2.2");
    TextView* teksti = ikkuna->Aktiivinen_teksti();
    // Scrolled to the end so that tab 1 has a place worth remembering; a view that simply reopened
    // the section would stand at 0.
    driver.act([&] { teksti->verticalScrollBar()->setValue(teksti->verticalScrollBar()->maximum()); });
    const int kohta = teksti->verticalScrollBar()->value();

    Napsauta("Pic_Tab2");
    EXPECT_TRUE(ikkuna->Näkymä().Sisällysnäkymä) << "tab 2 starts in the contents";
    EXPECT_TRUE(ikkuna->Kontrolli("Pic_Tab2")->toolTip().endsWith("[sisällysluettelo]"));
    // Opened in tab 2 only. If the tabs shared one history, going back in tab 1 further down would
    // not give 2.1.
    driver.act([&] { ikkuna->Avaa_pykälä("3.1"); });
    EXPECT_EQ(Pykälä(), "3.1");

    Napsauta("Pic_Tab1");
    EXPECT_EQ(Pykälä(), "2.2");
    EXPECT_EQ(ikkuna->Aktiivinen_teksti()->verticalScrollBar()->value(), kohta) << "its place";
    // Left and right move through the tab's history, up and down through the order of the book.
    // Tab 1 has visited 2, 2.1 and 2.2, so left gives 2.1 and right 2.2 again, while up gives the
    // section before 2.2.
    Napsauta("Pic_NaviB_Vasen");
    EXPECT_EQ(Pykälä(), "2.1") << "tab 1's own history";
    Napsauta("Pic_NaviB_Oikea");
    EXPECT_EQ(Pykälä(), "2.2");
    Napsauta("Pic_NaviB_Ylös");
    EXPECT_EQ(Pykälä(), "2.1");
    driver.screenshot("reader-window");
}

TEST_F(BookWindow, ANamedButtonShowsTheStateItIsGivenAndTellsWhetherAPointIsOnIt)
{
    Lataa(true);
    auto* nappi = dynamic_cast<Olemusnappi*>(ikkuna->Kontrolli("Pic_Nappi2"));
    ASSERT_TRUE(nappi);
    // A widget's last pixel is at width - 1 and height - 1, so this point lies one pixel beyond
    // the corner. It still counts as on the button; one pixel further right does not.
    const QPoint kulma(nappi->width(), nappi->height());
    EXPECT_TRUE(ikkuna->Näytä_napin_tila("Pic_Nappi2", Napin_tila::Painettu, kulma)) << "the edges count";
    EXPECT_TRUE(nappi->Valittu());
    // The state is set even though the point misses the button: the return value tells only about
    // the point.
    EXPECT_FALSE(ikkuna->Näytä_napin_tila("pic_nappi2", Napin_tila::Normaali, kulma + QPoint(1, 0)))
        << "found in any case";
    EXPECT_FALSE(nappi->Valittu());
    EXPECT_FALSE(ikkuna->Näytä_napin_tila("Ei_nappi", Napin_tila::Painettu));
    EXPECT_FALSE(ikkuna->Näytä_napin_tila("", Napin_tila::Painettu));
}

TEST_F(BookWindow, APupilsOwnStartRestoresToTheDesignedSizeAndAWorkbooksToTheScreen)
{
    driver.act([&] { ikkuna->Lataa({}); });
    const QRect ruutu = ikkuna->screen()->availableGeometry();
    // normalGeometry is the place a maximised window returns to. The designed 806 by 608 is cut
    // down when the screen is smaller, so the test holds on any screen.
    EXPECT_EQ(ikkuna->normalGeometry().size(), QSize(806, 608).boundedTo(ruutu.size()))
        << "the restore button has somewhere to go";
    EXPECT_EQ(ikkuna->normalGeometry().center(), ruutu.center());

    // A new window is needed, since the start settles the size to restore to.
    SetUp();
    driver.act([&] { ikkuna->Lataa({.Ohjattu_tila = true}); });
    EXPECT_EQ(ikkuna->normalGeometry().size(), ruutu.size());
}

TEST_F(BookWindow, EachSampleSkinsPanelsSlideOverTheBookAndComeHomeWhereTheSkinDrawsThem)
{
    Kullakin_olemuksella([&] {
        const QRect kirja = ikkuna->Kontrolli("Picture1")->geometry();
        for (const char* paneelin_nimi : {"Pic_Työkalut", "Pic_Rec"}) {
            SCOPED_TRACE(paneelin_nimi);
            const QRect piirretty = ikkuna->Kontrolli(paneelin_nimi)->geometry();
            Liikuteltava_paneeli* paneeli = nullptr;
            // The two panels are told apart by type, not by name: the tool box is a
            // Työkalulaatikko, and the recording panel is the movable panel that is not one. The
            // fifth letter of the name, T or R, says which is wanted.
            for (QWidget* osa : ikkuna->findChildren<QWidget*>())
                if (auto* liikkuva = dynamic_cast<Liikuteltava_paneeli*>(osa);
                    liikkuva && (dynamic_cast<Työkalulaatikko*>(osa) != nullptr) == (paneelin_nimi[4] == 'T'))
                    paneeli = liikkuva;
            ASSERT_TRUE(paneeli);
            Napsauta(paneelin_nimi[4] == 'T' ? "Pic_Nappi1" : "Pic_Nappi8");
            // Long enough on the test clock for the slide to end; before that the panel would be
            // caught between its places.
            driver.wait(1000);
            ASSERT_TRUE(paneeli->isVisible());
            EXPECT_EQ(paneeli->geometry(), piirretty) << "home is where the skin draws it";
            // The move is a distance from home: the panel rolls out on the book, not below the window.
            const QRect ulkona = piirretty.translated(paneeli->Liike().Siirtymä);
            // Two pixels are allowed on each side of the book's frame for rounding between the
            // skin's twips and pixels.
            EXPECT_TRUE(kirja.adjusted(-2, -2, 2, 2).contains(ulkona))
                << ulkona.y() << " in " << kirja.y() << ".." << kirja.bottom();
        }
    });
}

// The book opens without asking whether there is an output, which loads the sound system; the recording panel's
// switch asks when it first shows.
TEST_F(BookWindow, TheBookOpensWithoutAskingForTheSoundOutput)
{
    // With no value in the settings, the answer has to come from the output itself, and the fake
    // counts how often it is asked.
    asetukset.Äänet_käytössä.reset();
    SetUp();
    ikkuna->Kirjaudu(nullptr, {"Suomi kirjallisuus", "bsuomikir.ozp"});
    // Set before the window loads, so that a question asked too early would also get this answer.
    kaiuttimet.present = false;
    Lataa(true);
    driver.wait(100);
    driver.act([&] { ikkuna->Avaa_pykälä("2.1"); });
    driver.wait(100);
    EXPECT_EQ(kaiuttimet.asked, 0);
    Napsauta("Pic_Nappi8");
    driver.wait(1000);
    EXPECT_GT(kaiuttimet.asked, 0);
    const Äänityspaneeli* paneeli = nullptr;
    // Only a visible panel is taken, so one that is built but still hidden is passed over.
    for (QWidget* osa : ikkuna->findChildren<QWidget*>())
        if (auto* äänitys = dynamic_cast<Äänityspaneeli*>(osa); äänitys && äänitys->isVisible())
            paneeli = äänitys;
    ASSERT_TRUE(paneeli);
    EXPECT_FALSE(paneeli->Malli().Äänet_käytössä()) << "no output, no sounds";
}

// A workbook's start at the screen's size lays the window out once: its first showing reports the size that the
// start's pass has laid it out for, and a second layout would only delay the first frame.
TEST_F(BookWindow, AStartAtTheScreensSizeLaysTheWindowOutOnce)
{
    int asettelut = 0;
    const Connection laskuri = ikkuna->Aseteltu.connect([&] { ++asettelut; });
    const QSize ruutu = QApplication::primaryScreen()->availableSize();
    driver.act([&] {
        // The size and place are exactly those of the available screen, given in twips. Any
        // difference after conversion back to pixels would make the first showing report a new
        // size and cause a second layout.
        ikkuna->Lataa({.Ohjattu_tila = true,
                       .Näkyvä = true,
                       .vasen = 0,
                       .ylä = 0,
                       .leveys = toTwips(ruutu.width()),
                       .korkeus = toTwips(ruutu.height())});
    });
    driver.wait(100);
    ASSERT_TRUE(ikkuna->isVisible());
    EXPECT_EQ(ikkuna->size(), ruutu);
    EXPECT_EQ(asettelut, 1);
}

// A new size applies only the skin's lines that the size changes: every control ends where a whole reading of the
// skin at that size puts it, in the same font and visibility.
TEST_F(BookWindow, ANewSizePlacesTheWindowAsAWholeReadingOfItsSkinDoes)
{
    // Takes a snapshot keyed by the widget itself, so that both readings are compared control by
    // control and not by name, which several controls may share.
    const auto kontrollit = [&] {
        std::map<QWidget*, std::tuple<QString, QRect, bool, QString, double>> tila;
        for (QWidget* osa : ikkuna->findChildren<QWidget*>())
            tila[osa] = {osa->objectName(), osa->geometry(), osa->isVisible(), osa->font().family(),
                         osa->font().pointSizeF()};
        return tila;
    };
    Kullakin_olemuksella([&] {
        // The window has to leave any maximised state first, or it would not take the sizes below.
        driver.act([&] { ikkuna->showNormal(); });
        // The sizes follow one another in the same window, growing and then shrinking below the
        // first, so an error left over from one step would show in the next.
        for (const QSize koko : {QSize(900, 700), QSize(1100, 860), QSize(640, 480)}) {
            driver.act([&] { ikkuna->resize(koko); });
            ASSERT_EQ(ikkuna->size(), koko);
            const auto skaalattu = kontrollit();
            // With 1 the whole skin is read again at the present size. The test of the loose
            // definition passes 0, which applies the skin.ini lying in the skin folder.
            driver.act([&] { ikkuna->Btn_HaeIni_Click(1); });
            const auto luettu = kontrollit();
            for (const auto& [osa, arvot] : luettu) {
                SCOPED_TRACE(std::get<0>(arvot).toStdString());
                ASSERT_TRUE(skaalattu.contains(osa)) << "a control made only by the whole reading";
                EXPECT_EQ(skaalattu.at(osa), arvot) << koko.width();
            }
        }
    });
}

} // namespace
} // namespace orvi

namespace orvi {
namespace {

/// A skin of its own in a skin folder of the test's own.
struct OwnSkin : BookWindow {
    QTemporaryDir olemukset;

    /// The definition is written in the skins' code page.
    void Käytä(const QString& skin_ini, std::vector<Ohjelmapaketti::Member> muut = {})
    {
        muut.push_back({"\\Testi - Testit.dat", "Testi"});
        muut.push_back({"skin.ini", encode(skin_ini)});
        saveFile(olemukset.filePath("btesti.ozp"), Ohjelmapaketti::write(muut));
        asetukset.Olemuskansio = olemukset.path();
        // The window is built only after the package is written and the skin folder set; signing
        // in then picks the test's skin.
        SetUp();
        ikkuna->Kirjaudu(nullptr, {"Testi", "btesti.ozp"});
    }
};

TEST_F(OwnSkin, AnOlderSkinPlacesControlsAndTakesItsPicturesFromLooseFiles)
{
    QImage kuva(8, 8, QImage::Format_RGB32);
    kuva.fill(Qt::red);
    // Saved beside the package, not in it: the definition names the file, and the reader has to
    // find it in the skin folder.
    kuva.save(olemukset.filePath("punainen.bmp"));
    Käytä("[skini]\r\nversio=1\r\n[Pic_Tab2]\r\nleft=3000\r\n[Pic_Tussin_Väri(0)]\r\npicture=punainen.bmp\r\n"
          "[TB_Etsi]\r\nleft=10\r\n");
    Lataa(true);
    driver.wait(100);
    EXPECT_TRUE(ilmoitukset.näytetyt.isEmpty()) << ilmoitukset.näytetyt.join("|").toStdString();
    // 3000 twips at 15 to a pixel make 200 pixels.
    EXPECT_EQ(ikkuna->Kontrolli("Pic_Tab2")->x(), 200);
    ASSERT_TRUE(ikkuna->isVisible());
}

TEST_F(OwnSkin, TheLooseDefinitionAppliesOnlyTheKeysThatHaveAValue)
{
    Käytä("[skini]\r\nversio=1\r\n[Pic_Tab2]\r\nleft=3000\r\ntop=1500\r\n");
    Lataa(true);
    driver.wait(100);
    const QPoint ennen = ikkuna->Kontrolli("Pic_Tab2")->pos();
    ASSERT_EQ(ennen, QPoint(200, 100));
    // An empty key and one that says "unknown" are as good as missing; the designer fills in the ones they change.
    saveFile(olemukset.filePath("skin.ini"), encode(u"[Pic_Tab2]\r\nLeft=4500\r\nTop=\r\nWidth=unknown\r\n"));
    // The loose file is already written here, but it has no effect until it is applied on the next
    // line, so this is still the width from before.
    const int leveys = ikkuna->Kontrolli("Pic_Tab2")->width();
    ikkuna->Btn_HaeIni_Click(0);
    EXPECT_TRUE(ilmoitukset.näytetyt.isEmpty()) << ilmoitukset.näytetyt.join("|").toStdString();
    // Left changes from 200 to 4500 / 15 = 300 pixels. Top is empty and keeps 1500 / 15 = 100.
    EXPECT_EQ(ikkuna->Kontrolli("Pic_Tab2")->pos(), QPoint(300, 100));
    EXPECT_EQ(ikkuna->Kontrolli("Pic_Tab2")->width(), leveys);
}

TEST_F(OwnSkin, ATextTakesTheWidthItsSkinGivesAndOtherwiseFillsItsFrame)
{
    // Widths in twips; 0 stands for the frame's width.
    struct Tapaus {
        const char* ini;
        // One value for each of the three texts: above 0 it is the width itself, 0 means the
        // frame's width, and below 0 it is taken off the frame's width. In the second case only
        // left is given for TX(0), so that text still fills its frame.
        std::array<int, 3> leveydet;
    };
    for (const Tapaus& tapaus : {
             Tapaus{"[skini]\r\nversio=2\r\n[TX(0)]\r\nwidth=6000\r\n", {6000, 0, 0}},
             Tapaus{"[skini]\r\nversio=2\r\n[TX(2)]\r\nWidth=$(Picture1).Width - 1500\r\n[TX(0)]\r\nleft=0\r\n",
                    {0, 0, -1500}},
             Tapaus{"[skini]\r\nversio=1\r\n[TX(1)]\r\nwidth=4500\r\n", {0, 4500, 0}},
             Tapaus{"[skini]\r\nversio=2\r\n[Pic_Tab2]\r\nwidth=900\r\n", {0, 0, 0}},
         }) {
        SCOPED_TRACE(tapaus.ini);
        Käytä(tapaus.ini);
        Lataa(true);
        driver.wait(100);
        // The test's package has no pictures, which the reader tells and lives with; a line it cannot apply ends it.
        ASSERT_FALSE(ikkuna->Epäonnistui()) << ilmoitukset.näytetyt.join("|").toStdString();
        const int kehys = ikkuna->Kontrolli("Picture1")->width();
        // Makes sure that the frame is wide enough for the table: the case of -1500 takes 100
        // pixels off it.
        ASSERT_GT(kehys, 300);
        for (int i = 0; i < 3; ++i) {
            auto* teksti = dynamic_cast<Pykälänäkymä*>(ikkuna->Kontrolli("TX", i));
            ASSERT_TRUE(teksti);
            const int leveys = tapaus.leveydet[i];
            // For 6000 this gives 400 pixels whatever the frame is; for -1500 it gives the frame's
            // width less 100 pixels.
            const int odotettu = leveys > 0 ? toPixels(leveys) : kehys + (leveys < 0 ? toPixels(leveys) : 0);
            // A hidden text follows its frame when it shows.
            EXPECT_EQ(teksti->Kehys()->width(), odotettu) << i;
            // The page fills the text's width, whatever gave it.
            EXPECT_EQ(teksti->zoom(), int(std::floor(toTwips(odotettu) / Kirjan_sivu.size.width() * 100)) + 5) << i;
        }
    }
}

TEST_F(OwnSkin, ABadSkinAtTheStartEndsTheReaderWithItsMessage)
{
    // The first skin refers to a control that does not exist, the second to a picture above the
    // skin folder. Each is paired with the line as the message must quote it: section, key and
    // value.
    for (const auto& [ini, kohta] :
         {std::pair("[skini]\r\nversio=2\r\n[Pic_Tab2]\r\nleft=$(Olematon).Width + 5\r\n",
                    "Pic_Tab2.left=$(Olematon).Width + 5"),
          {"[skini]\r\nversio=1\r\n[Pic_Tab2]\r\npicture=..\\muualla.bmp\r\n", "Pic_Tab2.picture=..\\muualla.bmp"}}) {
        // The count and the notices belong to the whole test, and building a new window does not
        // reset them.
        lopetettu = 0;
        ilmoitukset.näytetyt.clear();
        Käytä(ini);
        // No wait follows, so the failure has to be told and the reader ended within the load
        // itself.
        Lataa(true);
        // Told once, naming the skin's file and the line in it, and what the pupil can do.
        ASSERT_EQ(ilmoitukset.näytetyt.size(), 1);
        const std::string viesti = ilmoitukset.näytetyt[0].toStdString();
        EXPECT_THAT(viesti, testing::StartsWith("Virhe!: Formin latausvirhe!"));
        EXPECT_THAT(viesti, testing::HasSubstr(olemukset.filePath("btesti.ozp").toStdString()));
        EXPECT_THAT(viesti, testing::HasSubstr(kohta));
        EXPECT_THAT(viesti, testing::HasSubstr("Valitse toinen olemus"));
        EXPECT_EQ(lopetettu, 1);
        EXPECT_TRUE(ikkuna->Epäonnistui());
        EXPECT_FALSE(ikkuna->isVisible());
    }
}

} // namespace
} // namespace orvi
