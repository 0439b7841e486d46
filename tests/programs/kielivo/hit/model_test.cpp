/*
 * Tests the rules of the hit exercise without a window: choosing items from a record, judging
 * hits, moving the pictures and fitting the layout. An Osuma run keeps its labels and pictures as
 * slots, indices into its items, and hitAnyRight() plays it by comparing the words in them. Random
 * starts from a fixed seed, so a failing round can be repeated.
 */
#include "programs/kielivo/hit/layout.h"
#include "programs/kielivo/hit/model.h"
#include "programs/kielivo/hit/motion.h"
#include "support/grid_measurer.h"

#include <gtest/gtest.h>

#include <set>

namespace orvi {
namespace {

/// Items with pictures of their own, and at most `words` different words.
std::vector<Osumakohde> items(int count, int words = 99)
{
    std::vector<Osumakohde> list;
    list.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i)
        list.push_back({.Kuvanumero = i + 1, .Teksti = QString("sana%1").arg(i % words)});
    return list;
}

TEST(HitItems, ARunTakesPracticeItemsWithDifferentPicturesAndFifteenAtMost)
{
    Random random(1);
    Harjoitustietue record{.Tyyppi = "OSUMA"};
    const auto add = [&](int picture, bool testOnly) {
        record.Harjoituskohteet.push_back(
            {.Osat = {{.Sana = "sana"}}, .Lause = "Koko lause.", .Kuvanumero = picture, .Vain_testissä = testOnly});
    };
    add(1, false);
    add(1, false);
    add(2, true);
    // Of the three, one repeats picture 1 and one is for tests only, which leaves a single item.
    ASSERT_EQ(Luo_osumakohteet(record, random).size(), 1u);
    EXPECT_EQ(Luo_osumakohteet(record, random)[0].Teksti, "sana");
    record.Alatyyppi = "LauseOsuma";
    EXPECT_EQ(Luo_osumakohteet(record, random)[0].Teksti, "Koko lause.");

    // Twenty more pictures make 21 usable items, over the limit of 15.
    for (int picture = 3; picture < 23; ++picture)
        add(picture, false);
    EXPECT_EQ(Luo_osumakohteet(record, random).size(), 15u);
    record.Tyyppi = "ristikko";
    EXPECT_TRUE(Luo_osumakohteet(record, random).empty());
}

/// Makes one of the right hits that are possible, at random; gives the slot solved.
std::optional<int> hitAnyRight(Osuma& run, Random& random)
{
    std::vector<std::pair<int, int>> hits;
    for (int picture = 0; picture < sizeOf(run.Kuvat()); ++picture) {
        // No Osumarata moves the pictures here, so the run is told by hand that each has gone
        // round.
        run.Kuva_kiersi(picture);
        const Osuma::Kuva& target = run.Kuvat()[picture];
        for (int label = 0; label < sizeOf(run.Tekstit()); ++label) {
            const auto slot = run.Tekstit()[label];
            // Words are compared, not slots: items with equal words answer for each other. A label
            // may also have no slot, once the words run out.
            if (slot && !target.Osuttu && run.Osumapaikat()[*slot].Teksti == run.Osumapaikat()[target.Paikka].Teksti)
                hits.emplace_back(label, picture);
        }
    }
    if (hits.empty())
        return std::nullopt;
    const auto [label, picture] = hits[random.below(sizeOf(hits))];
    // The label must be chosen first, since Osu() judges the picture against the current word.
    run.Valitse_teksti(label);
    const auto verdict = run.Osu(picture);
    return verdict && verdict->oikein ? std::optional(verdict->paikka) : std::nullopt;
}

TEST(HitModel, EveryRunCanBeFinishedEvenWithFewItemsOrEqualWords)
{
    Random random(1);
    for (int round = 0; round < 3000; ++round) {
        const int count = random.between(1, 15);
        Osuma run(items(count, random.between(2, 15)), random.between(4, 9), round % 2 ? 3 : 6, random);
        std::set<int> solved;
        while (!run.Valmis()) {
            ASSERT_TRUE(run.Valittu_paikka()) << "a label without a word is current in round " << round;
            const auto slot = hitAnyRight(run, random);
            // Each pass has to solve a slot not solved before, or the assertion leaves the test.
            // This keeps the loop from running for ever, and equal counts at the end mean that no
            // item was left out.
            ASSERT_TRUE(slot && solved.insert(*slot).second) << "round " << round;
        }
        ASSERT_EQ(sizeOf(solved), count);
    }
}

TEST(HitModel, AMissCountsAgainstTheWordSoughtNotThePictureHit)
{
    Random random(1);
    Osuma run(items(4), 4, 3, random);
    run.Valitse_teksti(0);
    const int sought = run.Valittu_paikka().value();
    // Picture 0 may hold the slot sought, and then picture 1 is the wrong one.
    const int other = run.Kuvat()[0].Paikka == sought ? 1 : 0;
    const auto miss = run.Osu(other);
    ASSERT_TRUE(miss);
    EXPECT_FALSE(miss->oikein);
    EXPECT_EQ(miss->paikka, sought) << "the picture hit was " << run.Kuvat()[other].Paikka;
    EXPECT_FALSE(run.Kuvat()[other].Osuttu);
}

TEST(HitMotion, APictureWrapsOnlyPastTheEdgeAndFollowsTheHindmost)
{
    Osumarata ring(4, 1000, 2300); // at -1100, 0, 1100 and 2200
    EXPECT_EQ(ring.Siirrä(100), std::nullopt);
    // The first move took picture 3 to 2300, exactly the edge, and this pixel takes it past. It
    // goes one pitch of 1100 behind the hindmost, picture 0, now at -1100 + 101 = -999.
    EXPECT_EQ(ring.Siirrä(1), 3);
    EXPECT_EQ(ring.Alue(3).left(), -999 - 1100);
    // Picture 2 stood at 1100 + 101 = 1201 and reaches 2301, again one past the edge.
    EXPECT_EQ(ring.Siirrä(1100), 2);
    EXPECT_EQ(Osumarata(0, 1000, 2300).Siirrä(31), std::nullopt);
}

TEST(HitLayout, TextsShrinkToFitAndLongWordsGiveWayToTheFixedMark)
{
    struct Case {
        int letters;
        bool sentences;
        int labelFont;
        bool fixedMark;
    };
    // A word's box is 173 x 39 pixels, a sentence's 607 x 26, and a picture 155 wide.
    for (const Case& c :
         {Case{4, false, 19, false}, {10, false, 17, true}, {400, false, 8, true}, {4, true, 13, true}}) {
        const auto layout =
            Aseta_osumanäkymä({800, 600}, {{.Teksti = QString(c.letters, u'a')}}, c.sentences, measureOnGrid);
        EXPECT_EQ(layout.Tekstifontti, c.labelFont) << c.letters;
        EXPECT_EQ(layout.Oikein_kuvaan, c.fixedMark) << c.letters;
        // Three labels for sentences and six for words, the same two counts that the model is run
        // with above.
        EXPECT_EQ(layout.Tekstilaatikot.size(), c.sentences ? 3u : 6u);
        EXPECT_EQ(layout.Kuvien_määrä, 5);
    }
}

} // namespace
} // namespace orvi
