/*
 * Drives a whole reader window on a book opened at section 1.1, with sound, microphone and message
 * boxes faked. Input goes in through the driver as clicks, keys and drags, and the results are
 * read from the widgets, the window's state and what the fakes recorded. Widgets are looked up
 * when needed, because a tab switch changes the active text and reopening the window replaces
 * everything in it. Marks are kept in a folder that lives as long as the test, so a second window
 * can read what the first one left.
 */
#include "framework/signin/profile.h"
#include "platform/richtext/document.h"
#include "reader/content/book.h"
#include "reader/content/reader_settings.h"
#include "reader/mainwindow/frm_main.h"
#include "reader/recorded_messages.h"
#include "reader/sample_settings.h"
#include "reader/text/note_widget.h"
#include "reader/text/recording_panel.h"
#include "reader/text/scrollbar.h"
#include "reader/text/section_view.h"
#include "reader/text/tool_box.h"
#include "support/driver.h"
#include "support/fake_audio.h"

#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orvi {
namespace {

/// The literature book's window, without a pupil, so low that a section runs over several screens.
struct SectionText : testing::Test {
    // The settings below are built from this folder and from the message recorder, so both must be
    // declared before them.
    QTemporaryDir käyttäjät;
    Kirjatut_ilmoitukset ilmoitukset;
    FakeAudioOutput kaiuttimet;
    FakeAudioInput mikrofoni;
    Lukumon_asetukset asetukset = Kirjallisuuden_asetukset(käyttäjät.path(), ilmoitukset);
    Driver driver;
    Clock* kello = nullptr; ///< the system's unless a test steps the window's clock itself
    // Declared last and so destroyed first, while the fakes, the settings and the driver it refers
    // to still exist.
    std::unique_ptr<FrmMain> ikkuna;

    void SetUp() override { Avaa_ikkuna(); }

    /// The window as a pupil's sign-in opens it, on section 1.1.
    void Avaa_ikkuna()
    {
        // The old window goes before its successor is built, so two never work on the same pupil's
        // folder at once. References taken from the old window end here.
        ikkuna.reset();
        // Set at each opening, because the tests of sound links count what is played.
        asetukset.Äänet_käytössä = true;
        Kirja kirja(Lue_aiheindeksi(asetukset.Anna_tiedostopolku("koppitiedosto")), "Su");
        ikkuna = std::make_unique<FrmMain>(asetukset, std::move(kirja), ilmoitukset, kaiuttimet, kello);
        ikkuna->Aseta_mikrofoni(mikrofoni);
        Profiilitietue profiili;
        profiili.Kielipaikat[1] = {"ABC.DEF", "Suomikir\\"};
        // The window takes the profile's address, and the profile is a local, so the sign-in has
        // to come before the end of this function.
        ikkuna->Kirjaudu(&profiili);
        ikkuna->resize(1100, 320);
        driver.act([&] {
            ikkuna->show();
            ikkuna->Avaa("key1.1");
        });
    }

    /// Our widgets have no meta-objects of their own, so they are found by their C++ type.
    template <typename T>
    T& Osa() const
    {
        // The first match wins, so with several widgets of one type this gives only one of them.
        // No match throws, which ends the test with a message instead of a null reference.
        for (QWidget* lapsi : ikkuna->findChildren<QWidget*>())
            if (auto* osa = dynamic_cast<T*>(lapsi))
                return *osa;
        throw std::runtime_error("no such widget");
    }
    /// The text of the active tab.
    Pykälänäkymä& Teksti() const
    {
        // Asked from the window at every call: after a tab switch the same call gives another
        // text.
        auto* teksti = dynamic_cast<Pykälänäkymä*>(ikkuna->Aktiivinen_teksti());
        if (!teksti)
            throw std::runtime_error("no section open");
        return *teksti;
    }

