/*
 * Starts from settings that point to the shipped literature book, then swaps one path at a time
 * for a file that does not exist and compares the book returned with the messages shown. A missing
 * target file costs only the targets, while a missing contents list means no book at all. The
 * default skin of an edition is checked separately.
 */
#include "reader/mainwindow/book_files.h"
#include "recorded_messages.h"
#include "sample_settings.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orvi {
namespace {

TEST(BookFiles, AMissingContentsListEndsTheStartAndMissingTargetsOnlyWarn)
{
    QTemporaryDir käyttäjät;
    Kirjatut_ilmoitukset ilmoitukset;
    Lukumon_asetukset asetukset = Kirjallisuuden_asetukset(käyttäjät.path(), ilmoitukset);
    ASSERT_TRUE(Lue_koppi(asetukset, ilmoitukset));
    EXPECT_TRUE(ilmoitukset.näytetyt.isEmpty()) << "the shipped book reads whole";

    asetukset.tiedostot.target = käyttäjät.filePath("ei_ole.fis");
    const std::optional<Kirja> ilman_kohteita = Lue_koppi(asetukset, ilmoitukset);
    ASSERT_TRUE(ilman_kohteita) << "the start goes on";
    EXPECT_TRUE(ilman_kohteita->Kohteet().empty());
    ASSERT_EQ(ilmoitukset.näytetyt.size(), 2) << "the missing file is named, then the reading said to fail";
    EXPECT_TRUE(ilmoitukset.näytetyt[0].startsWith("Tiedostoa ei löytynyt!: Kohdetiedosto: \r\n"));
    EXPECT_TRUE(ilmoitukset.näytetyt[0].endsWith("ei_ole.fis"));
    EXPECT_TRUE(ilmoitukset.näytetyt[1].startsWith("Virhe!: Kohdetiedoston lukeminen ei onnistunut.\r\n\r\n"));
    EXPECT_TRUE(ilmoitukset.näytetyt[1].endsWith("Kerro asiasta opettajalle."));

    ilmoitukset.näytetyt.clear();
    // The target file is still missing here, but only one message comes: reading ends at the
    // contents list and does not get as far as the targets.
    asetukset.tiedostot.index = käyttäjät.filePath("index.fis");
    EXPECT_FALSE(Lue_koppi(asetukset, ilmoitukset));
    ASSERT_EQ(ilmoitukset.näytetyt.size(), 1);
    EXPECT_TRUE(ilmoitukset.näytetyt[0].startsWith("Virhe!: Tiedostoa: \r\n"));
    EXPECT_TRUE(ilmoitukset.näytetyt[0].contains("index.fis ei ole olemassa.\r\nOhjelmaa ei voida käynnistää!"));
}

TEST(BookFiles, EachEditionHasItsDefaultSkin)
{
    EXPECT_EQ(Anna_oletusskini("suomi", 0), "Suomi");
    EXPECT_EQ(Anna_oletusskini("SuomiKir", 1), "bsuomikir.ozp");
    // An edition without a default skin gives an empty name, not an error.
    EXPECT_EQ(Anna_oletusskini("latina", 0), "");
}

} // namespace
} // namespace orvi
