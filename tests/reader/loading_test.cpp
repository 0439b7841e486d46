/*
 * Loads real sections of the compiled literature book into text documents and follows what each
 * load leaves behind: the saved state, the tab's view and history, the highlights and the sound
 * links. The loader works on the fixture's tabs and state, so a test steers it by changing those
 * between loads. The sound links it collects are then handed to the link player, which runs on a
 * fake output.
 */
#include "reader/content/loading.h"

#include "framework/content/edition.h"
#include "framework/content/program_file.h"
#include "framework/signin/profile.h"
#include "platform/audio/player.h"
#include "platform/base/cipher.h"
#include "platform/base/files.h"
#include "platform/base/package.h"
#include "platform/richtext/document.h"
#include "reader/content/book.h"
#include "reader/content/reader_settings.h"
#include "reader/content/section.h"
#include "reader/content/sound_links.h"
#include "reader/services/highlights.h"
#include "reader/services/packages.h"
#include "reader/services/state_file.h"
#include "recorded_messages.h"
#include "sample_settings.h"
#include "support/fake_audio.h"
#include "support/manual_clock.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orvi {
namespace {

TEST(Highlights, TheEraserPaintsNothing)
{
    // White is the eraser and 9 to 9 is empty, so one range of three survives, with its low byte
    // turned into the red of the QColor.
    const std::vector<Väritys> väritykset{{0, 5, 0x0000FF}, {5, 9, 0xFFFFFF}, {9, 9, 0xFF0000}};
    EXPECT_EQ(Värityskorostukset(väritykset), (std::vector<Värityskorostus>{{0, 5, QColor(255, 0, 0)}}));
}

/// The literature book as the build compiled it, with a pupil's state in a folder of its own.
struct SectionLoading : testing::Test {
    // The order of these members matters: each is built from ones above it, and destruction runs
    // the other way, so the folder outlives the objects that were given paths inside it.
    QTemporaryDir käyttäjät;
    Kirjatut_ilmoitukset ilmoitukset;
    ManualClock kello;
    Lukumon_asetukset asetukset = Kirjallisuuden_asetukset(käyttäjät.path(), ilmoitukset);
    Kirja kirja{Lue_aiheindeksi(asetukset.Anna_tiedostopolku("koppitiedosto")), "Su"};
    Lukijan_paketit paketit{asetukset.Kansiot(), ilmoitukset};
    mKielen_tila tila{ilmoitukset, kello};
    Välilehdet välilehdet;
    mPykälän_lataus lataus{
        asetukset.Anna_tiedostopolku("teksti"),         kirja, paketit, tila, välilehdet, ilmoitukset,
        Valmis_kuva(QImage(4, 4, QImage::Format_RGB32))};

