/*
 * Drives a conversation through its turns without a window, a clock or sound: the tests call Tikki
 * themselves and read what each call reports. make gives Kulku a callback that notes the clip and
 * answers with its length, so played shows what would have been heard. Each test calls Aloita
 * first; after that a pupil's turn waits for an answer, and a solved turn with another after it
 * waits for a Tikki. Booked events come back in tapahtumat and the end of the conversation in
 * loppu.
 */
#include "programs/mettiset/games/conversation_run.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

using Kulku = Keskustelun_kulku;
using M = Kulku::Muunnelma;

Keskusteluvuoro Vuoro(int puhuja, const QString& repliikki, int ääni, std::vector<QString> väärät = {})
{
    Keskusteluvuoro vuoro{.Puhuja = puhuja, .Repliikki = repliikki, .Ääni = ääni};
    // A wrong option's clip is ten times the line's clip plus its place counted from 1, so played
    // tells lines from options: the line with clip 1 has options 11 and 12. Vaihtoehdot holds
    // three options, so pass no more than three.
    for (size_t i = 0; i < väärät.size(); ++i)
        vuoro.Vaihtoehdot[i] = {väärät[i], ääni * 10 + static_cast<int>(i) + 1};
    return vuoro;
}

/// Every clip lasts a second; the clips played are kept.
class ConversationRun : public testing::Test {
protected:
    Kulku make(M muunnelma, std::vector<Keskusteluvuoro> vuorot)
    {
        // The callback writes to played through this, so the Kulku must not outlive the fixture.
        return Kulku(Keskustelu{"Aino", "Eetu", std::move(vuorot)}, muunnelma, random, [this](int leike) {
            played.push_back(leike);
            return 1000;
        });
    }
    static int place(const Kulku& kulku, const QString& teksti)
    {
        // Options are looked up by their text, so a test need not know their order. A text that is
        // not there gives the number of options, one past the last valid place.
        const auto& v = kulku.Vaihtoehdot();
        return static_cast<int>(std::ranges::find(v, teksti, &Vastausvaihtoehto::Teksti) - v.begin());
    }
    // Reads the current turn, so the answer changes once a Tikki has moved on; call it afresh for
    // each turn.
    static int right(const Kulku& kulku) { return place(kulku, kulku.Nykyinen().Repliikki); }

    Random random{7};
    std::vector<int> played;
};

TEST_F(ConversationRun, narration_at_the_end_stops_the_turn_timer_with_the_end)
{
    for (const M muunnelma : {M::Kuuntele_ja_valitse, M::Lue_ja_valitse}) {
        auto kulku = make(muunnelma, {Vuoro(1, "Hei!", 1, {"Moi!"}), Vuoro(0, "He lähtevät.", 2)});
        EXPECT_TRUE(kulku.Aloita().tapahtumat.empty());
        EXPECT_FALSE(kulku.Vuoroajastin().käy);
        EXPECT_EQ(kulku.Valitse(right(kulku)).tapahtumat, std::vector{Tapahtuma::Oikein});
        ASSERT_TRUE(kulku.Vuoroajastin().käy);
        // The clip's 1000 and 500 more.
        EXPECT_EQ(kulku.Vuoroajastin().väli, 1500);
        // This tick steps to the narration, which is also the last turn. It plays clip 2 and ends
        // at once, with no further tick to wait for.
        const auto vaikutus = kulku.Tikki();
        EXPECT_TRUE(vaikutus.loppu);
        EXPECT_FALSE(kulku.Vuoroajastin().käy);
        EXPECT_EQ(kulku.Nykyinen_vuoro(), 2);
        // The end is reported once; a late tick must not report it again.
        EXPECT_FALSE(kulku.Tikki().loppu);
        EXPECT_EQ(played.back(), 2);
    }
}

