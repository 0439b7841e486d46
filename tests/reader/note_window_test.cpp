/*
 * Drives the reader's main window with drags, clicks and keys to check the notes on a section's
 * text, the skin that a pupil's state names, and printing. The test class builds windows over
 * settings in a temporary folder, signs a pupil in, opens section 1.2 and turns the tool box to
 * its pads. To show that something is kept, a test ends the window and opens another for the same
 * profile, so what comes back has gone through the state file. Messages go to a recorder shared by
 * the windows of one test.
 */
#include "framework/content/edition.h"
#include "framework/content/program_file.h"
#include "framework/signin/profile.h"
#include "framework/signin/user_register.h"
#include "framework/signin/workbook_account.h"
#include "platform/base/random.h"
#include "platform/richtext/text_view.h"
#include "reader/content/book.h"
#include "reader/content/reader_settings.h"
#include "reader/mainwindow/frm_main.h"
#include "reader/text/note_widget.h"
#include "reader/text/tool_box.h"
#include "recorded_messages.h"
#include "sample_settings.h"
#include "support/driver.h"
#include "support/fake_audio.h"

#include <QClipboard>
#include <QDirIterator>
#include <QFileInfo>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QScrollBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orvi {
namespace {

/// The literature book's window on section 1.2, its notes kept for one pupil in a folder of its own.
struct NoteWindow : testing::Test {
    // Member order matters: asetukset is built from this folder's path and from ilmoitukset, so
    // both have to be declared before it.
    QTemporaryDir käyttäjät;
    Kirjatut_ilmoitukset ilmoitukset;
    FakeAudioOutput kaiuttimet;
    Lukumon_asetukset asetukset = Kirjallisuuden_asetukset(käyttäjät.path(), ilmoitukset);
    Driver driver;

    std::unique_ptr<FrmMain> Uusi_ikkuna()
    {
        Kirja kirja(Lue_aiheindeksi(asetukset.Anna_tiedostopolku("koppitiedosto")), "Su");
        return std::make_unique<FrmMain>(asetukset, std::move(kirja), ilmoitukset, kaiuttimet);
    }

    // The state file's name stands for the pupil: the same name brings the notes back, another
    // name opens a window without them.
    std::unique_ptr<FrmMain> Avaa_ikkuna(const QString& tilatiedosto)
    {
        Profiilitietue profiili;
        profiili.Kielipaikat[1] = {tilatiedosto, "Suomikir\\"};
        return Näytä(Uusi_ikkuna(), &profiili);
    }

    /// The window as the start opens it after a sign-in, or without a pupil for a null profile.
    std::unique_ptr<FrmMain> Näytä(std::unique_ptr<FrmMain> ikkuna, const Profiilitietue* profiili,
                                   const Olemusvalitsin::Valinta& olemus = {})
    {
        // Sign-in comes before Avaa, so that the section opens with the pupil's notes. The size is
        // set because the tests give their drop points in pixels of the text.
        ikkuna->Kirjaudu(profiili, olemus);
        ikkuna->resize(1000, 700);
        driver.act([&] {
            ikkuna->show();
            ikkuna->Avaa("key1.2");
        });
        driver.clickButton("Työkalut"); // the tool box holds the pads
        Työkalulaatikko& laatikko = Laatikko();
        driver.click(laatikko, laatikko.Ulkoasu().Muisti.Paikka.center());
        return ikkuna;
    }

    // Notes are found by object name, with their places counted from 1. Null means that no note
    // has that place, and the tests rely on it to show that a drop was refused.
    Muistilappu_ikkuna* Lappu(int paikka) const
    {
        return driver.window()->findChild<Muistilappu_ikkuna*>("Muistilappu" + QString::number(paikka));
    }

    Työkalulaatikko& Laatikko() const
    {
        for (QWidget* osa : driver.window()->findChildren<QWidget*>())
            if (auto* laatikko = dynamic_cast<Työkalulaatikko*>(osa))
                return *laatikko;
        // The exception fails the test with a message, where a null box would crash the callers,
        // which use the result without a check.
        throw std::runtime_error("no tool box");
    }

