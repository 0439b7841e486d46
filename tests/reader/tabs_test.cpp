/*
 * Tests the reader's navigation logic without any widgets: parsing tree keys into targets, the
 * per-tab back and forward history, and stepping to the next or previous section in the contents
 * rows. History entries are section numbers, optionally with a place after "#", and the book turns
 * them into row texts and keys. The history tests are sequences, where each expectation depends on
 * the position left by the calls before it.
 */
#include "reader/content/tabs.h"

#include "reader/content/book.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

const Kirja& Kirja_näytteeksi()
{
    // Built once and shared as const. Index order gives the § numbers: 1 is § 1, 1.1 is § 2, 1.2
    // is § 3, 2 is § 4 and 2.1 is § 5.
    static const Kirja kirja(Aiheindeksi("1 Sanat\n1.1 Verbit\n1.2 Nominit\n2 Lauseet\n2.1 Subjekti\n"), "Su");
    return kirja;
}

QStringList Tekstit(const std::vector<Puurivi>& rivit)
{
    QStringList tekstit;
    for (const Puurivi& rivi : rivit)
        tekstit << rivi.Teksti;
    return tekstit;
}

TEST(Tabs, NodeKeysNameWhatToOpen)
{
    const Kirja& kirja = Kirja_näytteeksi();
    // The key splits into the number after "key", the place after "#" and a tail after "|" that is
    // dropped. 1.2 is the third section, hence 003 in the file key.
    const Avattava kohde = Lue_solmun_avain("key1.2#Taivutus|x", kirja);
    EXPECT_EQ(kohde.laji, Avattava::Laji::Pykälä);
    EXPECT_EQ(kohde.Tiedostoavain, "Suki003.sal");
    EXPECT_EQ(kohde.Numero, "1.2");
    EXPECT_EQ(kohde.Ankkuri, "Taivutus");
    EXPECT_EQ(Lue_solmun_avain("key1.2|1", kirja).Ankkuri, "");
    EXPECT_EQ(Lue_solmun_avain("key9", kirja).Tiedostoavain, "");
    EXPECT_EQ(Lue_solmun_avain("sisällysluettelo", kirja).laji, Avattava::Laji::Sisällys);
    EXPECT_EQ(Lue_solmun_avain("", kirja).laji, Avattava::Laji::Ei_mitään);
    // With true the key must have a "|" tail to give a section; with false the bare key is enough.
    EXPECT_EQ(Kokoelman_pykälä("key1.2|Otsikko 1", true), "1.2");
    EXPECT_EQ(Kokoelman_pykälä("key1.2", true), "");
    EXPECT_EQ(Kokoelman_pykälä("key2.1", false), "2.1");
}

TEST(Tabs, GoingBackAndOpeningAnotherKeepsThePageLeft)
{
    const Kirja& kirja = Kirja_näytteeksi();
    Välilehden_historia historia;
    historia.Lisää_historiaan("1.1");
    historia.Lisää_historiaan("1.2");
    EXPECT_EQ(historia.Taakse(kirja), "1.1");
    EXPECT_EQ(historia.Valittu(kirja), 0);
    EXPECT_EQ(historia.Taakse(kirja), std::nullopt) << "at the first page there is no way back";
    EXPECT_EQ(historia.Valittu(kirja), 0);
    // Added while 1.1 is shown, yet 1.2 survives as the page just left, and 2.1 lands after it.
    historia.Lisää_historiaan("2.1");
    EXPECT_EQ(Tekstit(historia.Rivit(kirja, true)),
              QStringList({"1.1 Verbit  § 2", "1.2 Nominit  § 3", "2.1 Subjekti  § 5"}));
    EXPECT_EQ(historia.Valittu(kirja), 2);
    EXPECT_EQ(historia.Taakse(kirja), "1.2");
    EXPECT_EQ(historia.Eteen(kirja), "2.1");
    EXPECT_EQ(historia.Eteen(kirja), std::nullopt);

    historia.Lisää_historiaan("2.1#Mikä subjekti on");
    // Adding the page already shown changes nothing. Slot 0 of the page list is empty, so row 3 is
    // slot 4, the number at the end of the key.
    historia.Lisää_historiaan("2.1#Mikä subjekti on");
    EXPECT_EQ(Tekstit(historia.Rivit(kirja, false)).last(), "Subjekti --> Mikä subjekti on");
    EXPECT_EQ(historia.Rivit(kirja, true).back().Avain, "key2.1#Mikä subjekti on|4")
        << "the place follows the page shown, with no empty slot between";
    EXPECT_EQ(historia.Valittu(kirja), 3);

    // A, B, C, D, back twice (B shown), E: the page just left stays, D goes.
    Välilehden_historia toinen;
    for (const char* pykälä : {"1", "1.1", "1.2", "2"})
        toinen.Lisää_historiaan(pykälä);
    // Slots are "", 1, 1.1, 1.2, 2. Two steps back go from slot 4 to slot 2; the new page is
    // written to slot 4, over "2", and slot 3 stays.
    toinen.Taakse(kirja);
    toinen.Taakse(kirja);
    toinen.Lisää_historiaan("2.1");
    EXPECT_EQ(toinen.Tila().Sivut, std::vector<QString>({"", "1", "1.1", "1.2", "2.1"}));
    EXPECT_EQ(toinen.Valittu(kirja), 3);
}

TEST(Tabs, AFullHistoryDropsTheOldestAndStillSelectsTheNewest)
{
    const Kirja kirja(Aiheindeksi("1 Alku\n1.1 a\n1.2 b\n"), "Su");
    Välilehden_historia historia;
    for (int i = 0; i < 40; ++i) {
        // Alternates two sections so that no add repeats the page shown, which would not grow the
        // history.
        historia.Lisää_historiaan(i % 2 ? "1.1" : "1.2");
        ASSERT_EQ(historia.Valittu(kirja), historia.Rivit(kirja, true).size() - 1) << i;
    }
    EXPECT_EQ(historia.Tila().Sivut.size(), 31u);
    // The last add, i = 39, was 1.1 and the one before it 1.2. Two steps back would give 1.1.
    EXPECT_EQ(historia.Taakse(kirja), "1.2") << "one step back, not two";
}

TEST(Tabs, NextAndPreviousPassOverRootsAndTargets)
{
    const Kirja& kirja = Kirja_näytteeksi();
    std::vector<Puurivi> rivit = kirja.Sisällyspuun_rivit(false, true);
    // Goes in right after section 1.1 at row 3, which pushes 1.2 from row 4 to row 5. Rows 0 and 1
    // come before chapter 1 and are never given as a result here.
    rivit.insert(rivit.begin() + 4, Puurivi{"key1.1#Kohde", "Kohde", "salama", 3, true});
    EXPECT_EQ(Seuraava_pykälä(rivit, std::nullopt), 2) << "from the contents view: chapter 1";
    EXPECT_EQ(Seuraava_pykälä(rivit, 1), 2);
    EXPECT_EQ(Seuraava_pykälä(rivit, 3), 5) << "the target is passed over";
    EXPECT_EQ(Seuraava_pykälä(rivit, int(rivit.size()) - 1), std::nullopt);
    EXPECT_EQ(Edellinen_pykälä(rivit, 5), 3);
    EXPECT_EQ(Edellinen_pykälä(rivit, 2), std::nullopt);
}

} // namespace
} // namespace orvi
