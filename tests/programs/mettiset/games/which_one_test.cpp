/*
 * Plays the which-one listening game without a window or a clock, after first checking how
 * exercise rows become tasks. Rows are taken two at a time, and the first of each pair holds the
 * correct word. The tests stand in for the timers: they call Sanomisaika when the word is due and
 * Jatkoaika when the pause after an answer is over, and the game takes no answer to a task before
 * its word has been said. The side of the correct word comes from a scripted list of draws, so the
 * game tests know where to click.
 */
#include "programs/mettiset/games/which_one.h"

#include "support/scripted_random.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

using Puoli = Kumman_kuulet::Puoli;
using Väri = Kumman_kuulet::Väri;

// Builds a row with a single part. The explanation is made from the word itself, so Selite1 and
// Selite2 show which row they were taken from.
Harjoituskohde Rivi(const QString& sana, int leike, const QString& kolmas = {}, int kuva = 0)
{
    Harjoituskohde kohde;
    kohde.Osat.push_back({.Sana = sana, .Selite = kolmas, .Ääninumero = leike});
    kohde.Käännös = "selitys: " + sana;
    kohde.Kuvanumero = kuva;
    return kohde;
}

TEST(Lue_kummankuulet_tehtävät, pairs_rows_right_word_first)
{
    // Five rows make two tasks; mato has no partner and is dropped.
    const auto tehtävät = Lue_kummankuulet_tehtävät(
        {Rivi("tuli", 1, {}, 7), Rivi("tuuli", 2), Rivi("kisa", 3), Rivi("kissa", 4), Rivi("mato", 5)});
    ASSERT_EQ(tehtävät.size(), 2u);
    // Picture numbers become text, so the row with picture number 0 gives "0" and not an empty
    // string.
    EXPECT_EQ(tehtävät[0], (Kummankuulet_tehtävä{.Lisävihje = "",
                                                 .Sana1 = "tuli",
                                                 .Kuva1 = "7",
                                                 .Ääni1 = 1,
                                                 .Selite1 = "selitys: tuli",
                                                 .Sana2 = "tuuli",
                                                 .Kuva2 = "0",
                                                 .Ääni2 = 2,
                                                 .Selite2 = "selitys: tuuli"}));
    EXPECT_EQ(tehtävät[1].Sana2, "kissa");

    EXPECT_TRUE(Lue_kummankuulet_tehtävät({Rivi("tuli", 1)}).empty());
    // A pair with a row without parts has no word to show.
    EXPECT_EQ(Lue_kummankuulet_tehtävät({Rivi("tuli", 1), Harjoituskohde{}, Rivi("kisa", 3), Rivi("kissa", 4)}).size(),
              1u);
}

// The first row decides for its whole pair. The third text of tuli has a bracket, so both words
// are third texts and both explanations become the plain first word, tuli. In the second pair only
// the second row has a bracket, which changes nothing: kissa keeps its own explanation.
TEST(Lue_kummankuulet_tehtävät, a_bracket_in_the_first_row_shows_the_third_texts)
{
    const auto tehtävät = Lue_kummankuulet_tehtävät(
        {Rivi("tuli", 1, "[tu]li"), Rivi("tuuli", 2, "[tuu]li"), Rivi("kisa", 3, "kisa"), Rivi("kissa", 4, "[kis]sa")});
    ASSERT_EQ(tehtävät.size(), 2u);
    EXPECT_EQ(tehtävät[0].Sana1, "[tu]li");
    EXPECT_EQ(tehtävät[0].Sana2, "[tuu]li");
    EXPECT_EQ(tehtävät[0].Selite1, "tuli");
    EXPECT_EQ(tehtävät[0].Selite2, "tuli");
    EXPECT_EQ(tehtävät[1].Sana1, "kisa");
    EXPECT_EQ(tehtävät[1].Selite2, "selitys: kissa");
}

// The correct words of the three tasks have clips 1, 3 and 5, so a clip number tells which task
// was spoken.
std::vector<Kummankuulet_tehtävä> Kolme()
{
    return Lue_kummankuulet_tehtävät(
        {Rivi("tuli", 1), Rivi("tuuli", 2), Rivi("kisa", 3), Rivi("kissa", 4), Rivi("mato", 5), Rivi("matto", 6)});
}

/// Presses and releases the side, and returns what the release did.
Kumman_kuulet::Vaikutus Valitse(Kumman_kuulet& peli, Puoli puoli)
{
    peli.Vaihtoehtoa_painettu();
    return peli.Valitse(puoli);
}

