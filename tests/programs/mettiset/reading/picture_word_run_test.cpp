#include "programs/mettiset/menu/vocabulary.h"
#include "programs/mettiset/reading/booked_events.h"
#include "programs/mettiset/reading/picture_word_run.h"
#include "programs/mettiset/reading/picture_words.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

std::vector<Kuvasanataulun_kohta> Taulu(const QStringList& sanat)
{
    std::vector<Kuvasanataulun_kohta> taulu;
    taulu.reserve(static_cast<size_t>(sanat.size()));
    for (int i = 0; i < sanat.size(); ++i)
        taulu.push_back({.Kohde = i, .Sijoitettava = sanat[i], .Sana = sanat[i], .Kuvanumero = i + 1});
    return taulu;
}

/// Records what the run books and says; draws of 0.99 keep the word list in board order.
struct Ajo {
    Ajo(const QStringList& sanat, int sovellus, std::vector<double> arvonnat)
        : random(std::move(arvonnat)), malli(Taulu(sanat), sovellus, random,
                                             {.Kirjaa =
                                                  [this](int kohta, Tapahtuma t) {
                                                      kirjatut.push_back({kohta, t});
                                                  },
                                              .Sano = [this](int kohta) { sanotut.push_back(kohta); },
                                              .Jonossa_ms = [] { return 700; },
                                              .Yhdistelyyn = [this] { ++vaihdot; }})
    {
    }
    ScriptedRandom random;
    std::vector<Kirjattu> kirjatut;
    std::vector<int> sanotut;
    int vaihdot = 0;
    Kuvasana malli;
};

TEST(Kuvasana, matching_judges_the_selected_word_on_the_selected_picture)
{
    Ajo ajo({"kissa", "koira", "pallo"}, 1, {0.99, 0.99, 0.99});
    auto& m = ajo.malli;
    EXPECT_EQ(m.Valittu_sana(), 0);
    EXPECT_EQ(m.Nykyinen_kohta(), 0);

    m.Pudota_kuvalle(1); // "kissa" on the dog
    EXPECT_TRUE(m.Sana_väärin(0));
    EXPECT_FALSE(m.Sijoitettu(1));
    m.Paina_sanaa(1);
    EXPECT_FALSE(m.Sana_väärin(0));
    m.Pudota_kuvalle(1);
    EXPECT_TRUE(m.Sijoitettu(1));
    EXPECT_TRUE(m.Kuva_valmis(1));
    EXPECT_FALSE(m.Sana_näkyy(1));
    EXPECT_EQ(m.Valittu_sana(), 2); // the next word in the list
    EXPECT_EQ(m.Valittu_kuva(), 2); // the pointer skips the solved picture
    EXPECT_EQ(m.Apunäytön_kohta(), 2);

    m.Pudota_kuvalle(1);       // a solved picture takes nothing
    m.Pudota_kuvatekstille(1); // ... and its caption only says its word
    m.Paina_kuvaa(1);
    EXPECT_EQ(m.Apunäytön_kohta(), std::nullopt);
    m.Enter(); // "pallo" on the solved dog: said again
    m.Paina_kuvaa(2);
    m.Enter();
    m.Kaksoisnapsauta_kuvaa(0);
    EXPECT_TRUE(m.Valmis());
    EXPECT_EQ(m.Oikeat(), 3);
    EXPECT_EQ(m.Väärät(), 1);
    EXPECT_EQ(ajo.kirjatut,
              std::vector<Kirjattu>(
                  {{1, Tapahtuma::Väärin}, {2, Tapahtuma::Oikein}, {3, Tapahtuma::Oikein}, {1, Tapahtuma::Oikein}}));
    EXPECT_EQ(ajo.sanotut, std::vector<int>({1, 1, 1, 2, 0}));
    m.Kaksoisnapsauta_sanaa(0); // all placed: the word is said
    EXPECT_EQ(ajo.sanotut.back(), 0);
}

// Matching from the keyboard: the arrows move the pointer over the open pictures and the choice in the list.
TEST(Kuvasana, the_keys_move_the_pointer_over_open_pictures_and_the_choice_over_the_words)
{
    Ajo ajo({"kissa", "koira", "pallo"}, 1, {0.99, 0.99, 0.99});
    auto& m = ajo.malli;
    // On the screen the ball stands first, then the cat, then the dog.
    const std::vector<int> näkyvä{2, 0, 1};
    m.Siirrä_osoitinta(1, näkyvä);
    EXPECT_EQ(m.Valittu_kuva(), 0) << "the first key shows the pointer where it stands";
    m.Siirrä_sanavalintaa(1);
    EXPECT_EQ(m.Valittu_sana(), 1);
    m.Siirrä_osoitinta(1, näkyvä);
    EXPECT_EQ(m.Valittu_kuva(), 1);
    m.Enter(); // "koira" on the dog
    EXPECT_TRUE(m.Sijoitettu(1));
    EXPECT_EQ(m.Valittu_kuva(), 2) << "a right answer moves the pointer on by itself";
    m.Siirrä_osoitinta(1, näkyvä);
    EXPECT_EQ(m.Valittu_kuva(), 0) << "from the ball on to the cat";
    m.Siirrä_osoitinta(1, näkyvä); // skips the solved dog, round to the ball
    EXPECT_EQ(m.Valittu_kuva(), 2);
    m.Siirrä_osoitinta(-1, näkyvä); // back round, past the dog
    EXPECT_EQ(m.Valittu_kuva(), 0);
    m.Siirrä_sanavalintaa(-1); // the placed word is gone from the list
    EXPECT_EQ(m.Valittu_sana(), 0);
    m.Siirrä_sanavalintaa(1);
    EXPECT_EQ(m.Valittu_sana(), 2);
    EXPECT_EQ(ajo.kirjatut, std::vector<Kirjattu>({{2, Tapahtuma::Oikein}}));
}

