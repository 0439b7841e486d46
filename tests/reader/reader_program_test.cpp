#include "framework/common/reader_channel.h"
#include "framework/content/edition.h"
#include "framework/signin/error_log.h"
#include "framework/signin/profile.h"
#include "framework/signin/user_register.h"
#include "platform/base/files.h"
#include "platform/base/instance_lock.h"
#include "platform/base/local_socket.h"
#include "reader/mainwindow/frm_main.h"
#include "reader/navigation/navigation_panel.h"
#include "reader/program/reader.h"
#include "reader/services/state_record.h"
#include "reader/start/sign_in_window.h"
#include "reader/start/splash_window.h"
#include "reader/text/recording_panel.h"
#include "support/book_window.h"
#include "support/driver.h"
#include "support/fake_audio.h"
#include "support/pdf_printing.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace orvi {
namespace {

/// The whole reader in the test's process, on the test's clock, devices and folders, steered over the channel in the
/// test's private folder.
struct ReaderProgram : testing::Test {
    Driver driver;
    QTemporaryDir ajokansio;
    QTemporaryDir omat_tiedot;
    Random random{3};
    FakeAudioOutput kaiuttimet;
    FakeAudioInput mikrofoni;
    std::optional<int> loppukoodi;
    LocalConnection kanava;

    /// By default as a workbook starts it: Maija's name and password on the command line, and the input the test's
    /// own, which no workbook holds.
    void Käynnistä(const QStringList& argumentit = {Oppikirjan_komentorivi("Maija", "suomi", {}) +
                                                    "|salasana=kuu|visible=true|työkirja=false"})
    {
        driver.act([this, argumentit] {
            loppukoodi = Käynnistä_oppikirja({.Ohjelmakansio = ORVI_BUILD_DIR "/bin",
                                              .Argumentit = argumentit,
                                              .Ajokansio = ajokansio.path(),
                                              .Omat_tiedot = omat_tiedot.path(),
                                              .clock = driver.clock,
                                              .random = random,
                                              .kaiuttimet = kaiuttimet,
                                              .mikrofoni = mikrofoni});
        });
    }

    void Lähetä(const QString& komento, const QString& kieli = "suomi", const QString& käyttäjä = "Maija")
    {
        if (!kanava.isConnected()) {
            ASSERT_TRUE(kanava.connectTo(Oppikirjan_kanava(ajokansio.path(), kieli, käyttäjä)));
        }
        kanava.write(Koodaa_oppikirjakomento(komento));
        driver.wait(100);
    }

    /// Lets the test's clock run until the condition holds, at most a minute of it.
    bool Odota(const std::function<bool()>& ehto)
    {
        for (int kierros = 0; kierros < 120 && !ehto(); ++kierros) {
            driver.act([] {}); // what has come over the channel
            driver.wait(500);
        }
        return ehto();
    }

    /// The text of the box in front, a plain one or one drawn from the dialog pictures.
    QString Laatikon_teksti() const
    {
        const QLabel* teksti = driver.window() ? driver.window()->findChild<QLabel*>("teksti") : nullptr;
        return teksti ? teksti->text() : driver.messageText();
    }

