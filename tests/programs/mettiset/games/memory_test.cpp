/*
 * Checks the memory game's logic without a window, from content lines to best results: a block of
 * pairs is drawn, the cards are laid out and their text sized, a game is played, and scores enter
 * the list. The game does not move by itself here: a click starts its timer, and the tests call
 * Tikitä by hand while Ajastin_käy holds. Card k and card k plus the number of pairs belong
 * together. The expected scores rest on 1000 points shared equally among the cards.
 */
#include "programs/mettiset/games/memory_content.h"
#include "programs/mettiset/games/memory_game.h"

#include "support/scripted_random.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

// A header of grade and section opens a section, and blank lines part its blocks. [1:1] has two
// blocks of pairs after a title line, [1:2] is padded with spaces and runs straight into [1:3],
// [1:3] holds no pair, [1:4] has a line without a separator, and the pair of [2:1] ends the list.
const QStringList Sisältö{"[1:1]",     "Ensimmäisen jakson parit",
                          "",          "kissa;koira;x",
                          "talo;tupa", "",
                          "omena;12",  "  ;2",
                          "",          "  [1:2]  ",
                          "",          "12;34",
                          "[1:3]",     "",
                          "",          "[1:4]",
                          "",          "kissa",
                          "[2:1]",     "",
                          "Äiti;isä"};

// The mode depends on which halves of the block's first line are numbers: neither in
// "kissa;koira;x" gives 1, the second in "omena;12" gives 2, both in "12;34" give 3.
TEST(Lue_pelisisältö, draws_one_of_the_two_blocks_and_takes_the_mode_from_its_first_line)
{
    struct Tapaus {
        int jakso;
        double arpa;
        QStringList parit;
        int tapa;
    };
    const Tapaus tapaukset[] = {
        {1, 0.2, {"kissa;koira;x", "talo;tupa"}, 1},
        {1, 0.7, {"omena;12", "  ;2"}, 2},
        // A section with one block gives it either way, and never reads into the next section.
        {2, 0.7, {"12;34"}, 3},
    };
    for (const auto& tapaus : tapaukset) {
        ScriptedRandom satunnainen({tapaus.arpa});
        const auto sisältö = Lue_pelisisältö(Sisältö, 1, tapaus.jakso, satunnainen);
        ASSERT_TRUE(sisältö) << tapaus.jakso;
        EXPECT_EQ(sisältö->Paririvit, tapaus.parit) << tapaus.jakso;
        EXPECT_EQ(sisältö->Pelitapa, tapaus.tapa) << tapaus.jakso;
    }
    ScriptedRandom satunnainen({0.2});
    EXPECT_EQ(Lue_pelisisältö(Sisältö, 2, 1, satunnainen)->Pelitapa, 1);
    // The first semicolon splits the line, and a later one stays in the second half.
    EXPECT_EQ(Parin_puolet("kissa;koira;x"), (std::pair<QString, QString>("kissa", "koira;x")));
}

TEST(Lue_pelisisältö, has_nothing_without_a_header_a_pair_or_a_separator)
{
    for (const int jakso : {3, 4, 9}) {
        ScriptedRandom satunnainen({0.2});
        EXPECT_FALSE(Lue_pelisisältö(Sisältö, 1, jakso, satunnainen)) << jakso;
    }
    ScriptedRandom satunnainen({0.2});
    // The header's numbers must be written plainly: 03 is not found as grade 3.
    EXPECT_FALSE(Lue_pelisisältö({"[03:1]", "", "kissa;koira"}, 3, 1, satunnainen));
}

