#include "framework/scoring/scoring.h"
#include "platform/base/error.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

using enum Tapahtuma;

/// Four items of a typed gap exercise, whose row costs 20, 40, 10 and 30 percent.
struct Harjoitus {
    explicit Harjoitus(Ohjelma ohjelma = Ohjelma::Kielivo, double tiukkuus = 1)
        : pisteytys(ohjelma, nykyinen, aiheet, oppilas, tiukkuus)
    {
        pisteytys.Aseta_taulukko(Pisteytystaulukko::Jäsennä(
            {"6;1;1;20;40;10;30", "", "7;2;1;50;0;0;0", "16;1;1;60;0;0;0", "16;3;1;100;0;0;0", "13;1;1;100;50;0;0"},
            "taulu"));
        Aloita();
    }

    void Aloita() { pisteytys.Alusta_pisteytys(4, {"1.1", "1.1", "1.2"}); }

    /// A run that the window finishes, or one that the pupil leaves before its end.
    void Suorita(int numero, int ratkaistuja, bool valmis = true)
    {
        nykyinen.Harjoituksen_numero = numero;
        Aloita();
        for (int kohta = 1; kohta <= ratkaistuja; ++kohta)
            pisteytys.Kirjaa_tapahtuma(kohta, Oikein);
        if (valmis)
            pisteytys.Merkitse_valmiiksi();
        pisteytys.Tallenna_tulos(tietokanta);
    }

    Nykyinen_harjoitus nykyinen{.Harjoitustyyppi = Tyyppi::Aukko, .Harjoituksen_aihe = 2};
    Aiheindeksi aiheet{"1 Sanat\n1.1 Nominit\n1.2 Verbit"};
    Harjoitustietokanta tietokanta{
        {{.Numero = 9, .Pääaihe = "A"}, {.Numero = 5, .Pääaihe = "A"}, {.Numero = 7, .Pääaihe = "B"}}};
    Oppilastiedosto oppilas;
    mPisteytys pisteytys;
};

TEST(Scoring, EventsLowerAnItemsValue)
{
    const struct {
        std::vector<Tapahtuma> tapahtumat;
        float arvo;
        double tiukkuus = 1;
        double prosentti = 100;
    } tapaukset[] = {
        {{Väärin}, 20},
        {{Väärin}, 22.5, 1, 50},
        {{Sanakirja, Kuuntelu}, 15},
        {{Apu, Apu, Apu}, 10},
        {{Väärin, Apu, Apu}, 22.5, 0},
        {{Väärin, Väärin, Apu, Apu}, 0, 2},
        {{Oikein, Väärin, Apu}, 25},
        {{Oikein, Peruttu, Väärin}, 20},
    };
    for (const auto& tapaus : tapaukset) {
        Harjoitus h(Ohjelma::Kielivo, tapaus.tiukkuus);
        for (const Tapahtuma tapahtuma : tapaus.tapahtumat)
            h.pisteytys.Kirjaa_tapahtuma(2, tapahtuma, true, tapaus.prosentti);
        EXPECT_NEAR(h.pisteytys.Kohtatulokset()[2].Arvo, tapaus.arvo, 1e-4) << &tapaus - tapaukset;
    }
}

TEST(Scoring, TheFactorFollowsTheTypeThatRunsAndItsSubType)
{
    const struct {
        Ohjelma ohjelma;
        int tyyppi;
        int alatyyppi;
        Aukkolaji laji;
        float kerroin;
    } tapaukset[] = {
        // Both variants of the word bank are priced by the bank's row.
        {Ohjelma::Kielivo, 7, 20, Aukkolaji::Tavallinen, 0.5f},
        {Ohjelma::Kielivo, 7, 21, Aukkolaji::Tavallinen, 0.5f},
        {Ohjelma::Kielivo, 7, 3, Aukkolaji::Tavallinen, 0},
        // Picking is priced by its own row, not as a typed gap: there is none here.
        {Ohjelma::Kielivo, 14, 1, Aukkolaji::Poiminta, 0},
        {Ohjelma::Mettiset, 4, 1, Aukkolaji::Sijoittelu, 0},
        // A wrong box costs what the sorting's row says, whatever the number of boxes.
        {Ohjelma::Tarinvo, 13, 1, Aukkolaji::Luokittelu, 1},
        // A big picture's variant has its own row: a card dropped on a number is a chosen answer, a name typed is not.
        {Ohjelma::Mettiset, 16, 1, Aukkolaji::Tavallinen, 0.6f},
        {Ohjelma::Mettiset, 16, 3, Aukkolaji::Tavallinen, 1},
    };
    for (const auto& tapaus : tapaukset) {
        Harjoitus h(tapaus.ohjelma);
        h.nykyinen.Harjoitustyyppi = tapaus.tyyppi;
        h.nykyinen.Harjoituksen_alatyyppi = tapaus.alatyyppi;
        h.nykyinen.Aukkoharjoituksen_laji = tapaus.laji;
        EXPECT_FLOAT_EQ(h.pisteytys.Anna_vähennyskerroin(Väärin), tapaus.kerroin) << &tapaus - tapaukset;
    }
}

