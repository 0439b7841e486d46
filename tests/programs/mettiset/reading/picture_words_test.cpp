/*
 * Feeds hand-made rows to the steps that prepare a picture word exercise and checks each step
 * alone. Lue_kuvasanat turns exercise rows into items, Sekoita_kohdat reorders them in place, and
 * Muodosta_kuvasanat filters them into the table of words to place; the last test covers grid and
 * column counts. Shuffling draws from a scripted list, so the expected orders are exact, and no
 * state passes between tests.
 */
#include "programs/mettiset/reading/picture_words.h"
#include "support/scripted_random.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace orvi {
namespace {

// Picture number 0 stands for an item without a picture.
Kuvasanakohta Kohta(const QString& sana, int kuva, const QString& kuvateksti = {})
{
    return {.Kuvanumero = kuva, .Sana = sana, .Kuvateksti = kuvateksti};
}

QStringList Sanat(const std::vector<Kuvasanataulun_kohta>& taulu)
{
    QStringList sanat;
    for (const auto& kohta : taulu)
        sanat.append(kohta.Sijoitettava);
    return sanat;
}

TEST(Lue_kuvasanat, takes_the_rows_of_the_mode_and_in_the_grids_only_pictured_ones)
{
    Harjoituskohde kissa;
    kissa.Osat.push_back({.Sana = "kissa", .Selite = "Kissa", .Ääninumero = 7, .Perusmuoto = "x"});
    kissa.Käännös = "lemmikki";
    kissa.Kuvanumero = 3;
    // Copied after kissa is filled in, so the two rows differ only in the test flag.
    Harjoituskohde testiin = kissa;
    testiin.Vain_testissä = true;
    Harjoituskohde kuvaton;
    kuvaton.Osat.push_back({.Sana = "ilma"});

    const auto kohdat = Lue_kuvasanat({kissa, testiin, kuvaton}, 1, false);
    ASSERT_EQ(kohdat.size(), 2u);
    EXPECT_EQ(kohdat[0].Lisäteksti, "lemmikki");
    EXPECT_EQ(kohdat[0].Ääninumero, 7);
    EXPECT_EQ(kohdat[0].Kuvateksti, "Kissa");
    // All three rows come back, the repeated "kissa" too: repeats are dropped later, by
    // Muodosta_kuvasanat.
    EXPECT_EQ(Lue_kuvasanat({kissa, testiin, kuvaton}, 1, true).size(), 3u);
    EXPECT_EQ(Lue_kuvasanat({kissa, testiin, kuvaton}, 4, false).size(), 1u);
}

TEST(Sekoita_kohdat, puts_the_pictured_items_first_in_their_drawn_order)
{
    std::vector<Kuvasanakohta> kohdat{Kohta("a", 0), Kohta("b", 2), Kohta("c", 3), Kohta("d", 0)};
    ScriptedRandom random({0.0, 0.99, 0.0}); // swaps 3 with 0, leaves 2, swaps 1 with 0: b d c a
    // Moving the pictured items forward keeps the drawn order within both groups: b d c a becomes
    // b c d a.
    Sekoita_kohdat(kohdat, random);
    EXPECT_EQ(QStringList({kohdat[0].Sana, kohdat[1].Sana, kohdat[2].Sana, kohdat[3].Sana}),
              QStringList({"b", "c", "d", "a"}));
}

TEST(Muodosta_kuvasanat, drops_repeats_empty_words_and_unpictured_rows_without_a_bracket)
{
    const std::vector<Kuvasanakohta> kohdat{Kohta(" Kissa ", 1), Kohta("kissa", 2), Kohta("koira", 1),
                                            Kohta("", 4),        Kohta("talo", 0),  Kohta("kuu", 0, "[kuu]"),
                                            Kohta("pallo", 5)};
    // "kissa" repeats the trimmed " Kissa " in another case, and "koira" repeats picture 1. "kuu"
    // has no picture but stays for its bracketed caption.
    EXPECT_EQ(Sanat(Muodosta_kuvasanat(kohdat, 1)), QStringList({"Kissa", "kuu", "pallo"}));
    EXPECT_EQ(Sanat(Muodosta_kuvasanat(kohdat, 4)), QStringList({"Kissa", "talo", "kuu", "pallo"}));
    EXPECT_EQ(Muodosta_kuvasanat(kohdat, 1)[0].Kohde, 0);
    // Kohde is the index in the input, not in the table: "pallo" is third here but stood at 6.
    EXPECT_EQ(Muodosta_kuvasanat(kohdat, 1)[2].Kohde, 6);

    std::vector<Kuvasanakohta> monta;
    // Words and pictures all differ and none is 0, so only the size limit of each variant can
    // shorten the table.
    for (int i = 1; i <= 40; ++i)
        monta.push_back(Kohta(QString("sana%1").arg(i), i));
    EXPECT_EQ(Muodosta_kuvasanat(monta, 1).size(), 22u);
    EXPECT_EQ(Muodosta_kuvasanat(monta, 4).size(), 30u);
    EXPECT_EQ(Muodosta_kuvasanat(monta, 5).size(), 20u);
}

TEST(Muodosta_kuvasanat, variant_two_asks_for_the_part_between_the_bars)
{
    struct Tapaus {
        QString sana, sijoitettava, kuvateksti, kokonainen;
    };
    // The caption puts " _ " in place of the part asked for, even when nothing follows it, and
    // Sana is the word without bars.
    const Tapaus tapaukset[] = {
        {"ka|ss|i", "ss", "ka _ i", "kassi"}, {"ku|u|si", "u", "ku _ si", "kuusi"},
        {"pal|lo|", "lo", "pal _ ", "pallo"}, {"ta|lo", "ta|lo", "ta|lo", "talo"}, // one bar: as it is
        {"omena", "omena", "omena", "omena"},
    };
    for (const Tapaus& t : tapaukset) {
        const auto taulu = Muodosta_kuvasanat({Kohta(t.sana, 1)}, 2);
        ASSERT_EQ(taulu.size(), 1u) << t.sana.toStdString();
        EXPECT_EQ(taulu[0].Sijoitettava, t.sijoitettava);
        EXPECT_EQ(taulu[0].Kuvateksti, t.kuvateksti);
        EXPECT_EQ(taulu[0].Sana, t.kokonainen);
    }
    EXPECT_TRUE(Muodosta_kuvasanat({Kohta("ka||ssi", 1)}, 2).empty()); // an empty part could never be placed
}

TEST(Sanakokeen_ruudukko, has_room_for_every_picture)
{
    // The pairs are columns, then rows: 10 pictures need a fourth column, and 4 x 3 leaves two
    // cells empty.
    const std::pair<int, std::pair<int, int>> tapaukset[] = {{7, {3, 3}},  {9, {3, 3}}, {10, {4, 3}}, {30, {6, 5}},
                                                             {20, {5, 4}}, {1, {1, 1}}, {2, {2, 1}}};
    for (const auto& [kuvia, koko] : tapaukset) {
        const Sanakoeruudukko ruudukko = Sanakokeen_ruudukko(kuvia);
        EXPECT_EQ(std::pair(ruudukko.sarakkeet, ruudukko.rivit), koko) << kuvia;
    }
    EXPECT_EQ(Sanasarakkeita(4), 1);
    EXPECT_EQ(Sanasarakkeita(5), 2);
    EXPECT_EQ(Sanasarakkeita(11), 3);
}

} // namespace
} // namespace orvi