TEST_F(ConversationRun, a_wrong_choice_pauses_a_second_and_refuses_every_other_answer_meanwhile)
{
    auto kulku = make(M::Kuuntele_ja_valitse, {Vuoro(1, "Hei!", 1, {"Moi!", "Terve!"}), Vuoro(2, "Hei hei!", 2)});
    kulku.Aloita();
    const int väärä = place(kulku, "Moi!");
    // Forgets what the start played, so that the check below sees just the clip played by the
    // wrong choice.
    played.clear();
    EXPECT_EQ(kulku.Valitse(väärä).tapahtumat, std::vector{Tapahtuma::Väärin});
    EXPECT_EQ(kulku.Vaihtoehdon_ilme(väärä), Kulku::Valinta::Väärin);
    EXPECT_EQ(played, std::vector{1}) << "the line heard is heard again";
    EXPECT_EQ(kulku.Vuoroajastin().väli, 1000);
    // A drop or Enter during the pause books nothing, nor a press on another option.
    EXPECT_TRUE(kulku.Enter().tapahtumat.empty());
    EXPECT_TRUE(kulku.Pudota_palstaan().tapahtumat.empty());
    EXPECT_FALSE(kulku.Merkitse(right(kulku)));
    kulku.Tikki();
    EXPECT_FALSE(kulku.Vuoroajastin().käy);
    // The pause is over, and the option stays red and selected until the pupil acts.
    EXPECT_EQ(kulku.Vaihtoehdon_ilme(väärä), Kulku::Valinta::Väärin);
    EXPECT_EQ(kulku.Nykyinen_vuoro(), 1);
    // The same wrong option counts again; the right one is answered by Enter, once.
    EXPECT_EQ(kulku.Enter().tapahtumat, std::vector{Tapahtuma::Väärin});
    kulku.Tikki();
    ASSERT_TRUE(kulku.Merkitse(right(kulku)));
    EXPECT_EQ(kulku.Vaihtoehdon_ilme(väärä), Kulku::Valinta::Tavallinen);
    EXPECT_EQ(kulku.Enter().tapahtumat, std::vector{Tapahtuma::Oikein});
    EXPECT_TRUE(kulku.Enter().tapahtumat.empty());
    // After a wrong choice the next turn waits half a second longer.
    EXPECT_EQ(kulku.Vuoroajastin().väli, 2000);
    // The press and the Enter after the pause make two; the answers refused during the pause are
    // not counted.
    EXPECT_EQ(kulku.Väärät(), 2);
    EXPECT_EQ(kulku.Oikeat(), 1);
    // A drop counts only on the current turn's open label.
    kulku.Tikki();
    // The second turn has no wrong options, and its own line is taken to stand at place 0.
    ASSERT_TRUE(kulku.Merkitse(0));
    // Turn 1 is already solved, so a drop there is ignored and the selection stays for the drop on
    // turn 2.
    EXPECT_TRUE(kulku.Pudota_vuoroon(1).tapahtumat.empty());
    const auto vaikutus = kulku.Pudota_vuoroon(2);
    EXPECT_EQ(vaikutus.tapahtumat, std::vector{Tapahtuma::Oikein});
    EXPECT_TRUE(vaikutus.loppu);
}

TEST_F(ConversationRun, reading_is_silent_until_the_right_choice_and_listening_plays_the_pressed_option_free)
{
    auto kulku = make(M::Lue_ja_valitse, {Vuoro(1, "Hei!", 1, {"Moi!"}), Vuoro(2, "Hei hei!", 2)});
    kulku.Aloita();
    EXPECT_TRUE(played.empty());
    ASSERT_TRUE(kulku.Merkitse(place(kulku, "Moi!")));
    EXPECT_TRUE(kulku.Kuuntele().tapahtumat.empty());
    // Clip 11 is the first wrong option of the line with clip 1.
    EXPECT_EQ(played, std::vector{11});
    // Clicking the turn moves listening from the pressed option to the line itself. The line is
    // not solved yet, so hearing it is booked.
    kulku.Napsauta_vuoroa(1);
    EXPECT_EQ(kulku.Kuuntele().tapahtumat, std::vector{Tapahtuma::Kuuntelu});
    EXPECT_EQ(kulku.Kuuntelunappi().tapahtumat, std::vector{Tapahtuma::Kuuntelu});
    kulku.Valitse(right(kulku));
    EXPECT_EQ(played.back(), 1);
    // A solved line is heard again free from the toolbar, but the listen button always costs.
    EXPECT_TRUE(kulku.Kuuntele().tapahtumat.empty());
    EXPECT_EQ(kulku.Kuuntelunappi().tapahtumat, std::vector{Tapahtuma::Kuuntelu});
}

