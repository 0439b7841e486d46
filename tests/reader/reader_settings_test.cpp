/*
 * Reads the reader's settings from small ini files and checks the resulting paths and switches,
 * and what the pupil is told when a folder or a content file cannot be used. The fixture owns a
 * temporary directory that serves as the program folder and holds the ini, and a recorder that
 * takes the place of message boxes. Files and recorded messages live as long as one test, so a
 * later read in the same test sees what an earlier one left behind.
 */
#include "reader/content/reader_settings.h"

#include "platform/base/files.h"
#include "recorded_messages.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orvi {
namespace {

struct ReaderSettings : testing::Test {
    QTemporaryDir dir;
    Kirjatut_ilmoitukset ilmoitukset;

    Lukumon_asetukset Lue(const QByteArray& ini, const QString& kieli = "suomikir", bool hiljaa = false)
    {
        // A null array writes nothing, so the read finds no ini, or the one an earlier call in the
        // same test saved.
        if (!ini.isNull())
            saveFile(dir.filePath("OrviLM.ini"), ini);
        return Lue_ohjelman_asetukset({.Ini_polku = dir.filePath("OrviLM.ini"),
                                       .Ohjelmakansio = dir.path(),
                                       .Omat_tiedot = dir.filePath("oma"),
                                       .Kieli = kieli,
                                       .Hiljaa = hiljaa},
                                      ilmoitukset);
    }
};

TEST_F(ReaderSettings, WithoutAnIniEverythingLiesInTheProgramFolder)
{
    const Lukumon_asetukset a = Lue({});
    EXPECT_EQ(a.Olemuskansio, dir.filePath("kuvat"));
    EXPECT_EQ(a.Käyttäjäkansio, dir.filePath("users"));
    // The test makes no such folder itself; reading the settings has to create it.
    EXPECT_TRUE(a.Käyttäjäkansio_käytössä && folderExists(a.Käyttäjäkansio));
    EXPECT_FALSE(a.Kirjautuminen_pois);
    EXPECT_EQ(a.tiedostot.Äänet, dir.filePath("äänet"));
    // Names of content files are matched whatever their case; an unknown name or language gives an
    // empty path.
    EXPECT_EQ(a.Anna_tiedostopolku("Koppitiedosto"), dir.filePath("tekstit/index.rul"));
    EXPECT_EQ(a.Anna_tiedostopolku("TEKSTI"), dir.filePath("tekstit/text.rul"));
    EXPECT_EQ(a.Anna_tiedostopolku("hakuindeksi"), "");
    EXPECT_EQ(a.Anna_kielen_tunnus(true), "bjv.rul");
    EXPECT_EQ(Lue({}, "viro").Anna_tiedostopolku("koppitiedosto"), "");
    EXPECT_TRUE(ilmoitukset.näytetyt.isEmpty());
}

TEST_F(ReaderSettings, ValuesOfTheFileAndItsMacros)
{
    // $(USERDATA) stands for Omat_tiedot and $(APPPATH) for the program folder, and backslashes
    // come out as slashes. The section [Suomi] is found for the language "suomi".
    const Lukumon_asetukset a = Lue("[Polut]\r\nKäyttäjätiedot=$(USERDATA)\\Users\r\nOlemukset=\r\n"
                                    "[Asetukset]\r\nKirjautuminen=ei\r\n"
                                    "[Suomi]\r\nTekstit=$(APPPATH)\\kirja\\suomi\r\n",
                                    "suomi");
    EXPECT_EQ(a.Käyttäjäkansio, dir.filePath("oma/Users")) << "shared with the workbooks";
    EXPECT_TRUE(a.Käyttäjäkansio_käytössä);
    EXPECT_EQ(a.Olemuskansio, dir.filePath("kuvat")) << "an empty value is the default";
    EXPECT_TRUE(a.Kirjautuminen_pois);
    EXPECT_EQ(a.Anna_tiedostopolku("kohdetiedosto"), dir.filePath("kirja/suomi/target.fin"));

    // An unrecognised word such as "joskus" leaves signing in on. Each pass overwrites the ini.
    for (const auto& [sana, pois] : {std::pair{"Kylla", false}, {"NO", true}, {"joskus", false}})
        EXPECT_EQ(Lue(QByteArray("[Asetukset]\nKirjautuminen=") + sana).Kirjautuminen_pois, pois) << sana;
}

TEST_F(ReaderSettings, AnUnusableUsersFolderAsksAgainOrStaysQuiet)
{
    // The value 0 turns the folder off without a message.
    EXPECT_FALSE(Lue("[Polut]\nKäyttäjätiedot=0\n").Käyttäjäkansio_käytössä);
    EXPECT_TRUE(ilmoitukset.näytetyt.isEmpty());

    // A plain file stands where the path needs a folder, so creating users beneath it fails at
    // each attempt.
    saveFile(dir.filePath("tiedosto"), "ei kansio");
    const QByteArray ini = "[Polut]\nKäyttäjätiedot=$(APPPATH)\\tiedosto\\users\n";
    ilmoitukset.vastaukset = {Viestin_vastaus::OK, Viestin_vastaus::Ei};
    EXPECT_FALSE(Lue(ini).Käyttäjäkansio_käytössä);
    ASSERT_EQ(ilmoitukset.näytetyt.size(), 2) << "Kyllä tried once more";
    EXPECT_TRUE(ilmoitukset.näytetyt[0].contains("users -kansion luominen epäonnistui!"));

    // The recorder still holds the two messages from above; the check for silence needs it empty.
    ilmoitukset.näytetyt.clear();
    EXPECT_FALSE(Lue(ini, "suomi", true).Käyttäjäkansio_käytössä);
    EXPECT_TRUE(ilmoitukset.näytetyt.isEmpty());
}

TEST_F(ReaderSettings, AMissingContentFileIsToldByNameAndFolder)
{
    saveFile(dir.filePath("index.fin"), "x");
    EXPECT_TRUE(Tarkista_tiedostopolku(dir.filePath("index.fin"), ilmoitukset));
    EXPECT_FALSE(Tarkista_tiedostopolku(dir.filePath("text.fin"), ilmoitukset));
    ASSERT_EQ(ilmoitukset.näytetyt.size(), 1);
    EXPECT_TRUE(ilmoitukset.näytetyt[0].startsWith("Virhe!: Tiedostoa text.fin ei löytynyt!\n\nPolku: \n"));
}

} // namespace
} // namespace orvi
