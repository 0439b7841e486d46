#include "programs/mettiset/reading/booked_events.h"
#include "programs/mettiset/reading/questions.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

Harjoituskohde Rivi(const QString& vaihtoehto, const QString& kysymys = {}, const QString& vihje = {}, int ääni = 0)
{
    Harjoituskohde rivi;
    rivi.Osat.push_back({.Sana = vaihtoehto, .Vihje = vihje, .Selite = kysymys, .Ääninumero = ääni});
    return rivi;
}

TEST(Lue_ymmärtämiskysymykset, a_question_row_starts_a_question_and_its_last_row_gives_the_hint)
{
    const auto kysymykset = Lue_ymmärtämiskysymykset({
        Rivi("orpo", {}, "ennen"), // before any question: skipped
        Rivi("Kissa", "Kuka?", "Katso kuvaa.", 11),
        Rivi("Koira", {}, "Lue alku.", 12),
        Rivi("Lehmä", {}, {}, 13),          // the empty hint wins
        Rivi("Pihalla", " ", "Mieti.", 21), // spaces start a question
        Rivi("Sisällä", {}, "Kolmas kappale.", 22),
        Rivi("Yksin", "Kenen kanssa?"),
    });
    ASSERT_EQ(kysymykset.size(), 3u);
    EXPECT_EQ(kysymykset[0].Kysymys, "Kuka?");
    EXPECT_EQ(kysymykset[0].Vaihtoehdot, QStringList({"Kissa", "Koira", "Lehmä"}));
    EXPECT_EQ(kysymykset[0].Vaihtoehtojen_äänet, std::vector<int>({11, 12, 13}));
    EXPECT_EQ(kysymykset[0].Vihje, "");
    EXPECT_EQ(kysymykset[1].Kysymys, " ");
    EXPECT_EQ(kysymykset[1].Vihje, "Kolmas kappale.");
    EXPECT_EQ(kysymykset[2].Vaihtoehdot, QStringList({"Yksin"}));
    EXPECT_FALSE(kysymykset[2].Vastattu);
    EXPECT_TRUE(Lue_ymmärtämiskysymykset({Rivi("a"), Rivi("b")}).empty());
}

/// Three questions; draws of 0.99 keep every option where it is, so label j shows option j.
struct Ajo {
    ScriptedRandom random{std::vector<double>(40, 0.99)};
    std::vector<Kirjattu> kirjatut;
    Ymmärtäminen malli{Lue_ymmärtämiskysymykset({
                           Rivi("oikea1", "Yksi?"),
                           Rivi("väärä1"),
                           Rivi("oikea2", "Kaksi?"),
                           Rivi("väärä2"),
                           Rivi("oikea2"), // reads like the right one
                           Rivi("oikea3", "Kolme ja pisin kysymys?"),
                           Rivi("väärä3a"),
                           Rivi("väärä3b"),
                           Rivi("väärä3c"),
                       }),
                       random, [this](int kohta, Tapahtuma t) {
                           kirjatut.push_back({kohta, t});
                       }};
};

