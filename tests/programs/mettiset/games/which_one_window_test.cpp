#include "programs/mettiset/games/open_game.h"
#include "programs/mettiset/games/which_one_window.h"

#include "platform/ui/fonts.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

namespace orvi {
namespace {

using Puoli = Kumman_kuulet::Puoli;

Harjoituskohde Rivi(const QString& sana, int leike)
{
    return {.Osat = {{.Sana = sana, .Ääninumero = leike}}, .Käännös = "Sana " + sana + "."};
}

class WhichOne : public testing::Test {
protected:
    frmKummankuulet& open(std::vector<Harjoituskohde> rows)
    {
        Avaa_peli(journey, "Kumman kuulet", Mettisten_tyyppi::Kumman_kuulet, std::move(rows), 3);
        return journey.get<frmKummankuulet>();
    }
    /// Presses and releases the alternative on this side.
    void pick(frmKummankuulet& ikkuna, Puoli puoli) { journey.click(ikkuna.Vaihtoehto(puoli)); }
    Puoli right(const frmKummankuulet& ikkuna) const
    {
        const auto& peli = ikkuna.Peli();
        return peli.Teksti(Puoli::Vasen) == peli.Nykyinen_tehtävä().Sana1 ? Puoli::Vasen : Puoli::Oikea;
    }
    static Puoli other(Puoli puoli) { return puoli == Puoli::Vasen ? Puoli::Oikea : Puoli::Vasen; }

    BoardJourney journey;
};

TEST_F(WhichOne, the_word_wakes_the_alternatives_two_seconds_after_the_help_and_the_last_answer_ends)
{
    auto& ikkuna = open({Rivi("tuli", 1), Rivi("tuuli", 2), Rivi("kisa", 3), Rivi("kissa", 4)});
    const Kumman_kuulet& peli = ikkuna.Peli();
    EXPECT_FALSE(peli.Vaihtoehdot_käytössä());
    journey.wait(1900);
    EXPECT_FALSE(peli.Vaihtoehdot_käytössä());
    journey.wait(100);
    ASSERT_TRUE(peli.Vaihtoehdot_käytössä());
    journey.screenshot("mettiset-which-one-start");

    pick(ikkuna, other(right(ikkuna)));
    EXPECT_EQ(peli.Väärät_vastaukset(), 1);
    journey.screenshot("mettiset-which-one-wrong");
    journey.wait(2000);
    pick(ikkuna, right(ikkuna));
    EXPECT_TRUE(peli.Ratkaistu(1));
    journey.wait(2000);
    EXPECT_EQ(peli.Nykyinen(), 2);
    journey.wait(2000);
    pick(ikkuna, right(ikkuna));
    EXPECT_EQ(peli.Nykyinen_vaihe(), Kumman_kuulet::Vaihe::Valmis);
    journey.screenshot("mettiset-which-one-solved");
    EXPECT_GT(journey.workbook().arviointi().pisteytys.Kohtatulokset().front().Ansaittu, 0);
}

TEST_F(WhichOne, two_digit_numbers_fit_their_buttons)
{
    std::vector<Harjoituskohde> rivit;
    rivit.reserve(28);
    for (int i = 0; i < 28; ++i)
        rivit.push_back(Rivi(QString("sana%1").arg(i), i + 1));
    auto& ikkuna = open(std::move(rivit));
    journey.screenshot("mettiset-which-one-many");
    Näppäin& nappi = ikkuna.Numero(14);
    const auto& o = nappi.Malli().Ominaisuudet();
    EXPECT_EQ(o.toptext, "14");
    EXPECT_LE(QFontMetrics(sansFont(o.toptextFontSize)).horizontalAdvance("14"), Numeron_tila(nappi.width()));
    EXPECT_GT(o.toptextFontSize, 8);
}

TEST_F(WhichOne, one_row_leaves_no_task)
{
    Avaa_peli(journey, "Kumman kuulet", Mettisten_tyyppi::Kumman_kuulet, {Rivi("tuli", 1)}, 3);
    EXPECT_EQ(journey.messageText(), "Tehtävää ei saada ladattua!");
}

} // namespace
} // namespace orvi
