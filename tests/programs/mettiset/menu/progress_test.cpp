/*
 * Follows a section's twenty results from stored numbers to what the menu shows. Saved values are
 * first rounded to whole results, where an empty optional means not done and 0 is a real result.
 * From those come the average, the trophy, the pictures of the done exercises, the red part of the
 * track and the figure's distance. The distance is then turned into a place on the path and
 * finally into a rectangle on the wooden base.
 */
#include "programs/mettiset/menu/progress.h"
#include "programs/mettiset/menu/wooden_base.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

/// The first results as given, -1 for one not done, and the rest not done.
Jakson_tulokset Tulokset(std::initializer_list<int> alku)
{
    // The braces leave each place empty, and the transform overwrites only as many as are given.
    // The list must not be longer than the array, as nothing here stops the writing at its end.
    Jakson_tulokset tulokset{};
    std::ranges::transform(alku, tulokset.begin(),
                           [](int tulos) { return tulos < 0 ? std::nullopt : std::optional(tulos); });
    return tulokset;
}

Jakson_tulokset Kaikki(int tulos)
{
    Jakson_tulokset tulokset;
    tulokset.fill(tulos);
    return tulokset;
}

TEST(Jakson_edistyminen, rounds_results_and_averages_the_done_ones)
{
    // Halves go to the even neighbour: 0.5 gives 0, 1.5 gives 2 and 72.5 gives 72. 99.7 would
    // round to 100, but 100 is kept for a faultless result, so it becomes 99.
    std::array<std::optional<double>, Kohtia_jaksossa> tallennetut{};
    tallennetut[0] = 0.5;
    tallennetut[1] = 1.5;
    tallennetut[2] = 72.5;
    tallennetut[3] = 99.7;
    tallennetut[4] = 100;
    tallennetut[5] = 0;
    const Jakson_tulokset tulokset = Pyöristä_tulokset(tallennetut);
    EXPECT_EQ(tulokset[0], 0);
    EXPECT_EQ(tulokset[1], 2);
    EXPECT_EQ(tulokset[2], 72);
    EXPECT_EQ(tulokset[3], 99) << "a lost point is not shown as the full score";
    EXPECT_EQ(tulokset[4], 100);
    EXPECT_EQ(tulokset[5], 0);
    EXPECT_FALSE(tulokset[6]) << "not done";
    // The 0s are results: (0 + 2 + 72 + 99 + 100 + 0) / 6 = 45.5, to even.
    EXPECT_EQ(Jakson_keskiarvo(tulokset).keskiarvo, 46);
    EXPECT_EQ(Jakson_keskiarvo(tulokset).tuloksia, 6);
    EXPECT_EQ(Jakson_tulos(tulokset), 46);
    // With nothing done the average is a plain 0, which looks like a section done with zeros.
    // Jakson_tulos returns no value instead, so callers can tell the two apart.
    EXPECT_EQ(Jakson_keskiarvo({}).keskiarvo, 0);
    EXPECT_FALSE(Jakson_tulos({}));
}

TEST(Jakson_edistyminen, a_trophy_needs_all_twenty_done)
{
    // Nineteen full scores and one gap: the missing exercise alone withholds the trophy, whatever
    // the average of the others.
    Jakson_tulokset yksi_puuttuu = Kaikki(100);
    yksi_puuttuu[7] = std::nullopt;
    EXPECT_FALSE(Jakson_pokaali(yksi_puuttuu));
    Jakson_tulokset yksi_nolla = Kaikki(100);
    yksi_nolla[7] = 0;
    EXPECT_EQ(Jakson_pokaali(yksi_nolla), "Pokaali1.jpg") << "all done, on average 95";
    // The limits from both sides: 90 still earns the first trophy and 89 the second, 70 still
    // earns the third and 69 none.
    EXPECT_EQ(Jakson_pokaali(Kaikki(90)), "Pokaali1.jpg");
    EXPECT_EQ(Jakson_pokaali(Kaikki(89)), "Pokaali2.jpg");
    EXPECT_EQ(Jakson_pokaali(Kaikki(70)), "Pokaali3.jpg");
    EXPECT_FALSE(Jakson_pokaali(Kaikki(69)));
}

TEST(Jakson_edistyminen, done_faces_take_consecutive_pictures_and_the_track_turns_red_at_the_first_gap)
{
    const Jakson_tulokset tulokset = Tulokset({-1, 80, -1, 0, 55});
    // The picture number starts at 41 and advances only at a done exercise, so the places 1, 3 and
    // 4 take 41, 42 and 43. A place not done keeps 0.
    const auto kuvat = Tehtyjen_kuvat(tulokset, 41);
    EXPECT_EQ(kuvat[1], 41);
    EXPECT_EQ(kuvat[3], 42) << "done with 0";
    EXPECT_EQ(kuvat[4], 43);
    EXPECT_EQ(kuvat[0], 0);

    // Entry i is the stretch leading into exercise i + 1. The first gap is at index 5, so the
    // stretch into exercise 6 is the first red one and the later ones stay red.
    const auto punainen = Punainen_polku(Tulokset({90, 0, 90, 90, 90, -1, 90}));
    EXPECT_FALSE(punainen[1]) << "a 0 is done";
    EXPECT_FALSE(punainen[4]) << "into exercise 5";
    EXPECT_TRUE(punainen[5]);
    EXPECT_TRUE(punainen[6]) << "still red although exercise 7 is done";
}