    template <typename T>
    T* Osa() const
    {
        for (QWidget* ikkuna : QApplication::topLevelWidgets())
            for (QWidget* lapsi : ikkuna->findChildren<QWidget*>())
                if (auto* osa = dynamic_cast<T*>(lapsi); osa && osa->isVisible())
                    return osa;
        return nullptr;
    }
};

TEST_F(ReaderProgram, RunsOnTheClockDevicesAndFoldersThatItIsGiven)
{
    Käynnistä();
    ASSERT_TRUE(Odota([&] { return driver.find<FrmMain>() != nullptr; })) << driver.messageText().toStdString();
    EXPECT_FALSE(loppukoodi);

    Lähetä("open=1.1");
    ASSERT_TRUE(Odota([&] { return driver.get<FrmMain>().Näkymä().Pykälä_auki(); }));
    EXPECT_EQ(kaiuttimet.asked, 0) << "the sound system loads at its first need, not with the book";
    driver.clickButton("Äänitys");
    Äänityspaneeli* paneeli = Osa<Äänityspaneeli>();
    ASSERT_TRUE(paneeli);
    ASSERT_TRUE(Odota([&] { return paneeli->isEnabled(); })) << "the window's buttons come alive";
    driver.click(*paneeli, paneeli->Ulkoasu().Äänitä.Paikka.center());
    EXPECT_TRUE(mikrofoni.recording) << driver.messageText().toStdString();
    driver.click(*paneeli, paneeli->Ulkoasu().Äänitä.Paikka.center());

    Lähetä("quit");
    ASSERT_TRUE(Odota([&] { return loppukoodi.has_value(); }));
    EXPECT_EQ(*loppukoodi, 0);
    EXPECT_EQ(listFiles(omat_tiedot.path() + "/Users/Suomi", "*.???").size(), 1) << "Maija's state";
}

// The panel is built after the book is up, not before it: it then chooses the section opened before it came, as its
// contents tree always follows the section shown, and is skinned as at the start when it shows.
TEST_F(ReaderProgram, TheNavigationPanelComesAfterTheBookAndChoosesTheSectionOpenedBeforeIt)
{
    Käynnistä();
    Lähetä("open=1.1"); // at once, as a workbook's textbook link does
    ASSERT_TRUE(Odota([&] { return driver.find<FrmMain>() && driver.get<FrmMain>().Näkymä().Pykälä_auki(); }));
    // Hidden, so among every widget of the program.
    const auto paneeli = []() -> frmNavigointi* {
        for (QWidget* osa : QApplication::allWidgets())
            if (auto* löytyi = dynamic_cast<frmNavigointi*>(osa))
                return löytyi;
        return nullptr;
    };
    ASSERT_TRUE(Odota([&] { return paneeli() != nullptr; })) << "the panel comes by itself";
    EXPECT_EQ(paneeli()->Valittu_sisällysavain(), "key1.1");

    Lähetä("navi.visible=true");
    ASSERT_TRUE(Odota([&] { return Osa<frmNavigointi>() != nullptr; }));
    EXPECT_FALSE(Osa<frmNavigointi>()->mask().isEmpty()) << "the skin's shape";
    Lähetä("quit");
    ASSERT_TRUE(Odota([&] { return loppukoodi.has_value(); }));
    EXPECT_EQ(*loppukoodi, 0);
}

// A workbook starts its reader hidden at its main menu, where it may wait the whole lesson: the panel comes once the
// window is first shown.
TEST_F(ReaderProgram, AHiddenReadersPanelComesOnceTheWindowIsShown)
{
    Käynnistä({Oppikirjan_komentorivi("Maija", "suomi", {}) + "|salasana=kuu|työkirja=false"});
    const auto paneeli = []() -> frmNavigointi* {
        for (QWidget* osa : QApplication::allWidgets())
            if (auto* löytyi = dynamic_cast<frmNavigointi*>(osa))
                return löytyi;
        return nullptr;
    };
    ASSERT_TRUE(Odota([&] { return kanava.connectTo(Oppikirjan_kanava(ajokansio.path(), "suomi", "Maija")); }));
    for (int i = 0; i < 6; ++i) { // the book up, and the time that a shown window's panel takes
        driver.act([] {});
        driver.wait(500);
    }
    ASSERT_FALSE(loppukoodi);
    EXPECT_EQ(paneeli(), nullptr) << "hidden, the reader builds no panel";

    Lähetä("visible=true");
    ASSERT_TRUE(Odota([&] { return driver.find<FrmMain>() != nullptr; }));
    ASSERT_TRUE(Odota([&] { return paneeli() != nullptr; })) << "shown, the panel comes by itself";
    Lähetä("quit");
    ASSERT_TRUE(Odota([&] { return loppukoodi.has_value(); }));
    EXPECT_EQ(*loppukoodi, 0);
}

// A quit that comes before the panel, as a logout at once after a workbook's link may, still leaves the contents tree
// of the pupil's state following the section shown.
TEST_F(ReaderProgram, AQuitBeforeThePanelIsBuiltStoresTheContentsFollowingTheSectionShown)
{
    Käynnistä();
    ASSERT_TRUE(kanava.connectTo(Oppikirjan_kanava(ajokansio.path(), "suomi", "Maija")));
    for (const char* komento : {"open=2.4", "open=1.1", "quit"})
        kanava.write(Koodaa_oppikirjakomento(komento));
    ASSERT_TRUE(Odota([&] { return loppukoodi.has_value(); }));
    EXPECT_EQ(*loppukoodi, 0);

    const QString tiedosto = listFiles(omat_tiedot.path() + "/Users/Suomi", "*.???").value(0);
    const Kielen_tilatietue tila = Pura_kielen_tila(readFile(tiedosto), tiedosto);
    EXPECT_EQ(Valittu_sisällysavain(tila), "key1.1");
}

TEST_F(ReaderProgram, AStartByHandShowsTheSplashThenTheSignInAndAQuitCommandEndsIt)
{
    Käynnistä({});
    ASSERT_TRUE(driver.find<fKäynnistys>());
    ASSERT_TRUE(Odota([&] { return driver.find<fKirjautuminen>() != nullptr; }));
    EXPECT_FALSE(loppukoodi);

    Lähetä("quit", "suomikir", {});
    ASSERT_TRUE(Odota([&] { return loppukoodi.has_value(); }));
    EXPECT_EQ(*loppukoodi, 0);
    EXPECT_FALSE(driver.find<FrmMain>());
}

// A reader started by hand listens for no pupil's workbook until a pupil signs in on it, and then for theirs alone.
TEST_F(ReaderProgram, AStartByHandListensForThePupilWhoSignsIn)
{
    Käynnistä({"kieli=suomi"});
    ASSERT_TRUE(Odota([&] { return driver.find<fKirjautuminen>() != nullptr; }));
    const QString kenenkään = Oppikirjan_kanava(ajokansio.path(), "suomi", {});
    EXPECT_TRUE(LocalConnection().connectTo(kenenkään));

    for (const char* rivi : {"Maija\n", "kuu\n", "kuu\n"}) {
        driver.type(rivi);
        driver.wait(100);
    }
    driver.wait(2000); // the new pupil's greeting
    driver.click(driver.named("btnOK"), {3, 3});
    ASSERT_TRUE(Odota([&] { return driver.find<FrmMain>() != nullptr; }));
    EXPECT_FALSE(LocalConnection().connectTo(kenenkään)) << "a workbook without a pupil reaches no pupil's book";

    // What it tells from then on is logged under that pupil's name.
    Lähetä("open=1.1");
    ASSERT_TRUE(Odota([&] { return driver.get<FrmMain>().Näkymä().Pykälä_auki(); }));
    QWidget& tulosta = driver.named("Pic_Nappi2");
    driver.click(tulosta, tulosta.rect().center());
    printToPdf(driver, ajokansio.filePath("ei/ole/pykälä.pdf"));
    ASSERT_TRUE(Odota([&] { return Laatikon_teksti().contains("Tulostus epäonnistui."); }));
    driver.key(Qt::Key_Return);
    const QByteArray loki = readFile(QDir(omat_tiedot.path()).filePath("Users/" + Lokin_nimi()));
    EXPECT_TRUE(loki.contains("\tMaija\tTulostus\t")) << loki.toStdString();

    Lähetä("quit");
    ASSERT_TRUE(Odota([&] { return loppukoodi.has_value(); }));
    EXPECT_EQ(*loppukoodi, 0);
}

// Two readers of one pupil would both write the pupil's state: one started by hand on which a pupil signs in whose
// book is open already shows that book and ends.
TEST_F(ReaderProgram, APupilWhoseBookIsOpenGetsThatOneFromAStartByHand)
{
    const InstanceLock toinen(Oppikirjan_lukko(ajokansio.path(), Hae_painos("suomi")->Paikka, "Maija"));
    Komentokuuntelija toisen_kanava(Oppikirjan_kanava(ajokansio.path(), "suomi", "Maija"));
    QStringList toiselle;
    const Connection vastaanotto =
        toisen_kanava.Komento_saapui.connect([&](const QString& komento) { toiselle << komento; });

    Käynnistä({"kieli=suomi"});
    ASSERT_TRUE(Odota([&] { return driver.find<fKirjautuminen>() != nullptr; }));
    for (const char* rivi : {"Maija\n", "kuu\n", "kuu\n"}) {
        driver.type(rivi);
        driver.wait(100);
    }
    driver.wait(2000); // the new pupil's greeting
    driver.click(driver.named("btnOK"), {3, 3});
    ASSERT_TRUE(Odota([&] { return loppukoodi.has_value(); }));
    EXPECT_EQ(*loppukoodi, 0);
    EXPECT_FALSE(driver.find<FrmMain>());
    ASSERT_TRUE(Odota([&] { return !toiselle.isEmpty(); }));
    EXPECT_EQ(toiselle, QStringList{"visible=true"});
    EXPECT_FALSE(LocalConnection().connectTo(Oppikirjan_kanava(ajokansio.path(), "suomi", {})))
        << "the reader started by hand is gone";
}

// A workbook started on another class's settings names that class's users folder: the reader signs its pupil in
// there or nowhere, and never makes an account, nor anything else, in the users folder of its own settings.
TEST_F(ReaderProgram, AWorkbooksPupilIsServedInTheWorkbooksClassOrNotAtAll)
{
    const QTemporaryDir luokka;
    const QString käyttäjät = luokka.filePath("users");
    const auto aloita = [&](const QString& kansio) {
        Käynnistä({Oppikirjan_komentorivi("Maija", "suomi", kansio) + "|salasana=kuu|visible=true|työkirja=false"});
    };
    const auto lopeta = [&](const QString& käyttäjä) {
        Lähetä("quit", "suomi", käyttäjä);
        ASSERT_TRUE(Odota([&] { return loppukoodi.has_value(); }));
        EXPECT_EQ(*loppukoodi, 0);
        kanava.disconnect();
        loppukoodi.reset();
    };

    // Signed in to that class by no workbook: served without an account, and none is made.
    ASSERT_TRUE(QDir().mkpath(käyttäjät));
    aloita(käyttäjät);
    ASSERT_TRUE(Odota([&] { return driver.find<FrmMain>() != nullptr; }));
    ASSERT_NO_FATAL_FAILURE(lopeta({}));
    EXPECT_TRUE(listFiles(käyttäjät, "*").isEmpty());

    Random arpa(5);
    ASSERT_TRUE(
        Käyttäjärekisteri(käyttäjät, ".usf", arpa).Luo_käyttäjä("Maija", Alusta_käyttäjätiedot("Maija", "kuu")));
    aloita(käyttäjät);
    ASSERT_TRUE(Odota([&] { return driver.find<FrmMain>() != nullptr; }));
    Lähetä("open=1.1");
    ASSERT_NO_FATAL_FAILURE(lopeta("Maija"));
    EXPECT_EQ(listFiles(käyttäjät + "/Suomi", "*.???").size(), 1) << "Maija's state in her class";

    // A class folder that is not there is told, and the reader ends without a word to anyone else.
    aloita(luokka.filePath("poistettu"));
    ASSERT_TRUE(Odota([&] { return driver.messageText().contains("ei löydy"); }));
    EXPECT_TRUE(driver.messageText().contains(luokka.filePath("poistettu"))) << driver.messageText().toStdString();
    driver.key(Qt::Key_Return);
    ASSERT_TRUE(Odota([&] { return loppukoodi.has_value(); }));
    EXPECT_EQ(*loppukoodi, 1);
    EXPECT_FALSE(QFileInfo::exists(luokka.filePath("poistettu")));
    // and logged, where the folder cannot take it, in the desktop user's own
    const QByteArray loki = readFile(QDir(omat_tiedot.path()).filePath(Lokin_nimi()));
    EXPECT_TRUE(loki.contains(
        ("Maija\tLukumo\tOppikirjaa ei voida avata, koska luokkasi käyttäjäkansiota " + luokka.filePath("poistettu"))
            .toUtf8()))
        << loki.toStdString();
    EXPECT_FALSE(QFileInfo::exists(omat_tiedot.filePath("Users"))) << "the reader's own users folder";
}

// What the reader tells a workbook's pupil of a refusal or a failure goes to the pupil's log in the class's users
// folder, under the pupil's name, where the teacher reads the workbooks' lines: a book's folder that the class's
// set-up left out, one that a pupil owns rather than the class, a print that fails and a recording device gone.
TEST_F(ReaderProgram, WhatItRefusesOrFailsAtIsInThePupilsLog)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "the class's folders are another login's, which only root makes here";
    constexpr uid_t luokan_omistaja = 46100;
    constexpr uid_t oppilas = 46101;
    const QTemporaryDir luokka;
    const QString käyttäjät = luokka.filePath("users");
    const QString suomi = käyttäjät + "/Suomi";
    ASSERT_TRUE(QDir().mkpath(käyttäjät));
    ASSERT_EQ(chown(QFile::encodeName(käyttäjät).constData(), luokan_omistaja, luokan_omistaja), 0);
    Random arpa(5);
    ASSERT_TRUE(
        Käyttäjärekisteri(käyttäjät, ".usf", arpa).Luo_käyttäjä("Maija", Alusta_käyttäjätiedot("Maija", "kuu")));
    const QString loki = QDir(käyttäjät).filePath(Lokin_nimi());
    const auto kerrottu_ja_kirjattu = [&](const QString& teksti, const QString& kirjattu) {
        ASSERT_TRUE(Odota([&] { return Laatikon_teksti().contains(teksti); })) << Laatikon_teksti().toStdString();
        driver.key(Qt::Key_Return);
        const QString rivit = QString::fromUtf8(readFile(loki));
        EXPECT_TRUE(rivit.contains(kirjattu)) << rivit.toStdString();
    };
    // The last save tells the pupil again.
    const auto lopeta = [&] {
        Lähetä("quit");
        ASSERT_TRUE(Odota([&] {
            if (!Laatikon_teksti().isEmpty())
                driver.key(Qt::Key_Return);
            return loppukoodi.has_value();
        }));
        kanava.disconnect();
        loppukoodi.reset();
    };
    const QString komentorivi = Oppikirjan_komentorivi("Maija", "suomi", käyttäjät) + "|salasana=kuu|visible=true";

