#include "exercises/dictation/judge.h"
#include "exercises/dictation/layout.h"
#include "platform/base/random.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

using enum Sanelun_laji;

TEST(DictationJudge, WordsAreExactAndSentencesIgnorePunctuation)
{
    const struct {
        Sanelun_laji kind;
        QString model, alternative, typed;
        bool right;
        QString shown;
    } cases[] = {
        {Sanat, "talo", "", " ta*lo ", true, "talo"},
        // A letter or word typed in after the box's "*" mends the answer.
        {Sanat, "puu", "", "pu*u", true, "puu"},
        {Lauseet, "Minä asun täällä.", "", "Minä *asun täällä", true, "Minä asun täällä."},
        {Lauseet, "Minä asun täällä.", "", "Minä asun * täällä", true, "Minä asun täällä."},
        {Sanat, "talo", "", "tal", false, "tal*"},
        {Sanat, "talo", "", "Talo", false, "Talo"},
        {Sanat, "talo", "", "ta lo", false, "ta_lo"},
        {Sanat, "linja-", "", "linja", true, "linja-"},
        {Sanat, "pizza", "pitsa", "pitsa", true, "pitsa"},
        // An apostrophe is one from any key, in the model and in an alternative too.
        {Sanat, "Ville's", "", "Ville´s", true, "Ville's"},
        {Sanat, "Ville's", "", "Ville’s", true, "Ville's"},
        {Sanat, "vaa’an", "", "vaa'an", true, "vaa'an"},
        {Sanat, "vaaka", "vaa’an", "vaa`an", true, "vaa'an"},
        {Sanat, "vaa'an", "", "vaa´n", false, "vaa'*n"},
        {Lauseet, "Minä asun täällä.", "", "Minä  asun täällä", true, "Minä asun täällä."},
        {Lauseet, "Minä asun täällä.", "", "Minä täällä", false, "Minä * täällä"},
        {Lauseet, "Ostin teetä, kahvia.", "", "Ostin teetä kahvia!", true, "Ostin teetä, kahvia."},
        {Lauseet, "Se on vaaka.", "Se on vaa’alla.", "Se on vaa´alla.", true, "Se on vaa'alla."},
        {Lauseet, "On kaksi kissaa.", "On 2 kissaa.", "On 2 kissaa", true, "On kaksi kissaa."},
    };
    for (const auto& c : cases) {
        Sanelurivi row{.Malli = c.model};
        if (!c.alternative.isEmpty())
            row.Vaihtoehdot = {{c.alternative}};
        const Sanelutuomio verdict = Tarkista_kohta(c.kind, row, c.typed);
        EXPECT_EQ(verdict.Oikein(), c.right) << c.typed.toStdString();
        EXPECT_EQ(verdict.Teksti.trimmed(), c.shown);
    }
}

TEST(DictationJudge, OnlyASmallSlipInASentenceCostsLess)
{
    const Sanelurivi row{.Malli = "aamulla lähdimme koko luokan kanssa retkelle metsään"};
    const double slip = Tarkista_kohta(Lauseet, row, "aamulla lähdimme koko luokan kanssa retkelle metsän").Prosentti;
    EXPECT_TRUE(slip > 0 && slip <= 15) << slip;
    EXPECT_EQ(Tarkista_kohta(Lauseet, row, "aamulla").Prosentti, 100);
    EXPECT_EQ(Tarkista_kohta(Lauseet, {.Malli = "?"}, "mitä").Prosentti, 100);

    const QString capital = u'A' + row.Malli.mid(1);
    EXPECT_FALSE(Tarkista_kohta(Lauseet, row, capital).Oikein());
    EXPECT_TRUE(Tarkista_kohta(Lauseet, row, capital, {.Iso_kelpaa = true}).Oikein());
}