TEST(Scoring, AnswersAreCountedByTopicAndGroup)
{
    Harjoitus h;
    const auto vastaa = [&h] {
        for (const auto& [kohta, tapahtuma] : {std::pair{1, Väärin}, {1, Oikein}, {2, Oikein}, {4, Väärin}, {99, Apu}})
            h.pisteytys.Kirjaa_tapahtuma(kohta, tapahtuma);
    };
    vastaa();
    EXPECT_FLOAT_EQ(h.pisteytys.Tulos(), 45);
    EXPECT_EQ(h.oppilas.Apunäyttökerrat, 1);
    EXPECT_EQ(h.pisteytys.Aihelaskurit().at(2).Väärät_harjoituksessa, 1);
    // A run left before its end counts in no topic or group of the pupil's; a finished one does.
    h.pisteytys.Tallenna_tulos(h.tietokanta);
    EXPECT_TRUE(h.oppilas.Aihevastaukset.empty());
    EXPECT_EQ(h.oppilas.Ryhmävastaukset[2], 0);
    h.Aloita();
    vastaa();
    h.pisteytys.Merkitse_valmiiksi();
    h.pisteytys.Tallenna_tulos(h.tietokanta);
    EXPECT_EQ(h.oppilas.Aihevastaukset, (std::map<int, int>{{0, 1}, {2, 3}}));
    EXPECT_EQ(h.oppilas.Ryhmävirheet[2], 2);
    EXPECT_EQ(h.oppilas.Ryhmävastaukset[2], 4);

    h.Aloita();
    EXPECT_EQ(h.pisteytys.Aihelaskurit().at(2).Oikeat_harjoituksessa, 0);
    EXPECT_EQ(h.pisteytys.Aihelaskurit().at(2).Oikeat_yhteensä, 4);
}

/// Picking: four words scored as one whole, whose every wrong answer costs the whole its word's share of 20 % (5
/// points). A pick of no word counts in no topic, unless it was put in a box: then it is a wrong answer on the box's
/// topic, whatever word it was. The end of the whole is no answer of its own.
TEST(Scoring, AWholeAnsweredWordByWordJudgesEachTopicByItsOwnWords)
{
    Harjoitus h;
    h.nykyinen.Harjoituksen_numero = 9;
    h.pisteytys.Alusta_sanoittain({"1.1", "1.1", "1.2", "1.2"});
    h.pisteytys.Kirjaa_sanalle(0, Väärin, 25);
    h.pisteytys.Kirjaa_sanalle(0, Väärin, 25, "1.2");
    h.pisteytys.Kirjaa_sanalle(3, Väärin, 25);
    h.pisteytys.Kirjaa_sanalle(1, Oikein);
    h.pisteytys.Kirjaa_sanalle(3, Oikein);
    EXPECT_FLOAT_EQ(h.pisteytys.Kohtatulokset().at(1).Arvo, 85);
    EXPECT_EQ(h.pisteytys.Kohtatulokset().at(1).Virheet, 3);
    EXPECT_FLOAT_EQ(h.pisteytys.Tulos(), 0) << "the window keeps the running result";
    EXPECT_EQ(h.pisteytys.Aihelaskurit().at(2).Oikeat_harjoituksessa, 1);
    EXPECT_EQ(h.pisteytys.Aihelaskurit().at(2).Väärät_harjoituksessa, 0);
    EXPECT_EQ(h.pisteytys.Aihelaskurit().at(3).Oikeat_harjoituksessa, 1);
    EXPECT_EQ(h.pisteytys.Aihelaskurit().at(3).Väärät_harjoituksessa, 2);
    EXPECT_FALSE(h.pisteytys.Aihelaskurit().contains(0));
    EXPECT_EQ(h.pisteytys.Vastaamatta(), 2);
    EXPECT_EQ(h.pisteytys.Vastaamatta(2), 1);
    EXPECT_EQ(h.pisteytys.Vastaamatta(3), 1);

    h.pisteytys.Kirjaa_tapahtuma(1, Oikein);
    h.pisteytys.Merkitse_valmiiksi();
    h.pisteytys.Tallenna_tulos(h.tietokanta);
    EXPECT_EQ(h.oppilas.Aihevastaukset[2], 1);
    EXPECT_EQ(h.oppilas.Aihevirheet[2], 0);
    EXPECT_EQ(h.oppilas.Aihevastaukset[3], 3);
    EXPECT_EQ(h.oppilas.Aihevirheet[3], 2);
    EXPECT_EQ(h.oppilas.Ryhmävastaukset[2], 5);
    EXPECT_EQ(h.oppilas.Ryhmävirheet[2], 3);

    h.Aloita();
    EXPECT_EQ(h.pisteytys.Vastaamatta(), 4) << "a new run has items again, not words";
}

