/*
 * Runs a skin's definition against a few registered controls and checks what it changed. The first
 * two tests write skin.ini text into a package through Käytä, which has the lines read; Sovella
 * then applies them in order to the controls found by name and index, and returns the line it
 * stopped at, if any. During the pass two callbacks reach the fixture, one to make missing buttons
 * and one to report applied lines. The last test needs no definition and only looks up files in
 * the skin folder.
 */
#include "platform/base/files.h"
#include "platform/base/package.h"
#include "platform/base/text.h"
#include "reader/mainwindow/skinned_area.h"
#include "reader/mainwindow/window_skin.h"
#include "recorded_messages.h"
#include "sample_settings.h"

#include <QDir>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace orvi {
namespace {

/// The book window's skin over a few controls of the test's own, with no window around them: a skin package of its
/// own in a skin folder of its own, on the literature edition.
struct WindowSkin : testing::Test {
    // Members are built in this order and destroyed in reverse: asetukset needs käyttäjät and
    // ilmoitukset above it, and olemus goes before the paketit it was given.
    QTemporaryDir käyttäjät;
    QTemporaryDir olemukset;
    Kirjatut_ilmoitukset ilmoitukset;
    Lukumon_asetukset asetukset = Kirjallisuuden_asetukset(käyttäjät.path(), ilmoitukset);
    std::unique_ptr<Lukijan_paketit> paketit;
    std::unique_ptr<Ikkunan_olemus> olemus;
    QWidget ikkuna;
    // Owned by ikkuna as its Qt parent, so the bare pointer is not deleted here, and ikkuna has to
    // be declared first.
    Olemusalue* tausta = new Olemusalue(&ikkuna, "Tausta");
    std::vector<int> napit;            ///< the button elements that the window was asked to make
    std::vector<Skinirivi> sovelletut; ///< the lines reported applied

