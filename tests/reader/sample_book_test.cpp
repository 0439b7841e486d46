/*
 * Follows the built sample books from their settings to the content those lead to: topic index,
 * link targets, section texts, pictures, sounds and terms. The settings give the paths, the index
 * gives the section numbers, and the tags in a section's text name the pictures and sounds that
 * must then be found in the packages. The parameterised test runs once per edition, and a separate
 * one checks a few entries particular to each book. Both need the build's bin folder filled
 * beforehand, and the first also needs the topic lists in the source tree.
 */
#include "framework/content/edition.h"
#include "framework/content/program_file.h"
#include "framework/content/topic_index.h"
#include "platform/base/files.h"
#include "platform/base/text.h"
#include "platform/richtext/document.h"
#include "platform/richtext/rtf.h"
#include "platform/ui/printing.h"
#include "reader/content/book.h"
#include "reader/content/printing.h"
#include "reader/content/reader_settings.h"
#include "reader/content/section.h"
#include "reader/content/section_document.h"
#include "reader/content/terms.h"
#include "reader/services/dialog_pictures.h"
#include "reader/services/packages.h"
#include "recorded_messages.h"

#include <QTextBlock>

#include <gtest/gtest.h>

namespace orvi {
namespace {

/// The compiled sample books, read with the reader's own readers from the settings the build ships.
struct SampleBook : testing::TestWithParam<const char*> {
    Kirjatut_ilmoitukset ilmoitukset;
    // Has to stay below the recorder: members are initialised in the order they are declared, and
    // this initialiser passes the recorder on. GetParam already works here, since gtest sets the
    // parameter before it constructs the fixture.
    Lukumon_asetukset asetukset = Lue_ohjelman_asetukset({.Ini_polku = ORVI_BUILD_DIR "/bin/OrviLM.ini",
                                                          .Ohjelmakansio = ORVI_BUILD_DIR "/bin",
                                                          .Omat_tiedot = ORVI_BUILD_DIR "/sample-book-user",
                                                          .Kieli = GetParam(),
                                                          .Hiljaa = true},
                                                         ilmoitukset);
};

TEST_P(SampleBook, EverySectionOpensWithItsPicturesWordsAndTargets)
{
    const Painos& painos = *asetukset.painos;
    Kirja kirja(Lue_aiheindeksi(asetukset.Anna_tiedostopolku("koppitiedosto")), "Su");
    ASSERT_TRUE(kirja.Aseta_kohteet(Lue_ohjelmatiedosto(asetukset.Anna_tiedostopolku("kohdetiedosto"))));
    const Aiheindeksi aiheet(readFile(QString(ORVI_SOURCE_DIR "/content/") +
                                      (painos.Kieli == "suomi" ? "kielivo" : "tarinvo") + "/topics.txt"));
    // The built book may have more sections than the topic list, but only after the listed ones:
    // entries 1 to aiheet.Määrä() must have the same key at the same number.
    ASSERT_GE(kirja.Pykälät().Määrä(), aiheet.Määrä());
    for (int i = 1; i <= aiheet.Määrä(); ++i)
        EXPECT_EQ(kirja.Pykälät()[i].Avain, aiheet[i].Avain) << "the workbooks' numbers stay";

    Lukijan_paketit paketit(asetukset.Kansiot(), ilmoitukset);
    // These totals show that the inner loops had something to check. Without them an edition whose
    // tags were not found at all would pass.
    int kelluvia = 0, merkkikuvia = 0, sanoja = 0, sivutettuja = 0;
    for (int i = 1; i <= kirja.Pykälät().Määrä(); ++i) {
        const auto rtf = Lue_pykäläteksti(asetukset.Anna_tiedostopolku("teksti"), i);
        // Stops the test here, because the text is dereferenced from the next line on.
        ASSERT_TRUE(rtf) << i;
        const QString teksti = decode(*rtf);
        EXPECT_TRUE(rtfToText(*rtf).contains(kirja.Pykälät()[i].Otsikko)) << i;
        const Pykälän_tagit tagit = Lue_pykälän_tagit(teksti);
        EXPECT_TRUE(tagit.Virheet.isEmpty()) << i;
        for (const Kelluva_kuva& kuva : tagit.Kelluvat) {
            // Floating pictures of format W come from the WP package, those of other formats from
            // JV.
            const auto tyyppi = kuva.Formaatti == "W" ? Paketin_tyyppi::WP : Paketin_tyyppi::JV;
            // A number is joined with format and type into a member name, as W, P and 00012 give
            // WP00012. A picture that has a name instead is looked up by it unchanged.
            const QString nimi = Numeroitu_kuva(kuva.Kuvanumero)
                                     ? Kuvan_jäsen(kuva.Formaatti, kuva.Tyyppi, kuva.Kuvanumero)
                                     : kuva.Kuvanumero;
            EXPECT_FALSE(paketit.Pura_kuva(tyyppi, nimi).isNull()) << i << " " << nimi.toStdString();
            ++kelluvia;
        }
        QTextDocument dokumentti;
        // The small image is only there to be the end mark, which is looked for as the last
        // character below.
        const Koottu_pykälä koottu = Rakenna_pykälä(dokumentti, *rtf, paketit, QImage(4, 4, QImage::Format_RGB32));
        EXPECT_TRUE(koottu.virheet.isEmpty()) << i;
        const QString näkyvä = documentText(dokumentti);
        for (const Merkkikuva& kuva : tagit.Merkkikuvat) {
            EXPECT_FALSE(paketit.Pura_kuva(Paketin_tyyppi::WP, Kuvan_jäsen("W", "P", kuva.Kuvanumero)).isNull());
            ASSERT_TRUE(kuva.Sijainti);
            // The place in the tag indexes the finished text, where a picture takes up one
            // character. Floating pictures set earlier in the text are therefore already counted
            // in it.
            EXPECT_EQ(näkyvä[*kuva.Sijainti], QChar::ObjectReplacementCharacter) << i;
            EXPECT_EQ(näkyvä[*kuva.Sijainti - 1], u' ') << i << " the picture stands where its mark stood";
            ++merkkikuvia;
        }
        EXPECT_EQ(näkyvä.back(), QChar::ObjectReplacementCharacter) << "the end mark";
        int vaihtoja = 0;
        // The policy is a set of flags, hence the bitwise test. The & binds tighter than the ?:,
        // so a paragraph adds 1 or 0.
        for (QTextBlock kappale = dokumentti.begin(); kappale.isValid(); kappale = kappale.next())
            vaihtoja += kappale.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore ? 1 : 0;
        // Without a forced break the number of pages depends only on the length of the text, so
        // such sections are not laid out. With breaks the count is exact: two breaks must give
        // three pages, which also means that the text between breaks has to fit on one page.
        if (vaihtoja > 0) {
            PrintJob työ("Lukumo");
            Lisää_pykälä_tulosteeseen(työ, dokumentti, Kirjan_sivu, {}, {});
            EXPECT_EQ(työ.pageCount(), vaihtoja + 1) << i << ": a page before each break and one after the last";
            ++sivutettuja;
        }
        for (const Äänilinkki& linkki : tagit.Äänilinkit) {
            // A link with number 0 has no sound to look up, yet it still counts as a word.
            if (linkki.Ääninumero > 0) {
                EXPECT_TRUE(paketit.Äänen_tavut(linkki.Ääninumero)) << linkki.Teksti.toStdString();
            }
            ++sanoja;
        }
    }
    EXPECT_GT(kelluvia, 0);
    EXPECT_GT(merkkikuvia, 0);
    EXPECT_GT(sanoja, 0);
    if (painos.Kieli == "suomi") {
        EXPECT_GT(sivutettuja, 0) << "the grammar book prints a section on pages of its own";
    }
    for (const Kohde& kohde : kirja.Kohteet()) {
        // The section of a target is found from the last three digits of its key, which are the
        // member number in the text file.
        const auto rtf = Lue_pykäläteksti(asetukset.Anna_tiedostopolku("teksti"), Avaimen_jäsen(kohde.Avain));
        EXPECT_TRUE(rtfToText(*rtf).contains(kohde.Teksti)) << kohde.Teksti.toStdString();
    }

    const Termilista termit = Lue_termit(pathIn(asetukset.tiedostot.Tekstit, "termit" + painos.Pääte), ilmoitukset);
    ASSERT_TRUE(termit.Käytössä());
    EXPECT_GE(termit.Termit.size(), 6);
    const auto rtf = Lue_pykäläteksti(asetukset.Anna_tiedostopolku("teksti"), Avaimen_jäsen(termit.Avain));
    for (const QString& termi : termit.Termit)
        EXPECT_TRUE(rtfToText(*rtf).contains(termi, Qt::CaseInsensitive)) << termi.toStdString();
    // "Nämä sanat auttavat" is followed by the terms themselves, together in one paragraph.
    const QStringList kappaleet = rtfToText(*rtf).split(u'\n');
    // Stricter than the loop above: a single paragraph must hold all the terms, and in the same
    // letter case. Empty terms are passed over.
    EXPECT_TRUE(std::ranges::any_of(kappaleet, [&](const QString& kappale) {
        return std::ranges::all_of(termit.Termit, [&](const QString& t) { return t.isEmpty() || kappale.contains(t); });
    })) << "the terms section lists its terms";

    const Dialogikuvat kuvat = Lataa_dialogikuvat(paketit);
    EXPECT_TRUE(kuvat.Ladattu);
    EXPECT_GE(paketit.Pura_kuva(Paketin_tyyppi::Kirjautuminen, "tausta.jpg").width(), 1920)
        << "the sign-in's background, with its title, is never enlarged";
    EXPECT_EQ(paketit.Pura_kuva(Paketin_tyyppi::Yhteinen, "kumi.bmp").pixelColor(0, 0), QColor(0, 255, 0))
        << "the eraser's see-through green survives";
    // The pictures with a see-through colour have it pure or not at all: a half-green or half-yellow edge pixel
    // would stay as a fringe around what shows.
    const auto puolittaisia = [](const QImage& kuva, QColor avain) {
        // A picture that did not load has no pixels to loop over and keeps the -1, so it cannot
        // pass for one with 0 bad pixels.
        int määrä = kuva.isNull() ? -1 : 0;
        // The two key colours in use differ in red: green has 0, yellow 255. That decides which
        // measure applies below.
        const bool vihreä = avain.red() == 0;
        for (int y = 0; y < kuva.height(); ++y)
            for (int x = 0; x < kuva.width(); ++x) {
                const QColor c = kuva.pixelColor(x, y);
                // How far a pixel leans towards the key colour. For green it is the lead over the
                // stronger of red and blue: (60, 200, 50) gives 200 - 60 = 140, which is over 100
                // and counted. For yellow it is the lead of the weaker of red and green over blue.
                // Greys give 0, and the pure key colour itself is excepted.
                const int osuus =
                    vihreä ? c.green() - std::max(c.red(), c.blue()) : std::min(c.red(), c.green()) - c.blue();
                määrä += c != avain && osuus > 100;
            }
        return määrä;
    };
    EXPECT_EQ(puolittaisia(paketit.Pura_kuva(Paketin_tyyppi::Yhteinen, "kumi.bmp"), QColor(0, 255, 0)), 0);
    EXPECT_EQ(puolittaisia(paketit.Pura_kuva(Paketin_tyyppi::Kirjautuminen, "sisallys.bmp"), QColor(0, 255, 0)), 0);
    for (const char* olemus : {"bsuomi.ozp", "bsuomikir.ozp", "bilta.ozp"}) {
        // The name set here decides which package the Olemus pictures are read from, so one object
        // serves the three appearances in turn.
        paketit.Olemuksen_nimi = olemus;
        for (int pala = 1; pala <= 3; ++pala)
            EXPECT_EQ(puolittaisia(paketit.Pura_kuva(Paketin_tyyppi::Olemus, QString("bar%1_1280x1024.bmp").arg(pala)),
                                   QColor(255, 255, 0)),
                      0)
                << olemus << " bar" << pala;
    }
    for (const char* nimi : {"end.wmf", "question.bmp", "checkbox_b.bmp", "tietoja_b.jpg"})
        EXPECT_FALSE(paketit.Pura_kuva(Paketin_tyyppi::Yhteinen, nimi).isNull()) << nimi;
    EXPECT_FALSE(paketit.Pura_kuva(Paketin_tyyppi::Yhteinen, "otsikko_" + painos.Kieli + ".wmf").isNull());
    for (const char* nimi : {"sisallys.bmp", "puu_parent.png", "puu_skini.png", "kehystausta.jpg", "lopeta_c.jpg"})
        EXPECT_FALSE(paketit.Pura_kuva(Paketin_tyyppi::Kirjautuminen, nimi).isNull()) << nimi;
    // Has to come last: the lookups above share this recorder, so a message from any of them shows
    // up here.
    EXPECT_TRUE(ilmoitukset.näytetyt.isEmpty()) << ilmoitukset.näytetyt.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Editions, SampleBook, testing::Values("suomi", "suomikir"));

TEST(SampleBook, TheLiteratureBookHasTheFableAndTheGrammarBookItsOwnLastSection)
{
    Kirjatut_ilmoitukset ilmoitukset;
    const auto asetukset = [&](const char* kieli) {
        return Lue_ohjelman_asetukset({.Ini_polku = ORVI_BUILD_DIR "/bin/OrviLM.ini",
                                       .Ohjelmakansio = ORVI_BUILD_DIR "/bin",
                                       .Omat_tiedot = ORVI_BUILD_DIR "/sample-book-user",
                                       .Kieli = kieli,
                                       .Hiljaa = true},
                                      ilmoitukset);
    };
    Kirja kirjallisuus(Lue_aiheindeksi(asetukset("suomikir").Anna_tiedostopolku("koppitiedosto")), "Su");
    kirjallisuus.Aseta_kohteet(Lue_ohjelmatiedosto(asetukset("suomikir").Anna_tiedostopolku("kohdetiedosto")));
    EXPECT_TRUE(std::ranges::any_of(kirjallisuus.Kohteet(),
                                    [](const Kohde& k) { return k.Pykälä == "1.2" && k.Teksti == "Faabeli"; }));
    const Kirja kielioppi(Lue_aiheindeksi(asetukset("suomi").Anna_tiedostopolku("koppitiedosto")), "Su");
    // Sections are numbered from 1, so the entry at Määrä() is the last one, not one past the end.
    const auto& viimeinen = kielioppi.Pykälät()[kielioppi.Pykälät().Määrä()];
    EXPECT_EQ(viimeinen.Avain, "6.4.1");
    const auto rivit = kielioppi.Sisällyspuun_rivit(false, true);
    // isä is the parent's index in the same list of rows. The last row is section 6.4.1, and its
    // parent must be the row of 6.4.
    EXPECT_EQ(rivit[rivit.back().isä].Avain, "key6.4") << "the third level hangs under its section";
}

} // namespace
} // namespace orvi