TEST(Scoring, WhatTheTeacherJudgesEarnsNothingAndCountsInNoTopic)
{
    Harjoitus h;
    h.pisteytys.Jätä_opettajalle({2, 4});
    EXPECT_EQ(h.pisteytys.Arvioitavia_kohtia(), 2);
    h.pisteytys.Kirjaa_tapahtuma(1, Oikein);
    EXPECT_EQ(h.pisteytys.Vastaamatta(), 3) << "the teacher's items left are left too";
    for (const int kohta : {2, 4})
        h.pisteytys.Kirjaa_tapahtuma(kohta, Oikein);
    h.pisteytys.Kirjaa_tapahtuma(3, Väärin);
    EXPECT_EQ(h.pisteytys.Vastaamatta(), 0) << "an answer that earns nothing is answered";
    EXPECT_FLOAT_EQ(h.pisteytys.Tulos(), 50);
    EXPECT_EQ(h.pisteytys.Aihelaskurit().at(2).Oikeat_harjoituksessa, 1) << "item 2 is the teacher's";
    EXPECT_FALSE(h.pisteytys.Aihelaskurit().contains(0)) << "item 4 is the teacher's";
    EXPECT_EQ(h.pisteytys.Aihelaskurit().at(3).Väärät_harjoituksessa, 1);
    EXPECT_EQ(h.pisteytys.Aihelaskurit().at(3).Oikeat_harjoituksessa, 0);

    // A wrong answer in a box counts in the box's topic, though the item belongs to another.
    h.Aloita();
    h.pisteytys.Kirjaa_tapahtuma(1, Väärin, true, 100, "1.2");
    h.pisteytys.Kirjaa_tapahtuma(1, Oikein);
    EXPECT_EQ(h.pisteytys.Aihelaskurit().at(3).Väärät_harjoituksessa, 1);
    EXPECT_EQ(h.pisteytys.Aihelaskurit().at(2).Väärät_harjoituksessa, 0);
    EXPECT_EQ(h.pisteytys.Aihelaskurit().at(2).Oikeat_harjoituksessa, 1);

    // Where every item is the teacher's, the items keep their shares, so that a finished run shows as done.
    h.Aloita();
    h.pisteytys.Jätä_opettajalle({1, 2, 3, 4});
    EXPECT_EQ(h.pisteytys.Arvioitavia_kohtia(), 0);
    EXPECT_FLOAT_EQ(h.pisteytys.Kohtatulokset()[1].Arvo, 25);
}

TEST(Scoring, OnlyARunThatWasWorkedOnIsStoredAndTheBestStays)
{
    Harjoitus h;
    h.Suorita(9, 0);
    EXPECT_EQ(h.oppilas.Suoritukset(9), 0);

    h.Suorita(7, 1);
    h.Suorita(9, 4);
    h.Suorita(9, 1);
    h.Suorita(5, 2);
    h.pisteytys.Tallenna_tulos(h.tietokanta);
    EXPECT_EQ(h.oppilas.Pura_tulos(9), 100);
    EXPECT_EQ(h.oppilas.Suoritukset(5), 1);
    EXPECT_EQ(h.oppilas.Ryhmätulokset[2], 75);

    h.nykyinen.Triplan_rivi = 2;
    h.Suorita(3, 3);
    EXPECT_EQ(h.oppilas.Harjoitustulokset[3], (std::array<double, 4>{25, 0, 75, 0}));
}

TEST(Scoring, ARunLeftBeforeItsEndKeepsItsResultOnlyUntilTheExerciseIsFinished)
{
    Harjoitus h;
    h.Suorita(9, 1, false);
    EXPECT_EQ(h.oppilas.Pura_tulos(9), 25) << "tried and left: its result so far";
    EXPECT_EQ(h.oppilas.Suoritukset(9), 0) << "not an attempt";
    EXPECT_EQ(h.oppilas.Ryhmäsuoritukset[2], 0) << "nor counted in its group";
    h.Suorita(9, 2, false);
    EXPECT_EQ(h.oppilas.Pura_tulos(9), 50);

    // The first finished run replaces it, though lower; a run left after that changes nothing.
    h.Suorita(9, 1);
    EXPECT_EQ(h.oppilas.Pura_tulos(9), 25);
    EXPECT_EQ(h.oppilas.Suoritukset(9), 1);
    h.Suorita(9, 3, false);
    EXPECT_EQ(h.oppilas.Pura_tulos(9), 25);
    EXPECT_EQ(h.oppilas.Suoritukset(9), 1);
}