    // The book's folder is missing: the reader makes none, since a pupil who owned it could remove the others' notes.
    Käynnistä({komentorivi + "|työkirja=false"});
    ASSERT_TRUE(Odota([&] { return driver.find<FrmMain>() != nullptr; }));
    Lähetä("open=1.1");
    ASSERT_NO_FATAL_FAILURE(
        kerrottu_ja_kirjattu("Luokan yhteistä kansiota " + suomi + " ei ole.",
                             "\tMaija\tLukumo\t" + suomi + " Luokan yhteistä kansiota " + suomi + " ei ole."));
    EXPECT_FALSE(QFileInfo::exists(suomi));

    // The print goes to no printer: told as the workbooks tell it, and logged by what was being done.
    Lähetä("enable_print=true");
    QWidget& tulosta = driver.named("Pic_Nappi2");
    driver.click(tulosta, tulosta.rect().center());
    printToPdf(driver, luokka.filePath("ei/ole/pykälä.pdf"));
    ASSERT_NO_FATAL_FAILURE(kerrottu_ja_kirjattu("Tulostus epäonnistui.", "\tMaija\tTulostus\tTulostus epäonnistui:"));

    // The recording device has gone.
    mikrofoni.present = false;
    driver.clickButton("Äänitys");
    Äänityspaneeli* paneeli = Osa<Äänityspaneeli>();
    ASSERT_TRUE(paneeli && Odota([&] { return paneeli->isEnabled(); }));
    driver.click(*paneeli, paneeli->Ulkoasu().Äänitä.Paikka.center());
    ASSERT_NO_FATAL_FAILURE(
        kerrottu_ja_kirjattu("Mikrofonia ei löytynyt.", "\tMaija\tLukumo\tMikrofonia ei löytynyt."));
    lopeta();

    // The book's folder is a pupil's, not the class's.
    ASSERT_EQ(mkdir(QFile::encodeName(suomi).constData(), 03770), 0);
    ASSERT_EQ(chown(QFile::encodeName(suomi).constData(), oppilas, luokan_omistaja), 0);
    Käynnistä({komentorivi + "|työkirja=false"});
    const QString toisen = "Luokan yhteinen kansio " + suomi + " kuuluu käyttäjälle 46101";
    ASSERT_NO_FATAL_FAILURE(kerrottu_ja_kirjattu(toisen, "\tMaija\tLukumo\t" + QDir::toNativeSeparators(suomi)));
    EXPECT_TRUE(QString::fromUtf8(readFile(loki)).contains(toisen));
    ASSERT_TRUE(Odota([&] { return driver.find<FrmMain>() != nullptr; }));
    lopeta();
    EXPECT_TRUE(QDir(suomi).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) << "nothing written there";
}

} // namespace
} // namespace orvi
