#include "framework/assessment/feedback_window.h"
#include "framework/toolbar/bar_window.h"
#include "platform/base/files.h"
#include "platform/richtext/document.h"
#include "platform/richtext/text_view.h"
#include "programs/mettiset/games/conversation_window.h"
#include "programs/mettiset/games/hidden_window.h"
#include "programs/mettiset/games/which_one_window.h"
#include "programs/mettiset/reading/window/big_picture_window.h"
#include "programs/mettiset/reading/window/comprehension_window.h"
#include "programs/mettiset/reading/window/picture_word_window.h"
#include "support/any_exercise.h"
#include "support/board_journey.h"
#include "support/crossword_player.h"
#include "support/dictation_player.h"
#include "support/gap_player.h"
#include "support/matching_player.h"
#include "support/mettiset/big_picture_player.h"
#include "support/mettiset/comprehension_player.h"
#include "support/mettiset/picture_word_player.h"
#include "support/mettiset/word_games_player.h"

#include <QRegularExpression>

#include <set>

#include <gtest/gtest.h>

namespace orvi {
namespace {

/// The one mistake a pupil makes in an exercise before solving the rest.
enum class Virhe {
    Kirjoitettu, ///< a gap, a crossword word or a big picture's spot typed wrong, or a card dropped on a wrong spot
    Valittu,     ///< the wrong option of a choice in the text
    Laatikko,    ///< a word sorted into the wrong box
    Yhdistely,   ///< the wrong word dragged to a sentence
    Pieni_alku,  ///< a heard sentence begun with a small letter
    Kuultu_sana, ///< a heard word written without its last letter
    Poimittu,    ///< a word of the text that is no answer picked into the box
    Piilosana,   ///< a hidden word marked one letter short
    Kuva,        ///< the wrong picture clicked, or a word dragged onto the wrong picture
    Vaihtoehto,  ///< the wrong answer of a question, the wrong line of a conversation or a line written wrong
    Kumpi,       ///< the other word of a pair that sounds alike picked for the word heard
};

struct Kierros {
    int luokka, jakso, numero;
    Virhe virhe;
    QString väärin; ///< what is typed or chosen, where the mistake needs a text
    int pisteet;    ///< worked out by hand from the manual's rule
};

void Tee_virhe(BoardJourney& journey, const Kierros& k)
{
    switch (k.virhe) {
    case Virhe::Kirjoitettu:
        if (journey.find<frmIsokuva>()) {
            tryWrongBigPicture(journey, k.väärin);
        } else if (journey.services().harjoitus.Harjoitustyyppi == Tyyppi::Ristikko) {
            CrosswordPlayer(journey).typeWord(k.väärin);
        } else {
            GapPlayer pelaaja(journey);
            pelaaja.typeWrong(pelaaja.model().Teksti().Aukkojärjestys().front(), k.väärin);
        }
        return;
    case Virhe::Valittu: {
        GapPlayer pelaaja(journey);
        pelaaja.chooseWrong(pelaaja.model().Teksti().Aukkojärjestys().front(), k.väärin);
        return;
    }
    case Virhe::Laatikko: {
        GapPlayer pelaaja(journey);
        const int aukko = pelaaja.model().Teksti().Aukkojärjestys().front();
        pelaaja.dragToBox(pelaaja.gapPoint(aukko), k.väärin);
        return;
    }
    case Virhe::Yhdistely: {
        MatchingPlayer pelaaja(journey);
        pelaaja.drag(pelaaja.word(k.väärin), MatchingPlayer::sentence(0));
        return;
    }
    case Virhe::Pieni_alku: {
        DictationPlayer pelaaja(journey);
        const QString lause = pelaaja.model().Rivi(pelaaja.model().Nykyinen_kohta()).Malli;
        journey.type(lause.left(1).toLower() + lause.mid(1) + u'\n');
        return;
    }
    case Virhe::Kuultu_sana: {
        DictationPlayer pelaaja(journey);
        journey.type(pelaaja.model().Rivi(pelaaja.model().Nykyinen_kohta()).Malli.chopped(1) + u'\n');
        return;
    }
    case Virhe::Poimittu: {
        GapPlayer pelaaja(journey);
        const int aukko = pelaaja.model().Teksti().Aukkojärjestys().front();
        pelaaja.pickWrong(aukko, static_cast<int>(pelaaja.text().indexOf(k.väärin) + k.väärin.size() / 2));
        return;
    }
    case Virhe::Piilosana:
        markHiddenWordShort(journey);
        return;
    case Virhe::Kuva:
        if (journey.find<frmKuvasana>()) {
            tryWrongPictureWord(journey);
        } else {
            DictationPlayer pelaaja(journey);
            const Kuvasanelu& kuvat = *pelaaja.window().Kuvat();
            const int väärä = pelaaja.clickWrongPicture();
            // The cross is on the picture that was clicked.
            EXPECT_TRUE(kuvat.Väärin_valittu(väärä));
            EXPECT_FALSE(kuvat.Väärin_valittu(kuvat.Kysyttävä_kohta()));
            journey.screenshot(QString("mistake-%1-mark").arg(k.numero));
            journey.wait(2800);
        }
        return;
    case Virhe::Vaihtoehto:
        if (journey.find<frmYmmärtäminen>())
            chooseWrongAnswer(journey);
        else
            answerConversationWrong(journey, k.väärin);
        return;
    case Virhe::Kumpi: {
        const auto väärä = pickOtherWord(journey);
        EXPECT_EQ(journey.get<frmKummankuulet>().Peli().Tekstin_väri(väärä), Kumman_kuulet::Väri::Punainen);
        return;
    }
    }
}

class MistakeRound : public testing::TestWithParam<Kierros> {};

// Every exercise of grades 1 and 2 and one of each kind in each of grades 3 to 6, played with one mistake a child
// makes and then solved: the result kept and shown on the board is the manual's price of that mistake, and the
// feedback does not praise it as all right.
TEST_P(MistakeRound, OneMistakeCostsWhatTheManualSays)
{
    const Kierros& k = GetParam();
    BoardJourney journey;
    journey.signIn();
    journey.openNumbered(k.luokka, k.jakso, k.numero);
    journey.wait(1000);
    Tee_virhe(journey, k);
    journey.screenshot(QString("mistake-%1").arg(k.numero));
    solveExercise(journey);
    journey.wait(3000);
    QString palaute;
    if (const auto* ikkuna = journey.find<frmPalaute>())
        palaute = documentText(ikkuna->findChild<TextView*>()->document());
    journey.screenshot(QString("mistake-%1-feedback").arg(k.numero));
    ASSERT_TRUE(journey.returnToBoard());
    const double tulos = journey.services().oppilas.Tiedot().Pura_tulos(k.numero);
    const auto& nappi = journey.menu().Jakso().Nappi(journey.boardButton(k.numero)).Malli().Ominaisuudet();
    journey.screenshot(QString("mistake-%1-board").arg(k.numero));
    SCOPED_TRACE(palaute.toStdString());
    EXPECT_NEAR(tulos, k.pisteet, 0.5);
    EXPECT_EQ(nappi.ProgressBarValue, k.pisteet);
    EXPECT_FALSE(palaute.contains("kaikki oikein")) << palaute.toStdString();
}

class WrongMark : public testing::TestWithParam<Kierros> {};

// A wrong choice leaves its red mark on the work area, there three seconds later for a child who looked away, and it
// goes with the next answer.
TEST_P(WrongMark, StaysUntilTheNextAnswer)
{
    const Kierros& k = GetParam();
    BoardJourney journey;
    journey.signIn();
    journey.openNumbered(k.luokka, k.jakso, k.numero);
    journey.wait(1000);
    const int ennen = journey.redOnWorkArea();
    Tee_virhe(journey, k);
    journey.wait(3000);
    journey.screenshot(QString("wrong-mark-%1").arg(k.numero));
    EXPECT_GT(journey.redOnWorkArea(), ennen + 40) << "no red left on the work area";
}

/// Each row is named by its exercise's number.
std::string Numerona(const testing::TestParamInfo<Kierros>& k)
{
    return std::to_string(k.param.numero);
}

/// The rows of one suite in mistake_rounds.txt, beside this file. A line that cannot be read stops the tests, naming
/// it.
std::vector<Kierros> Kierrokset(const QString& sarja)
{
    static const std::map<QString, Virhe> virheet{{"Kirjoitettu", Virhe::Kirjoitettu},
                                                  {"Valittu", Virhe::Valittu},
                                                  {"Laatikko", Virhe::Laatikko},
                                                  {"Yhdistely", Virhe::Yhdistely},
                                                  {"Pieni_alku", Virhe::Pieni_alku},
                                                  {"Kuultu_sana", Virhe::Kuultu_sana},
                                                  {"Poimittu", Virhe::Poimittu},
                                                  {"Piilosana", Virhe::Piilosana},
                                                  {"Kuva", Virhe::Kuva},
                                                  {"Vaihtoehto", Virhe::Vaihtoehto},
                                                  {"Kumpi", Virhe::Kumpi}};
    static const QRegularExpression rivi(R"re(^(\d+) (\d+) (\d+) (\w+) "([^"]*)" (\d+)$)re");
    const QString polku = ORVI_SOURCE_DIR "/tests/course/mistake_rounds.txt";
    std::vector<Kierros> kierrokset;
    QString nykyinen;
    int numero = 0;
    for (const QString& teksti : QString::fromUtf8(readFile(polku)).split(u'\n')) {
        ++numero;
        if (teksti.isEmpty() || teksti.startsWith(u'#'))
            continue;
        if (teksti.startsWith(u'[')) {
            nykyinen = teksti.mid(1, teksti.size() - 2);
            continue;
        }
        const QRegularExpressionMatch osuma = rivi.match(teksti);
        const auto virhe = virheet.find(osuma.captured(4));
        if (!osuma.hasMatch() || virhe == virheet.end())
            qFatal("%s:%d: no mistake round: %s", qPrintable(polku), numero, qPrintable(teksti));
        if (nykyinen == sarja)
            kierrokset.push_back({osuma.captured(1).toInt(), osuma.captured(2).toInt(), osuma.captured(3).toInt(),
                                  virhe->second, osuma.captured(5), osuma.captured(6).toInt()});
    }
    return kierrokset;
}

INSTANTIATE_TEST_SUITE_P(Grades3To6, MistakeRound, testing::ValuesIn(Kierrokset("Grades3To6")), Numerona);
INSTANTIATE_TEST_SUITE_P(Grade1, MistakeRound, testing::ValuesIn(Kierrokset("Grade1")), Numerona);
INSTANTIATE_TEST_SUITE_P(Grade2, MistakeRound, testing::ValuesIn(Kierrokset("Grade2")), Numerona);
/// The choices in which a child met a mark that went too soon: a pair heard, an option in the text, a picked word, a
/// card on a big picture, a picture heard, a sorted word.
std::vector<Kierros> Valintakierrokset()
{
    std::vector<Kierros> kierrokset;
    for (const char* sarja : {"Grade1", "Grade2", "Grades3To6"})
        for (const Kierros& k : Kierrokset(sarja))
            if (std::set{10, 81, 92, 83, 304}.contains(k.numero))
                kierrokset.push_back(k);
    kierrokset.push_back({2, 2, 97, Virhe::Laatikko, "Pitkä vokaali", 0});
    kierrokset.push_back({2, 6, 178, Virhe::Kirjoitettu, "", 0});
    kierrokset.push_back({5, 1, 299, Virhe::Poimittu, "aamulla", 0});
    return kierrokset;
}

INSTANTIATE_TEST_SUITE_P(Choices, WrongMark, testing::ValuesIn(Valintakierrokset()), Numerona);
INSTANTIATE_TEST_SUITE_P(Grades1To2Crosswords, MistakeRound, testing::ValuesIn(Kierrokset("Grades1To2Crosswords")),
                         Numerona);

} // namespace
} // namespace orvi
