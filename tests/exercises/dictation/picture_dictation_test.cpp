#include "exercises/dictation/picture_dictation.h"

#include "support/scripted_random.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

using Muunnelma = Kuvasanelu::Muunnelma;
using Tila = Kuvasanelu::Tila;
using Tapahtumat = std::vector<std::pair<int, Tapahtuma>>;

TEST(Kuvasanelu, a_word_is_said_three_times_and_then_waits_for_the_listen_button)
{
    std::optional<int> odottava = 1200;
    ScriptedRandom satunnainen({0.5, 0.1});
    Kuvasanelu sanelu(3, Muunnelma::Napsauta, satunnainen, [&] { return odottava; });
    EXPECT_EQ(sanelu.Aloita().sano, 1);
    EXPECT_EQ(sanelu.Kuunteluajastin().väli, 6200);
    EXPECT_EQ(sanelu.Kuuntelutikki().sano, 1);
    EXPECT_EQ(sanelu.Kuuntelutikki().sano, 1);
    EXPECT_FALSE(sanelu.Kuunteluajastin().käy);
    // With the repeats over the button draws anew.
    odottava.reset();
    const auto uusi = sanelu.Kuuntele();
    EXPECT_TRUE(uusi.pysäytä_äänet);
    EXPECT_EQ(uusi.sano, 0);
    EXPECT_EQ(sanelu.Kuunteluajastin().väli, 5000);
    // While the word is being asked the button says it again and counts as a repeat.
    EXPECT_EQ(sanelu.Kuuntele().sano, 0);
    EXPECT_EQ(sanelu.Kuuntelutikki().sano, 0);
    EXPECT_FALSE(sanelu.Kuunteluajastin().käy);
}

// The cross marks what the pupil clicked until the next click; the picture of the word never carries a mark.
TEST(Kuvasanelu, a_wrong_click_crosses_the_picture_clicked_and_asks_the_word_again_after_the_rest)
{
    // Tasks drawn: 0; then 1 at the click; after the pass, 0 again.
    ScriptedRandom satunnainen({0.1, 0.9, 0.1});
    Kuvasanelu sanelu(2, Muunnelma::Napsauta, satunnainen, {});
    sanelu.Aloita();
    const auto väärin = sanelu.Napsauta(1);
    EXPECT_EQ(väärin.tapahtumat, (Tapahtumat{{1, Tapahtuma::Väärin}}));
    EXPECT_EQ(sanelu.Kuvan_tila(0), Tila::Epäonnistunut);
    EXPECT_EQ(sanelu.Kuvan_tila(1), Tila::Avoin);
    EXPECT_TRUE(sanelu.Väärin_valittu(1));
    EXPECT_FALSE(sanelu.Väärin_valittu(0));
    EXPECT_EQ(sanelu.Kuunteluajastin().väli, 1000);
    EXPECT_FALSE(sanelu.Palautusajastin().käy) << "nothing takes the cross off but the next click";
    // In the second before the next word is said the listen button does nothing, but a click is judged against
    // the task drawn at the last one.
    EXPECT_FALSE(sanelu.Kuuntele().sano);
    const auto oikein = sanelu.Napsauta(1);
    EXPECT_EQ(oikein.tapahtumat, (Tapahtumat{{2, Tapahtuma::Oikein}}));
    EXPECT_FALSE(sanelu.Väärin_valittu(1));
    EXPECT_EQ(oikein.sano, 0);
    EXPECT_EQ(sanelu.Kuvan_tila(0), Tila::Avoin);
    EXPECT_EQ(sanelu.Kuvan_tila(1), Tila::Oikein);

    const auto loppu = sanelu.Napsauta(0);
    EXPECT_TRUE(loppu.loppu);
    EXPECT_FALSE(sanelu.Kuunteluajastin().käy);
    EXPECT_FALSE(sanelu.Kuuntele().sano);
    EXPECT_FALSE(sanelu.Kuuntelutikki().sano);
    EXPECT_EQ(sanelu.Oikeat_vastaukset(), 2);
    EXPECT_EQ(sanelu.Väärät_vastaukset(), 1);
}