TEST(Asettele_kortit, squares_in_a_grid_of_about_the_root_of_the_count)
{
    struct Tapaus {
        int n, sarakkeet, rivit;
    };
    // The columns are the root of the count rounded up, and the rows are as many as then hold the
    // cards: 10 has the root 3.16, so 4 columns and 3 rows, with two places left empty.
    for (const auto& [n, sarakkeet, rivit] :
         {Tapaus{2, 2, 1}, {6, 3, 2}, {8, 3, 3}, {10, 4, 3}, {12, 4, 3}, {14, 4, 4}, {16, 4, 4}, {20, 5, 4}}) {
        const auto ruudukko = Asettele_kortit(n, 12000, 9000);
        EXPECT_EQ(ruudukko.sarakkeet, sarakkeet) << n;
        EXPECT_EQ(ruudukko.rivit, rivit) << n;
        EXPECT_EQ(ruudukko.paikat.size(), static_cast<size_t>(n));
    }
    // 6 cards in 12000 x 9000: margins 40 and 45, side min(4000 - 160, 4500 - 135) = 3840, gaps 120 and 440.
    const auto ruudukko = Asettele_kortit(6, 12000, 9000);
    EXPECT_EQ(ruudukko.sivu, 3840);
    // Places fill row by row, so index 4 in 3 columns is column 1 of row 1: one side and two gaps
    // from the left and from the top.
    EXPECT_EQ(ruudukko.paikat[4], QRect(3840 + 240, 3840 + 880, 3840, 3840));
}

// The text may take nine tenths of the card each way. At 38 points "kissa" would be 190 wide
// against 180, and at 28 points "ui" would be 56 high against 54.
TEST(Kortin_fonttikoko, shrinks_from_fifty_by_two_for_width_then_height_and_stops_at_a_floor)
{
    // A measurer of 1 pixel a point a character, 2 pixels a point high.
    const TextMeasurer mittaa = [](const QString& teksti, const QFont& fontti, int) {
        return QSize(static_cast<int>(teksti.size() * fontti.pointSizeF()), static_cast<int>(2 * fontti.pointSizeF()));
    };
    EXPECT_EQ(Kortin_fonttikoko("kissa", QSize(200, 200), mittaa), 36); // 5 x 36 = 180 fits 180
    EXPECT_EQ(Kortin_fonttikoko("ui", QSize(200, 60), mittaa), 26);     // 2 x 26 = 52 fits 54
    EXPECT_EQ(Kortin_fonttikoko("hyvin pitkä sana", QSize(10, 10), mittaa), 6);
}

/// Runs the timer until it stops, and returns the last tick and how many ticks it took.
std::pair<Muistipeli::Tikki, int> Aja(Muistipeli& peli)
{
    Muistipeli::Tikki tikki;
    int tikkejä = 0;
    while (peli.Ajastin_käy()) {
        tikki = peli.Tikitä();
        ++tikkejä;
    }
    return {tikki, tikkejä};
}

TEST(Muistipeli, a_card_turns_in_steps_and_a_found_pair_stays_open)
{
    Muistipeli peli(3, 95);
    // Pair numbers start at 1, so with three pairs cards 1 and 4 both carry 2.
    EXPECT_EQ(peli.Kortti_nro(4).Pari, 2);
    ASSERT_TRUE(peli.Napsauta(1));
    // No other card can be clicked while one is turning.
    EXPECT_FALSE(peli.Napsauta(2));
    peli.Tikitä();
    EXPECT_EQ(peli.Kuva(1).x, 42); // 47.5 - 5, the half to even
    EXPECT_EQ(peli.Kuva(1).leveys, 10);
    // 95 pixels take ten steps of 5 a side.
    EXPECT_EQ(Aja(peli).second, 9);
    EXPECT_EQ(peli.Kuva(1).kehys, Muistipeli::Kehys::Vihreä);
    EXPECT_FALSE(peli.Napsauta(1));

    ASSERT_TRUE(peli.Napsauta(4));
    // Ten ticks open the card but do not end the pause after it, so the pair is seen to score at
    // once, 1000 / 6 for each card, while clicks are still refused.
    for (int i = 0; i < 10; ++i)
        peli.Tikitä();
    EXPECT_EQ(peli.Pistesumma(), 2000.0 / 6);
    EXPECT_FALSE(peli.Napsauta(0));
    const auto [tikki, tikkejä] = Aja(peli);
    EXPECT_EQ(tikkejä, 1);
    EXPECT_FALSE(tikki.valmis);
    EXPECT_TRUE(peli.Kortti_nro(4).Auki);
    EXPECT_EQ(peli.Kuva(4).kehys, Muistipeli::Kehys::Ei);
    EXPECT_TRUE(peli.Käytti_pelikerran());
}

