#include "programs/mettiset/games/hidden_words.h"

#include "support/scripted_random.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace orvi {
namespace {

Harjoituskohde Rivi(const QString& sana, int leike = 0)
{
    Harjoituskohde kohde;
    kohde.Osat.push_back({.Sana = sana, .Vihje = sana + " vihje", .Ääninumero = leike});
    kohde.Käännös = sana + " sanakirjaan";
    kohde.Kuvanumero = leike + 100;
    return kohde;
}

QStringList Sanat(const std::vector<Kätketty_sana>& sanat)
{
    QStringList tekstit;
    for (const auto& sana : sanat)
        tekstit << sana.Sana;
    return tekstit;
}

Kätketty_sana Paikalla(const QString& sana, int sarake, int rivi, int suunta)
{
    return {.Näyttöteksti = sana, .Sana = sana, .Rivi = rivi, .Sarake = sarake, .Suunta = suunta};
}

TEST(Piilosanan_koko, grows_with_the_grade_and_varies_from_grade_four)
{
    ScriptedRandom satunnainen({0.0, 0.99, 0.0, 0.99, 0.5});
    EXPECT_EQ(Piilosanan_koko(1, satunnainen), 8);
    EXPECT_EQ(Piilosanan_koko(3, satunnainen), 10);
    EXPECT_EQ(Piilosanan_koko(4, satunnainen), 10);
    EXPECT_EQ(Piilosanan_koko(4, satunnainen), 11);
    EXPECT_EQ(Piilosanan_koko(5, satunnainen), 10);
    EXPECT_EQ(Piilosanan_koko(6, satunnainen), 13);
    EXPECT_EQ(Piilosanan_koko(6, satunnainen), 12);
}

TEST(Lue_sanat, keeps_the_first_of_exact_repeats_and_the_words_that_fit_the_grid)
{
    std::vector<Harjoituskohde> kohteet{Rivi(""),     Rivi("kala", 3),    Harjoituskohde{}, Rivi("kala"),
                                        Rivi("Kala"), Rivi("ilmapallot"), Rivi(""),         Rivi("")};
    const auto sanat = Lue_sanat(kohteet, 8);
    // The empty word before any other stands for nothing; a later one is read once, for the generator to drop.
    EXPECT_EQ(Sanat(sanat), QStringList({"kala", "Kala", ""}));
    EXPECT_EQ(sanat[0].Näyttöteksti, "kala");
    EXPECT_EQ(sanat[0].Äänileike, 3);
    EXPECT_EQ(sanat[0].Osan_teksti, "kala vihje");
    EXPECT_EQ(sanat[0].Rivin_teksti, "kala sanakirjaan");
    EXPECT_EQ(sanat[0].Rivin_arvo, 103);

    std::vector<Harjoituskohde> monta;
    monta.reserve(20);
    for (int i = 0; i < 20; ++i)
        monta.push_back(Rivi(QString("sana%1").arg(QChar(u'a' + i))));
    EXPECT_EQ(Lue_sanat(monta, 8).size(), 16u);
    EXPECT_TRUE(Lue_sanat({Rivi("pitkäsana")}, 8).empty());
}

TEST(Sana_mahtuu, crosses_only_across_and_never_joins_end_to_start)
{
    const std::vector<Kätketty_sana> talo{Paikalla("TALO", 1, 3, 2)}; // cells (0,2) to (3,2)
    struct Tapaus {
        const char* selitys;
        Kätketty_sana sana;
        bool mahtuu;
    };
    const Tapaus tapaukset[] = {
        {"same direction, equal letters", Paikalla("LOMA", 3, 3, 2), false},
        {"next row", Paikalla("LOMA", 1, 4, 2), true},
        {"across on an equal letter", Paikalla("KALA", 2, 2, 4), true},
        {"across on a different letter", Paikalla("KALA", 3, 2, 4), false},
        {"across, letter case differs", Paikalla("kala", 2, 2, 4), false},
        {"begins where TALO ends", Paikalla("OMENA", 4, 3, 4), false},
        {"ends where TALO begins", Paikalla("KOT", 1, 1, 4), false},
        {"begins where TALO begins, across", Paikalla("TUPA", 1, 3, 4), true},
        {"runs out of the grid", Paikalla("KALA", 2, 6, 4), false},
    };
    for (const auto& tapaus : tapaukset)
        EXPECT_EQ(Sana_mahtuu(tapaus.sana, talo, 8, 8), tapaus.mahtuu) << tapaus.selitys;
}

TEST(Luo_ruudukko, places_every_word_in_one_attempt_when_it_can)
{
    std::vector<Kätketty_sana> sanat{Paikalla("talo", 0, 0, 0), Paikalla("kala", 0, 0, 0)};
    sanat[1].Äänileike = 9;
    // talo: drawn (0.0), horizontal (0.0), column 0 of 1, row 2 of 4 (0.5). kala: a wasted draw of talo (0.0),
    // drawn (0.6), vertical (0.7), column 1 of 4 (0.25), row 0 of 1 (0.9). Column 1 meets talo's "a" with "l", so
    // the scan goes on to column 2, where the "l"s agree. Nothing more is drawn: a ninth draw would fail.
    ScriptedRandom satunnainen({0.0, 0.0, 0.0, 0.5, 0.0, 0.6, 0.7, 0.25, 0.9});
    const auto sijoitetut = Luo_ruudukko(sanat, 4, 4, satunnainen);
    ASSERT_EQ(sijoitetut.size(), 2u);
    EXPECT_EQ(sijoitetut[0].Sana, "TALO");
    EXPECT_EQ(sijoitetut[0].Näyttöteksti, "talo");
    EXPECT_EQ(sijoitetut[0].Alkuruutu(), QPoint(0, 2));
    EXPECT_EQ(sijoitetut[0].Suunta, 2);
    EXPECT_EQ(sijoitetut[1].Sana, "KALA");
    EXPECT_EQ(sijoitetut[1].Lähdenumero, 1);
    EXPECT_EQ(sijoitetut[1].Äänileike, 9);
    EXPECT_EQ(sijoitetut[1].Alkuruutu(), QPoint(2, 0));
    EXPECT_EQ(sijoitetut[1].Suunta, 4);
}

TEST(Luo_ruudukko, makes_ten_attempts_and_keeps_the_earliest_best)
{
    // "xyz" is wider than the grid and never placed, so every attempt places "ab" alone: in row 0 the first time,
    // in row 1 after that. Each attempt draws ab, its orientation, column and row, then xyz and a wasted draw.
    std::vector<double> arvot;
    for (int yritys = 0; yritys < 10; ++yritys)
        arvot.insert(arvot.end(), {0.0, 0.0, 0.0, yritys == 0 ? 0.0 : 0.6, 0.9, 0.9});
    ScriptedRandom satunnainen(arvot);
    const auto sijoitetut = Luo_ruudukko({Paikalla("ab", 0, 0, 0), Paikalla("xyz", 0, 0, 0)}, 2, 2, satunnainen);
    ASSERT_EQ(sijoitetut.size(), 1u);
    EXPECT_EQ(sijoitetut[0].Alkuruutu(), QPoint(0, 0));
    EXPECT_THROW(satunnainen.next(), std::out_of_range);
}

TEST(Luo_ruudukko, drops_short_and_repeated_words_and_may_place_nothing)
{
    Random satunnainen(5);
    const auto sijoitetut = Luo_ruudukko(
        {Paikalla("", 0, 0, 0), Paikalla("a", 0, 0, 0), Paikalla("Kuu", 0, 0, 0), Paikalla(" kuu", 0, 0, 0)}, 8, 8,
        satunnainen);
    ASSERT_EQ(sijoitetut.size(), 1u);
    EXPECT_EQ(sijoitetut[0].Sana.trimmed(), "KUU");
    EXPECT_TRUE(Luo_ruudukko({Paikalla("a", 0, 0, 0)}, 8, 8, satunnainen).empty());
}

} // namespace
} // namespace orvi
