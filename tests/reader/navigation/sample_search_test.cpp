/*
 * Checks the search text of the sample books against the sections themselves, once for each
 * edition named at the end. The first test builds every section as the view does and compares its
 * text with the matching stretch of the whole book; the second runs a search over that same book
 * text and counts the sections it hits.
 */
#include "framework/content/topic_index.h"
#include "platform/richtext/document.h"
#include "reader/content/reader_settings.h"
#include "reader/content/section.h"
#include "reader/content/section_document.h"
#include "reader/navigation/book_text.h"
#include "reader/navigation/search.h"
#include "reader/recorded_messages.h"
#include "reader/sample_settings.h"
#include "reader/services/packages.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

struct SampleSearch : testing::TestWithParam<const char*> {
    // The order matters: the settings take the message recorder, and the topic table and the
    // packages are both made from the settings.
    Kirjatut_ilmoitukset ilmoitukset;
    Lukumon_asetukset asetukset = Näytteen_asetukset(GetParam(), ORVI_BUILD_DIR "/sample-search-user", ilmoitukset);
    Aiheindeksi taulu = Lue_aiheindeksi(asetukset.Anna_tiedostopolku("koppitiedosto"));
    Lukijan_paketit paketit{asetukset.Kansiot(), ilmoitukset};
};

TEST_P(SampleSearch, EveryPartOfTheBookTextIsItsSectionAsTheViewHasIt)
{
    const std::optional<Koko_kirja> kirja = Lue_koko_kirja(paketit, taulu);
    ASSERT_TRUE(kirja);
    ASSERT_EQ(int(kirja->Osat.size()), taulu.Määrä());
    for (int i = 1; i <= taulu.Määrä(); ++i) {
        const auto rtf = Lue_pykäläteksti(asetukset.Anna_tiedostopolku("teksti"), i);
        ASSERT_TRUE(rtf) << i;
        QTextDocument dokumentti;
        Rakenna_pykälä(dokumentti, *rtf, paketit, QImage(4, 4, QImage::Format_RGB32));
        // Sections are numbered from 1 but the parts are stored from 0; the size assertion above
        // keeps this index in range.
        const Hakuindeksin_osa& osa = kirja->Osat[i - 1];
        EXPECT_EQ(osa.Numero, taulu[i].Avain);
        // Loppu is one past the last character, so Alku 10 and Loppu 25 give the 15 characters
        // from 10 to 24.
        EXPECT_EQ(kirja->Teksti.mid(osa.Alku, osa.Loppu - osa.Alku), Hakuteksti(documentText(dokumentti)))
            << osa.Numero.toStdString();
    }
}

TEST_P(SampleSearch, AWordOfSeveralSectionsIsFoundInEach)
{
    const std::optional<Koko_kirja> kirja = Lue_koko_kirja(paketit, taulu);
    ASSERT_TRUE(kirja);
    // Comparing with a QString compares the text; two plain char pointers would compare addresses.
    Kirjahaku haku(*kirja, Hakusanat(GetParam() == QString("suomi") ? "verbi" : "runo", true), {});
    // The search runs in steps and returns true while there is more to do, so the loop needs no
    // body.
    while (haku.Jatka(4096)) {
    }
    QStringList pykälät;
    for (const Hakuosuma& osuma : haku.Löydetyt())
        if (!pykälät.contains(osuma.Pykälä))
            pykälät << osuma.Pykälä;
    EXPECT_GE(pykälät.size(), 3) << pykälät.join(", ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Editions, SampleSearch, testing::Values("suomi", "suomikir"));

} // namespace
} // namespace orvi
