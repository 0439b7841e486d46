/*
 * Checks the plain functions under the big picture exercise, without opening a window. Spots are
 * written to bytes and read back as fractions of the picture, then scaled to its size before a
 * point is tested against them. The other cases shuffle cards over items, keep a box inside the
 * picture and turn exercise rows into items. Draws are scripted, so the shuffle has one fixed
 * outcome.
 */
#include "platform/base/error.h"
#include "programs/mettiset/reading/big_picture.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>

#include <limits>

namespace orvi {
namespace {

TEST(Isokuvan_kohdat, are_read_back_as_written_and_a_short_or_broken_file_is_refused)
{
    Isokuvan_kohdat kohdat{};
    kohdat[0] = {0.5, 0.5, 0.1, 0.6, 0.7};
    kohdat[19] = {0.25, 0.75, 0.05, 0.2, 0.8};
    const QByteArray tavut = Kirjoita_isokuvan_kohdat(kohdat);
    // Twenty spots of five doubles, 8 bytes each: 20 x 5 x 8 = 800.
    EXPECT_EQ(tavut.size(), 800);
    EXPECT_EQ(Lue_isokuvan_kohdat(tavut, "7.ikd"), kohdat);

    EXPECT_THROW(Lue_isokuvan_kohdat(tavut.left(799), "7.ikd"), FileError);
    Isokuvan_kohdat rikki = kohdat;
    // NaN compares false with every number, so a plain "greater than the limit" test would not
    // catch it.
    rikki[3].koko = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(Lue_isokuvan_kohdat(Kirjoita_isokuvan_kohdat(rikki), "7.ikd"), FileError);
    rikki[3].koko = std::numeric_limits<double>::infinity();
    EXPECT_THROW(Lue_isokuvan_kohdat(Kirjoita_isokuvan_kohdat(rikki), "7.ikd"), FileError);
    // Finite, but no screen holds them: scaled to the picture they would overflow its rectangles.
    for (const double suuri : {1e308, double(std::numeric_limits<int>::max()), -101.0}) {
        rikki[3] = {0.5, 0.5, 0.1, suuri, 0.5};
        EXPECT_THROW(Lue_isokuvan_kohdat(Kirjoita_isokuvan_kohdat(rikki), "7.ikd"), FileError) << suuri;
    }
    // The limits themselves are accepted: -100 passes here, while -101 was refused above.
    rikki[3] = {-100, 100, 0.1, 0.5, 0.5};
    EXPECT_NO_THROW(Lue_isokuvan_kohdat(Kirjoita_isokuvan_kohdat(rikki), "7.ikd"));
    EXPECT_EQ(Isokuvan_kohtatiedoston_nimi(7), "7.ikd");
}

TEST(Isokuvan_kohta, is_hit_near_within_three_sizes_and_on_it_within_one)
{
    const Isokuvan_kohta kohta = Skaalaa_kohta({0.5, 0.5, 0.1, 0.2, 0.9}, {9000, 6000});
    // The size scales with the height, not the width: 0.1 x 6000 = 600.
    EXPECT_EQ(kohta, (Isokuvan_kohta{4500, 3000, 600, 1800, 5400}));
    struct Tapaus {
        QPointF piste;
        bool lähellä, päällä;
    };
    // Near reaches 900 to each side of the centre, on it 300, edges included: x = 3600 is still
    // near, 3599 is not.
    const Tapaus tapaukset[] = {
        {{3600, 2100}, true, false},  {{5400, 3900}, true, false}, {{3599, 3000}, false, false},
        {{4500, 3901}, false, false}, {{4200, 2700}, true, true},  {{4800, 3300}, true, true},
        {{4801, 3000}, true, false},
    };
    for (const Tapaus& t : tapaukset) {
        EXPECT_EQ(Kohdan_lähellä(kohta, t.piste), t.lähellä) << t.piste.x() << "," << t.piste.y();
        EXPECT_EQ(Kohdan_päällä(kohta, t.piste), t.päällä) << t.piste.x() << "," << t.piste.y();
    }
}

TEST(Sekoita_vihjeet, maps_cards_and_items_both_ways_and_a_repeated_word_to_its_first_match)
{
    const std::vector<Isokuvakohde> kohteet{{"pöytä"}, {"tuoli"}, {"pöytä"}};
    // From the back: 0.0 swaps 2 with 0, 0.0 swaps 1 with 0: cards show items 1, 2, 0.
    ScriptedRandom random({0.0, 0.0});
    const Vihjekartta kartta = Sekoita_vihjeet(kohteet, random);
    // Cards 1 and 2 both read "pöytä", so both lead to item 0; items 0 and 2 both lead back to
    // card 1, the first with that word.
    EXPECT_EQ(kartta.Vihjeen_kohde, std::vector<int>({1, 0, 0}));
    EXPECT_EQ(kartta.Vihjeen_paikka, std::vector<int>({1, 0, 1}));
}

TEST(Pidä_kuvan_sisällä, moves_a_box_in_from_the_edges_it_crossed)
{
    const QSize kuva(10000, 5000); // 2 % in: 200 across, 100 down
    EXPECT_EQ(Pidä_kuvan_sisällä({-50, 0, 1000, 300}, kuva), QRect(200, 100, 1000, 300));
    // The right edge would be 10500, so the left becomes 10000 - 200 - 1000 = 8800.
    EXPECT_EQ(Pidä_kuvan_sisällä({9500, 4800, 1000, 300}, kuva), QRect(8800, 4600, 1000, 300));
    EXPECT_EQ(Pidä_kuvan_sisällä({4000, 2000, 1000, 300}, kuva), QRect(4000, 2000, 1000, 300));
}

TEST(Lue_isokuvakohteet, takes_word_translation_and_clip_of_the_first_twenty_rows)
{
    std::vector<Harjoituskohde> rivit(25);
    for (int i = 0; i < 25; ++i) {
        rivit[i].Osat.push_back({.Sana = QString("sana%1").arg(i), .Ääninumero = 100 + i});
        rivit[i].Käännös = "selitys";
    }
    const auto kohteet = Lue_isokuvakohteet(rivit);
    ASSERT_EQ(kohteet.size(), 20u);
    EXPECT_EQ(kohteet[19].Sana, "sana19");
    EXPECT_EQ(kohteet[19].Ääninumero, 119);
    EXPECT_EQ(kohteet[0].Käännös, "selitys");
}

} // namespace
} // namespace orvi
