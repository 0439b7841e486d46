#include "exercises/dictation/picture_layout.h"
#include "programs/mettiset/reading/picture_words_layout.h"
#include "support/grid_measurer.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

TEST(Asettele_sanalista, has_a_cell_more_than_words_in_one_to_three_columns)
{
    struct Tapaus {
        int kohtia, sarakkeet, leveys, rivin_korkeus;
        std::vector<int> viivat;
    };
    // An area of 6000 x 3000 at (1000, 500). Four words: 5 cells in one column, (3000 - 400) / 5 = 520 a row.
    // Five: 6 cells in 2 columns of 2900, 3 rows of (3000 - 200) / 3 = 933.3. Eleven: 12 cells in 3 columns of
    // 1800, 4 rows of 675.
    const Tapaus tapaukset[] = {
        {4, 1, 6000, 520, {}},
        {5, 2, 2900, 933, {1000 + 2950}},
        {11, 3, 1800, 675, {1000 + 1850, 1000 + 3750}},
    };
    for (const Tapaus& t : tapaukset) {
        const Sanalista lista = Asettele_sanalista({1000, 500, 6000, 3000}, t.kohtia, 400);
        EXPECT_EQ(lista.sarakkeet, t.sarakkeet) << t.kohtia;
        EXPECT_EQ(lista.sarakkeen_leveys, t.leveys) << t.kohtia;
        EXPECT_EQ(lista.rivin_korkeus, t.rivin_korkeus) << t.kohtia;
        EXPECT_EQ(lista.viivat, t.viivat) << t.kohtia;
        EXPECT_EQ(int(lista.solut.size()), t.kohtia + 1);
    }
    const Sanalista kolme = Asettele_sanalista({1000, 500, 6000, 3000}, 11, 400);
    EXPECT_EQ(kolme.solut[2], QRect(1000 + 2 * 1900, 500, 1800, 400));
    EXPECT_EQ(kolme.solut[3], QRect(1000, 1000, 1800, 400)); // rows step by the word's height and 100
}

TEST(Sanalistan_fonttikoko, takes_the_largest_size_at_which_every_word_fits_and_eight_when_none_does)
{
    // On the grid "pallo" is 5 x p pixels wide and 2p high: a cell of 1500 x 900 twips (100 x 60 pixels) takes
    // 20 points by width, 30 by height.
    EXPECT_EQ(Sanalistan_fonttikoko({"kuu", "pallo"}, 1500, 900, measureOnGrid), 20);
    EXPECT_EQ(Sanalistan_fonttikoko({"kuu", "pallo"}, 1500, 450, measureOnGrid), 15);
    EXPECT_EQ(Sanalistan_fonttikoko({"pallo"}, 150, 450, measureOnGrid), 8);
}

TEST(Mitoita_kuvatekstit, fits_the_widest_word_to_a_picture_and_gives_every_caption_its_size)
{
    struct Tapaus {
        QStringList sanat;
        int kuvan_koko, koko, korkeus;
    };
    // On the grid "  pallo" is 7 x p pixels wide: a picture of 1500 twips (100 pixels) takes 14 points, a caption
    // 2 x 14 pixels high and 60 twips more. Short words alone grow up to 30; a long one stops at 8.
    const Tapaus tapaukset[] = {
        {{"kuu", "pallo", "talo"}, 1500, 14, 2 * 14 * 15 + 60},
        {{"kuu"}, 1500, 19, 2 * 19 * 15 + 60},
        {{"a"}, 30000, 30, 2 * 30 * 15 + 60},
        {{"kuu", "kuorma-autonrengas"}, 1500, 8, 2 * 8 * 15 + 60},
    };
    for (const Tapaus& t : tapaukset) {
        const Kuvatekstien_mitat mitat = Mitoita_kuvatekstit(t.sanat, t.kuvan_koko, measureOnGrid);
        EXPECT_EQ(mitat.koko, t.koko) << t.sanat.join(' ').toStdString();
        EXPECT_EQ(mitat.korkeus, t.korkeus) << t.sanat.join(' ').toStdString();
    }
}