TEST(Kuvasana, listening_says_a_word_three_times_then_turns_into_matching)
{
    // Two words: the list keeps its order; then the draws of the words asked (2 is the empty cell).
    Ajo ajo({"kissa", "koira"}, 3, {0.99, 0.99, 0.99, 0.4, 0.0, 0.0, 0.5});
    auto& m = ajo.malli;
    EXPECT_FALSE(m.Valittu_sana());
    m.Kuuntele_seuraava();
    EXPECT_EQ(m.Nykyinen_kohta(), 1);
    EXPECT_EQ(m.Lausuntakello().väli_ms, 5700);
    m.Kellon_tikitys();
    m.Kellon_tikitys();
    EXPECT_FALSE(m.Lausuntakello().käy);
    EXPECT_EQ(ajo.sanotut, std::vector<int>({1, 1, 1}));

    m.Toista_kysytty(); // the listen button repeats the word asked, also after the three times
    EXPECT_EQ(m.Nykyinen_kohta(), 1);
    EXPECT_EQ(ajo.sanotut, std::vector<int>({1, 1, 1, 1}));

    m.Paina_sanaa(0); // wrong: the word asked pays
    EXPECT_TRUE(m.Sana_väärin(0));
    EXPECT_EQ(m.Lausuntakello().väli_ms, 3000);
    m.Toista_kysytty(); // a new word is on its way
    EXPECT_EQ(ajo.sanotut.size(), 4U);
    m.Kellon_tikitys(); // a new word, drawn again
    EXPECT_FALSE(m.Sana_väärin(0));
    EXPECT_EQ(m.Nykyinen_kohta(), 0);
    m.Enter(); // nothing chosen while listening
    EXPECT_EQ(m.Oikeat(), 0);
    m.Paina_sanaa(0);
    m.Paina_sanaa(0);   // found: only said
    m.Kellon_tikitys(); // draws 0 (found) and then 1
    m.Paina_sanaa(1);
    EXPECT_EQ(ajo.vaihdot, 1);
    EXPECT_EQ(m.Nykyinen_vaihe(), Kuvasana::Vaihe::Yhdistely);
    EXPECT_EQ(m.Sovellus(), 1);
    EXPECT_FALSE(m.Lausuntakello().käy);

    // No picture is chosen yet: the pointer does not show, and Enter drops the word nowhere.
    EXPECT_FALSE(m.Osoitin_näkyy());
    m.Enter();
    EXPECT_EQ(ajo.kirjatut.size(), 3u);
    m.Siirrä_osoitinta(1, {0, 1}); // the first key shows the pointer where it stands
    EXPECT_TRUE(m.Osoitin_näkyy());
    EXPECT_EQ(m.Valittu_kuva(), 0);
    m.Enter(); // "kissa" on picture 0
    m.Enter(); // then "koira" on picture 1, where the pointer moved
    EXPECT_TRUE(m.Valmis());
    EXPECT_EQ(ajo.kirjatut, std::vector<Kirjattu>({{2, Tapahtuma::Väärin},
                                                   {1, Tapahtuma::Oikein},
                                                   {2, Tapahtuma::Oikein},
                                                   {1, Tapahtuma::Oikein},
                                                   {2, Tapahtuma::Oikein}}));
}

TEST(Kuvasana, a_click_while_no_word_is_asked_is_not_judged)
{
    Ajo ajo({"kissa", "koira", "hevonen"}, 3, {0.99, 0.99, 0.99, 0.99, 0.0, 0.0, 0.5});
    auto& m = ajo.malli;
    m.Paina_sanaa(1); // before the first word is heard
    m.Kuuntele_seuraava();
    m.Paina_sanaa(m.Nykyinen_kohta());
    const int löydetty = m.Nykyinen_kohta();
    m.Paina_sanaa(löydetty == 2 ? 1 : 2); // in the pause before the next word
    EXPECT_EQ(m.Väärät(), 0);
    EXPECT_EQ(ajo.kirjatut, std::vector<Kirjattu>({{löydetty + 1, Tapahtuma::Oikein}}));
    EXPECT_FALSE(m.Sana_väärin(1) || m.Sana_väärin(2));
}

