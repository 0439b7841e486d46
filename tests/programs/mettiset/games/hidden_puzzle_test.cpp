/*
 * Plays the word search without a window, on a fixed 6 x 6 board and on generated grids. A run is
 * judged from a start cell to an end cell, whether it comes from two clicks, from Enter pressed
 * twice, or straight through Tarkista_merkitty_sana. The verdict comes back as an effect holding
 * the booked events, clip, message and progress, while the board keeps the found words, uncovered
 * cells, cursor and current hint. Events and hint numbers count words from 1, whereas Löydetty,
 * Sanat and Vihjettä_napsautettu count from 0.
 */
#include "programs/mettiset/games/hidden_puzzle.h"

#include "programs/mettiset/games/hidden_words.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

using Kirjaus = Piilosanan_vaikutus::Tapahtumakirjaus;

// sarake and rivi count from 1, but the board's points count from 0 and give the column first:
// KALA at column 2, row 4 starts at (1,3). Of the directions, 2 runs right, 3 down to the right
// and 4 down.
Kätketty_sana Paikalla(const QString& sana, int sarake, int rivi, int suunta, int leike)
{
    return {.Näyttöteksti = sana.toLower(),
            .Sana = sana,
            .Äänileike = leike,
            .Rivi = rivi,
            .Sarake = sarake,
            .Suunta = suunta};
}

/// TALOUS along the top, TALO down the right edge, KALA across row 3; KALA also stands by chance on the diagonal
/// from (1,1), through KALA's own "L" at (3,3).
Piilosana Lauta()
{
    return Piilosana({Paikalla("TALOUS", 1, 1, 2, 11), Paikalla("TALO", 6, 2, 4, 12), Paikalla("KALA", 2, 4, 2, 13)},
                     {"TALOUS", "EKNIRT", "PIAVEA", "MKALAL", "SUNLAO", "REJAHV"});
}

TEST(Piilosana, a_right_run_scores_plays_uncovers_and_clears_the_start)
{
    auto peli = Lauta();
    // The first word has the bit of value 1, both in the cell where it starts and in each cell it
    // covers.
    EXPECT_EQ(peli.Ruutu({0, 0}).Alkubitit, 1);
    EXPECT_EQ(peli.Ruutu({1, 0}).Sanabitit, 1);
    EXPECT_EQ(peli.Ruutu({0, 1}).Sanabitit, Täyteruutu);
    // The first click only sets the start, so nothing is booked until the second one ends the run.
    EXPECT_TRUE(peli.Napsauta({1, 3}, Piilosana::Painike::Vasen).tapahtumat.empty());
    EXPECT_EQ(peli.Merkinnän_alku(), QPoint(1, 3));
    const auto vaikutus = peli.Napsauta({4, 3}, Piilosana::Painike::Vasen);
    // KALA is the third word, so the event says 3 where Löydetty takes 2.
    EXPECT_EQ(vaikutus.tapahtumat, std::vector<Kirjaus>({{3, Tapahtuma::Oikein}}));
    EXPECT_EQ(vaikutus.leike, 13);
    EXPECT_EQ(vaikutus.edistyminen, 3);
    EXPECT_FALSE(vaikutus.valmis);
    EXPECT_TRUE(peli.Löydetty(2));
    EXPECT_FALSE(peli.Merkinnän_alku());
    EXPECT_TRUE(peli.Paljastettu({1, 3}));
    EXPECT_TRUE(peli.Paljastettu({4, 3}));
    // The cursor moves on from the uncovered end cell to the next letter.
    EXPECT_EQ(peli.Kursori(), QPoint(5, 3));
    EXPECT_EQ(peli.Nykyinen_kohta(), 1);
}