TEST(Muistipeli, a_wrong_pair_costs_its_cards_and_turns_back)
{
    // 12 cards, V = 83: a card's first miss costs (332 + 30) / 12, its second (332 + 60) / 12.
    Muistipeli peli(6, 40);
    // Stops as soon as the card is open. After a second card the timer is still running in the
    // pause, with the frames showing, and Aja has to finish it before another click is taken.
    const auto käännä = [&](int k) {
        ASSERT_TRUE(peli.Napsauta(k));
        while (peli.Ajastin_käy() && !peli.Kortti_nro(k).Auki)
            peli.Tikitä();
    };
    käännä(0);
    käännä(1);
    EXPECT_EQ(peli.Kuva(0).kehys, Muistipeli::Kehys::Punainen);
    EXPECT_FALSE(peli.Napsauta(2));
    const auto [tikki, tikkejä] = Aja(peli);
    EXPECT_EQ(tikkejä, 4); // 40 pixels close in four steps, the first at the end of the pause
    EXPECT_FALSE(peli.Kortti_nro(0).Auki);
    EXPECT_FALSE(peli.Kuva(1).etupuoli);
    EXPECT_DOUBLE_EQ(peli.Kortti_nro(0).Arvo, 1000.0 / 12 - 362.0 / 12);
    EXPECT_FALSE(peli.Käytti_pelikerran());

    käännä(0);
    käännä(1);
    Aja(peli);
    // The value is now 20.5, already under V / 4 = 20.75, so the lower limit is not kept in Arvo
    // but applied when the pair is found.
    EXPECT_DOUBLE_EQ(peli.Kortti_nro(0).Arvo, 1000.0 / 12 - 362.0 / 12 - 392.0 / 12);
    for (int i = 0; i < 10; ++i) {
        käännä(0);
        käännä(1);
        Aja(peli);
    }
    // However often missed, a card brings V / 4 when its pair is found.
    käännä(0);
    käännä(6);
    // Card 0 brings the least, 20.75, and card 6, never missed, its full 83.33. The misses of card
    // 1 do not show, since the sum counts found pairs.
    EXPECT_DOUBLE_EQ(peli.Pistesumma(), 83 / 4.0 + 1000.0 / 12);
}

TEST(Muistipeli, a_faultless_game_scores_a_thousand_and_finishes)
{
    Muistipeli peli(3, 20);
    Muistipeli::Tikki tikki;
    for (int k = 0; k < 3; ++k) {
        peli.Napsauta(k);
        Aja(peli);
        peli.Napsauta(k + 3);
        // Aja must run out the pause, or the next click would be refused. Each round overwrites
        // the tick, so the one checked below belongs to the last pair.
        tikki = Aja(peli).first;
    }
    EXPECT_TRUE(tikki.valmis);
    EXPECT_DOUBLE_EQ(peli.Pistesumma(), 1000);
}

TEST(Muistipelin_parhaat, keeps_ten_in_order_with_the_unrounded_score_against_the_rounded)
{
    Muistipelin_parhaat parhaat;
    const QDate päivä(2006, 5, 3);
    parhaat.Tallenna_paras_tulos(0, päivä);
    EXPECT_EQ(parhaat.Tulokset()[0].Tulospisteet, 0);
    parhaat.Tallenna_paras_tulos(875, päivä);
    parhaat.Tallenna_paras_tulos(875, päivä.addDays(1));
    // 875.3 is more than the stored 875 and goes above it, then is itself stored as 875. The equal
    // score before it was not more, and so went below the first.
    parhaat.Tallenna_paras_tulos(875.3, päivä.addDays(2));
    EXPECT_EQ(parhaat.Tulokset()[0], (Muistipelin_parhaat::Paras_tulos{875, "05.05.2006"}));
    EXPECT_EQ(parhaat.Tulokset()[1], (Muistipelin_parhaat::Paras_tulos{875, "03.05.2006"}));
    EXPECT_EQ(parhaat.Tulokset()[2], (Muistipelin_parhaat::Paras_tulos{875, "04.05.2006"}));
    // Each of these beats the ones before, and the ten together push the three scores of 875 off
    // the end.
    for (int i = 1; i <= 10; ++i)
        parhaat.Tallenna_paras_tulos(900 + i, päivä);
    EXPECT_EQ(parhaat.Tulokset().front().Tulospisteet, 910);
    EXPECT_EQ(parhaat.Tulokset().back().Tulospisteet, 901);
}

} // namespace
} // namespace orvi