// Mettiset's sentence dictations ask for the capital: a sentence begun with a small letter is a wrong answer, not a
// slip of one letter among thirty, so that the score shows it as a gap exercise's score does.
TEST(DictationJudge, AMissedCapitalCostsAWholeWrongSentenceWhereTheExerciseAsksForIt)
{
    const Alkukirjaimen_sääntö mettiset = Valitse_sanelusäännöt(Ohjelma::Mettiset, 2).Alkukirjain;
    const Sanelurivi row{.Malli = "Aurinko paistaa lämpimästi."};
    const Sanelutuomio asked = Tarkista_kohta(Lauseet, row, "aurinko paistaa lämpimästi.", mettiset);
    EXPECT_FALSE(asked.Oikein());
    EXPECT_EQ(asked.Prosentti, 100);
    // Without the rule the letter is one slip of a long sentence.
    const double slip = Tarkista_kohta(Lauseet, row, "aurinko paistaa lämpimästi.").Prosentti;
    EXPECT_TRUE(slip > 0 && slip <= 15) << slip;
    // The capital typed, another small slip keeps its small price; and the end mark still does not count.
    const double other = Tarkista_kohta(Lauseet, row, "Aurinko paistaa lämpimäst", mettiset).Prosentti;
    EXPECT_TRUE(other > 0 && other <= 15) << other;
    EXPECT_TRUE(Tarkista_kohta(Lauseet, row, "Aurinko paistaa lämpimästi", mettiset).Oikein());
    // Mettiset's word dictations and the other programs keep the letter as the model has it.
    EXPECT_FALSE(Valitse_sanelusäännöt(Ohjelma::Mettiset, 1).Alkukirjain.Iso_vaaditaan);
    EXPECT_FALSE(Valitse_sanelusäännöt(Ohjelma::Kielivo, 2).Alkukirjain.Iso_vaaditaan);
}

TEST(DictationRows, MettisetShufflesCapsAndDropsTwinsAndNumbers)
{
    Harjoitustietue record{.Tyyppi = "Sanelu"};
    for (const QString& word : QString("7,,a,a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q,r,s,t").split(u','))
        record.Harjoituskohteet.push_back({.Osat = {{word}}, .Lause = word});
    record.Harjoituskohteet.back().Vain_testissä = true;
    Random random(1);
    const auto models = [&](Ohjelma program, int variant) {
        QString all;
        for (const Sanelurivi& row :
             Lataa_sanelutehtävä(record, Valitse_sanelusäännöt(program, variant), random).Sanelurivit)
            all += row.Malli;
        return all;
    };
    EXPECT_EQ(models(Ohjelma::Kielivo, 1), "7aabcdefghijklmnopqrs");
    EXPECT_EQ(models(Ohjelma::Mettiset, 2), "abcdefghijkl");
    const QString words = models(Ohjelma::Mettiset, 1);
    EXPECT_EQ(std::set(words.begin(), words.end()).size(), 18U);
    EXPECT_NE(models(Ohjelma::Mettiset, 1), words);
    EXPECT_EQ(Lataa_sanelutehtävä(record, Valitse_sanelusäännöt(Ohjelma::Mettiset, 1), random).Sanelun_kuvanumero, 7);
}

TEST(DictationLayout, ScrollsFromFourteenRowsAndAlwaysReachesTheLast)
{
    const QSize area(15360, 9510);
    for (const auto& [rows, maximum] : {std::pair{1, 0}, {13, 0}, {14, 3}, {15, 3}, {21, 7}, {29, 12}}) {
        const Saneluasettelu layout =
            Asettele_sanelu({Lauseet, std::vector(rows, Sanelurivi{.Malli = "Lause."})}, area, true);
        EXPECT_EQ(layout.Vierityksen_maksimi, maximum) << rows;
        const double scrolled = layout.Skrollaa_teksti_näkyviin(rows - 1, 0) * layout.Vieritysaskel;
        EXPECT_LE(layout.Rivit.back().Kaiutin.bottom() - scrolled, area.height()) << rows;
    }
}

} // namespace
} // namespace orvi