TEST(Piilosana, a_word_inside_another_on_its_line_is_found_at_its_own_place)
{
    auto peli = Lauta();
    peli.Napsauta({0, 0}, Piilosana::Painike::Vasen);
    // The run (0,0) to (3,0) reads TALO, but these are the first four letters of TALOUS. The word
    // is credited at its own place down the right edge, and the cells of TALOUS stay covered and
    // keep their bit.
    const auto vaikutus = peli.Napsauta({3, 0}, Piilosana::Painike::Vasen);
    EXPECT_TRUE(vaikutus.viesti.contains("päällekkäin toisen sanan kanssa.  Merkitsen"));
    EXPECT_EQ(vaikutus.tapahtumat, std::vector<Kirjaus>({{2, Tapahtuma::Oikein}}));
    EXPECT_TRUE(peli.Löydetty(1));
    for (int rivi = 1; rivi <= 4; ++rivi)
        EXPECT_TRUE(peli.Paljastettu({5, rivi})) << rivi;
    EXPECT_EQ(peli.Ruutu({0, 0}).Sanabitit, 1);

    // Marking a found word again gives a message but no event, so it neither scores nor costs.
    const auto uudelleen = peli.Tarkista_merkitty_sana({5, 1}, {5, 4});
    EXPECT_TRUE(uudelleen.viesti.contains("olet löytänyt tämän sanan jo aikaisemmin."));
    EXPECT_TRUE(uudelleen.tapahtumat.empty());
    EXPECT_EQ(peli.Löydettyjä(), 1);
}

TEST(Piilosana, a_chance_occurrence_across_other_words_moves_the_word_there)
{
    auto peli = Lauta();
    // The diagonal reads KALA too, and it does not lie along another word as TALO did inside
    // TALOUS. The word itself is therefore moved: its start and direction change, and the new
    // cells are uncovered.
    const auto vaikutus = peli.Tarkista_merkitty_sana({1, 1}, {4, 4});
    EXPECT_TRUE(vaikutus.viesti.isEmpty());
    EXPECT_EQ(vaikutus.tapahtumat, std::vector<Kirjaus>({{3, Tapahtuma::Oikein}}));
    const auto& kala = peli.Sanat()[2];
    EXPECT_EQ(kala.Alkuruutu(), QPoint(1, 1));
    EXPECT_EQ(kala.Suunta, 3);
    for (const QPoint ruutu : {QPoint(1, 1), QPoint(2, 2), QPoint(3, 3), QPoint(4, 4)})
        EXPECT_TRUE(peli.Paljastettu(ruutu)) << ruutu.x();
    // The old cells keep their letters as fillers.
    EXPECT_EQ(peli.Ruutu({1, 3}).Sanabitit, Täyteruutu);
    EXPECT_EQ(peli.Ruutu({4, 3}).Sanabitit, Täyteruutu);
}

TEST(Piilosana, a_wrong_run_costs_an_error_on_the_current_word)
{
    struct Tapaus {
        const char* selitys;
        QPoint alku, loppu;
    };
    // The bent run goes two columns across and one row down, so it is no straight line. The
    // reversed one reads ALAK, which does not count for KALA, and the last reads EPM.
    const Tapaus tapaukset[] = {{"bent", {3, 0}, {1, 1}}, {"reversed", {4, 3}, {1, 3}}, {"no word", {0, 1}, {0, 3}}};
    for (const auto& tapaus : tapaukset) {
        auto peli = Lauta();
        // Makes the second word current, so that the error has a known word to be charged to.
        peli.Vihjettä_napsautettu(1);
        const auto vaikutus = peli.Tarkista_merkitty_sana(tapaus.alku, tapaus.loppu);
        EXPECT_EQ(vaikutus.tapahtumat, std::vector<Kirjaus>({{2, Tapahtuma::Väärin}})) << tapaus.selitys;
        EXPECT_EQ(vaikutus.edistyminen, 2) << tapaus.selitys;
        EXPECT_EQ(peli.Virheitä(), 1) << tapaus.selitys;
    }
}

TEST(Piilosana, a_click_picks_the_word_that_a_wrong_run_from_the_kept_start_is_charged_to)
{
    auto peli = Lauta();
    peli.Napsauta({5, 2}, Piilosana::Painike::Vasen); // any letter starts a run while none is started
    EXPECT_EQ(peli.Merkinnän_alku(), QPoint(5, 2));
    // The cell holds the A of TALO, so the click also makes that word current.
    EXPECT_EQ(peli.Nykyinen_kohta(), 2);
    // This is the first letter of KALA, so the click moves the start here. Otherwise it would have
    // ended a bent run from (5,2) and cost an error.
    peli.Napsauta({1, 3}, Piilosana::Painike::Vasen);
    EXPECT_EQ(peli.Nykyinen_kohta(), 3);
    // KAL is one letter short of the word.
    const auto vaikutus = peli.Napsauta({3, 3}, Piilosana::Painike::Vasen);
    EXPECT_EQ(vaikutus.tapahtumat, std::vector<Kirjaus>({{3, Tapahtuma::Väärin}}));
    EXPECT_EQ(vaikutus.edistyminen, 3);
    EXPECT_EQ(peli.Merkinnän_alku(), QPoint(1, 3));
    // The start stays: the next end cell judges a new run from it.
    EXPECT_EQ(peli.Napsauta({4, 3}, Piilosana::Painike::Vasen).tapahtumat,
              std::vector<Kirjaus>({{3, Tapahtuma::Oikein}}));
}