    /// The middle of the first field whose text is `sana`, in the viewport, scrolled into view first.
    QPoint Kenttä(const QString& sana)
    {
        const QTextDocument& dokumentti = Teksti().document();
        for (const Field& kenttä : fields(dokumentti)) {
            if (fieldText(dokumentti, kenttä) != sana)
                continue;
            // Scrolling comes first because the rectangles are in the viewport's pixels and would
            // be out of date after it. A field broken over two lines has several; the first is
            // enough to hit it.
            driver.act([&] { Teksti().ensureVisible(kenttä.start); });
            return Teksti().rangeRects(kenttä.start, kenttä.end).front().center().toPoint();
        }
        throw std::runtime_error("no field " + sana.toStdString());
    }

    void Napsauta(const QString& sana) { driver.click(*Teksti().viewport(), Kenttä(sana)); }
    QString Avoin() const { return ikkuna->Näkymä().Pykälä; }
};

TEST_F(SectionText, LinksOpenSectionsPlacesAndMultilinksAndBackspaceGoesBack)
{
    driver.hover(*Teksti().viewport(), Kenttä("sadut"));
    EXPECT_EQ(Teksti().Vihjeteksti(), "1.2  Satu ja faabeli  § 3");
    driver.hover(*Teksti().viewport(), Kenttä("molempiin"));
    EXPECT_TRUE(Teksti().Vihjeteksti().contains('\n')) << "each of a multilink's sections on its own line";

    Napsauta("molempiin");
    const QStringList rivit = driver.popupEntries();
    // The heading and at least two sections, since a multilink leads to more than one.
    ASSERT_GE(rivit.size(), 3);
    EXPECT_EQ(rivit[0], "VALITSE PYKÄLÄ:");
    auto* valikko = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(valikko);
    EXPECT_FALSE(valikko->actions().front()->isEnabled()) << "the arrow keys pass the heading by";
    EXPECT_TRUE(rivit.last().startsWith("3.1 ")) << rivit.join(" | ").toStdString();
    driver.choosePopupEntry(rivit.last());
    EXPECT_EQ(Avoin(), "3.1");

    driver.key(Qt::Key_Backspace);
    // A choice from the menu enters the history like a plain link, so one step back is enough.
    EXPECT_EQ(Avoin(), "1.1");
    Napsauta("sadut");
    EXPECT_EQ(Avoin(), "1.2");
    driver.screenshot("reader-section-link");
}

TEST_F(SectionText, APlaceLandsSevenHundredTwipsBelowTheTopAndSoundLinksPlay)
{
    driver.act([&] { ikkuna->Avaa_pykälä("5.4"); });
    const QString ennen = Avoin();
    // Taking the names empties the list, so the count after the click holds only the click's own
    // sound.
    kaiuttimet.takeNames();
    Napsauta("hiljaisuus");
    EXPECT_EQ(ilmoitukset.näytetyt, QStringList());
    EXPECT_EQ(kaiuttimet.takeNames().size(), 1);
    // A sound link plays and leaves the reader where it was.
    EXPECT_EQ(Avoin(), ennen);

    Napsauta("faabelin");
    ASSERT_EQ(Avoin(), "1.2");
    const std::optional<int> paikka = Paikan_kohta(Teksti().document(), "Faabeli");
    ASSERT_TRUE(paikka);
    // At the very end the text could not scroll far enough to bring the place up to its line, and
    // the next check would measure the text's end instead.
    ASSERT_LT(Teksti().Vierityskohta(), Teksti().Suurin_vierityskohta()) << "the place is not at the very end";
    // The rectangle is in pixels and a pixel is 15 twips. 700 twips are 46.7 pixels, so a whole
    // pixel can only come near: 47 gives 705, and one pixel either way is allowed.
    EXPECT_NEAR(Teksti().positionRect(*paikka).top() * 15, 700, 15);

    kaiuttimet.takeNames();
    Napsauta("kissa");
    EXPECT_EQ(kaiuttimet.takeNames().size(), 1);

    // A jump within the section lands alike; to the place already in the history it adds no step.
    driver.act([&] { Teksti().Vieritys().Siirrä_TX(0); });
    // The text was put back to its top first, so that the jump has a distance to cover.
    Napsauta("faabelit");
    EXPECT_EQ(Avoin(), "1.2");
    EXPECT_NEAR(Teksti().positionRect(*paikka).top() * 15, 700, 15);
    driver.key(Qt::Key_Backspace);
    // A single step back leaves the section, so the jump within it was not added to the history.
    EXPECT_EQ(Avoin(), "5.4");
}

TEST_F(SectionText, ArrowsTrackThumbPageDownAndEndAllReachTheLastLineInStepWithTheThumb)
{
    Pykälänäkymä& teksti = Teksti();
    Vierityspalkki& palkki = Osa<Vierityspalkki>();
    ASSERT_GT(teksti.Suurin_vierityskohta(), 2000) << "the section runs over several screens";
    // Text and thumb are checked together at every way's end: either could arrive without the
    // other, as the thumb's place is rounded to pixels.
    const auto lopussa = [&](const char* miten) {
        EXPECT_EQ(teksti.Vierityskohta(), teksti.Suurin_vierityskohta()) << miten;
        EXPECT_EQ(palkki.Palkki().bottom(), palkki.Raide().bottom()) << miten;
    };
    const auto alkuun = [&] { driver.act([&] { teksti.Vieritys().Siirrä_TX(0); }); };

    QWidget& alas = driver.named("Pic_Scrolli_alas");
    // Stops as soon as the text is at its end; the limit of 200 clicks makes a stuck arrow fail
    // the test instead of hanging it.
    for (int i = 0; i < 200 && teksti.Vierityskohta() < teksti.Suurin_vierityskohta(); ++i)
        driver.click(alas);
    lopussa("down arrow");

    alkuun();
    EXPECT_EQ(palkki.Palkki().top(), palkki.Raide().top());
    // The click gives the text the keyboard, without which the keys below would go elsewhere.
    driver.click(*teksti.viewport(), {5, 5});
    for (int i = 0; i < 100; ++i)
        driver.key(Qt::Key_PageDown);
    lopussa("Page Down");

    alkuun();
    driver.key(Qt::Key_End);
    lopussa("End");
    driver.key(Qt::Key_Home);
    EXPECT_EQ(teksti.Vierityskohta(), 0);

    // Dropped 50 pixels below the bar, so the thumb has to stop at the track's end although the
    // pointer goes on.
    driver.drag(palkki, palkki.Palkki().center(), palkki, {palkki.width() / 2, palkki.height() + 50});
    lopussa("thumb");

    alkuun();
    // One pixel above the track's end is below the thumb for as long as there is any way left to
    // go, so each click pages down.
    for (int i = 0; i < 100 && teksti.Vierityskohta() < teksti.Suurin_vierityskohta(); ++i)
        driver.click(palkki, {palkki.width() / 2, palkki.Raide().bottom() - 1});
    lopussa("track");
    driver.screenshot("reader-section-scrolled");
}

TEST_F(SectionText, EachTabKeepsItsOwnPlaceInItsText)
{
    driver.click(*Teksti().viewport(), {5, 5});
    driver.key(Qt::Key_PageDown);
    const qint32 paikka = Teksti().Vierityskohta();
    // A place of 0 could not be told from a tab that forgot its place.
    ASSERT_GT(paikka, 0);
    // The second tab opens another section, and must start at its top without taking over the
    // first tab's place.
    driver.act([&] {
        ikkuna->Valitse_välilehti(2);
        ikkuna->Avaa_pykälä("1.2");
    });
    EXPECT_EQ(Teksti().Vierityskohta(), 0);
    driver.act([&] { ikkuna->Valitse_välilehti(1); });
    EXPECT_EQ(Avoin(), "1.1");
    EXPECT_EQ(Teksti().Vierityskohta(), paikka);
    // Both tabs share one scrollbar, so it has to be set to the text that comes to the front.
    Vierityspalkki& palkki = Osa<Vierityspalkki>();
    EXPECT_GT(palkki.Palkki().top(), palkki.Raide().top()) << "the thumb serves the tab's own text";
}

TEST_F(SectionText, TheThumbsPictureIsComposedAtTheThumbsOwnSize)
{
    Vierityspalkki& palkki = Osa<Vierityspalkki>();
    std::vector<QSize> koot;
    Vierityspalkin_ulkoasu ulkoasu;
    // Notes each size it is asked for and paints plain red, which the grabbed picture can be
    // searched for.
    ulkoasu.Palkin_kokoaja = [&](QSize koko) {
        koot.push_back(koko);
        QImage kuva(koko, QImage::Format_ARGB32_Premultiplied);
        kuva.fill(Qt::red);
        return kuva;
    };
    driver.act([&] { palkki.Aseta_ulkoasu(ulkoasu); });
    // Grabbing paints the bar at once, and painting is what calls the composer.
    const QImage kuva = palkki.grab().toImage();
    ASSERT_FALSE(koot.empty());
    EXPECT_EQ(koot.back(), palkki.Palkki().size()) << "never stretched from another size";
    const QRect peukalo = palkki.Palkki();
    EXPECT_EQ(kuva.pixelColor(peukalo.center()), QColor(Qt::red));
    const std::size_t kertoja = koot.size();
    // A second painting at the same size must use the picture already made, so the count of sizes
    // stays as it was.
    palkki.grab();
    EXPECT_EQ(koot.size(), kertoja) << "composed again only when its size changes";
}

TEST_F(SectionText, TheContentsViewHidesTheOpenPanelsForAWhileAndTheNextSectionShowsThemAgain)
{
    driver.clickButton("Työkalut");
    driver.clickButton("Äänitys");
    Työkalulaatikko& laatikko = Osa<Työkalulaatikko>();
    Äänityspaneeli& paneeli = Osa<Äänityspaneeli>();
    ASSERT_TRUE(laatikko.isVisible() && paneeli.isVisible());
    driver.act([&] { ikkuna->Näytä_sisällys(); });
    EXPECT_FALSE(laatikko.isVisible());
    EXPECT_FALSE(paneeli.isVisible());
    // Nobody pressed the buttons again: the panels had stayed open and were only out of sight.
    driver.act([&] { ikkuna->Avaa_pykälä("1.2"); });
    EXPECT_TRUE(laatikko.isVisible());
    EXPECT_TRUE(paneeli.isVisible());
    // One press closes the box, which shows that the button still counted it as open after the
    // contents view.
    driver.clickButton("Työkalut");
    EXPECT_FALSE(laatikko.isVisible());
}

/// The window on the driver's clock, so that a test steps the panels' motion.
struct SteppedSectionText : SectionText {
    void SetUp() override
    {
        // Must come before the base's set-up, which builds the window and hands it this clock; set
        // later it would have no effect.
        kello = &driver.clock;
        SectionText::SetUp();
    }
};

TEST_F(SteppedSectionText, WhileEitherPanelRollsTheRecordingPanelAndTheWindowsSizeButtonsRest)
{
    Äänityspaneeli& paneeli = Osa<Äänityspaneeli>();
    Työkalulaatikko& laatikko = Osa<Työkalulaatikko>();
    // The recording panel rolls from its right edge and the tool box from its bottom edge, neither
    // with a slide, so the whole motion is the roll.
    paneeli.Liike = [] { return Paneelin_liike{4, {}}; };
    laatikko.Liike = [] { return Paneelin_liike{1, {}}; };
    // Lists the controls that are disabled, in a fixed order, so that one comparison covers all
    // four and a failure names the wrong one.
    const auto levossa = [&] {
        QStringList levossa;
        for (const char* nimi : {"Pic_Minimize", "Pic_Maximize", "Pic_KokoNuoli"})
            if (!driver.named(nimi).isEnabled())
                levossa << nimi;
        if (!paneeli.isEnabled())
            levossa << "Pic_Rec";
        return levossa;
    };
    const QStringList kaikki{"Pic_Minimize", "Pic_Maximize", "Pic_KokoNuoli", "Pic_Rec"};

    driver.clickButton("Äänitys");
    EXPECT_TRUE(paneeli.Liikkeessä());
    EXPECT_EQ(levossa(), kaikki);
    // A roll sideways starts narrow; the full width comes only with its end.
    EXPECT_LT(paneeli.width(), paneeli.Ulkoasu().Koko.width());
    driver.wait(1000);
    // Everything must be given back when the motion ends, or the window could no longer be
    // resized.
    EXPECT_TRUE(levossa().isEmpty());
    EXPECT_EQ(paneeli.geometry().size(), paneeli.Ulkoasu().Koko);

    driver.clickButton("Työkalut");
    EXPECT_TRUE(laatikko.Liikkeessä());
    // The recording panel is itself at rest here, yet it is disabled while the other panel moves.
    EXPECT_EQ(levossa(), kaikki) << "the tool box's roll rests them too";
    driver.wait(1000);
    EXPECT_TRUE(levossa().isEmpty());
    EXPECT_TRUE(laatikko.isVisible() && paneeli.isVisible());
}

/// A panel that only records what the text asks of it.
struct Navigointi : Navigoinnin_ohjaus {
    bool näkyvissä = false;
    QStringList pyynnöt;
    bool Näkyvissä() const override { return näkyvissä; }
    // Also keeps the state, so that the text sees the panel as shown from then on.
    void Näytä(bool näkyvä) override { näkyvissä = näkyvä, pyynnöt << "näytä"; }
    void Aktivoi_sivu(int sivu) override { pyynnöt << "sivu " + QString::number(sivu); }
    void Etsi(const QString&, bool) override {}
    void Kohdista_hakuun() override { pyynnöt << "haku"; }
    void Välilehti_vaihtui() override {}
    void Kohdista_historiaan() override { pyynnöt << "historia"; }
    bool Kokoelma_näkyvissä() const override { return false; }
    void Muistilaput_muuttuivat() override { pyynnöt << "muistilaput"; }
    QString Valittu_sisällysavain() const override { return {}; }
};

TEST_F(SectionText, CtrlEOpensTheSearchCtrlSTheContentsAndBackspaceTheHistory)
{
    Navigointi navigointi;
    // The text keeps only a pointer to this local object, which takes the place of the window's
    // own panel.
    Teksti().Aseta_navigointi(&navigointi);
    driver.click(*Teksti().viewport(), {5, 5});
    // The shortcuts want Ctrl alone; with Shift added they must ask for nothing.
    driver.key(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    driver.key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(navigointi.pyynnöt.isEmpty());
    driver.key(Qt::Key_E, Qt::ControlModifier);
    driver.key(Qt::Key_S, Qt::ControlModifier);
    // Ctrl+E shows the panel and goes to the search. Ctrl+S then finds it shown and asks only for
    // page 1.
    EXPECT_EQ(navigointi.pyynnöt, QStringList({"näytä", "haku", "sivu 1"}));
    driver.key(Qt::Key_Backspace);
    EXPECT_EQ(navigointi.pyynnöt.last(), "historia") << "Backspace hands the keyboard to a shown history";
}

TEST_F(SectionText, ARightClickOffersTheEndMarkMenu)
{
    driver.click(*Teksti().viewport(), {60, 60}, Qt::RightButton);
    const QStringList rivit = driver.popupEntries();
    for (const char* rivi : {"Taaksepäin", "Eteenpäin", "Edellinen pykälä", "Seuraava pykälä", "Siirry pykälän alkuun",
                             "Sisällysluettelo"})
        EXPECT_TRUE(rivit.contains(rivi)) << rivi << " in " << rivit.join(", ").toStdString();
    // The driver writes an entry of a submenu as the submenu's title, " > " and the entry.
    EXPECT_TRUE(rivit.contains("Termit > Siirry termit-pykälän alkuun"));
    driver.choosePopupEntry("Seuraava pykälä");
    EXPECT_EQ(Avoin(), "1.2");

    driver.act([&] { ikkuna->Avaa_pykälä("1.1"); });
    // The place in the plain text serves as the place in the document, which the rectangles below
    // are asked for.
    const int sana = int(documentText(Teksti().document()).indexOf("puhuja kertoo"));
    ASSERT_GE(sana, 0);
    driver.act([&] { Teksti().ensureVisible(sana); });
    // Two characters into the first word, so the click lies inside the term and not at its edge.
    driver.click(*Teksti().viewport(), Teksti().rangeRects(sana + 2, sana + 3).front().center().toPoint(),
                 Qt::RightButton);
    EXPECT_TRUE(driver.popupEntries().contains("Termit > puhuja")) << driver.popupEntries().join(", ").toStdString();
    // An open menu would take the next click, so it is closed first.
    driver.key(Qt::Key_Escape);

    // A click on the end mark offers the same steps without the terms.
    const QTextDocument& dokumentti = Teksti().document();
    const std::vector<Field> kentät = fields(dokumentti);
    // The end mark is a field, found by its data, since it may have no text to search for.
    const auto loppu = std::ranges::find(kentät, QString("Loppumerkki"), &Field::data);
    ASSERT_NE(loppu, kentät.end());
    driver.act([&] { Teksti().ensureVisible(loppu->start); });
    driver.click(*Teksti().viewport(), Teksti().rangeRects(loppu->start, loppu->end).front().center().toPoint());
    const QStringList loppurivit = driver.popupEntries();
    EXPECT_TRUE(loppurivit.contains("Sisällysluettelo")) << loppurivit.join(", ").toStdString();
    EXPECT_FALSE(loppurivit.contains("Termit"));
    driver.choosePopupEntry("Sisällysluettelo");
    EXPECT_TRUE(ikkuna->Näkymä().Sisällysnäkymä);
}

TEST_F(SectionText, ANoteDroppedAtTheRightEdgeIsWhollyInView)
{
    QWidget& näkymä = *Teksti().viewport();
    // Only 10 pixels from the edge, so a note left where it was dropped would run out of the view.
    driver.act([&] { ikkuna->Lisää_muistilappu(1, {näkymä.width() - 10, 60}); });
    const Muistilappu_ikkuna& lappu = Osa<Muistilappu_ikkuna>();
    // The note's rectangle in the viewport's pixels, so that the two can be compared.
    const QRect alue(lappu.mapTo(&näkymä, QPoint()), lappu.size());
    EXPECT_TRUE(näkymä.rect().contains(alue)) << alue.right() << " beyond " << näkymä.width();
    driver.screenshot("reader-note-at-edge");
}

TEST_F(SectionText, APenStrokeColoursAndIsKeptThePenEndsUnlessPinnedAndNotesComeBackOpen)
{
    driver.act([&] { ikkuna->Lisää_muistilappu(2, {500, 60}); });
    ASSERT_EQ(Osa<Muistilappu_ikkuna>().Paikka(), 1);
    driver.key(Qt::Key_Escape);
    const int pykälä = ikkuna->Kirja().Anna_pykälän_indeksi("1.1");
    // Goes through the window at each call, so it also works on the window opened later in this
    // test.
    const auto väritykset = [&] { return ikkuna->Tila().tila.Merkinnät(pykälä).Väritykset; };
    const auto veto = [&](int alku, int loppu) {
        Pykälänäkymä& teksti = Teksti();
        // Found just before the drag, from where the characters are at that moment.
        const auto kohta = [&](int merkki) {
            const QRectF r = teksti.rangeRects(merkki, merkki + 1).front();
            return r.center().toPoint();
        };
        driver.drag(*teksti.viewport(), kohta(alku), *teksti.viewport(), kohta(loppu));
    };

    driver.clickButton("Työkalut");
    Työkalulaatikko& laatikko = Osa<Työkalulaatikko>();
    ASSERT_TRUE(laatikko.isVisible());
    // The box floats over the text; put it at the window's right edge, clear of the lines the strokes go over.
    driver.act([&] { laatikko.move(ikkuna->width() - laatikko.width(), laatikko.y()); });
    driver.click(laatikko, laatikko.Värinapin_paikka(0).center());
    EXPECT_EQ(laatikko.Valittu_väri(), 0);
    Muistilappu_ikkuna* lappu = &Osa<Muistilappu_ikkuna>();
    EXPECT_FALSE(lappu->isVisible()) << "notes hide while the pen colours";

    // A release without a move colours nothing; the drag colours from press to release, both characters.
    driver.click(*Teksti().viewport(), Teksti().rangeRects(30, 31).front().center().toPoint());
    EXPECT_TRUE(väritykset().empty());
    // The click without a move ended the pen, so the colour has to be chosen again.
    driver.click(laatikko, laatikko.Värinapin_paikka(0).center());
    veto(5, 12);
    ASSERT_EQ(väritykset().size(), 1u);
    EXPECT_EQ(väritykset()[0].Alku, 5);
    // The end is exclusive: the drag ended on character 12, which is coloured too.
    EXPECT_EQ(väritykset()[0].Loppu, 13);
    EXPECT_EQ(laatikko.Valittu_väri(), std::nullopt) << "one stroke, and the pen ends";
    EXPECT_TRUE(lappu->isVisible());
    EXPECT_TRUE(lappu->Auki()) << "hiding for the pen leaves the note open";

    // A double click pins the pen; the two strokes below need no new choice of colour between
    // them.
    driver.doubleClick(laatikko, laatikko.Värinapin_paikka(2).center());
    veto(40, 44);
    veto(50, 52);
    EXPECT_EQ(väritykset().size(), 3u);
    EXPECT_EQ(laatikko.Valittu_väri(), 2) << "a pinned pen stays on";
    driver.act([&] {
        ikkuna->Valitse_välilehti(2);
        ikkuna->Valitse_välilehti(1);
    });
    // Looked up again, since the earlier pointer need not hold after the tabs were changed.
    EXPECT_FALSE(Osa<Muistilappu_ikkuna>().isVisible());
    EXPECT_TRUE(Osa<Muistilappu_ikkuna>().Auki()) << "a tab switch in pen mode leaves the note open";
    driver.clickButton("Tulostus");
    // Closes what the button opened, so that it does not take the input that follows.
    driver.key(Qt::Key_Escape);
    EXPECT_EQ(laatikko.Valittu_väri(), std::nullopt) << "another button lets the pin go";
    driver.screenshot("reader-pen");

    // Signs the same pupil in to a new window, so what is found below has been through the kept
    // state. The box and the note taken above belong to the old window and may not be used any
    // more.
    Avaa_ikkuna();
    EXPECT_EQ(väritykset().size(), 3u) << "the colours are kept for the pupil";
    EXPECT_TRUE(Osa<Muistilappu_ikkuna>().Auki());
    driver.clickButton("Työkalut");
    Työkalulaatikko& uusi = Osa<Työkalulaatikko>();
    // The answer is queued before the click, because the question is asked and answered while the
    // menu choice is being handled.
    ilmoitukset.vastaukset.push_back(Viestin_vastaus::OK);
    driver.click(uusi, uusi.Värinapin_paikka(*uusi.Ulkoasu().Kumi).center(), Qt::RightButton);
    driver.choosePopupEntry("Poista väritykset");
    EXPECT_TRUE(väritykset().empty());
    EXPECT_EQ(ilmoitukset.näytetyt.last(), "Poista väritykset: Haluatko varmasti poistaa KAIKKI väritykset?");
}

TEST_F(SectionText, TheRecorderRecordsStopsAndPlaysAndItsSwitchSilencesSoundLinks)
{
    driver.clickButton("Äänitys");
    Äänityspaneeli& paneeli = Osa<Äänityspaneeli>();
    ASSERT_TRUE(paneeli.isVisible());
    const auto paina = [&](const Paneelin_nappi& nappi) { driver.click(paneeli, nappi.Paikka.center()); };
    QWidget& tulosta = driver.named("Pic_Nappi2");

    paina(paneeli.Ulkoasu().Äänitä);
    EXPECT_TRUE(mikrofoni.recording);
    EXPECT_FALSE(tulosta.isEnabled()) << "the window's other buttons rest while recording";
    EXPECT_EQ(paneeli.Malli().Äänitysnappi(), Äänitin::Ulkoasu::Painettu);
    driver.screenshot("reader-recording");
    // The same button stops the recording, and the window's buttons come back with it.
    paina(paneeli.Ulkoasu().Äänitä);
    EXPECT_FALSE(mikrofoni.recording);
    EXPECT_TRUE(tulosta.isEnabled());

    paina(paneeli.Ulkoasu().Kytkin);
    EXPECT_EQ(paneeli.Malli().Soittonappi(), Äänitin::Ulkoasu::Estetty);
    EXPECT_EQ(paneeli.Malli().Äänitysnappi(), Äänitin::Ulkoasu::Estetty);
    EXPECT_EQ(paneeli.Malli().Pysäytysnappi(), Äänitin::Ulkoasu::Estetty);
    // The sound link is in another section; the panel and its switch must keep their state across
    // the change.
    driver.act([&] { ikkuna->Avaa_pykälä("1.2"); });
    kaiuttimet.takeNames();
    Napsauta("kissa");
    EXPECT_TRUE(kaiuttimet.takeNames().isEmpty()) << "sound links are silent with the switch off";
    paina(paneeli.Ulkoasu().Kytkin);
    Napsauta("kissa");
    EXPECT_EQ(kaiuttimet.takeNames().size(), 1);

    // The recording made above is what plays. The list was emptied just before, so exactly this
    // one name is expected.
    paina(paneeli.Ulkoasu().Soita);
    EXPECT_EQ(kaiuttimet.takeNames(), QStringList{"recording"});
    // Checked last, because the disabled window would take no further clicks.
    EXPECT_FALSE(ikkuna->isEnabled()) << "playing takes no input until it has ended";
}

TEST_F(SectionText, ANoteResizesUntilReleaseShowsItsWholeTextWhenMinimisedAndGoesFromItsMenu)
{
    driver.act([&] { ikkuna->Lisää_muistilappu(1, {300, 40}); });
    Muistilappu_ikkuna& lappu = Osa<Muistilappu_ikkuna>();
    // The text field's mouse events go to its viewport, not to the field itself.
    QWidget& kenttä = *lappu.Tekstikenttä()->viewport();
    const QString pitkä = "Muista lukea koko luku ennen huomista tuntia, ja kirjoita kolme kysymystä vihkoon.";
    // No click before it: a new note has the keyboard at once.
    driver.type(pitkä);

    driver.click(kenttä, {10, 10}, Qt::RightButton);
    driver.choosePopupEntry("Muuta kokoa");
    const QSize ennen = lappu.size();
    driver.press(kenttä, {10, 10});
    // The moves go to (25, 18), (40, 26) and (55, 34), so in all 45 across and 24 down from the
    // press. A resize that took only the first or the last move, or added up distances from the
    // press, would give another size.
    for (int i = 1; i <= 3; ++i)
        driver.hover(kenttä, {10 + 15 * i, 10 + 8 * i});
    driver.release(kenttä, {55, 34});
    EXPECT_EQ(lappu.size(), ennen + QSize(45, 24)) << "every move of the drag resized it";
    // The release ends the resizing and the note can be written in again.
    EXPECT_EQ(lappu.Tila(), Laatikon_tila::Kirjoitus);

    // The icon sits in the note's top left corner, and stays there when the note is minimised, so
    // the same widget serves below.
    QWidget& kuvake = *lappu.childAt(3, 3);
    driver.doubleClick(kuvake, {3, 3});
    ASSERT_FALSE(lappu.Auki());
    EXPECT_EQ(lappu.Kuvakkeen_vihje(), (Vihje{pitkä, Anna_muistilapun_väri(1), Anna_muistilapun_tekstiväri(1)}))
        << "the whole text, as it now reads, in the kind's colours";

    driver.click(kuvake, {3, 3}, Qt::RightButton);
    EXPECT_TRUE(driver.popupEntries().contains("Suurenna"));
    ilmoitukset.vastaukset.push_back(Viestin_vastaus::OK);
    driver.choosePopupEntry("Poista");
    EXPECT_EQ(ilmoitukset.näytetyt.last(), "Poista muistilappu: Haluatko varmasti poistaa muistilapun?");
    const int pykälä = ikkuna->Kirja().Anna_pykälän_indeksi("1.1");
    // Read from the window's state and not from the widget, which should not be used once its note
    // has been removed.
    EXPECT_TRUE(ikkuna->Tila().tila.Merkinnät(pykälä).Muistilaput.empty());
}

} // namespace
} // namespace orvi
