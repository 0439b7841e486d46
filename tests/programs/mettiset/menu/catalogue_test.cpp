/*
 * Checks the course catalogue: the text table of grades and sections, the running numbers of the
 * exercises, and the binary table that stores them. The grade table comes first in the chain,
 * since its section counts decide both the number of an exercise and which places of the exercise
 * table enter the list. The database is then built from that list and searched by number. Both
 * file formats are tested by writing and reading back, and damaged input must end in a FileError.
 */
#include "programs/mettiset/menu/catalogue.h"

#include "platform/base/error.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orvi {
namespace {

/// Grades with 3, 8, 3, 1, 2 and 2 sections, as the sample course has them.
Luokkataulu Kurssin_luokat()
{
    // The counts add up to 19 sections. Arrays are indexed from 0, while grades, sections and
    // places are numbered from 1 in the calls below.
    Luokkataulu luokat;
    const int jaksoja[] = {3, 8, 3, 1, 2, 2};
    for (int g = 0; g < Luokkia; ++g) {
        luokat[g].Otsikko = QStringLiteral("%1. luokka").arg(g + 1);
        luokat[g].Jaksoja = jaksoja[g];
        for (int c = 0; c < jaksoja[g]; ++c)
            luokat[g].Jaksot[c] = QStringLiteral("Jakso %1").arg(c + 1);
    }
    return luokat;
}

TEST(Luokkataulukko, reads_grades_and_their_section_lines)
{
    // Grade 2 stands before grade 1 because the number in the heading, not the order, picks the
    // slot. Comment and blank lines are skipped, which leaves grade 2 with three sections, and the
    // spaces round Aakkoset are trimmed.
    const QStringList rivit = {"; Mettisten luokat",
                               "2;0;0;Toinen luokka #, Sanat",
                               "  Aakkoset  ",
                               "Tavut",
                               ";3 ei ole luokka",
                               "",
                               "Sanakokeet",
                               "1;4;5;Ensimmäinen luokka",
                               "Äänteet",
                               "viimeisen rivinvaihdon jälkeen"};
    const Luokkataulu taulu = Lue_luokkataulukko(rivit, "LX.ppd");
    EXPECT_EQ(taulu[1].Otsikko, "Toinen luokka #, Sanat");
    EXPECT_EQ(taulu[1].Jaksoja, 3);
    EXPECT_EQ(taulu[1].Jaksot[0], "Aakkoset");
    EXPECT_EQ(taulu[1].Jaksot[2], "Sanakokeet");
    EXPECT_EQ(taulu[0].Jaksoja, 1) << "the piece after the last line break is left out";
    EXPECT_EQ(taulu[0].Luku1, 4);
    EXPECT_EQ(taulu[2].Jaksoja, 0);
    // The written rows must end in a piece that reading can drop, or the round trip would lose a
    // section.
    EXPECT_EQ(Lue_luokkataulukko(Luokkataulukon_rivit(taulu), "LX.ppd"), taulu);
}

TEST(Luokkataulukko, a_table_outside_its_limits_is_a_damaged_file)
{
    // Nine sections are one more than a grade can hold. The empty last string matters: the final
    // piece is dropped in reading, so without it only eight would be counted. The other cases end
    // the same way.
    const QStringList yhdeksän = {"1;0;0;Eka", "a", "b", "c", "d", "e", "f", "g", "h", "i", ""};
    for (const QStringList& rivit : {QStringList{"Jakso ennen luokkaa", ""}, QStringList{"7;0;0;Seitsemäs", ""},
                                     QStringList{"1;0;0", ""}, yhdeksän}) {
        // Caught by hand and not with EXPECT_THROW, because the error must also name the file it
        // was given.
        try {
            Lue_luokkataulukko(rivit, "LX.ppd");
            ADD_FAILURE() << rivit.join(" | ").toStdString();
        } catch (const FileError& virhe) {
            EXPECT_EQ(virhe.path(), "LX.ppd");
        }
    }
}

TEST(Tehtävätaulukko, numbers_run_through_the_grades_with_nine_for_the_word_tests)
{
    const Luokkataulu luokat = Kurssin_luokat();
    struct Tapaus {
        int luokka, jakso, kohta, numero;
    };
    // Sections count 20 numbers each, but the eighth of grade 2 counts 9. Its ninth place is 3 *
    // 20 + 7 * 20 + 9 = 209, so grade 3 starts at 210. The eight sections from there on add 160,
    // which gives 369 as the last number.
    for (const Tapaus& t :
         {Tapaus{1, 1, 1, 1}, Tapaus{1, 3, 20, 60}, Tapaus{2, 8, 9, 209}, Tapaus{3, 1, 1, 210}, Tapaus{6, 2, 20, 369}})
        EXPECT_EQ(Laske_harjoitusnumero(luokat, t.luokka, t.jakso, t.kohta), t.numero)
            << t.luokka << "/" << t.jakso << "/" << t.kohta;
    // Sections are counted from 1 through the grades: 3 + 8 + 1 = 12.
    EXPECT_EQ(Laske_osion_indeksi(luokat, 3, 1), 12);
    EXPECT_EQ(Laske_osion_indeksi(luokat, 1, 2), 2);
}

TEST(Tehtävätaulukko, the_list_leaves_out_the_ninth_word_test_and_finds_by_number)
{
    const Luokkataulu luokat = Kurssin_luokat();
    Luokkaharjoitukset taulukko;
    // All twenty places are filled in each section, also in the eighth of grade 2, from which the
    // list takes only the first eight: 18 * 20 + 8 = 368.
    for (int g = 1; g <= Luokkia; ++g)
        for (int c = 1; c <= luokat[g - 1].Jaksoja; ++c)
            for (int k = 1; k <= Kohtia_jaksossa; ++k) {
                auto& h = taulukko(g, c, k);
                h.Numero = Laske_harjoitusnumero(luokat, g, c, k);
                h.Nimi = QStringLiteral("Harjoitus %1").arg(h.Numero);
                h.Tyyppinimi = "Aukko";
                h.Alatyyppi = 1;
            }
    const auto lista = Harjoituslista(taulukko, luokat);
    EXPECT_EQ(lista.size(), 368u);
    EXPECT_EQ(lista[207].Numero, 208);
    EXPECT_EQ(lista[208].Numero, 210);
    const Harjoitustietokanta tietokanta = Harjoituslistan_tietokanta(lista);
    ASSERT_TRUE(tietokanta.Etsi(210));
    EXPECT_EQ(tietokanta.Etsi(210)->Otsikko, "Harjoitus 210");
    EXPECT_FALSE(tietokanta.Etsi(209));
    auto kaksoisnumero = lista;
    kaksoisnumero[5].Numero = kaksoisnumero[2].Numero;
    // The changed record is lista[5], and the index counts from 1, hence 6.
    EXPECT_EQ(Harjoituslistan_tietokanta(kaksoisnumero).Harjoitusindeksi(kaksoisnumero[2].Numero), 6)
        << "of two exercises with one number, the later is found";

    // A section of two exercises: its eighteen empty places are no exercises of the database.
    auto vajaa = lista;
    for (size_t i = 2; i < Kohtia_jaksossa; ++i)
        vajaa[i] = {};
    const Harjoitustietokanta vajaan_kanta = Harjoituslistan_tietokanta(vajaa);
    EXPECT_EQ(vajaan_kanta.Määrä(), 368 - 18);
    // The emptied places must not turn up under number 0 either.
    EXPECT_FALSE(vajaan_kanta.Etsi(0));
    EXPECT_TRUE(std::ranges::none_of(vajaan_kanta.Tietokantarivit(),
                                     [](const Tietokantarivi& rivi) { return rivi.Tyyppinimi.isEmpty(); }));

    Luokkataulu ilman = luokat;
    ilman[3].Jaksoja = 0;
    // Grade 4 has one section of 20, so leaving it out would give 348.
    EXPECT_EQ(Harjoituslista(taulukko, ilman).size(), 368u) << "a grade always gives its first section";
}

TEST(Tehtävätaulukko, is_960_records_and_a_short_or_long_file_is_damaged)
{
    Luokkaharjoitukset taulukko;
    // 6 grades of 8 sections of 20 places make 960 records, and 21120 / 960 is 22 bytes for an
    // empty one. Unused sections are written too.
    EXPECT_EQ(Kirjoita_tehtävätaulukko(taulukko).size(), 21'120);
    taulukko(2, 8, 1) = {"", "", "Sanakoe 1", 201, "A", "Kuvasana", 4, {1, 2, 3}, "ääkköset"};
    const QByteArray tavut = Kirjoita_tehtävätaulukko(taulukko);
    EXPECT_EQ(Lue_tehtävätaulukko(tavut, "MET.KT"), taulukko);
    // One byte too few and one too many are both refused, so the length has to match exactly.
    for (const QByteArray& vika : {tavut.left(tavut.size() - 1), tavut + '\0'})
        EXPECT_THROW(Lue_tehtävätaulukko(vika, "MET.KT"), FileError);
}

} // namespace
} // namespace orvi