    SectionLoading()
    {
        Profiilitietue profiili;
        profiili.Kielipaikat[1] = {"ABC.DEF", "Suomikir\\"};
        // The state needs its place before the first load, because a load writes it to disk.
        tila.Aseta_paikka(asetukset.Käyttäjäkansio, true, profiili, *Hae_painos("suomikir"));
    }
};

TEST_F(SectionLoading, ALoadSavesTheStateAndKeepsTheTabsApart)
{
    QTextDocument ensimmäinen;
    // Notes and highlights are kept by the section's running number, counted from 1, and
    // Suki003.sal is section 3. Blue laid over the middle of red makes the three ranges expected
    // below.
    tila.tila.Merkinnät(3).Väritykset = Yhdistä_väritys({{0, 30, 0x0000FF}}, {10, 20, 0xFF0000});
    ASSERT_EQ(lataus.Lataa_pykälä(ensimmäinen, "Suki003.sal", true), mPykälän_lataus::Tulos::Ladattu);
    EXPECT_TRUE(documentText(ensimmäinen).startsWith("1.2 Satu ja faabeli"));
    EXPECT_TRUE(fileExists(tila.Polku())) << "the state is written at each load";
    EXPECT_EQ(lataus.Korostukset().size(), 3u) << "red, blue, red";
    EXPECT_EQ(lataus.Äänilinkit(0).size(), 3u);

    // The loader fills whichever tab is active at the time of the call, so this alone sends the
    // next section to tab 1 and leaves tab 0 on 1.2.
    välilehdet.Aktiivinen_TX = 1;
    QTextDocument toinen;
    lataus.Lataa_pykälä(toinen, "Suki026.sal", true);
    EXPECT_EQ(välilehdet.Näkymätilat[0].Pykälä, "1.2");
    EXPECT_EQ(välilehdet.Näkymätilat[1].Pykälä, "5.4");
    // A tab's history begins with an empty entry, and the opened section follows it.
    EXPECT_EQ(välilehdet.Sivuhistoriat[1].Tila().Sivut, (std::vector<QString>{"", "5.4"}));
    EXPECT_TRUE(lataus.Korostukset().empty());
    ASSERT_EQ(lataus.Äänilinkit(1).size(), 1u);
    EXPECT_EQ(lataus.Äänilinkit(1)[0].Teksti, "hiljaisuus");
    EXPECT_GE(lataus.Äänilinkit(1)[0].Ääninumero, 1);
    EXPECT_TRUE(ilmoitukset.näytetyt.isEmpty()) << ilmoitukset.näytetyt.join('\n').toStdString();
}

TEST_F(SectionLoading, AnUnreadableSectionIsToldAndTheTabShowsItsContents)
{
    QTextDocument dokumentti;
    // A good load first, so that the checks below can show the failed one clearing both the old
    // text and the section view.
    lataus.Lataa_pykälä(dokumentti, "Suki003.sal", true);
    EXPECT_EQ(lataus.Lataa_pykälä(dokumentti, "Suki999.sal", true), mPykälän_lataus::Tulos::Ei_luettavissa);
    ASSERT_EQ(ilmoitukset.näytetyt.size(), 1);
    EXPECT_TRUE(ilmoitukset.näytetyt[0].startsWith("Virhe!: Tiedoston lukeminen paketista epäonnistui!\n\n"));
    EXPECT_TRUE(ilmoitukset.näytetyt[0].contains(asetukset.Anna_tiedostopolku("teksti")));
    EXPECT_TRUE(ilmoitukset.näytetyt[0].contains("Valitse toinen pykälä"));
    EXPECT_TRUE(välilehdet.Näkymä().Sisällysnäkymä);
    EXPECT_TRUE(dokumentti.isEmpty());
    EXPECT_FALSE(lataus.Käynnissä()) << "the next load may start";
    EXPECT_EQ(lataus.Lataa_pykälä(dokumentti, "Suki004.sal", false), mPykälän_lataus::Tulos::Ladattu);
}

// What one section may cost is bounded by its length, and a longer one is refused before anything is built from it.
TEST_F(SectionLoading, ASectionLongerThanTheReaderShowsIsRefusedNamingIt)
{
    const QTemporaryDir kansio;
    const QString tiedosto = kansio.filePath("text.rul");
    // Builds a section of exactly the asked length before encryption: for 100, the opening takes 7
    // bytes, the filling 92 and the closing brace 1. A length below 8 would ask for a negative
    // filling.
    const auto pykälä = [](qsizetype pituus) {
        QByteArray rtf = "{\\rtf1 ";
        rtf += QByteArray(pituus - rtf.size() - 1, 'x');
        return SalaaTeksti(rtf + "}");
    };
    saveFile(tiedosto, Ohjelmapaketti::write({{"Suki001.sal", pykälä(100)},
                                              {"Suki002.sal", pykälä(Pykälän_enimmäispituus)},
                                              {"Suki003.sal", pykälä(Pykälän_enimmäispituus + 1)}}));
    mPykälän_lataus omat{tiedosto, kirja, paketit, tila, välilehdet, ilmoitukset, Valmis_kuva(QImage())};
    QTextDocument dokumentti;
    // The limit itself is still accepted; one byte more is refused below.
    EXPECT_EQ(omat.Lataa_pykälä(dokumentti, "Suki002.sal", true), mPykälän_lataus::Tulos::Ladattu);
    EXPECT_TRUE(ilmoitukset.näytetyt.isEmpty()) << ilmoitukset.näytetyt.join('\n').toStdString();

    EXPECT_EQ(omat.Lataa_pykälä(dokumentti, "Suki003.sal", true), mPykälän_lataus::Tulos::Ei_luettavissa);
    ASSERT_EQ(ilmoitukset.näytetyt.size(), 1);
    EXPECT_TRUE(ilmoitukset.näytetyt[0].contains("Pykälä " + kirja.Anna_pykälän_numero("Suki003.sal") + " on liian"));
    EXPECT_TRUE(ilmoitukset.näytetyt[0].contains(tiedosto));
    EXPECT_TRUE(dokumentti.isEmpty());
    EXPECT_TRUE(välilehdet.Näkymä().Sisällysnäkymä);
}

TEST_F(SectionLoading, ASoundLinkSpeaksItsWordFromTheSoundPackage)
{
    QTextDocument dokumentti;
    ASSERT_EQ(lataus.Lataa_pykälä(dokumentti, "Suki003.sal", true), mPykälän_lataus::Tulos::Ladattu);
    const std::vector<Äänilinkki>& linkit = lataus.Äänilinkit(0);
    ASSERT_FALSE(linkit.empty());
    // The output is declared before the player that is given it, so it is destroyed after it.
    FakeAudioOutput kaiuttimet;
    Player soitin(kaiuttimet, kello);
    Äänilinkkien_soitto soitto(paketit, soitin, ilmoitukset, true);
    for (const Äänilinkki& linkki : linkit) {
        if (linkki.Ääninumero < 1)
            continue;
        SCOPED_TRACE(linkki.Teksti.toStdString());
        // The clicked text arrives with a star, stray blanks and other capitals, and must still
        // find its link.
        EXPECT_EQ(soitto.Napsautettu(linkit, " * " + linkki.Teksti.toUpper() + " "), Äänilinkkien_soitto::Tulos::Soi);
        ASSERT_EQ(kaiuttimet.played.size(), 1u);
        // Taking the clips also empties the list, which lets the next round expect exactly one
        // again.
        EXPECT_EQ(kaiuttimet.takeClips(), std::vector<int>{linkki.Ääninumero});
        EXPECT_TRUE(soitin.isPlaying());
        EXPECT_GT(soitin.lengthMs(), 100) << "the spoken word itself";
    }
    // A word that is no link is passed over silently, unlike the link without a number further
    // down, which brings a message.
    EXPECT_EQ(soitto.Napsautettu(linkit, "*sana jota ei ole"), Äänilinkkien_soitto::Tulos::Ei_linkki);
    EXPECT_TRUE(ilmoitukset.näytetyt.isEmpty());

    // Every word of the sample book is spoken; a link list of an edited text may still lack a number.
    EXPECT_EQ(soitto.Napsautettu({{"hiljaisuus", 0}}, "*hiljaisuus"), Äänilinkkien_soitto::Tulos::Ei_ääntä);
    EXPECT_EQ(ilmoitukset.näytetyt, QStringList{"Virhe!: Ääninumero puuttuu!"});
    EXPECT_TRUE(kaiuttimet.played.empty());

    // The switch is given as false here, so the result is "sounds off" though the link itself is
    // good.
    Äänilinkkien_soitto hiljaa(paketit, soitin, ilmoitukset, false);
    EXPECT_EQ(hiljaa.Napsautettu(linkit, "*" + linkit.front().Teksti), Äänilinkkien_soitto::Tulos::Äänet_pois);
    EXPECT_TRUE(kaiuttimet.played.empty());

    // Without a value the switch follows the output, asked once at the first click and not before.
    kaiuttimet.present = false;
    // The count starts over, so the checks below see just the questions put by the new player.
    kaiuttimet.asked = 0;
    Äänilinkkien_soitto ilman_ulostuloa(paketit, soitin, ilmoitukset, std::nullopt,
                                        [&] { return kaiuttimet.available(); });
    EXPECT_EQ(kaiuttimet.asked, 0);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(ilman_ulostuloa.Napsautettu(linkit, "*" + linkit.front().Teksti),
                  Äänilinkkien_soitto::Tulos::Äänet_pois);
    EXPECT_EQ(kaiuttimet.asked, 1);
    EXPECT_TRUE(kaiuttimet.played.empty());
}

} // namespace
} // namespace orvi