TEST_F(ConversationRun, typing_judges_a_reply_once_until_it_is_edited_and_the_tick_after_the_last_ends)
{
    auto kulku = make(M::Kirjoita, {Vuoro(0, "Aamulla.", 1), Vuoro(1, "Hei,  Eetu!", 2)});
    kulku.Aloita();
    EXPECT_FALSE(kulku.Vastaus_näkyvissä());
    // The first turn is narration and asks for no reply, so the timer runs from the start and the
    // tick leads to the pupil's turn.
    EXPECT_TRUE(kulku.Vuoroajastin().käy);
    kulku.Tikki();
    EXPECT_TRUE(kulku.Vastaus_näkyvissä());
    EXPECT_EQ(kulku.Vuoron_ilme(1), Kulku::Ilme::Kertoja);
    EXPECT_FALSE(kulku.Vuoroajastin().käy);

    // The box then holds the marked reply, which is not judged again until the pupil edits it.
    const auto väärin = kulku.Kirjoita("Hei");
    EXPECT_EQ(väärin.vaikutus.tapahtumat, std::vector{Tapahtuma::Väärin});
    // Sending the same marked text again gives no verdict at all, so tuomio is empty and no error
    // is counted.
    EXPECT_FALSE(kulku.Kirjoita(väärin.tuomio->teksti).tuomio);
    kulku.Vastausta_muokattu();
    EXPECT_TRUE(kulku.Kirjoita(väärin.tuomio->teksti).tuomio);
    // The line's double space does not keep a reply from being right.
    const auto kirjoitus = kulku.Kirjoita("Aino: hei eetu");
    // The speaker's name in front is forgiven, but the small letters are not. A text that differs
    // from the marked one is judged without a call to Vastausta_muokattu.
    EXPECT_FALSE(kirjoitus.tuomio->oikein);
    const auto oikein = kulku.Kirjoita("Hei Eetu");
    ASSERT_TRUE(oikein.tuomio && oikein.tuomio->oikein);
    EXPECT_TRUE(kulku.Vastaus_lukittu());
    // Three verdicts were wrong: "Hei", the marked reply after the edit, and the one in small
    // letters.
    EXPECT_EQ(kulku.Väärät(), 3);
    const auto loppu = kulku.Tikki();
    EXPECT_TRUE(loppu.loppu);
    EXPECT_EQ(kulku.Vuoron_ilme(2), Kulku::Ilme::Ratkaistu);
    EXPECT_FALSE(kulku.Vuoroajastin().käy);
}

TEST_F(ConversationRun, from_the_sixth_turn_the_column_scrolls_and_scrolling_up_hides_the_reply_box)
{
    std::vector<Keskusteluvuoro> vuorot;
    for (int t = 1; t <= 7; ++t)
        vuorot.push_back(Vuoro(0, QString("Rivi %1.").arg(t), t));
    // The last turn is the pupil's, because only a turn that wants a reply can show the box.
    vuorot.back().Puhuja = 1;
    auto kulku = make(M::Kirjoita, vuorot);
    kulku.Aloita();
    // Four ticks from turn 1 reach turn 5, the last that fits without scrolling. Turn 6 then
    // scrolls by 1 and turn 7 by 2.
    for (int t = 1; t < 5; ++t)
        kulku.Tikki();
    EXPECT_FALSE(kulku.Vieritys_näkyvissä());
    kulku.Tikki();
    EXPECT_TRUE(kulku.Vieritys_näkyvissä());
    EXPECT_EQ(kulku.Vieritys(), 1);
    kulku.Tikki();
    ASSERT_EQ(kulku.Nykyinen_vuoro(), 7);
    EXPECT_EQ(kulku.Vieritys(), 2);
    EXPECT_TRUE(kulku.Vastaus_näkyvissä());
    // With the column at the top, turns 1 to 5 are in view and turn 7 with its box is not.
    kulku.Vieritä(0);
    EXPECT_FALSE(kulku.Vastaus_näkyvissä());
    // A position past the end is held at the largest one, 2 for seven turns.
    kulku.Vieritä(9);
    EXPECT_EQ(kulku.Vieritys(), 2);
    EXPECT_TRUE(kulku.Vastaus_näkyvissä());
}

} // namespace
} // namespace orvi