TEST(Scoring, ARunThatOnlyTheTeacherJudgesIsDoneWithNoScore)
{
    Harjoitus h;
    const auto opettajan = [&h](int numero, int ratkaistuja, bool valmis) {
        h.nykyinen.Harjoituksen_numero = numero;
        h.Aloita();
        h.pisteytys.Jätä_opettajalle({1, 2, 3, 4});
        for (int kohta = 1; kohta <= ratkaistuja; ++kohta)
            h.pisteytys.Kirjaa_tapahtuma(kohta, Oikein);
        if (valmis)
            h.pisteytys.Merkitse_valmiiksi();
        h.pisteytys.Tallenna_tulos(h.tietokanta);
    };
    opettajan(9, 2, false);
    EXPECT_EQ(h.oppilas.Pura_tulos(9), 50) << "left before its end, as any other";
    EXPECT_FALSE(h.oppilas.Opettajan_luettava(9));

    // Done, with no score: the group's result averages the scored run alone.
    h.Suorita(5, 2);
    opettajan(9, 4, true);
    EXPECT_EQ(h.oppilas.Suoritukset(9), 1);
    EXPECT_TRUE(h.oppilas.Opettajan_luettava(9));
    EXPECT_FALSE(h.oppilas.Pisteytetty(9));
    EXPECT_EQ(h.oppilas.Pura_tulos(9), 0);
    EXPECT_EQ(h.oppilas.Ryhmäsuoritukset[2], 2);
    EXPECT_EQ(h.oppilas.Ryhmätulokset[2], 50);

    // An older file's score for it stays as it is.
    h.oppilas.Harjoitustulokset[7] = {100};
    h.oppilas.Suorituskerrat[7] = 1;
    opettajan(7, 4, true);
    EXPECT_EQ(h.oppilas.Pura_tulos(7), 100);
    EXPECT_FALSE(h.oppilas.Opettajan_luettava(7));

    // A triple's part that the teacher reads is left out of the mean of its parts.
    h.nykyinen.Triplan_rivi = 2;
    h.Suorita(3, 3);
    h.nykyinen.Triplan_rivi = 1;
    opettajan(3, 4, true);
    EXPECT_EQ(h.oppilas.Harjoitustulokset[3], (std::array<double, 4>{37.5, Opettajan_luettava_tulos, 75, 0}));
    EXPECT_TRUE(h.oppilas.Opettajan_luettava(3, 1));
    EXPECT_EQ(h.oppilas.Pura_tulos(3, 1), 0);
}

TEST(Scoring, MettisetCountsTheSectionAndRewardsANewBestAbove70)
{
    Harjoitus h(Ohjelma::Mettiset);
    h.pisteytys.Laske_harjoitusnumero = [](int paikka) { return 20 + paikka; };
    h.Suorita(3, 1);
    h.Suorita(21, 2);
    EXPECT_FALSE(h.oppilas.Muistipelejä_jäljellä.contains(2));
    h.Suorita(40, 3);
    EXPECT_EQ(std::exchange(h.oppilas.Muistipelejä_jäljellä[2], 0), 3);
    h.Suorita(40, 3);
    EXPECT_EQ(h.oppilas.Muistipelejä_jäljellä[2], 0);
    EXPECT_EQ(h.oppilas.Jaksojen_tehdyt[2], 2);
    EXPECT_TRUE(h.oppilas.Aihevastaukset.empty());
}

TEST(ScoringFiles, DamagedLinesAreRefused)
{
    using enum Palautetekstitiedosto::Muoto;
    EXPECT_THROW(Pisteytystaulukko::Jäsennä({"6;1;1;20;40;10"}, "t"), FileError);
    EXPECT_THROW(Pisteytystaulukko::Jäsennä({"6;1;1;20;x;10;0"}, "t"), FileError);
    EXPECT_THROW(Palautetekstitiedosto::Jäsennä({"a;0;9;0", "", ""}, Tekstit, "p"), FileError);
    EXPECT_THROW(Palautetekstitiedosto::Jäsennä({"a;0;40000;0", ""}, Tekstit, "p"), FileError);
    EXPECT_THROW(Palautetekstitiedosto::Jäsennä({"l;a;0;9x;0", ""}, Linkit, "p"), FileError);

    const auto luettu =
        Palautetekstitiedosto::Jäsennä({" Hyvä työ;12abc;;3 ", "ilman rivinvaihtoa;0;9;0"}, Tekstit, "p");
    EXPECT_EQ(luettu.Rivit(Tekstit), QStringList{"Hyvä työ;12;0;3"});
}

} // namespace
} // namespace orvi