    // Drags the pad of one kind into the text; kohta is in viewport coordinates. A drop may be
    // refused and nothing is returned, so callers look for the note themselves.
    void Pudota(int tyyppi, QPoint kohta)
    {
        Työkalulaatikko& laatikko = Laatikko();
        QWidget& teksti = *driver.get<TextView>().viewport();
        driver.drag(laatikko, laatikko.Alustan_paikka(tyyppi).center(), teksti, kohta);
    }
};

TEST_F(NoteWindow, NotesAreDroppedTypedMovedAndMinimisedAndComeBackForTheirPupilAlone)
{
    auto ikkuna = Avaa_ikkuna("ABC.DEF");
    for (int tyyppi = 0; tyyppi < 4; ++tyyppi) {
        Pudota(tyyppi, {60 + 120 * tyyppi, 80});
        Muistilappu_ikkuna* lappu = Lappu(tyyppi + 1);
        ASSERT_TRUE(lappu) << tyyppi;
        EXPECT_EQ(lappu->Teksti(), "Muistilappu" + QString::number(tyyppi + 1));
        EXPECT_EQ(lappu->Tekstikenttä()->palette().color(QPalette::Base), Rgb_väriksi(Anna_muistilapun_väri(tyyppi)));
    }
    // The note dropped last has the focus and its text selected, so the keys go to note 4 without
    // a click.
    driver.type("Kysy opettajalta");
    EXPECT_EQ(Lappu(4)->Teksti(), "Kysy opettajalta") << "typing replaces the selected text";

    const QPoint ennen = Lappu(1)->pos();
    QWidget& teksti = *driver.get<TextView>().viewport();
    // The grab point (3, 3) is added to the target as well, so the note itself moves by exactly 40
    // and 200.
    driver.drag(*Lappu(1)->childAt(3, 3), {3, 3}, teksti, ennen + QPoint(3 + 40, 3 + 200));
    const QPoint siirretty = Lappu(1)->pos();
    EXPECT_EQ(siirretty, ennen + QPoint(40, 200));
    QWidget& kuvake = *Lappu(2)->childAt(3, 3);
    driver.doubleClick(kuvake, {3, 3});
    EXPECT_FALSE(Lappu(2)->Auki());
    EXPECT_EQ(Lappu(2)->size(), kuvake.size());

    // Six more drops, of kinds 1, 2, 3, 0, 1 and 2, fill places 5 to 10 at x from 200 to 400. The
    // drop after them is the eleventh and is refused.
    for (int tyyppi = 5; tyyppi <= 10; ++tyyppi)
        Pudota(tyyppi % 4, {40 * tyyppi, 400});
    EXPECT_TRUE(Lappu(10));
    EXPECT_TRUE(ilmoitukset.näytetyt.isEmpty());
    Pudota(1, {300, 300});
    EXPECT_EQ(ilmoitukset.näytetyt, QStringList{"Muistilappua ei voi lisätä: Muistilappuja voi olla yhdessä pykälässä "
                                                "maksimissaan 10 kappaletta."});
    EXPECT_FALSE(Lappu(11));
    driver.screenshot("reader-notes");
    ikkuna->Avaa("key1.1"); // a load saves the state
    // The old window has to end before the next is made: the assignment below evaluates its right
    // side first, so the new window would read the state while the old one was still alive.
    ikkuna.reset();

    ikkuna = Avaa_ikkuna("ABC.DEF");
    ASSERT_TRUE(Lappu(10));
    EXPECT_EQ(Lappu(4)->Teksti(), "Kysy opettajalta");
    EXPECT_EQ(Lappu(1)->pos(), siirretty);
    EXPECT_FALSE(Lappu(2)->Auki());
    EXPECT_TRUE(Lappu(3)->Auki());
    ikkuna.reset();

    ikkuna = Avaa_ikkuna("XYZ.DEF");
    EXPECT_FALSE(Lappu(1)) << "another pupil's notes";
}

// A pad lands where the text shows, or on a note: one let go over a panel or a window that lies over the text makes
// no note, which would lie hidden under it until the text scrolled it out.
TEST_F(NoteWindow, APadLetGoOverWhatLiesOnTheTextMakesNoHiddenNote)
{
    auto ikkuna = Avaa_ikkuna("ABC.DEF");
    QWidget& teksti = *driver.get<TextView>().viewport();
    Työkalulaatikko& laatikko = Laatikko();
    const auto pudota = [&](int tyyppi, QPoint kohta) {
        driver.drag(laatikko, laatikko.Alustan_paikka(tyyppi).center(), teksti, kohta);
    };
    const auto lappu = [&](int paikka) {
        return teksti.findChild<Muistilappu_ikkuna*>("Muistilappu" + QString::number(paikka));
    };

    // The tool box itself, where it lies over the text, and a window over the text, as the navigation panel floats.
    const QPoint laatikolla =
        teksti.mapFromGlobal(laatikko.mapToGlobal(QPoint(laatikko.width() - 4, laatikko.height() / 2)));
    // The point is 4 pixels inside the box's right edge. If it were not over the text as well, the
    // refused drop would prove nothing.
    ASSERT_TRUE(teksti.rect().contains(laatikolla));
    pudota(0, laatikolla);
    QWidget paneeli(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    paneeli.setGeometry(QRect(teksti.mapToGlobal(QPoint(500, 40)), QSize(300, 300)));
    driver.act([&] { paneeli.show(); });
    // The panel is 300 pixels each way from (500, 40), so this point is its centre.
    pudota(1, {650, 190});
    // One look at place 1 covers both drops, since the first note to land would take it.
    EXPECT_FALSE(lappu(1));
    driver.act([&] { paneeli.hide(); });

    // On the text, and on a note, it lands.
    pudota(2, {100, 100});
    ASSERT_TRUE(lappu(1));
    pudota(3, {120, 120});
    ASSERT_TRUE(lappu(2));
    EXPECT_TRUE(lappu(2)->isVisible());
    // childAt gives the topmost child at the second note's centre, which must be a part of that
    // note.
    EXPECT_TRUE(lappu(2)->isAncestorOf(teksti.childAt(lappu(2)->Laatikko().center()))) << "above the first";
}

TEST_F(NoteWindow, ANoteBeingTypedIsKeptWhenTheReaderEnds)
{
    auto ikkuna = Avaa_ikkuna("ABC.DEF");
    Pudota(0, {60, 80});
    driver.type("Lue faabeli");
    // The field still has the focus when the window ends and no other section is opened, so the
    // ending itself has to save the text.
    ASSERT_TRUE(Lappu(1)->Tekstikenttä()->hasFocus());
    ikkuna.reset();

    ikkuna = Avaa_ikkuna("ABC.DEF");
    ASSERT_TRUE(Lappu(1));
    EXPECT_EQ(Lappu(1)->Teksti(), "Lue faabeli");
}

TEST_F(NoteWindow, APasteIntoANoteIsPlainTextWhateverTheClipboardHolds)
{
    auto ikkuna = Avaa_ikkuna("ABC.DEF");
    Pudota(0, {60, 80});
    ASSERT_TRUE(Lappu(1)->Tekstikenttä()->hasFocus());
    const auto Liitä = [this](std::function<void(QMimeData&)> täytä) {
        auto tiedot = std::make_unique<QMimeData>();
        täytä(*tiedot);
        // The clipboard takes ownership of the data, hence release; if the unique_ptr kept it too,
        // it would be deleted twice.
        driver.act([&tiedot] { QGuiApplication::clipboard()->setMimeData(tiedot.release()); });
        driver.key(Qt::Key_V, Qt::ControlModifier);
    };
    Liitä([](QMimeData&) {}); // a clipboard with nothing in it at all
    Liitä([](QMimeData& tiedot) { tiedot.setImageData(QImage(20, 20, QImage::Format_RGB32)); });
    EXPECT_EQ(Lappu(1)->Teksti(), "Muistilappu1") << "nothing to paste";
    Liitä([](QMimeData& tiedot) {
        tiedot.setHtml("<b>Lue</b> <img src=\"data:image/png;base64,iVBORw0KGgo=\"> ensin");
        tiedot.setText("Lue ensin");
    });
    EXPECT_EQ(Lappu(1)->Teksti(), "Lue ensin");
    const QString html = Lappu(1)->Tekstikenttä()->document()->toHtml();
    EXPECT_FALSE(html.contains("font-weight:700") || html.contains("<img")) << "no bold, no picture";

    driver.key(Qt::Key_A, Qt::ControlModifier);
    driver.key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->formats(), QStringList{"text/plain"});
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Lue ensin");
}

TEST_F(NoteWindow, ASignedInPupilFindsTheirNoteAndSkinAgainAndNoPupilWritesNothing)
{
    Random random(3);
    const Käyttäjärekisteri rekisteri(asetukset.Käyttäjäkansio, ".usf", random);
    // Each sign-in fills a new profile, so the second window knows the pupil only through the
    // register and the files.
    const auto kirjaudu = [&] {
        Profiilitietue profiili;
        EXPECT_EQ(Avaa_lukijan_tili(rekisteri, *asetukset.painos, "Veera", "mustikka", true, profiili),
                  Lukijan_tili::Avattu);
        return profiili;
    };

    const Olemusvalitsin::Valinta metsä{"Metsäretki", "b3.ozp"};
    Profiilitietue profiili = kirjaudu();
    auto ikkuna = Näytä(Uusi_ikkuna(), &profiili, metsä);
    Pudota(2, {120, 90});
    ASSERT_TRUE(Lappu(1));
    driver.type("Lue runo ääneen");
    ikkuna->Avaa("key1.1");
    ikkuna.reset();

    profiili = kirjaudu();
    // No skin is passed this time, so Metsäretki must come from the saved state.
    ikkuna = Näytä(Uusi_ikkuna(), &profiili);
    ASSERT_TRUE(Lappu(1));
    EXPECT_EQ(Lappu(1)->Teksti(), "Lue runo ääneen");
    EXPECT_EQ(ikkuna->Tila().tila.Olemuksen_otsikko, "Metsäretki");
    EXPECT_EQ(ikkuna->Tila().tila.Olemuksen_nimi, "b3.ozp");
    ikkuna.reset();

    // Without a pupil the book opens with no notes and leaves the users folder as it was.
    const auto kaikki = [&] {
        QStringList tiedostot;
        for (QDirIterator i(asetukset.Käyttäjäkansio, QDir::Files, QDirIterator::Subdirectories); i.hasNext();)
            tiedostot << i.next() + ":" + QString::number(QFileInfo(i.filePath()).size());
        // QDirIterator promises no order, so the listing is sorted before two of them are
        // compared.
        tiedostot.sort();
        return tiedostot;
    };
    const QStringList ennen = kaikki();
    // For a pupil, the chosen skin, the note and the change of section would all reach the state
    // file; here the folder must stay the same.
    ikkuna = Näytä(Uusi_ikkuna(), nullptr, metsä);
    EXPECT_FALSE(Lappu(1));
    Pudota(0, {120, 90});
    ASSERT_TRUE(Lappu(1));
    ikkuna->Avaa("key1.1");
    ikkuna.reset();
    EXPECT_EQ(kaikki(), ennen);
    EXPECT_TRUE(ilmoitukset.näytetyt.isEmpty());
}

TEST_F(NoteWindow, ABookThatAWorkbookStartedPrintsOnlyWhenAllowed)
{
    auto ikkuna = Avaa_ikkuna("ABC.DEF");
    ikkuna->Aseta_ohjattu_tila(true);
    driver.clickButton("Tulostus");
    EXPECT_FALSE(driver.find<QPrintDialog>());

    // Guided mode alone keeps the print dialog from opening; the permission is a separate switch,
    // set after it.
    ikkuna->Salli_tulostus(true);
    const int kohta = driver.get<TextView>().verticalScrollBar()->value();
    driver.clickButton("Tulostus");
    ASSERT_TRUE(driver.find<QPrintDialog>());
    driver.key(Qt::Key_Escape);
    EXPECT_FALSE(driver.find<QPrintDialog>());
    EXPECT_EQ(driver.get<TextView>().verticalScrollBar()->value(), kohta) << "the text stays in place";
}

// The skin that a pupil's state names, when no package has that name, is told with the state file that named it.
TEST_F(NoteWindow, AStatesSkinThatFindsNoPackageIsToldWithTheStateFile)
{
    Profiilitietue profiili;
    profiili.Kielipaikat[Hae_painos("suomikir")->Paikka] = {"VIERAS.DAT", "Suomikir\\"};
    auto ikkuna = Uusi_ikkuna();
    ikkuna->Kirjaudu(&profiili);
    // The first window only prepares the state: it writes the damaged name to the file and gives
    // the file's path, and the second window reads the name back.
    ikkuna->Tila().tila.Olemuksen_nimi = "bsuo€zp";
    ASSERT_TRUE(ikkuna->Tila().Tallenna_kielen_tila());
    const QString tilatiedosto = ikkuna->Tila().Polku();
    ikkuna.reset();

    // Clears what the first window may have told, so that entry 0 is the second window's first
    // message.
    ilmoitukset.näytetyt.clear();
    ikkuna = Uusi_ikkuna();
    ikkuna->Kirjaudu(&profiili);
    driver.act([&] { ikkuna->Lataa({}); });
    ASSERT_FALSE(ilmoitukset.näytetyt.isEmpty());
    EXPECT_TRUE(ilmoitukset.näytetyt[0].contains("Tiedostoa bsuo€zp ei löytynyt!"))
        << ilmoitukset.näytetyt[0].toStdString();
    EXPECT_TRUE(ilmoitukset.näytetyt[0].contains("Nimi on luettu tiedostosta: \n" + tilatiedosto))
        << ilmoitukset.näytetyt[0].toStdString();
}

} // namespace
} // namespace orvi
