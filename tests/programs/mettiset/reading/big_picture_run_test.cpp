#include "programs/mettiset/reading/big_picture_run.h"
#include "programs/mettiset/reading/booked_events.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

/// Three items; draws of 0.99 keep the cards in item order.
struct Ajo {
    explicit Ajo(int sovellus)
        : malli({{"pöytä", "syödään"}, {"tuoli", "istutaan"}, {"kuppi", "juodaan"}}, sovellus, random,
                {.Kirjaa =
                     [this](int kohta, Tapahtuma t) {
                         kirjatut.push_back({kohta, t});
                     },
                 .Sano = [this](int kohde) { sanotut.push_back(kohde); }})
    {
    }
    ScriptedRandom random{{0.99, 0.99, 0.99}};
    std::vector<Kirjattu> kirjatut;
    std::vector<int> sanotut;
    Isokuva malli;
};

TEST(Isokuva, typing_names_the_spot_and_opens_the_next_open_one)
{
    Ajo ajo(1);
    auto& m = ajo.malli;
    EXPECT_FALSE(m.Kirjoita("tuoli")); // no box yet
    m.Paina_numeroa(2);
    EXPECT_EQ(m.Kirjoituskohta(), 2);
    EXPECT_EQ(m.Numeron_ilme(2), Isokuva::Ilme::Valittu);

    const auto väärin = m.Kirjoita("tuol");
    ASSERT_TRUE(väärin);
    EXPECT_EQ(väärin->merkitty.Teksti, "tuol*");
    EXPECT_FALSE(m.Kirjoita("tuol")); // exactly the last wrong text
    EXPECT_FALSE(m.Kirjoita(""));
    EXPECT_FALSE(m.Kirjoita("tuol*")); // the marked text, unedited, is the same wrong answer
    m.Paina_numeroa(1);                // another spot: its box opens afresh
    m.Vastaus_muuttui();
    EXPECT_FALSE(m.Kirjoita("Pöytä")->oikein); // case counts
    m.Vastaus_muuttui();
    EXPECT_TRUE(m.Kirjoita("pöytä")->oikein);
    EXPECT_EQ(m.Numeron_teksti(1), " pöytä - syödään ");
    EXPECT_EQ(m.Numeron_ilme(1), Isokuva::Ilme::Vastattu);
    EXPECT_EQ(m.Kirjoituskohta(), 2); // the first open spot
    m.Kuuntele();
    m.Paina_numeroa(1); // solved: only said
    EXPECT_EQ(m.Kirjoituskohta(), 2);

    EXPECT_EQ(ajo.kirjatut,
              std::vector<Kirjattu>(
                  {{2, Tapahtuma::Väärin}, {1, Tapahtuma::Väärin}, {1, Tapahtuma::Oikein}, {2, Tapahtuma::Kuuntelu}}));
    EXPECT_EQ(ajo.sanotut, std::vector<int>({1, 2, 1}));
}

// The box's "*" is the program's mark: the letters typed after it make the word whole, and the item has cost one
// wrong try, not two.
TEST(Isokuva, a_letter_typed_after_the_mark_mends_the_answer)
{
    Ajo ajo(1);
    auto& m = ajo.malli;
    m.Paina_numeroa(3);
    const auto väärin = m.Kirjoita("kup");
    ASSERT_TRUE(väärin);
    EXPECT_EQ(väärin->merkitty.Teksti, "kup*");
    m.Vastaus_muuttui();
    const auto korjattu = m.Kirjoita("kup*pi");
    ASSERT_TRUE(korjattu);
    EXPECT_TRUE(korjattu->oikein);
    EXPECT_EQ(m.Numeron_ilme(3), Isokuva::Ilme::Vastattu);
    EXPECT_EQ(ajo.kirjatut, std::vector<Kirjattu>({{3, Tapahtuma::Väärin}, {3, Tapahtuma::Oikein}}));
}