TEST(Sanakokeen_fonttikoko, fits_the_widest_word_or_extra_text_so_that_a_revealed_label_keeps_its_size)
{
    // "pallomeri  " is 11 x p pixels: a label of 1500 twips takes 9 points, though "kuu" alone would take 19.
    EXPECT_EQ(Sanakokeen_fonttikoko({"kuu", "pallomeri"}, 1500, 3000, measureOnGrid), 9);
    EXPECT_EQ(Sanakokeen_fonttikoko({"kuu", ""}, 1500, 3000, measureOnGrid), 19);
    // The height bounds it too: 2 x p pixels under 300 twips is 9 points.
    EXPECT_EQ(Sanakokeen_fonttikoko({"kuu", ""}, 1500, 300, measureOnGrid), 9);
    EXPECT_EQ(Sanakokeen_fonttikoko({"kuorma-autonrengas"}, 1500, 3000, measureOnGrid), 7);
}

TEST(Kuuntelussa_piilotettavat, leaves_the_top_row_its_first_and_right_most_picture)
{
    const std::vector<QRect> kuvat{{0, 0, 10, 10},  {20, 0, 10, 10}, {40, 0, 10, 10},
                                   {60, 0, 10, 10}, {0, 20, 10, 10}, {60, 20, 10, 10}};
    EXPECT_EQ(Kuuntelussa_piilotettavat(kuvat), std::vector<int>({1, 2}));
}

// The button takes the place of the middle pictures hidden while listening, so that the top row shows no gap where
// it has three, and it covers none of the pictures left on show, on a small and on a large screen.
TEST(Kuuntelunapin_alue, stands_where_the_hidden_pictures_are_and_covers_none_on_show)
{
    for (const auto& [leveys, korkeus] : {std::pair{15360, 9525}, std::pair{28800, 14400}})
        for (const int kuvia : {4, 6, 8, 10}) {
            SCOPED_TRACE(QString("%1 pictures in %2 x %3").arg(kuvia).arg(leveys).arg(korkeus).toStdString());
            const Kuvien_asettelu asettelu = SkaalaaKuvat(kuvia, leveys, korkeus);
            ASSERT_TRUE(asettelu.tehty);
            const std::vector<QRect> kuvat(asettelu.paikat.begin(), asettelu.paikat.begin() + kuvia);
            const QRect nappi = Kuuntelunapin_alue(asettelu.sisä);
            const std::vector<int> piilossa = Kuuntelussa_piilotettavat(kuvat);
            EXPECT_EQ(piilossa.empty(), kuvia <= 4) << "a top row of two keeps both";
            for (int i = 0; i < kuvia; ++i) {
                if (std::ranges::find(piilossa, i) == piilossa.end()) {
                    EXPECT_FALSE(nappi.intersects(kuvat[i])) << i;
                }
            }
            if (!piilossa.empty()) {
                EXPECT_TRUE(std::ranges::any_of(piilossa, [&](int i) { return nappi.intersects(kuvat[i]); }));
            }
            EXPECT_LE(nappi.bottom(), asettelu.sisä.top()) << "above the words";
        }
}

TEST(Asettele_sanakoe, fills_the_rows_of_the_grid_with_squares)
{
    // Seven pictures in three rows of three on 9600 x 6000, a margin of 150 above and below: each row 1900 high,
    // squares of 1700 spread along it.
    const std::vector<QRect> kuvat = Asettele_sanakoe(7, 9600, 6000);
    ASSERT_EQ(kuvat.size(), 7u);
    EXPECT_EQ(kuvat[0].size(), QSize(1700, 1700));
    EXPECT_EQ(kuvat[0].top(), 250);
    EXPECT_EQ(kuvat[3].top(), kuvat[0].top() + 1900);
    EXPECT_EQ(kuvat[6].topLeft(), QPoint(kuvat[0].left(), kuvat[0].top() + 3800));
    EXPECT_LT(kuvat[2].right(), 9600);
}

// On a wide board, where the squares take the whole height of their rows, the first row and the last keep clear of
// the bars above and below by more than the rows keep from one another.
TEST(Asettele_sanakoe, keeps_the_rows_clear_of_the_boards_top_and_bottom)
{
    for (const QSize alue : {QSize(28800, 14925), QSize(15360, 10020), QSize(19200, 11520)}) {
        for (const int kuvia : {7, 9, 12, 20}) {
            const std::vector<QRect> kuvat = Asettele_sanakoe(kuvia, alue.width(), alue.height());
            const int ylin = std::ranges::min(kuvat, {}, &QRect::top).top();
            const int alin = std::ranges::max(kuvat, {}, &QRect::bottom).bottom() + 1;
            EXPECT_GE(ylin, alue.height() / 40 + 90) << alue.width() << " " << kuvia;
            EXPECT_LE(alin, alue.height() - alue.height() / 40 - 90) << alue.width() << " " << kuvia;
        }
    }
}

} // namespace
} // namespace orvi