TEST(Kuvasana, word_test_one_counts_each_first_reveal)
{
    Ajo ajo({"kissa", "koira"}, 4, {});
    auto& m = ajo.malli;
    m.Paina_kuvaa(1);
    m.Paina_kuvaa(1);
    m.Paina_sanaa(1);
    EXPECT_FALSE(m.Valmis());
    EXPECT_EQ(m.Apunäytön_kohta(), std::nullopt);
    m.Paina_kuvaa(0);
    EXPECT_TRUE(m.Valmis());
    EXPECT_EQ(ajo.kirjatut, std::vector<Kirjattu>({{2, Tapahtuma::Oikein}, {1, Tapahtuma::Oikein}}));
    EXPECT_EQ(ajo.sanotut, std::vector<int>({1, 1, 1, 0}));
}

TEST(Kuvasana, word_test_two_marks_a_wrong_answer_and_counts_it_once)
{
    Ajo ajo({"kissa"}, 5, {});
    auto& m = ajo.malli;
    EXPECT_FALSE(m.Kirjoita("kissa")); // no box open
    m.Paina_kuvaa(0);
    EXPECT_EQ(m.Kirjoituskohta(), 0);

    const auto väärin = m.Kirjoita("kisa");
    ASSERT_TRUE(väärin);
    EXPECT_FALSE(väärin->oikein);
    EXPECT_EQ(väärin->merkitty.Teksti, "kis*a");
    EXPECT_EQ(väärin->merkitty.Värit.at(3), mLausetarkastus::Väri(mLausetarkastus::Merkkiluokka::Väärin));
    EXPECT_FALSE(m.Kirjoita("kis*a")); // not edited since
    m.Vastaus_muuttui();
    // Blanks in front stay with the answer, and its letters are all written back.
    const auto alussa = m.Kirjoita("  kis ");
    ASSERT_TRUE(alussa);
    EXPECT_EQ(alussa->merkitty.Teksti, "__kis");
    m.Vastaus_muuttui();
    EXPECT_FALSE(m.Kirjoita("Kissa")->oikein); // case counts
    m.Vastaus_muuttui();
    EXPECT_TRUE(m.Kirjoita(" kis*sa ")->oikein);
    EXPECT_TRUE(m.Valmis());
    EXPECT_EQ(m.Kirjoituskohta(), std::nullopt);
    EXPECT_EQ(m.Väärät(), 3);
}

// With "Käytä tavuviivoja" the test shows the words with their syllables, but the task is to write the word: its
// plain spelling is right, as the hyphenated one is, and a misspelling is still wrong.
TEST(Kuvasana, word_test_two_with_hyphens_takes_the_word_as_it_is_written)
{
    mSanasto sanasto({{"kis-sa", 2, 2, ' ', {}}, {"lin-ja-au-to", 3, 3, ' ', {}}},
                     {{"kissa", 2, 2, ' ', {}}, {"linja-auto", 3, 3, ' ', {}}}, {});
    sanasto.Tavuviivat_käytössä = true;
    ScriptedRandom järjestys({0.99, 0.99});
    const auto rivit = mSanasto::Generoi_harjoitus(sanasto.Kokoa_sanalista(), järjestys);
    ASSERT_TRUE(rivit);
    auto taulu = Muodosta_kuvasanat(Lue_kuvasanat(rivit->Harjoituskohteet, 5, false), 5);
    ASSERT_EQ(taulu.size(), 2u);
    std::ranges::sort(taulu, {}, &Kuvasanataulun_kohta::Sijoitettava);
    EXPECT_EQ(taulu[0].Sijoitettava, "kis-sa");
    EXPECT_EQ(taulu[1].Sijoitettava, "lin-ja-au-to");

    ScriptedRandom random({});
    std::vector<Kirjattu> kirjatut;
    Kuvasana m(taulu, 5, random,
               {.Kirjaa =
                    [&](int kohta, Tapahtuma t) {
                        kirjatut.push_back({kohta, t});
                    },
                .Sano = [](int) {},
                .Jonossa_ms = [] { return 700; },
                .Yhdistelyyn = [] {}});
    m.Paina_kuvaa(1);
    EXPECT_FALSE(m.Kirjoita("linjaauto")->oikein);
    m.Vastaus_muuttui();
    EXPECT_TRUE(m.Kirjoita("linja-auto")->oikein);
    m.Paina_kuvaa(0);
    EXPECT_TRUE(m.Kirjoita("kissa")->oikein);
    EXPECT_TRUE(m.Valmis());
    EXPECT_EQ(kirjatut,
              std::vector<Kirjattu>({{2, Tapahtuma::Väärin}, {2, Tapahtuma::Oikein}, {1, Tapahtuma::Oikein}}));
}

} // namespace
} // namespace orvi