TEST(Isokuva, a_card_list_scores_by_card_and_enter_judges_the_chosen_number)
{
    Ajo ajo(2);
    auto& m = ajo.malli;
    EXPECT_EQ(m.Valittu_vihje(), 1);
    m.Paina_numeroa(2);
    EXPECT_TRUE(m.Paina_korttia(3));
    m.Pudota_numerolle(1); // "kuppi" on the table: wrong, red until the pupil tries again
    EXPECT_EQ(m.Kortin_ilme(3), Isokuva::Ilme::Väärin);
    EXPECT_EQ(m.Numeron_ilme(1), Isokuva::Ilme::Väärin);
    m.Paina_numeroa(3); // ignored in the locked second
    m.Enter();
    EXPECT_EQ(m.Valittu_numero(), 2);
    m.Ajastimen_tikitys();
    EXPECT_EQ(m.Kortin_ilme(3), Isokuva::Ilme::Väärin);
    EXPECT_EQ(m.Numeron_ilme(1), Isokuva::Ilme::Väärin);
    EXPECT_TRUE(m.Paina_korttia(3));
    EXPECT_EQ(m.Kortin_ilme(3), Isokuva::Ilme::Valittu);
    EXPECT_EQ(m.Numeron_ilme(1), Isokuva::Ilme::Tavallinen);

    m.Pudota_numerolle(3); // right
    EXPECT_EQ(m.Kortin_teksti(3), "3. kuppi");
    EXPECT_TRUE(m.Odottaa_leikettä());
    m.Enter(); // nothing while the clip plays
    m.Leike_soitettu();
    EXPECT_EQ(m.Valittu_vihje(), 1); // the first open card

    m.Enter(); // number 2, still chosen, is judged: "pöytä" is wrong there, and 3 keeps its answer
    EXPECT_EQ(m.Numeron_ilme(2), Isokuva::Ilme::Väärin);
    EXPECT_EQ(m.Numeron_ilme(3), Isokuva::Ilme::Vastattu);
    m.Ajastimen_tikitys();
    m.Paina_numeroa(2);
    const auto apu = m.Apunäytön_kohde(); // a number chosen last: the card with its word pays
    EXPECT_EQ(apu.kohde, 2);
    EXPECT_EQ(apu.maksaja, 2);
    m.Kaksoisnapsauta_korttia(2);
    m.Kaksoisnapsauta_numeroa(1); // card 2 is answered: nothing judged
    m.Leike_soitettu();
    m.Kaksoisnapsauta_numeroa(1);
    EXPECT_TRUE(m.Valmis());
    EXPECT_EQ(ajo.kirjatut, std::vector<Kirjattu>({{3, Tapahtuma::Väärin},
                                                   {3, Tapahtuma::Oikein},
                                                   {1, Tapahtuma::Väärin},
                                                   {2, Tapahtuma::Oikein},
                                                   {1, Tapahtuma::Oikein}}));
}

TEST(Isokuva, one_card_at_a_time_shows_the_next_after_the_clip_and_a_second)
{
    Ajo ajo(3);
    auto& m = ajo.malli;
    EXPECT_EQ(m.Näkyvä_kortti(), 1);
    m.Paina_numeroa(1);
    m.Enter(); // card 1 on number 1
    m.Leike_soitettu();
    EXPECT_TRUE(m.Ajastin_käy());
    EXPECT_EQ(m.Näkyvä_kortti(), 1);
    EXPECT_FALSE(m.Paina_ruutua(3)); // the second before the next card
    m.Ajastimen_tikitys();
    EXPECT_EQ(m.Näkyvä_kortti(), 2);
    EXPECT_TRUE(m.Paina_ruutua(3)); // a small box can be dragged too
    EXPECT_EQ(m.Näkyvä_kortti(), 3);
    m.Pudota_numerolle(2);
    m.Ajastimen_tikitys();
    EXPECT_EQ(m.Näkyvä_kortti(), 3); // a miss keeps the card
    m.Kuuntele();                    // costs the chosen card
    EXPECT_EQ(ajo.kirjatut.back(), (Kirjattu{3, Tapahtuma::Kuuntelu}));
    EXPECT_EQ(ajo.sanotut.back(), 3);
}

} // namespace
} // namespace orvi