TEST(Kumman_kuulet, the_word_is_spoken_before_the_alternatives_wake_and_a_wrong_try_keeps_the_sides)
{
    // Draws below 0.5 put the right word on the right.
    ScriptedRandom satunnainen({0.2, 0.7});
    // The first task takes 0.2, which puts tuli on the right. The 0.7 is left for the second task,
    // where kisa therefore stands on the left.
    Kumman_kuulet peli(Kolme(), satunnainen);
    EXPECT_EQ(peli.Teksti(Puoli::Oikea), "tuli");
    EXPECT_EQ(peli.Teksti(Puoli::Vasen), "tuuli");
    EXPECT_TRUE(peli.Sanomaan_käynnissä());
    // The word has not been said yet, so even a full press and release gives no event.
    EXPECT_FALSE(Valitse(peli, Puoli::Oikea).tapahtuma);

    EXPECT_EQ(peli.Sanomisaika().leike, 1);
    EXPECT_TRUE(peli.Vaihtoehdot_käytössä());
    // A release without a press on an alternative is no answer.
    EXPECT_FALSE(peli.Valitse(Puoli::Vasen).tapahtuma);

    const auto väärin = Valitse(peli, Puoli::Vasen);
    EXPECT_EQ(väärin.tapahtuma, Tapahtuma::Väärin);
    EXPECT_EQ(väärin.kohta, 1);
    // The clicked word tuuli has clip 2; the clip returned is that of the correct word.
    EXPECT_EQ(väärin.leike, 1) << "the word heard is said again";
    EXPECT_EQ(peli.Tekstin_väri(Puoli::Vasen), Väri::Punainen);
    EXPECT_FALSE(peli.Vaihtoehdot_käytössä());
    EXPECT_TRUE(peli.Jatkamaan_käynnissä());
    peli.Jatkoaika();
    EXPECT_TRUE(peli.Vaihtoehdot_käytössä());
    EXPECT_EQ(peli.Tekstin_väri(Puoli::Vasen), Väri::Punainen) << "the wrong word stays red until the next choice";
    // The second try uses the same draw as the first. A new one would have been 0.7 and moved tuli
    // to the left.
    EXPECT_EQ(peli.Teksti(Puoli::Oikea), "tuli");

    const auto oikein = Valitse(peli, Puoli::Oikea);
    EXPECT_EQ(oikein.tapahtuma, Tapahtuma::Oikein);
    EXPECT_EQ(oikein.kohta, 1);
    EXPECT_EQ(peli.Tekstin_väri(Puoli::Oikea), Väri::Vihreä);
    EXPECT_FALSE(peli.Numerot_käytössä());
    peli.Jatkoaika();
    EXPECT_EQ(peli.Nykyinen(), 2);
    EXPECT_EQ(peli.Teksti(Puoli::Vasen), "kisa");
    EXPECT_TRUE(peli.Sanomaan_käynnissä());
    // Both tries at the first task are counted, one as wrong and one as correct.
    EXPECT_EQ(peli.Oikeat_vastaukset(), 1);
    EXPECT_EQ(peli.Väärät_vastaukset(), 1);
}

TEST(Kumman_kuulet, the_next_task_is_the_lowest_open_one_and_a_solved_one_is_reviewed)
{
    ScriptedRandom satunnainen({0.2, 0.2, 0.2, 0.7, 0.2});
    Kumman_kuulet peli(Kolme(), satunnainen);
    // Task 1 is already the current one, so there is no clip to play.
    EXPECT_FALSE(peli.Siirry(1).leike);
    peli.Siirry(3);
    EXPECT_FALSE(peli.Numerot_käytössä());
    peli.Sanomisaika();
    EXPECT_EQ(Valitse(peli, Puoli::Oikea).kohta, 3);
    peli.Jatkoaika();
    // After task 3 the game goes back to the lowest unsolved number, 1, though nothing comes after
    // 3.
    EXPECT_EQ(peli.Nykyinen(), 1);

    peli.Sanomisaika();
    // Opening a solved task gives its clip at once, and the word stands green on the side where it
    // was picked.
    const auto katselu = peli.Siirry(3);
    EXPECT_EQ(katselu.leike, 5);
    EXPECT_EQ(peli.Nykyinen_vaihe(), Kumman_kuulet::Vaihe::Katselu);
    EXPECT_EQ(peli.Teksti(Puoli::Oikea), "mato");
    EXPECT_EQ(peli.Tekstin_väri(Puoli::Oikea), Väri::Vihreä);
    // The word is said again 2 s later, and the solved task still cannot be picked.
    EXPECT_EQ(peli.Sanomisaika().leike, 5);
    EXPECT_FALSE(Valitse(peli, Puoli::Oikea).tapahtuma);
    EXPECT_EQ(peli.Kuuntele(), 5);
}

TEST(Kumman_kuulet, moving_on_during_the_pause_after_a_wrong_try_keeps_the_new_task_asleep)
{
    ScriptedRandom satunnainen({0.2, 0.2});
    Kumman_kuulet peli(Kolme(), satunnainen);
    peli.Sanomisaika();
    Valitse(peli, Puoli::Vasen);
    peli.Siirry(2);
    EXPECT_FALSE(peli.Jatkamaan_käynnissä());
    // A timeout left over from task 1 must not wake task 2, whose own word has not been said.
    peli.Jatkoaika();
    EXPECT_FALSE(peli.Vaihtoehdot_käytössä());
}

TEST(Kumman_kuulet, solving_the_last_task_stops_the_timers_and_ends)
{
    ScriptedRandom satunnainen({0.7});
    Kumman_kuulet peli(Lue_kummankuulet_tehtävät({Rivi("tuli", 1), Rivi("tuuli", 2)}), satunnainen);
    peli.Sanomisaika();
    const auto vaikutus = Valitse(peli, Puoli::Vasen);
    // With no open task left the answer itself ends the game, so neither timer may run on and no
    // Jatkoaika is needed.
    EXPECT_TRUE(vaikutus.lopetus);
    EXPECT_FALSE(peli.Jatkamaan_käynnissä());
    EXPECT_FALSE(peli.Sanomaan_käynnissä());
    EXPECT_EQ(peli.Nykyinen_vaihe(), Kumman_kuulet::Vaihe::Valmis);
    EXPECT_EQ(peli.Tekstin_väri(Puoli::Vasen), Väri::Vihreä);
}

} // namespace
} // namespace orvi