TEST(Ymmärtäminen, a_wrong_answer_stays_on_its_question_and_the_tick_goes_to_the_lowest_open_one)
{
    Ajo ajo;
    auto& m = ajo.malli;
    EXPECT_EQ(m.Vaihtoehtopaikkoja(), 4); // the third question has more options than the first
    EXPECT_EQ(m.Pisin_teksti(), "Kolme ja pisin kysymys?");

    m.Mene_kysymykseen(1);
    m.Paina(Ymmärtäminen::Näppäin::Alas);
    m.Paina(Ymmärtäminen::Näppäin::Alas);
    EXPECT_EQ(m.Valinnan_tila(), Ymmärtäminen::Valinta::Väärä);
    m.Vahvista();
    EXPECT_TRUE(m.Lukittu());
    EXPECT_EQ(m.Vaihtoehdon_ilme(1), Ymmärtäminen::Ilme::Väärin);
    m.Mene_kysymykseen(0); // ignored while locked
    m.Paina(Ymmärtäminen::Näppäin::Oikea);
    EXPECT_EQ(m.Nykyinen_kysymys(), 1);
    EXPECT_EQ(m.Tikitys(), Ymmärtäminen::Siirto::Sama);
    // The red stays past the lock until the pupil acts; the selection holds.
    EXPECT_EQ(m.Vaihtoehdon_ilme(1), Ymmärtäminen::Ilme::Väärin);
    EXPECT_EQ(m.Valinnan_tila(), Ymmärtäminen::Valinta::Väärä);

    m.Vahvista(); // the same wrong option again
    m.Tikitys();
    m.Mene_kysymykseen(1); // its own button keeps the order; the red goes with the selection
    EXPECT_EQ(m.Vaihtoehdon_ilme(1), Ymmärtäminen::Ilme::Tavallinen);
    m.Valitse(1);
    EXPECT_EQ(m.Vaihtoehdon_ilme(1), Ymmärtäminen::Ilme::Valittu);
    m.Vahvista();
    m.Tikitys();
    m.Vastaa(2); // the option that reads like option 0
    EXPECT_EQ(m.Vaihtoehdon_ilme(1), Ymmärtäminen::Ilme::Tavallinen);
    EXPECT_EQ(m.Vaihtoehdon_ilme(0), Ymmärtäminen::Ilme::Oikein);
    EXPECT_EQ(m.Vaihtoehdon_ilme(2), Ymmärtäminen::Ilme::Oikein);
    EXPECT_EQ(m.Vaihtoehdon_ilme(3), Ymmärtäminen::Ilme::Piilossa);
    // Its button tells that it was answered only after wrong answers, which cost it all.
    EXPECT_EQ(m.Napin_tila(1), Ymmärtäminen::Kysymyksen_tila::Virheen_jälkeen);
    EXPECT_EQ(m.Napin_tila(0), Ymmärtäminen::Kysymyksen_tila::Avoin);
    EXPECT_EQ(m.Tikitys(), Ymmärtäminen::Siirto::Uusi_kysymys);
    EXPECT_EQ(m.Nykyinen_kysymys(), 0);

    m.Vastaa(0);
    EXPECT_EQ(m.Napin_tila(0), Ymmärtäminen::Kysymyksen_tila::Oikein) << "right at once";
    EXPECT_EQ(m.Tikitys(), Ymmärtäminen::Siirto::Uusi_kysymys);
    EXPECT_EQ(m.Nykyinen_kysymys(), 2);
    m.Paina(Ymmärtäminen::Näppäin::Ylös); // nothing selected: the last label
    EXPECT_EQ(m.Valittu_vaihtoehto(), 3);
    m.Paina(Ymmärtäminen::Näppäin::Alas); // round to the first
    m.Vahvista();
    EXPECT_EQ(m.Tikitys(), Ymmärtäminen::Siirto::Valmis);
    EXPECT_TRUE(m.Valmis());
    EXPECT_EQ(m.Oikeat(), 3);
    EXPECT_EQ(m.Väärät(), 3);
    EXPECT_EQ(ajo.kirjatut, std::vector<Kirjattu>({{2, Tapahtuma::Väärin},
                                                   {2, Tapahtuma::Väärin},
                                                   {2, Tapahtuma::Väärin},
                                                   {2, Tapahtuma::Oikein},
                                                   {1, Tapahtuma::Oikein},
                                                   {3, Tapahtuma::Oikein}}));
}

TEST(Ymmärtäminen, an_answered_question_takes_no_answer_and_its_own_button_clears_the_selection)
{
    Ajo ajo;
    auto& m = ajo.malli;
    m.Vahvista(); // nothing selected: no judgement, no lock
    EXPECT_FALSE(m.Lukittu());
    m.Valitse(1);
    m.Mene_kysymykseen(0);
    EXPECT_EQ(m.Valinnan_tila(), Ymmärtäminen::Valinta::Ei);
    m.Vahvista();
    EXPECT_FALSE(m.Lukittu());

    m.Vastaa(0);
    m.Vastaa(1); // locked
    m.Tikitys();
    m.Mene_kysymykseen(0);
    m.Vastaa(1);
    m.Valitse(1);
    m.Paina(Ymmärtäminen::Näppäin::Alas);
    EXPECT_FALSE(m.Lukittu());
    EXPECT_EQ(m.Valinnan_tila(), Ymmärtäminen::Valinta::Ei);
    EXPECT_EQ(ajo.kirjatut, std::vector<Kirjattu>({{1, Tapahtuma::Oikein}}));
    m.Paina(Ymmärtäminen::Näppäin::Vasen); // round to the last
    EXPECT_EQ(m.Nykyinen_kysymys(), 2);
}

TEST(Ymmärtäminen, every_showing_draws_a_new_option_order)
{
    // Three options shuffled from the back: 0.99 leaves the last, 0.0 swaps the first two; then 0.5 swaps the last
    // two and 0.99 leaves the first two.
    ScriptedRandom random({0.99, 0.0, 0.5, 0.99});
    Ymmärtäminen m(Lue_ymmärtämiskysymykset({Rivi("a", "Yksi?"), Rivi("b", "Kaksi?"), Rivi("c"), Rivi("d")}), random,
                   [](int, Tapahtuma) {});
    m.Paina(Ymmärtäminen::Näppäin::Oikea);
    EXPECT_EQ(QStringList({m.Vaihtoehdon_teksti(0), m.Vaihtoehdon_teksti(1), m.Vaihtoehdon_teksti(2)}),
              QStringList({"c", "b", "d"}));
    m.Mene_kysymykseen(1); // the question shown keeps its order
    EXPECT_EQ(m.Vaihtoehdon_teksti(0), "c");
    m.Paina(Ymmärtäminen::Näppäin::Oikea);
    m.Paina(Ymmärtäminen::Näppäin::Oikea);
    EXPECT_EQ(QStringList({m.Vaihtoehdon_teksti(0), m.Vaihtoehdon_teksti(1), m.Vaihtoehdon_teksti(2)}),
              QStringList({"b", "d", "c"}));
}

} // namespace
} // namespace orvi
