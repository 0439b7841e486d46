/*
 * Checks how the reader finds its packages and gets pictures, texts and sounds out of them, and
 * how the picture sets for dialogs and sign-in are loaded. Tests that read members first write
 * small packages into a temporary folder, then ask a Lukijan_paketit for them by package type.
 * Failures come back as empty or null values; some are also told through the recorder, whose
 * queued answers decide whether further picture errors are shown.
 */
#include "reader/services/packages.h"

#include "framework/content/edition.h"
#include "platform/base/files.h"
#include "platform/base/package.h"
#include "recorded_messages.h"

#include <QBuffer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orvi {
namespace {

QByteArray Png(QColor väri)
{
    QImage kuva(4, 3, QImage::Format_RGB32);
    // The picture has one colour and PNG loses nothing, so the pixel at (0, 0) tells which picture
    // was read.
    kuva.fill(väri);
    QByteArray tavut;
    QBuffer puskuri(&tavut);
    kuva.save(&puskuri, "PNG");
    return tavut;
}

struct ReaderPackages : testing::Test {
    QTemporaryDir dir;
    Kirjatut_ilmoitukset ilmoitukset;

    // The folders are only named here; a test that saves a package makes its folder first.
    Lukijan_paketit Paketit(const char* kieli)
    {
        return Lukijan_paketit({Hae_painos(kieli), dir.filePath("olemukset"), dir.filePath("kuvat"),
                                dir.filePath("äänet"), dir.filePath("tekstit")},
                               ilmoitukset);
    }
};

TEST_F(ReaderPackages, EachTypeHasItsFileByEdition)
{
    const Lukijan_paketit kirjallisuus = Paketit("suomikir");
    EXPECT_EQ(kirjallisuus.Paketin_polku(Paketin_tyyppi::Yhteinen), dir.filePath("kuvat/BFinCommon.ozz"));
    EXPECT_EQ(kirjallisuus.Paketin_polku(Paketin_tyyppi::Kirjautuminen), dir.filePath("kuvat/BLogin.RUL"));
    EXPECT_EQ(kirjallisuus.Paketin_polku(Paketin_tyyppi::Äänet), dir.filePath("äänet/bsound.rul"));
    EXPECT_EQ(kirjallisuus.Paketin_polku(Paketin_tyyppi::Tiedot), dir.filePath("tekstit/info.rul"));
    Lukijan_paketit saksa = Paketit("saksa");
    EXPECT_EQ(saksa.Paketin_polku(Paketin_tyyppi::Yhteinen, true), dir.filePath("kuvat/BCommon.ozz"));
    EXPECT_EQ(saksa.Paketin_polku(Paketin_tyyppi::Yhteinen, false), dir.filePath("kuvat/BFinCommon.ozz"));
    EXPECT_EQ(saksa.Paketin_polku(Paketin_tyyppi::Olemus), "") << "no skin chosen";
    // A name that climbs out of the skins folder gets an empty path, the same as no name.
    saksa.Olemuksen_nimi = "../../salaisuus";
    EXPECT_EQ(saksa.Paketin_polku(Paketin_tyyppi::Olemus), "");
    saksa.Olemuksen_nimi = "bsaksa.ozp";
    EXPECT_EQ(saksa.Paketin_polku(Paketin_tyyppi::Olemus), dir.filePath("olemukset/bsaksa.ozp"));

    // The capital prefix is dropped and the number filled up to four digits, which matches the
    // member names used in the next test.
    EXPECT_EQ(Kuvan_jäsennimi("WP5"), "0005");
    EXPECT_EQ(Kuvan_jäsennimi("JV0012"), "0012");
    EXPECT_EQ(Kuvan_jäsennimi("jv0012"), "jv0012") << "the prefix is told by its case";
}

TEST_F(ReaderPackages, MembersComeWholeAndAMissingOneIsToldUntilSwitchedOff)
{
    Luo_kansiopolku(dir.filePath("kuvat"));
    // The third member holds a text, so it is found by name but cannot become a picture.
    saveFile(dir.filePath("kuvat/bwp.fin"),
             Ohjelmapaketti::write({{"0001", Png(Qt::red)}, {"0005", Png(Qt::blue)}, {"talo pystykuva 1", "x"}}));
    saveFile(dir.filePath("kuvat/BFinCommon.ozz"), Ohjelmapaketti::write({{"a.ini", "x=1\r\ny=2"}, {"b", "B"}}));
    Lukijan_paketit paketit = Paketit("suomi");

    EXPECT_EQ(paketit.Pura_kuva(Paketin_tyyppi::WP, "WP5").pixelColor(0, 0), QColor(Qt::blue));
    // With an empty name the number picks the member: 1 is 0001.
    EXPECT_EQ(paketit.Pura_kuva(Paketin_tyyppi::WP, {}, 1).pixelColor(0, 0), QColor(Qt::red));
    EXPECT_TRUE(paketit.Pura_kuva(Paketin_tyyppi::WP, "talo pystykuva 1").isNull()) << "cannot be decoded";
    EXPECT_EQ(paketit.Lue_paketin_tiedosto(Paketin_tyyppi::Yhteinen, "A.INI"), "x=1\r\ny=2") << "no NUL, no spill";
    EXPECT_TRUE(ilmoitukset.näytetyt.isEmpty());

    // Answers for the boxes to come: the first lets more be shown, the second, Ei, ends them, so
    // the third failure is silent.
    ilmoitukset.vastaukset = {Viestin_vastaus::OK, Viestin_vastaus::Ei};
    EXPECT_FALSE(paketit.Pura_kuva_paketista(Paketin_tyyppi::WP, "WP7"));
    EXPECT_FALSE(paketit.Pura_kuva_paketista(Paketin_tyyppi::WP, "puuttuu"));
    EXPECT_FALSE(paketit.Pura_kuva_paketista(Paketin_tyyppi::WP, "WP8"));
    ASSERT_EQ(ilmoitukset.näytetyt.size(), 2) << "after Ei no more boxes";
    EXPECT_TRUE(ilmoitukset.näytetyt[0].startsWith("Virhe!: Kuvanlatausvirhe paketista: \r\nbwp.fin\r\n("));
    EXPECT_TRUE(ilmoitukset.näytetyt[0].endsWith(")\r\nNäytetäänkö muita kuvanlatausvirheitä?"));

    EXPECT_EQ(paketit.Lue_paketin_tiedosto(Paketin_tyyppi::Yhteinen, "puuttuu"), "");
    EXPECT_FALSE(paketit.Äänen_tavut(1));
    // The two calls above add a single box. The absent member gives an empty text silently, while
    // the absent sound package is told in spite of the Ei, which was about picture errors.
    ASSERT_EQ(ilmoitukset.näytetyt.size(), 3);
    EXPECT_TRUE(ilmoitukset.näytetyt[2].startsWith("Virhe!: Tiedostoa bsound.fin ei löytynyt!"));
}

// A skin name from a pupil's damaged state is told with the folder that holds no such package and the state file.
TEST_F(ReaderPackages, ASkinNameThatFindsNoPackageIsToldWithItsFolderAndTheFileThatNamedIt)
{
    Lukijan_paketit paketit = Paketit("suomi");
    // Unlike a name with folder parts, this one still gives a path, and the package is then not
    // found there. Olemuksen_lähde supplies the last paragraph of the message.
    paketit.Olemuksen_nimi = "bsuo€zp";
    paketit.Olemuksen_lähde = dir.filePath("Suomi/TILA.DAT");
    EXPECT_EQ(paketit.Lue_paketin_tiedosto(Paketin_tyyppi::Olemus, "skin.ini"), "");
    ASSERT_EQ(ilmoitukset.näytetyt.size(), 1);
    EXPECT_EQ(ilmoitukset.näytetyt[0].toStdString(),
              "Virhe!: Tiedostoa bsuo€zp ei löytynyt!\n\nPolku: \n" + dir.filePath("olemukset").toStdString() +
                  "\n\nNimi on luettu tiedostosta: \n" + dir.filePath("Suomi/TILA.DAT").toStdString());

    // Any other package's message names no state file.
    EXPECT_FALSE(paketit.Äänen_tavut(1));
    ASSERT_EQ(ilmoitukset.näytetyt.size(), 2);
    EXPECT_FALSE(ilmoitukset.näytetyt[1].contains("TILA.DAT"));
}

// A skin's pass reads many members of one package, whose tables are kept; a package written anew, as the designers'
// reading of the package again finds it, is read anew.
TEST_F(ReaderPackages, APackageWrittenAnewIsReadAnew)
{
    Luo_kansiopolku(dir.filePath("kuvat"));
    const QString polku = dir.filePath("kuvat/BFinCommon.ozz");
    saveFile(polku, Ohjelmapaketti::write({{"a.ini", "x=1"}, {"kuva.png", Png(Qt::red)}}));
    Lukijan_paketit paketit = Paketit("suomi");
    EXPECT_EQ(paketit.Lue_paketin_tiedosto(Paketin_tyyppi::Yhteinen, "a.ini"), "x=1");
    EXPECT_EQ(paketit.Pura_kuva_taustalla(Paketin_tyyppi::Yhteinen, "kuva.png").get().pixelColor(0, 0),
              QColor(Qt::red));

    // a.ini moves from first to last and changes length, so tables kept from the old package would
    // lead to the wrong bytes.
    saveFile(polku, Ohjelmapaketti::write({{"b", "BB"}, {"kuva.png", Png(Qt::blue)}, {"a.ini", "x=22"}}));
    EXPECT_EQ(paketit.Lue_paketin_tiedosto(Paketin_tyyppi::Yhteinen, "a.ini"), "x=22");
    EXPECT_EQ(paketit.Pura_kuva(Paketin_tyyppi::Yhteinen, "kuva.png").pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_TRUE(paketit.Pura_kuva_taustalla(Paketin_tyyppi::Yhteinen, "b").get().isNull()) << "cannot be decoded";
    EXPECT_TRUE(ilmoitukset.näytetyt.isEmpty());
}

} // namespace
} // namespace orvi

