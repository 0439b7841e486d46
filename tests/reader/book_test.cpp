/*
 * Builds a small book from an index and a list of targets, both with deliberate faults, and checks
 * what survives. One test converts between section numbers, keys, file names and indexes. The
 * others compare the rows of the contents tree with and without targets, and then the row texts
 * after numbering is switched on or off.
 */
#include "reader/content/book.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

Kirja Kirja_näytteeksi()
{
    // Comments are not counted, so 1 Johdanto has index 1 and 2.1 Taivutus index 4, which is also
    // the number in its file name Suki004.sal. 3.9.1 has no parent and the second 2.1 repeats a
    // number.
    Kirja kirja(Aiheindeksi("; Kokeilu\n1 Johdanto\n1.1 Aluksi\n2 Verbit\n2.1 Taivutus\n2.1.1 Poikkeukset\n"
                            "3.9.1 Orpo\n2.1 Toinen\n"),
                "Su");
    // Five targets are kept. The line without a bar is skipped, while the short "xy" ends the
    // reading, so Poikkeus is lost. Myöhässä is kept but belongs to section 3 after targets of
    // section 4, so the tree does not show it.
    kirja.Aseta_kohteet({"Suki002.sal|Mistä aloitetaan", "; kommentti", "Suki004.sal|2.1 Taivutus",
                         "Suki004.sal|2.1. Taivutus", "ruki004.sal|Persoonamuodot", "ilman viivaa",
                         "Suki003.sal|Myöhässä", "xy", "Suki005.sal|Poikkeus"});
    return kirja;
}

TEST(Book, KeysNumbersAndIndexesConvert)
{
    const Kirja kirja = Kirja_näytteeksi();
    EXPECT_EQ(kirja.Anna_pykälätiedosto("2.1", false), "Suki004.sal");
    EXPECT_EQ(kirja.Anna_pykälätiedosto("key2.1", true), "Suki004.sal") << "three characters, then key";
    EXPECT_EQ(kirja.Anna_pykälätiedosto("key2.1", false), "Suki004.sal");
    EXPECT_EQ(kirja.Anna_pykälätiedosto("2.2", false), "");
    // Only the digits count here: the name begins differently from the book's own files and still
    // gives section 4 of the index, 2.1.
    EXPECT_EQ(kirja.Anna_pykälän_numero("raki004.sal"), "2.1");
    EXPECT_EQ(kirja.Anna_pykälän_numero("C:\\kirja\\ruki012.sal"), "") << "outside the table";
    EXPECT_EQ(kirja.Anna_pykälän_numero("Suki"), "");
    EXPECT_EQ(kirja.Anna_pykälän_indeksi("2.1.1"), 5);
    // The number is compared as it stands, so a trailing space makes it unknown, whereas an empty
    // number gives 0.
    EXPECT_EQ(kirja.Anna_pykälän_indeksi("2.1 "), -1);
    EXPECT_EQ(kirja.Anna_pykälän_indeksi(""), 0);
    EXPECT_EQ(kirja.Anna_kohteen_nimi("key2.1#Persoonamuodot"), "Taivutus");
    EXPECT_EQ(kirja.Anna_kohteen_nimi("9.9"), "");
}

TEST(Book, TheContentsHangSectionsUnderTheirParentsAndTargetsUnderSections)
{
    const Kirja kirja = Kirja_näytteeksi();
    ASSERT_EQ(kirja.Kohteet().size(), 5u) << "comments, a line without | and those after a short line go";

    const std::vector<Puurivi> ilman{
        {"kuva", "Kuva", "kuva"},
        {"sisällysluettelo", "Sisällysluettelo", "sisällys"},
        {"key1", "1 Johdanto", "kiinni"},
        {"key1.1", "1.1 Aluksi", "auki", 2},
        {"key2", "2 Verbit", "kiinni"},
        {"key2.1", "2.1 Taivutus", "auki", 4},
        {"key2.1.1", "2.1.1 Poikkeukset", "auki", 5},
    };
    EXPECT_EQ(kirja.Sisällyspuun_rivit(false, true), ilman) << "an orphan and a repeated number are left out";

    const auto kohteet = kirja.Sisällyspuun_rivit(true, true);
    const std::vector<Puurivi> odotettu{
        ilman[0],
        ilman[1],
        {"key1", "1 Johdanto  § 1", "kiinni"},
        {"key1.1", "1.1 Aluksi   §2", "kiinni", 2},
        {"key1.1#Mistä aloitetaan", "Mistä aloitetaan", "salama", 3, true},
        {"key2", "2 Verbit  § 3", "kiinni"},
        {"key2.1", "2.1 Taivutus   §4", "kiinni", 5},
        {"key2.1#Persoonamuodot", "Persoonamuodot", "salama", 6, true},
        {"key2.1.1", "2.1.1 Poikkeukset   §5", "kiinni", 6},
    };
    EXPECT_EQ(kohteet, odotettu) << "the own heading is passed over, and a target out of order is lost";

    const Kirja ilman_kohteita(Aiheindeksi("1 Johdanto\n1.1 Aluksi\n"), "Su");
    EXPECT_EQ(ilman_kohteita.Sisällyspuun_rivit(true, true)[3], (Puurivi{"key1.1", "1.1 Aluksi", "salama", 2}))
        << "with no target to show, the plain contents";

    auto numeroitu = kohteet;
    // Rows that already carry a section mark are rewritten, not marked twice: "1.1 Aluksi   §2"
    // becomes "1.1 Aluksi  § 2". Target rows keep their text.
    kirja.Numeroi(numeroitu, true);
    EXPECT_EQ(numeroitu[3].Teksti, "1.1 Aluksi  § 2");
    EXPECT_EQ(numeroitu[4].Teksti, "Mistä aloitetaan");
    kirja.Numeroi(numeroitu, false);
    EXPECT_EQ(numeroitu[3].Teksti, "Aluksi");
    EXPECT_EQ(numeroitu[1].Teksti, "Sisällysluettelo");
}

TEST(Book, WithNumberingOffATitleThatBeginsWithADigitLosesItsFirstWord)
{
    const Kirja kirja(Aiheindeksi("1 Kieli\n1.1 3 tapaa kirjoittaa\n"), "Su");
    auto rivit = kirja.Sisällyspuun_rivit(false, false);
    kirja.Numeroi(rivit, false);
    // Row 3 is the first section: the picture, the contents row and the chapter come before it.
    EXPECT_EQ(rivit[3].Teksti, "tapaa kirjoittaa");
}

} // namespace
} // namespace orvi
