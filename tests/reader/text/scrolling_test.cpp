/*
 * Checks the scroll arithmetic without widgets: a model of the bar holds the thumb's place and
 * drives a text through a small interface, and a text that moved by itself is followed when the
 * model is told. Both sides map by the ratio of track height to text height. The track and text
 * heights must be given before anything is moved.
 */
#include "reader/text/scrolling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace orvi {
namespace {

/// A text that stops where its view can go no further, as a real view does: its height less the view's.
struct Teksti : Vieritettävä {
    explicit Teksti(qint32 suurin_kohta) : Suurin(suurin_kohta) {}
    qint32 kohta = 0;
    qint32 Suurin;
    qint32 Vierityskohta() const override { return kohta; }
    // The text may stop short of what was asked, so whoever sets a place has to read it back to
    // know where the view really is.
    void Aseta_vierityskohta(qint32 uusi) override { kohta = std::clamp(uusi, 0, Suurin); }
    qint32 Suurin_vierityskohta() const override { return Suurin; }
};

/// A text of 30000 twips in a view of 6000, its track 5000 high: the thumb is 5000 x 5000 / 30000.
struct Vieritys : testing::Test {
    // Declared before the bar, which is built on it.
    Teksti teksti{30000 - 6000};
    Tekstin_vieritys palkki{teksti};
    void SetUp() override { palkki.Asettele(5000, 30000); }
};

TEST_F(Vieritys, ThumbAndTextMapByTheRatioBothWays)
{
    Teksti lyhyt{100000};
    Tekstin_vieritys puoli(lyhyt);
    puoli.Asettele(5000, 10000);
    EXPECT_FLOAT_EQ(puoli.Suhde(), 0.5f);
    puoli.Siirrä_TX(1000);
    // The ratio is 5000 / 10000 = 0.5, so the thumb at 1000 means 1000 / 0.5 = 2000 in the text,
    // and the text at 3000 means 1500 on the track.
    EXPECT_EQ(lyhyt.kohta, 2000);
    lyhyt.kohta = 3000;
    puoli.Teksti_vierityi();
    EXPECT_DOUBLE_EQ(puoli.Yläreuna(), 1500);

    Tekstin_vieritys ei_vieritä(lyhyt);
    ei_vieritä.Asettele(5000, 2000);
    // A text shorter than the track would give a thumb longer than the track; it is held to the
    // track's 5000.
    EXPECT_DOUBLE_EQ(ei_vieritä.Korkeus(), 5000);
}

TEST_F(Vieritys, EveryWayDownReachesTheLastLineWithTheThumbAtTheEnd)
{
    // Held arrow.
    int askeleet = 0;
    // The step returns false when it can go no further; the limit of 1000 keeps a bar that never
    // says so from hanging the test.
    while (palkki.Alas_askel() && ++askeleet < 1000) {
    }
    EXPECT_EQ(teksti.kohta, teksti.Suurin);
    // By the ratio alone the text's last place, 24000, puts the thumb at 4000, short of the 4166.7
    // where an 833.3 high thumb meets the track's end. The end therefore needs its own care.
    EXPECT_TRUE(palkki.Lopussa());

    // Page Down near the end takes the text along with the thumb.
    teksti.kohta = 0;
    palkki.Teksti_vierityi();
    for (int i = 0; i < 100; ++i)
        palkki.Näppäin_alas(Tekstin_vieritys::Näppäin::Sivu_alas);
    EXPECT_EQ(teksti.kohta, teksti.Suurin);
    EXPECT_TRUE(palkki.Lopussa());

    // End, the thumb dragged past the end, and the track held below the thumb.
    for (const auto& liike : std::vector<std::function<void()>>{
             [&] { palkki.Näppäin_alas(Tekstin_vieritys::Näppäin::Loppuun); }, [&] { palkki.Vedä(99999); },
             [&] {
                 for (int i = 0; i < 100 && palkki.Raidan_askel(4999); ++i) {
                 }
             }}) {
        // Each way starts from the top again, so none passes on the work of the one before.
        palkki.Siirrä_TX(0);
        liike();
        EXPECT_EQ(teksti.kohta, teksti.Suurin);
        EXPECT_TRUE(palkki.Lopussa());
    }
}

TEST_F(Vieritys, TheTrackPagesTowardsThePointerAndStopsOnTheThumb)
{
    palkki.Siirrä_TX(2000);
    EXPECT_TRUE(palkki.Raidan_askel(500));
    EXPECT_DOUBLE_EQ(palkki.Yläreuna(), 1600);
    // Steps of 400 go 1200, 800, 400; there the thumb covers 400 to 1233 and so the pointer at
    // 500, and further steps do nothing.
    for (int i = 0; i < 10; ++i)
        palkki.Raidan_askel(500);
    EXPECT_LE(palkki.Yläreuna(), 500);
    EXPECT_GT(palkki.Yläreuna() + palkki.Korkeus(), 500);
    const double paikallaan = palkki.Yläreuna();
    palkki.Raidan_askel(500);
    EXPECT_DOUBLE_EQ(palkki.Yläreuna(), paikallaan);

    palkki.Siirrä_TX(300);
    palkki.Raidan_askel(200);
    // A whole step would give 300 - 400 = -100, so it is cut at the track's top.
    EXPECT_DOUBLE_EQ(palkki.Yläreuna(), 0);
}

TEST_F(Vieritys, ADragAboveTheTrackPutsTextAndThumbAtTheTop)
{
    palkki.Siirrä_TX(1000);
    palkki.Vedä(-5000);
    EXPECT_EQ(teksti.kohta, 0);
    EXPECT_DOUBLE_EQ(palkki.Yläreuna(), 0);
}

TEST_F(Vieritys, PageUpAndHomeAtTheTopDoNothingAndTheThumbCanBeHeldStill)
{
    palkki.Näppäin_alas(Tekstin_vieritys::Näppäin::Sivu_ylös);
    palkki.Näppäin_alas(Tekstin_vieritys::Näppäin::Alkuun);
    EXPECT_EQ(teksti.kohta, 0);
    palkki.Näppäin_alas(Tekstin_vieritys::Näppäin::Sivu_alas);
    EXPECT_EQ(teksti.kohta, 800);
    palkki.Näppäin_alas(Tekstin_vieritys::Näppäin::Sivu_ylös);
    EXPECT_EQ(teksti.kohta, 0);

    // With the flag set, the text's move to 12000 leaves the thumb alone; by the ratio it would
    // have gone to 2000.
    palkki.Palkin_päivitys_estetty = true;
    teksti.kohta = 12000;
    palkki.Teksti_vierityi();
    EXPECT_DOUBLE_EQ(palkki.Yläreuna(), 0);
}

TEST(Tekstin_yläväli, TheGapAboveTheTextClosesAsItScrolls)
{
    EXPECT_EQ(Tekstin_yläväli(0), 200);
    EXPECT_EQ(Tekstin_yläväli(150), 50);
    EXPECT_EQ(Tekstin_yläväli(200), 0);
    EXPECT_EQ(Tekstin_yläväli(5000), 0);
}

} // namespace
} // namespace orvi