#include "reader/services/dialog_pictures.h"

namespace orvi {
namespace {

TEST_F(ReaderPackages, DialogPicturesStopAtTheFirstMissingOne)
{
    Luo_kansiopolku(dir.filePath("kuvat"));
    // The bytes are PNG under .jpg names, so decoding has to go by the contents and not by the
    // ending.
    std::vector<Ohjelmapaketti::Member> jäsenet{{"tausta.jpg", Png(Qt::white)}};
    for (const char* nappi : {"ok", "peruuta", "ei", "kyllä"})
        for (const char* pääte : {"_a.jpg", "_b.jpg"})
            jäsenet.push_back({QString::fromUtf8(nappi) + pääte, Png(QColor(pääte[1] == 'a' ? "#2F6FB0" : "#1F2A44"))});
    saveFile(dir.filePath("kuvat/BFinCommon.ozz"), Ohjelmapaketti::write(jäsenet));
    Lukijan_paketit paketit = Paketit("suomikir");
    const Dialogikuvat kaikki = Lataa_dialogikuvat(paketit);
    EXPECT_TRUE(kaikki.Ladattu);
    // The button's name is matched without regard to case, Ä included.
    EXPECT_EQ(kaikki.Napin_kuva("KYLLÄ", true).pixelColor(0, 0), QColor("#1F2A44"));
    EXPECT_TRUE(kaikki.Napin_kuva("lopeta", false).isNull());

    // Index 0 is the background and each button takes two entries, so index 5 is ei_a.jpg.
    jäsenet.erase(jäsenet.begin() + 5);
    saveFile(dir.filePath("kuvat/BFinCommon.ozz"), Ohjelmapaketti::write(jäsenet));
    ilmoitukset.vastaukset = {Viestin_vastaus::Ei};
    const Dialogikuvat vajaat = Lataa_dialogikuvat(paketit);
    // The pictures loaded before the gap are kept: peruuta still has its own, ei has none, and
    // Ladattu tells that the set is not whole.
    EXPECT_FALSE(vajaat.Ladattu);
    EXPECT_FALSE(vajaat.Napin_kuva("peruuta", false).isNull());
    EXPECT_TRUE(vajaat.Napin_kuva("ei", false).isNull());

    // The number chooses the letter, though not in order: 1 gives b, 2 gives a and 3 gives c.
    EXPECT_EQ(Kirjautumisnapin_jäsen("OK", 2), "ok_a.jpg");
    EXPECT_EQ(Kirjautumisnapin_jäsen("Uusi", 1), "uusi_b.jpg");
    EXPECT_EQ(Kirjautumisnapin_jäsen("uusi", 3), "uusi_c.jpg");
}

TEST(SignInPictures, EveryPictureOfTheSetIsAskedForAndAMissingOneStaysNull)
{
    QStringList kysytyt;
    // The loader asks for its pictures through this function, so the test sees the names in order
    // and can withhold one. A null picture does not stop the loading, unlike with the dialog
    // pictures above.
    const Kirjautumiskuvat kuvat = Lataa_kirjautumiskuvat([&](const QString& nimi) {
        kysytyt << nimi;
        if (nimi == "ok_c.jpg")
            return QImage();
        QImage kuva(2, 2, QImage::Format_RGB32);
        kuva.fill(nimi == "ok_b.jpg" ? Qt::red : Qt::white);
        return kuva;
    });
    // Two backgrounds and six buttons with three looks each make 20.
    EXPECT_EQ(kysytyt.size(), 20);
    EXPECT_EQ(kysytyt.mid(0, 5), QStringList({"tausta.jpg", "kehystausta.jpg", "ok_a.jpg", "ok_b.jpg", "ok_c.jpg"}));
    EXPECT_EQ(kysytyt.back(), "lopeta_c.jpg");
    EXPECT_EQ(kuvat.Napit.size(), 6u);
    EXPECT_EQ(kuvat.Napit.at("ok")[1].pixelColor(0, 0), QColor(Qt::red)) << "the pressed look is the second";
    EXPECT_TRUE(kuvat.Napit.at("ok")[2].isNull()) << "a picture that cannot be had stays null";
    EXPECT_FALSE(kuvat.Napit.at("olemus")[2].isNull());
}

} // namespace
} // namespace orvi