TEST(Kuvasanelu, the_right_picture_opens_the_box_and_the_typed_word_is_the_answer)
{
    ScriptedRandom satunnainen({0.1, 0.9});
    Kuvasanelu sanelu(2, Muunnelma::Napsauta_ja_kirjoita, satunnainen, {});
    sanelu.Aloita();
    const auto valinta = sanelu.Napsauta(0);
    EXPECT_TRUE(valinta.avaa_vastaus);
    EXPECT_TRUE(valinta.tapahtumat.empty());
    EXPECT_EQ(sanelu.Kuvan_kehys(0), Kuvasanelu::Kehys::Vihreä);
    EXPECT_FALSE(sanelu.Kuunteluajastin().käy);
    EXPECT_TRUE(sanelu.Napsauta(1).tapahtumat.empty());

    EXPECT_EQ(sanelu.Kirjoitettu(false).tapahtumat, (Tapahtumat{{1, Tapahtuma::Väärin}}));
    EXPECT_EQ(sanelu.Kuvan_tila(0), Tila::Avoin);
    EXPECT_EQ(sanelu.Kirjoitettu(true).tapahtumat, (Tapahtumat{{1, Tapahtuma::Oikein}}));
    EXPECT_EQ(sanelu.Kuvan_tila(0), Tila::Oikein);
    EXPECT_EQ(sanelu.Kuvan_kehys(0), Kuvasanelu::Kehys::Ei);
    EXPECT_EQ(sanelu.Kuunteluajastin().väli, 3000);
    EXPECT_FALSE(sanelu.Kuuntele().sano);
    EXPECT_EQ(sanelu.Kuuntelutikki().sano, 1);
}

TEST(Kuvasanelu, a_wrong_picture_has_a_red_frame_for_two_seconds_and_fails_the_task)
{
    ScriptedRandom satunnainen({0.1, 0.9, 0.1, 0.1});
    Kuvasanelu sanelu(2, Muunnelma::Napsauta_ja_kirjoita, satunnainen, {});
    sanelu.Aloita();
    const auto väärin = sanelu.Napsauta(1);
    EXPECT_EQ(väärin.tapahtumat, (Tapahtumat{{1, Tapahtuma::Väärin}}));
    EXPECT_EQ(sanelu.Kuvan_kehys(1), Kuvasanelu::Kehys::Punainen);
    EXPECT_TRUE(sanelu.Väärin_valittu(1));
    EXPECT_FALSE(sanelu.Väärin_valittu(0));
    EXPECT_EQ(sanelu.Kuvan_tila(0), Tila::Epäonnistunut);
    EXPECT_EQ(sanelu.Palautusajastin().väli, 2000);
    EXPECT_EQ(sanelu.Kuunteluajastin().väli, 3000);
    EXPECT_TRUE(sanelu.Kirjoitettu(true).tapahtumat.empty());
    sanelu.Palautustikki();
    EXPECT_EQ(sanelu.Kuvan_kehys(1), Kuvasanelu::Kehys::Ei);
    EXPECT_TRUE(sanelu.Väärin_valittu(1)) << "the cross stays after the frame";
    EXPECT_EQ(sanelu.Kuuntelutikki().sano, 1);
    EXPECT_TRUE(sanelu.Väärin_valittu(1)) << "and while the next word is said";

    sanelu.Napsauta(1);
    const auto oikein = sanelu.Kirjoitettu(true);
    // The failed picture comes back for another pass.
    EXPECT_FALSE(oikein.loppu);
    EXPECT_EQ(sanelu.Kuvan_tila(0), Tila::Avoin);
    EXPECT_EQ(sanelu.Kuuntelutikki().sano, 0);
    sanelu.Napsauta(0);
    EXPECT_TRUE(sanelu.Kirjoitettu(true).loppu);
    EXPECT_FALSE(sanelu.Kuunteluajastin().käy);
}

// A picture whose word was missed looks and answers as an open one until its pass ends: a click on it for another
// word is wrong, and nothing on the screen tells that its word was the one missed.
TEST(Kuvasanelu, a_missed_picture_stays_in_play_as_a_wrong_choice)
{
    // Tasks drawn: 0; then 1 at the click; 2 at the next.
    ScriptedRandom satunnainen({0.1, 0.5, 0.9});
    Kuvasanelu sanelu(3, Muunnelma::Napsauta, satunnainen, {});
    sanelu.Aloita();
    sanelu.Napsauta(2);
    ASSERT_EQ(sanelu.Kuvan_tila(0), Tila::Epäonnistunut);
    ASSERT_EQ(sanelu.Kysyttävä_kohta(), 1);
    const auto väärin = sanelu.Napsauta(0);
    EXPECT_EQ(väärin.tapahtumat, (Tapahtumat{{2, Tapahtuma::Väärin}}));
    EXPECT_TRUE(sanelu.Väärin_valittu(0));
    EXPECT_FALSE(sanelu.Väärin_valittu(2));
    EXPECT_EQ(sanelu.Kuvan_tila(1), Tila::Epäonnistunut);
}

} // namespace
} // namespace orvi
