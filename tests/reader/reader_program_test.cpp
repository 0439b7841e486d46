#include "framework/common/reader_channel.h"
#include "platform/base/files.h"
#include "platform/base/local_socket.h"
#include "reader/mainwindow/frm_main.h"
#include "reader/navigation/navigation_panel.h"
#include "reader/program/reader.h"
#include "reader/services/state_record.h"
#include "reader/start/sign_in_window.h"
#include "reader/start/splash_window.h"
#include "reader/text/recording_panel.h"
#include "support/driver.h"
#include "support/fake_audio.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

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

    /// By default as a workbook starts it: Maija's name and password on the command line.
    void Käynnistä(QStringList argumentit = {Oppikirjan_komentorivi("Maija", "suomi") + "|salasana=kuu|visible=true"})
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

    void Lähetä(const QString& komento, const QString& kieli = "suomi")
    {
        if (!kanava.isConnected()) {
            ASSERT_TRUE(kanava.connectTo(Oppikirjan_kanava(ajokansio.path(), kieli)));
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
    EXPECT_EQ(listFiles(omat_tiedot.path() + "/Users/Suomi", "*").size(), 1) << "Maija's state";
}

// The panel is built at its first need, skinned as at the start; a session that never shows it leaves its part of the
// pupil's state as it was, although the contents tree would have followed the section opened.
TEST_F(ReaderProgram, TheNavigationPanelComesAtItsFirstShowingAndAnUnusedOneLeavesItsStateAlone)
{
    const auto tila = [this] {
        const QStringList tiedostot = listFiles(omat_tiedot.path() + "/Users/Suomi", "*");
        return tiedostot.size() == 1 ? Pura_kielen_tila(readFile(tiedostot[0]), tiedostot[0]) : Kielen_tilatietue{};
    };
    const auto lopeta = [this] {
        Lähetä("quit");
        ASSERT_TRUE(Odota([&] { return loppukoodi.has_value(); }));
        EXPECT_EQ(*loppukoodi, 0);
        loppukoodi.reset();
    };

    Käynnistä();
    ASSERT_TRUE(Odota([&] { return driver.find<FrmMain>() != nullptr; })) << driver.messageText().toStdString();
    EXPECT_FALSE(driver.find<frmNavigointi>()) << "no panel before it is needed";
    Lähetä("navi.visible=true");
    ASSERT_TRUE(Odota([&] { return Osa<frmNavigointi>() != nullptr; }));
    const frmNavigointi& paneeli = *Osa<frmNavigointi>();
    EXPECT_FALSE(paneeli.mask().isEmpty()) << "the skin's shape";
    lopeta();
    const Kielen_tilatietue näytetty = tila();
    ASSERT_FALSE(näytetty.Sisällyspuun_tila.empty());

    Käynnistä();
    ASSERT_TRUE(Odota([&] { return driver.find<FrmMain>() != nullptr; }));
    Lähetä("open=1.1");
    ASSERT_TRUE(Odota([&] { return driver.get<FrmMain>().Näkymä().Pykälä_auki(); }));
    EXPECT_FALSE(driver.find<frmNavigointi>());
    lopeta();
    const Kielen_tilatietue jälkeen = tila();
    EXPECT_EQ(jälkeen.Sisällyspuun_tila, näytetty.Sisällyspuun_tila);
    EXPECT_EQ(jälkeen.Kokoelmapuun_tila, näytetty.Kokoelmapuun_tila);
    EXPECT_EQ(jälkeen.Muistilappupuun_tila, näytetty.Muistilappupuun_tila);
}

TEST_F(ReaderProgram, AStartByHandShowsTheSplashThenTheSignInAndAQuitCommandEndsIt)
{
    Käynnistä({});
    ASSERT_TRUE(driver.find<fKäynnistys>());
    ASSERT_TRUE(Odota([&] { return driver.find<fKirjautuminen>() != nullptr; }));
    EXPECT_FALSE(loppukoodi);

    Lähetä("quit", "suomikir");
    ASSERT_TRUE(Odota([&] { return loppukoodi.has_value(); }));
    EXPECT_EQ(*loppukoodi, 0);
    EXPECT_FALSE(driver.find<FrmMain>());
}

} // namespace
} // namespace orvi