    void SetUp() override
    {
        // Set before Kansiot() is called, since the packages get their folders from its result.
        asetukset.Olemuskansio = olemukset.path();
        paketit = std::make_unique<Lukijan_paketit>(asetukset.Kansiot(), ilmoitukset);
        // Has to match the file name that Käytä writes.
        paketit->Olemuksen_nimi = "btesti.ozp";
        olemus = std::make_unique<Ikkunan_olemus>(*paketit, olemukset.path());
        // Called for a button element that has no control yet. Registering the new button under
        // the same name and index is what lets Kontrolli find it afterwards.
        olemus->Luo_nappi = [this](const QString& nimi, int i) {
            napit.push_back(i);
            olemus->Rekisteröi(new Olemusnappi(tausta, nimi), nimi, i, Olemuskontrollin_laji::Kuva);
        };
        olemus->Rivi_sovellettu = [this](const Skinirivi& rivi) { sovelletut.push_back(rivi); };
        // Index -1 marks a control outside any array, named in the definition without a number;
        // [TX(1)] needs the control registered with index 1.
        olemus->Rekisteröi(tausta, "Tausta", -1, Olemuskontrollin_laji::Kuva);
        olemus->Rekisteröi(new Olemusnappi(tausta, "Pic_Tab2"), "Pic_Tab2", -1, Olemuskontrollin_laji::Nimiö);
        olemus->Rekisteröi(new Olemusnappi(tausta, "Pic_Paluu(0)"), "Pic_Paluu", 0, Olemuskontrollin_laji::Kuva);
        olemus->Rekisteröi(new Olemuskuva(tausta, "Pic_Tussin_Väri(0)"), "Pic_Tussin_Väri", 0,
                           Olemuskontrollin_laji::Kuva);
        olemus->Rekisteröi(new QWidget(&ikkuna), "TX", 1, Olemuskontrollin_laji::Kuva);
        ikkuna.resize(800, 600);
        tausta->resize(800, 600);
    }
    /// The definition, in the skins' code page, as the package's; read at once.
    void Käytä(const QString& skin_ini)
    {
        saveFile(olemukset.filePath("btesti.ozp"), Ohjelmapaketti::write({{"skin.ini", encode(skin_ini)}}));
        olemus->Lue_rivit();
    }
};

TEST_F(WindowSkin, APassPlacesTheNamedControlsAndGrowsTheirArrays)
{
    // Measures are in twips, 15 to a pixel: 3000 and 1500 give the position (200, 100), and a
    // width of 6000 gives 400. "load=2" names the last index, so elements 1 and 2 join element 0.
    Käytä("[skini]\r\nversio=2\r\n[Pic_Tab2]\r\nleft=3000\r\ntop=1500\r\n[Pic_Tussin_Väri(0)]\r\nload=2\r\n"
          "[Pic_Paluu(0)]\r\nload=2\r\n[TX(1)]\r\nwidth=6000\r\n[TB_Etsi]\r\nleft=10\r\n");
    ASSERT_TRUE(olemus->Nykyinen_muoto());
    // Luettu() tells that a pass has gone through, not that the lines have been read, so it is
    // still false after Käytä.
    EXPECT_FALSE(olemus->Luettu());
    EXPECT_FALSE(olemus->Sovella(false, false)) << "the panel's line is passed over while the panel has no controls";
    EXPECT_TRUE(olemus->Luettu());
    EXPECT_TRUE(ilmoitukset.näytetyt.isEmpty()) << ilmoitukset.näytetyt.join("|").toStdString();

    EXPECT_EQ(olemus->Kontrolli("pic_tab2")->pos(), QPoint(200, 100)) << "names in any letter case";
    EXPECT_EQ(olemus->Kontrolli("TX", 1)->width(), 400);
    // A picture array grows beside its first element, hidden until the skin shows it; a button array is the
    // window's to make, as its buttons carry its actions.
    for (int i : {1, 2}) {
        QWidget* väri = olemus->Kontrolli("Pic_Tussin_Väri", i);
        ASSERT_TRUE(väri) << i;
        EXPECT_EQ(väri->parentWidget(), tausta);
        EXPECT_TRUE(väri->isHidden());
        EXPECT_EQ(väri->objectName(), QString("Pic_Tussin_Väri(%1)").arg(i));
    }
    EXPECT_EQ(napit, (std::vector<int>{1, 2}));
    EXPECT_TRUE(olemus->Kontrolli("Pic_Paluu", 2));
    EXPECT_TRUE(std::ranges::any_of(sovelletut, [](const Skinirivi& rivi) {
        return rivi.osio == u"TX" && rivi.indeksi == 1 && rivi.avain == u"width";
    })) << "the window hears of the text's width";
}

TEST_F(WindowSkin, ALineForAControlThatIsNotThereStopsThePassAndIsGiven)
{
    // The second [Pic_Tab2] section would move the control down to 200; its y staying 0 shows that
    // nothing after the unknown name was applied.
    Käytä("[skini]\r\nversio=2\r\n[Pic_Tab2]\r\nleft=1500\r\n[Olematon]\r\nleft=10\r\n[Pic_Tab2]\r\ntop=3000\r\n");
    const std::optional<Skinirivi> virhe = olemus->Sovella(false, false);
    ASSERT_TRUE(virhe);
    EXPECT_EQ(virhe->osio, "Olematon");
    EXPECT_EQ(virhe->avain, "left");
    EXPECT_FALSE(olemus->Luettu()) << "the start's pass has not gone through";
    EXPECT_EQ(olemus->Kontrolli("Pic_Tab2")->pos(), QPoint(100, 0)) << "the lines before it stay, none after it";
}

TEST_F(WindowSkin, TheSkinFolderGivesOnlyItsOwnFiles)
{
    saveFile(olemukset.filePath("punainen.bmp"), QByteArray("BM"));
    QDir(olemukset.path()).mkdir("kansio");
    saveFile(olemukset.filePath("kansio/sininen.bmp"), QByteArray("BM"));
    // The file outside really exists, so its refusal cannot be put down to a missing file.
    const QTemporaryDir muualla;
    saveFile(muualla.filePath("muualla.bmp"), QByteArray("BM"));
    // The fifth name leaves the folder and comes back into it, ending at a file that exists, and
    // still gets no path: the way there counts, not just the place reached. Backslashes work as
    // separators for a subfolder.
    const std::pair<QString, QString> tapaukset[] = {
        {"punainen.bmp", olemukset.filePath("punainen.bmp")},
        {"kansio\\sininen.bmp", olemukset.filePath("kansio/sininen.bmp")},
        {"puuttuva.bmp", ""},
        {"kansio", ""},
        {"..\\" + QDir(olemukset.path()).dirName() + "\\punainen.bmp", ""},
        {muualla.filePath("muualla.bmp"), ""},
    };
    // Both sides are cleaned, so that only the place is compared and not the way the path is
    // spelled.
    for (const auto& [nimi, polku] : tapaukset)
        EXPECT_EQ(QDir::cleanPath(olemus->Olemuskansion_tiedosto(nimi)), QDir::cleanPath(polku)) << nimi.toStdString();
}

} // namespace
} // namespace orvi