TEST(Jakson_edistyminen, the_figure_walks_the_stages_as_the_results_grow)
{
    struct Tapaus {
        Jakson_tulokset tulokset;
        double matka;
        bool lähtö, tietoisku, muistipeli, maali;
    };
    Jakson_tulokset neljä_kuuttakymmentä = Tulokset({60, 60, 60, 60});
    Jakson_tulokset kymmenen_kuuttakymmentä = Tulokset({60, 60, 60, 60, 60, 60, 60, 60, 60, 60});
    // A stage is 100 long, so 300 is the goal. One result of 50 already takes the figure off the
    // start although matka is still 0, so Lähtöpaikalla cannot be told from matka. Twenty results
    // of 69 get no further than 100, while twenty of 70 reach the end.
    const Tapaus tapaukset[] = {
        {{}, 0, true, false, false, false},
        {Tulokset({50}), 0, false, false, false, false},
        {Tulokset({50, 50, 50}), 50, false, false, false, false},
        // Four at 50 and none at 60: the figure steps back to point 1, and nothing is open.
        {Tulokset({50, 50, 50, 55}), 0, false, false, false, false},
        {neljä_kuuttakymmentä, 80, false, false, false, false},
        {Tulokset({60, 60, 60, 60, 60}), 100, false, true, false, false},
        {kymmenen_kuuttakymmentä, 100, false, true, true, false},
        {Kaikki(69), 100, false, true, true, false},
        {Kaikki(70), 300, false, true, true, true},
    };
    for (const Tapaus& t : tapaukset) {
        const Edistyminen e = Laske_edistyminen(t.tulokset);
        EXPECT_EQ(e.matka, t.matka) << e.c1 << "/" << e.c2 << "/" << e.c3;
        EXPECT_EQ(e.Lähtöpaikalla, t.lähtö) << e.c1;
        EXPECT_EQ(e.Tietoisku, t.tietoisku) << e.c1;
        EXPECT_EQ(e.Muistipeli, t.muistipeli) << e.c2;
        EXPECT_EQ(e.Maalissa, t.maali) << e.c3;
    }
    // With 10 at 70, the second stage is done: point 3.
    Jakson_tulokset kymmenen = Kaikki(60);
    std::fill_n(kymmenen.begin(), 10, 70);
    EXPECT_EQ(Laske_edistyminen(kymmenen).matka, 200);
}

TEST(Jakson_edistyminen, the_figure_stands_between_two_points_of_its_stage)
{
    const std::array<Puupohjan_piste, 4> polku{{{10, 100, 100}, {110, 60, 80}, {30, 20, 60}, {90, 0, 50}}};
    // Halfway from the first point to the second: x = (10 + 110) / 2 = 60, y = (100 + 60) / 2 = 80
    // and size (100 + 80) / 2 = 90. x grows along this stage, so the figure faces right.
    const Hahmon_paikka ensimmäinen = Hahmon_paikka_polulla(50, polku);
    EXPECT_EQ(ensimmäinen.keskipiste, QPointF(60, 80));
    EXPECT_EQ(ensimmäinen.koko, 90);
    EXPECT_FALSE(ensimmäinen.vasemmalle);
    // A quarter into the second stage: x = 110 - 0.25 x 80 = 90 and y = 60 - 0.25 x 40 = 50. x
    // falls here, so the figure turns left.
    const Hahmon_paikka toinen = Hahmon_paikka_polulla(125, polku);
    EXPECT_EQ(toinen.keskipiste, QPointF(90, 50));
    EXPECT_TRUE(toinen.vasemmalle);
    // 300 is exactly the last of the four points; there is no point after it to move towards.
    EXPECT_EQ(Hahmon_paikka_polulla(300, polku).keskipiste, QPointF(90, 0));
}

// The figure keeps its share of the base on every board: on a board 1024 pixels wide, 640 high, it is as the
// button's width A = 128 and a size of 0.25 of the base's height make it: z = [0.25 x 363] = 91, and
// A / 1.5 x 91 / 100 = 77.7, so 78 pixels high. On a larger board it grows with the base, not faster.
TEST(Jakson_edistyminen, the_figure_keeps_its_share_of_the_base_on_every_board)
{
    // With the same point everywhere, the distance walked cannot change the size, and only the
    // board's measures count.
    Asettelupisteet pisteet{};
    for (Puupohjan_piste& piste : pisteet)
        piste = {0.5, 0.5, 0.25};
    Edistyminen polulla;
    polulla.matka = 50;
    const Hahmon_sijoitus tavallinen = Sijoita_edistymishahmo(Asettele_puupohja({1024, 640}, pisteet), polulla);
    EXPECT_EQ(tavallinen.hahmo.height(), 78);
    // The first two boards are 2 : 1 and the last has the 1.6 : 1 of the 1024 x 640 board. A
    // height taken from the width alone would fail on the wide ones. The tolerance leaves room for
    // rounding to whole pixels.
    for (const QSize lauta : {QSize(1920, 960), QSize(1280, 640), QSize(1920, 1200)}) {
        const Puupohjan_asettelu asettelu = Asettele_puupohja(lauta, pisteet);
        const QRect hahmo = Sijoita_edistymishahmo(asettelu, polulla).hahmo;
        EXPECT_NEAR(double(hahmo.height()) / asettelu.pohja.height(), 78.0 / 363, 0.01)
            << lauta.width() << " x " << lauta.height();
    }
}

} // namespace
} // namespace orvi
