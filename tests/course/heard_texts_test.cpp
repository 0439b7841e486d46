#include "exercises/dictation/picture_layout.h"
#include "exercises/dictation/window.h"
#include "programs/mettiset/games/conversation_window.h"
#include "support/any_exercise.h"
#include "support/board_journey.h"
#include "support/dictation_player.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

/// The clips played since the last call, as rows of the dictation: -1 for a clip that is none of its rows.
std::vector<int> heardRows(BoardJourney& journey, const Sanelu& malli)
{
    std::vector<int> rivit;
    for (const int leike : journey.speakers.takeClips()) {
        int rivi = -1;
        for (int i = 0; i < malli.Sanelurivien_määrä(); ++i)
            if (malli.Rivi(i).Ääninumero == leike)
                rivi = i;
        rivit.push_back(rivi);
    }
    return rivit;
}

/// Signs a new pupil in and opens a board's dictation, with nothing heard yet.
DictationPlayer openDictation(BoardJourney& journey, int grade, int section, int number)
{
    journey.signIn();
    journey.openNumbered(grade, section, number);
    journey.speakers.takeClips();
    return DictationPlayer(journey);
}

// Grade 3's sentence dictation says the sentence asked, and after each right one that sentence again and then the
// next: every sentence on its rows is heard, in the order asked, and nothing else.
TEST(HeardTexts, TheSentenceDictationSaysEachSentenceAsked)
{
    BoardJourney journey;
    DictationPlayer pelaaja = openDictation(journey, 3, 2, 236);
    const Sanelu& malli = pelaaja.model();
    ASSERT_EQ(malli.Sanelurivien_määrä(), 5);
    std::vector<int> kysytyt;
    for (int kierros = 0; kierros < 5 && !malli.Valmis(); ++kierros) {
        const int rivi = malli.Nykyinen_kohta();
        kysytyt.push_back(rivi);
        journey.wait(3000);
        const auto kuullut = heardRows(journey, malli);
        ASSERT_FALSE(kuullut.empty());
        EXPECT_EQ(kuullut.back(), rivi) << "the sentence asked is the last heard before the answer";
        EXPECT_TRUE(std::ranges::all_of(kuullut, [](int r) { return r >= 0; }));
        journey.key(Qt::Key_End);
        journey.key(Qt::Key_Home, Qt::ShiftModifier);
        journey.type(malli.Rivi(rivi).Malli + u'\n');
        EXPECT_TRUE(malli.Ratkaistu(rivi));
        const auto kirjoitettu = heardRows(journey, malli);
        EXPECT_TRUE(kirjoitettu.empty() || kirjoitettu == std::vector{rivi}) << "only the sentence just written";
    }
    std::ranges::sort(kysytyt);
    EXPECT_EQ(kysytyt, (std::vector{0, 1, 2, 3, 4}));
}

// "Kuulet sanan kolme kertaa": grade 5's place words are each said three times, the word asked and no other.
TEST(HeardTexts, ThePlaceWordIsHeardThreeTimes)
{
    BoardJourney journey;
    DictationPlayer pelaaja = openDictation(journey, 5, 1, 304);
    ASSERT_NE(pelaaja.window().Kuvat(), nullptr);
    const Kuvasanelu& kuvat = *pelaaja.window().Kuvat();
    const int kysytty = kuvat.Kysyttävä_kohta();
    journey.wait(12'000);
    EXPECT_EQ(heardRows(journey, pelaaja.model()), (std::vector{kysytty, kysytty, kysytty}));
}

// Grade 3's conversation says each line of its two speakers in turn before the pupil writes it: the clips heard are
// the lines on screen, in order, one each.
TEST(HeardTexts, TheConversationSaysEachLineInTurn)
{
    BoardJourney journey;
    journey.signIn();
    journey.openNumbered(3, 1, 214);
    journey.wait(1000);
    auto& ikkuna = journey.get<frmTokaDialogi>();
    const Keskustelun_kulku& kulku = ikkuna.Kulku();
    std::vector<int> odotetut, kuullut;
    for (int t = 1; t <= kulku.Vuoroja(); ++t)
        odotetut.push_back(kulku.Vuoro(t).Ääni);
    for (int askel = 0; askel < 2000 && !kulku.Valmis(); ++askel) {
        if (kulku.Vuoroajastin().käy || kulku.Nykyinen().Puhuja == 0) {
            journey.wait(100);
            continue;
        }
        journey.wait(100);
        const auto leikkeet = journey.speakers.takeClips();
        kuullut.insert(kuullut.end(), leikkeet.begin(), leikkeet.end());
        journey.type(kulku.Nykyinen().Repliikki);
        journey.key(Qt::Key_Return);
        journey.wait(100);
    }
    const auto loput = journey.speakers.takeClips();
    kuullut.insert(kuullut.end(), loput.begin(), loput.end());
    kuullut.erase(std::unique(kuullut.begin(), kuullut.end()), kuullut.end());
    EXPECT_EQ(kuullut, odotetut);
}

} // namespace
} // namespace orvi