TEST(Piilosana, the_start_is_dropped_by_the_right_button_escape_and_any_first_letter)
{
    auto peli = Lauta();
    peli.Napsauta({1, 3}, Piilosana::Painike::Vasen);
    peli.Napsauta({0, 0}, Piilosana::Painike::Vasen);
    EXPECT_EQ(peli.Merkinnän_alku(), QPoint(0, 0));
    EXPECT_TRUE(peli.Napsauta({3, 3}, Piilosana::Painike::Oikea).tapahtumat.empty());
    EXPECT_FALSE(peli.Merkinnän_alku());
    peli.Napsauta({0, 0}, Piilosana::Painike::Vasen);
    peli.Escape();
    EXPECT_FALSE(peli.Merkinnän_alku());
    EXPECT_EQ(peli.Virheitä(), 0);
}

TEST(Piilosana, the_keyboard_marks_a_word_and_skips_uncovered_cells)
{
    auto peli = Lauta();
    peli.Tarkista_merkitty_sana({5, 1}, {5, 4}); // uncovers TALO down the right edge
    struct Tapaus {
        QPoint alku;
        Piilosana::Siirto siirto;
        QPoint loppu;
    };
    using enum Piilosana::Siirto;
    // Moving right or down past the edge goes on at the start of the next row or column, and left
    // and up do the reverse. A diagonal step over the top or bottom keeps its column, as (4,0) to
    // (4,5) does. Over a side it changes column and row: (0,1) goes to (5,2), which is uncovered,
    // so one more step leads to (4,3).
    const Tapaus tapaukset[] = {
        {{4, 1}, Oikealle, {0, 2}},      {{5, 0}, Alas, {5, 5}},          {{0, 0}, Ylös, {5, 5}},
        {{0, 0}, Vasemmalle, {5, 5}},    {{0, 0}, Ylävasemmalle, {0, 5}}, {{5, 5}, Alaoikealle, {5, 0}},
        {{0, 1}, Alavasemmalle, {4, 3}}, {{4, 0}, Yläoikealle, {4, 5}},   {{5, 5}, Alas, {0, 0}},
    };
    for (const auto& tapaus : tapaukset) {
        // The answer screen puts the cursor on a word's first letter; hint clicks choose the word.
        const int sana = tapaus.alku == QPoint(0, 0) ? 0 : -1;
        if (sana < 0) {
            // Walks the covered cells row by row. A start among the uncovered cells (5,1) to (5,4)
            // would never be reached, and the loop would not end.
            while (peli.Kursori() != tapaus.alku)
                peli.Siirrä(Oikealle);
        } else {
            peli.Vihjettä_napsautettu(0);
            peli.Näytä_vastaus();
        }
        peli.Siirrä(tapaus.siirto);
        EXPECT_EQ(peli.Kursori(), tapaus.loppu) << tapaus.alku.x() << "," << tapaus.alku.y();
    }

    peli.Vihjettä_napsautettu(2);
    peli.Näytä_vastaus();
    EXPECT_EQ(peli.Kursori(), QPoint(1, 3));
    peli.Enter();
    // Three steps lead from the first to the fourth letter; no cell of KALA is uncovered yet, so
    // none is skipped.
    for (int i = 0; i < 3; ++i)
        peli.Siirrä(Oikealle);
    const auto vaikutus = peli.Enter();
    EXPECT_EQ(vaikutus.tapahtumat, std::vector<Kirjaus>({{3, Tapahtuma::Oikein}}));
}

TEST(Piilosana, the_last_word_finishes_and_then_keys_and_clicks_do_nothing)
{
    auto peli = Lauta();
    peli.Tarkista_merkitty_sana({0, 0}, {5, 0});
    peli.Tarkista_merkitty_sana({5, 1}, {5, 4});
    const auto vaikutus = peli.Tarkista_merkitty_sana({1, 3}, {4, 3});
    EXPECT_TRUE(vaikutus.valmis);
    EXPECT_TRUE(peli.Valmis());
    // The cursor is kept for comparison, as finding the last word may itself have moved it.
    const QPoint kursori = peli.Kursori();
    peli.Siirrä(Piilosana::Siirto::Oikealle);
    EXPECT_EQ(peli.Kursori(), kursori);
    EXPECT_TRUE(peli.Napsauta({1, 1}, Piilosana::Painike::Vasen).tapahtumat.empty());
    EXPECT_FALSE(peli.Merkinnän_alku());
}

TEST(Piilosana, listening_costs_only_while_the_word_is_unfound_and_the_dictionary_follows_the_hints)
{
    auto peli = Lauta();
    // No hint has been clicked, so listening concerns the first word, which is still unfound.
    EXPECT_EQ(peli.Kuuntele().tapahtumat, std::vector<Kirjaus>({{1, Tapahtuma::Kuuntelu}}));
    // Clicking the hint of an unfound word chooses it but plays nothing; once TALO is found, the
    // same click gives clip 12.
    EXPECT_FALSE(peli.Vihjettä_napsautettu(1).leike);
    EXPECT_EQ(peli.Sanakirjan_kohta(), 2);
    peli.Tarkista_merkitty_sana({5, 1}, {5, 4});
    EXPECT_EQ(peli.Vihjettä_napsautettu(1).leike, 12);
    const auto kuuntelu = peli.Kuuntele();
    EXPECT_TRUE(kuuntelu.tapahtumat.empty());
    EXPECT_EQ(kuuntelu.leike, 12);
    // The cell is a filler, so there is no word for the dictionary to follow.
    peli.Napsauta({2, 2}, Piilosana::Painike::Vasen);
    EXPECT_FALSE(peli.Sanakirjan_kohta());
}

TEST(Piilosana, fillers_are_capitals_that_start_no_word_with_a_neighbour)
{
    // Several seeds give several layouts, and a failure can be repeated with the same seed.
    for (const quint32 siemen : {1u, 2u, 3u, 4u}) {
        Random satunnainen(siemen);
        const auto sanat = Luo_ruudukko({Paikalla("ÄITI", 0, 0, 0, 0), Paikalla("KISSA", 0, 0, 0, 0),
                                         Paikalla("AURINKO", 0, 0, 0, 0), Paikalla("TALO", 0, 0, 0, 0)},
                                        8, 8, satunnainen);
        const Piilosana peli(sanat, 8, satunnainen);
        for (int rivi = 0; rivi < 8; ++rivi)
            for (int sarake = 0; sarake < 8; ++sarake) {
                const auto& ruutu = peli.Ruutu({sarake, rivi});
                // Only pairs with a filler in them are checked, because the letters of the words
                // must of course spell their own beginnings.
                if (ruutu.Sanabitit != Täyteruutu)
                    continue;
                // Even with ÄITI among the words, no filler is an Ä.
                EXPECT_TRUE(ruutu.Kirjain >= u'A' && ruutu.Kirjain <= u'Z');
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint naapuri(sarake + dx, rivi + dy);
                        // Skips the cell itself and neighbours off the grid; a corner cell has
                        // only three to check.
                        if ((dx == 0 && dy == 0) || naapuri.x() < 0 || naapuri.y() < 0 || naapuri.x() >= 8 ||
                            naapuri.y() >= 8)
                            continue;
                        const QChar toinen = peli.Ruutu(naapuri).Kirjain;
                        for (const auto& sana : sanat) {
                            // Both reading orders are tried in all eight directions. With TALO in
                            // the grid, a filler A may not touch a T, nor a filler T an A, since
                            // either pair would read TA.
                            EXPECT_NE(QString(ruutu.Kirjain) + toinen, sana.Sana.left(2));
                            EXPECT_NE(QString(toinen) + ruutu.Kirjain, sana.Sana.left(2));
                        }
                    }
            }
    }
}

} // namespace
} // namespace orvi
