#include "framework/assessment/feedback_window.h"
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
            frmIsokuva& ikkuna = journey.get<frmIsokuva>();
            const Isokuva& malli = ikkuna.Harjoitus();
            if (malli.Sovellus() == 1) {
                journey.click(ikkuna.Numero(1));
                journey.type(k.väärin + '\n');
                return;
            }
            // The card of the second spot dropped on the first.
            const int kortti = malli.Vihjeen_paikka(2);
            QLabel& vedettävä = malli.Sovellus() == 3 ? ikkuna.Ruutu(kortti) : ikkuna.Kortti(kortti);
            journey.drag(vedettävä, vedettävä.rect().center(), ikkuna.Numero(1), ikkuna.Numero(1).rect().center());
            journey.wait(3000);
        } else if (journey.services().harjoitus.Harjoitustyyppi == Tyyppi::Ristikko) {
            CrosswordPlayer pelaaja(journey);
            journey.key(Qt::Key_Home);
            journey.type(k.väärin + '\n');
        } else {
            GapPlayer pelaaja(journey);
            const int aukko = pelaaja.model().Teksti().Aukkojärjestys().front();
            pelaaja.type(aukko, k.väärin + '\n');
            // The wrong answer stays in the gap to be mended; the pupil selects it and writes it again.
            pelaaja.clickGap(aukko);
            journey.key(Qt::Key_A, Qt::ControlModifier);
            journey.type(Mallisana(pelaaja.model().Kohta(aukko)) + '\n');
        }
        return;
    case Virhe::Valittu: {
        GapPlayer pelaaja(journey);
        const Aukkotietue& aukko = pelaaja.model().Aukko(pelaaja.model().Teksti().Aukkojärjestys().front());
        const int alku = aukko.Aukon_alku - aukko.Vaihtoehdot_ennen;
        const int kohta = static_cast<int>(pelaaja.text().indexOf(k.väärin, alku));
        ASSERT_GE(kohta, alku);
        ASSERT_LT(kohta, aukko.Aukon_loppu + aukko.Vaihtoehdot_jälkeen);
        pelaaja.caretPoint(kohta);
        const QPoint piste =
            pelaaja.view().rangeRects(kohta, kohta + static_cast<int>(k.väärin.size())).at(0).center().toPoint();
        journey.doubleClick(pelaaja.page(), piste);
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
        pelaaja.dragToBox(pelaaja.wordPoint(k.väärin), Laatikon_otsikko(pelaaja.model().Kohta(aukko).Laatikkoavain()));
        return;
    }
    case Virhe::Piilosana: {
        auto& ikkuna = journey.get<frmPiilosana>();
        const auto& sana = ikkuna.Peli().Sanat().front();
        const QPoint alku = sana.Alkuruutu(), loppu = sana.Loppuruutu();
        const QPoint lyhyt = loppu - QPoint((loppu.x() > alku.x()) - (loppu.x() < alku.x()),
                                            (loppu.y() > alku.y()) - (loppu.y() < alku.y()));
        journey.click(ikkuna, ikkuna.Ruudun_alue(alku).center());
        journey.click(ikkuna, ikkuna.Ruudun_alue(lyhyt).center());
        journey.wait(0);
        return;
    }
    case Virhe::Kuva:
        if (auto* ikkuna = journey.find<frmKuvasana>()) {
            const Kuvasana& malli = ikkuna->Harjoitus();
            if (malli.Nykyinen_vaihe() == Kuvasana::Vaihe::Kuuntelu) {
                // A word clicked for the one heard.
                journey.click(ikkuna->Sana((malli.Nykyinen_kohta() + 1) % malli.Kohtia()));
                journey.wait(0);
                return;
            }
            for (int kuva = 0; kuva < malli.Kohtia(); ++kuva)
                if (malli.Kohta(kuva).Sijoitettava != malli.Sanan_teksti(0)) {
                    journey.drag(ikkuna->Sana(0), ikkuna->Sana(0).rect().center(), ikkuna->Kuva(kuva),
                                 ikkuna->Kuva(kuva).rect().center());
                    return;
                }
        } else {
            DictationPlayer pelaaja(journey);
            const Kuvasanelu& kuvat = *pelaaja.window().Kuvat();
            const int väärä = (kuvat.Kysyttävä_kohta() + 1) % kuvat.Kuvia();
            journey.click(pelaaja.window().Kuvataulu(), pelaaja.window().Kuvataulu().Kuvan_alue(väärä).center());
            journey.wait(200);
            // The cross is on the picture that was clicked.
            EXPECT_TRUE(kuvat.Väärin_valittu(väärä));
            EXPECT_FALSE(kuvat.Väärin_valittu(kuvat.Kysyttävä_kohta()));
            journey.screenshot(QString("mistake-%1-mark").arg(k.numero));
            journey.wait(2800);
        }
        return;
    case Virhe::Vaihtoehto:
        if (auto* ikkuna = journey.find<frmYmmärtäminen>()) {
            const Ymmärtäminen& malli = ikkuna->Harjoitus();
            for (int j = 0; j < malli.Vaihtoehtopaikkoja(); ++j)
                if (ikkuna->Vaihtoehto(j).isVisible() &&
                    malli.Vaihtoehdon_teksti(j) != malli.Nykyinen().Vaihtoehdot.front()) {
                    journey.doubleClick(ikkuna->Vaihtoehto(j), ikkuna->Vaihtoehto(j).rect().center());
                    break;
                }
            journey.wait(1600);
        } else {
            auto& keskustelu = journey.get<frmTokaDialogi>();
            const Keskustelun_kulku& kulku = keskustelu.Kulku();
            for (int askel = 0; askel < 200 && (kulku.Vuoroajastin().käy || kulku.Nykyinen().Puhuja == 0); ++askel)
                journey.wait(100);
            if (kulku.Muoto() == Keskustelun_kulku::Muunnelma::Kirjoita) {
                journey.type(k.väärin);
                journey.key(Qt::Key_Return);
                // The reply stays, marked, to be mended; the pupil selects it to write it again.
                journey.key(Qt::Key_A, Qt::ControlModifier);
                return;
            }
            const auto& vaihtoehdot = kulku.Vaihtoehdot();
            for (size_t i = 0; i < vaihtoehdot.size(); ++i)
                if (vaihtoehdot[i].Teksti != kulku.Nykyinen().Repliikki) {
                    journey.doubleClick(keskustelu, keskustelu.Vaihtoehdon_alue(static_cast<int>(i)).center());
                    break;
                }
        }
        return;
    case Virhe::Kumpi: {
        auto& ikkuna = journey.get<frmKummankuulet>();
        const Kumman_kuulet& peli = ikkuna.Peli();
        for (int askel = 0; askel < 100 && !peli.Vaihtoehdot_käytössä(); ++askel)
            journey.wait(100);
        ASSERT_TRUE(peli.Vaihtoehdot_käytössä());
        using enum Kumman_kuulet::Puoli;
        const auto väärä = peli.Teksti(Vasen) == peli.Nykyinen_tehtävä().Sana1 ? Oikea : Vasen;
        journey.click(ikkuna.Vaihtoehto(väärä));
        journey.wait(0);
        EXPECT_EQ(peli.Tekstin_väri(väärä), Kumman_kuulet::Väri::Punainen);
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

/// Each row is named by its exercise's number.
std::string Numerona(const testing::TestParamInfo<Kierros>& k)
{
    return std::to_string(k.param.numero);
}

using enum Virhe;
INSTANTIATE_TEST_SUITE_P(
    Grades3To6, MistakeRound,
    testing::Values(
        // Grade 3: 5 plurals, a partitive for the plural: 100 - 20 / 2. A crossword's wrong letter costs half of
        // each word through its cell: "kynät" down "vihko", one of six words, crosses two more, 100 - 3 × 100 / 12.
        Kierros{3, 1, 220, Kirjoitettu, "kissaa", 90}, Kierros{3, 1, 221, Valittu, "yleisnimi", 83},
        Kierros{3, 1, 213, Laatikko, "Yleisnimet", 89}, Kierros{3, 1, 218, Yhdistely, "repun", 83},
        Kierros{3, 1, 212, Kirjoitettu, "kynät", 75}, Kierros{3, 1, 227, Kirjoitettu, "kuusen", 93},
        Kierros{3, 2, 236, Pieni_alku, "", 90}, Kierros{3, 2, 238, Kuva, "", 90},
        Kierros{3, 1, 210, Kirjoitettu, "lapsia", 90}, Kierros{3, 1, 216, Kuultu_sana, "", 92},
        Kierros{3, 1, 228, Kuva, "", 95}, Kierros{3, 3, 254, Poimittu, "lumiukko", 90},
        Kierros{3, 1, 217, Piilosana, "", 88},
        Kierros{3, 1, 214, Vaihtoehto, "Hei, eetu! Missä sinä olit kesällä?", 88},
        // In 228 the picture leads to the typed word, one item of ten that a wrong try costs half of.
        // Grade 4: "ajoi" down "leipoo" crosses two words, 100 - 3 × 100 / 12.
        Kierros{4, 1, 276, Kirjoitettu, "rakentaa", 92}, Kierros{4, 1, 277, Valittu, "pelaa", 83},
        Kierros{4, 1, 273, Laatikko, "Predikaatit", 91}, Kierros{4, 1, 274, Yhdistely, "Orava", 83},
        Kierros{4, 1, 286, Kirjoitettu, "ajoi", 75}, Kierros{4, 1, 280, Pieni_alku, "", 90},
        Kierros{4, 1, 289, Vaihtoehto, "", 80},
        // Grade 5.
        Kierros{5, 1, 290, Kirjoitettu, "talosta", 90}, Kierros{5, 2, 310, Valittu, "He", 80},
        Kierros{5, 1, 295, Laatikko, "Ulkopaikallissija", 88}, Kierros{5, 1, 303, Yhdistely, "elatiivi", 83},
        Kierros{5, 1, 296, Kirjoitettu, "mitkä", 92}, Kierros{5, 1, 304, Kuva, "", 88},
        Kierros{5, 1, 306, Kuva, "", 83}, Kierros{5, 2, 329, Vaihtoehto, "", 75},
        // Grade 6: "eilin" down "tänään" is wrong in a cell of one more word, 100 - 2 × 100 / 12.
        Kierros{6, 1, 332, Kirjoitettu, "maidon", 90}, Kierros{6, 1, 331, Valittu, "potkaisee", 75},
        Kierros{6, 1, 334, Laatikko, "Osaobjekti", 88}, Kierros{6, 1, 333, Yhdistely, "kirjaa", 80},
        Kierros{6, 1, 342, Kirjoitettu, "eilin", 83}, Kierros{6, 2, 366, Pieni_alku, "", 90},
        Kierros{6, 1, 349, Vaihtoehto, "", 80}, Kierros{6, 2, 367, Vaihtoehto, "", 75}),
    Numerona);

// Grades 1 and 2, every exercise but the crosswords. A typed gap, a heard word or sentence, a big picture's spot,
// a typed conversation line and a picture that leads to a typed word cost half of their item; a choice, a box, a
// matched word, a picked word, a hidden word, a picture and a picked line or answer cost all of it. So a typed mistake
// in n items leaves 100 - 50 / n, a chosen one 100 - 100 / n.
INSTANTIATE_TEST_SUITE_P(
    Grade1, MistakeRound,
    testing::Values(
        // Letters and sounds. 6 has eleven pictures, 10 fourteen pairs. In 8 the six words are worth half of the
        // points when they are heard and found, half when they are placed: a wrong word clicked costs one twelfth.
        Kierros{1, 1, 2, Kuultu_sana, "", 90}, Kierros{1, 1, 3, Kirjoitettu, "s", 90},
        Kierros{1, 1, 4, Yhdistely, "m", 80}, Kierros{1, 1, 5, Valittu, "tuuli", 75}, Kierros{1, 1, 6, Kuva, "", 91},
        Kierros{1, 1, 7, Kuva, "", 86}, Kierros{1, 1, 8, Kuva, "", 92}, Kierros{1, 1, 9, Piilosana, "", 89},
        Kierros{1, 1, 10, Kumpi, "", 93}, Kierros{1, 1, 11, Kuultu_sana, "", 90}, Kierros{1, 1, 13, Valittu, "t", 83},
        Kierros{1, 1, 14, Yhdistely, "i", 83}, Kierros{1, 1, 15, Piilosana, "", 88}, Kierros{1, 1, 16, Kumpi, "", 83},
        Kierros{1, 1, 17, Kirjoitettu, "o", 92}, Kierros{1, 1, 18, Kuultu_sana, "", 90},
        Kierros{1, 1, 19, Kuva, "", 90}, Kierros{1, 1, 20, Laatikko, "Alkaa s-kirjaimella", 88},
        // Syllables and words: a big picture has seven spots. In 25 and 26 a card is placed on its spot, a chosen
        // answer.
        Kierros{1, 2, 21, Kirjoitettu, "tal-o", 90}, Kierros{1, 2, 23, Kuultu_sana, "", 90},
        Kierros{1, 2, 24, Kirjoitettu, "kala", 93}, Kierros{1, 2, 25, Kirjoitettu, "", 86},
        Kierros{1, 2, 26, Kirjoitettu, "", 86}, Kierros{1, 2, 27, Kuva, "", 86},
        Kierros{1, 2, 28, Valittu, "kaksi tavua", 83}, Kierros{1, 2, 29, Yhdistely, "me", 83},
        Kierros{1, 2, 30, Piilosana, "", 83}, Kierros{1, 2, 31, Kuultu_sana, "", 90},
        Kierros{1, 2, 32, Kirjoitettu, "ko-ira", 90}, Kierros{1, 2, 33, Valittu, "kaksi tavua", 80},
        Kierros{1, 2, 34, Yhdistely, "kuk", 80}, Kierros{1, 2, 35, Kuva, "", 83}, Kierros{1, 2, 37, Piilosana, "", 88},
        Kierros{1, 2, 38, Laatikko, "Kolme tavua", 88}, Kierros{1, 2, 39, Kuultu_sana, "", 90},
        Kierros{1, 2, 40, Valittu, "lota", 80},
        // The sentence: a sentence that teaches its capital is wrong without it.
        Kierros{1, 3, 41, Kirjoitettu, "kissa", 88}, Kierros{1, 3, 42, Yhdistely, "ui", 75},
        Kierros{1, 3, 43, Valittu, ".", 75}, Kierros{1, 3, 44, Vaihtoehto, "", 86},
        Kierros{1, 3, 45, Vaihtoehto, "", 75}, Kierros{1, 3, 46, Vaihtoehto, "", 83},
        Kierros{1, 3, 47, Vaihtoehto, "", 80}, Kierros{1, 3, 48, Vaihtoehto, "", 75},
        Kierros{1, 3, 49, Valittu, "koira", 75}, Kierros{1, 3, 50, Valittu, ".", 75},
        Kierros{1, 3, 51, Kirjoitettu, "kissa", 95}, Kierros{1, 3, 52, Yhdistely, "Koira", 80},
        Kierros{1, 3, 53, Valittu, "haukkuu", 80}, Kierros{1, 3, 54, Kirjoitettu, "kuu", 90},
        Kierros{1, 3, 55, Valittu, ".", 83}, Kierros{1, 3, 57, Laatikko, "Muut sanat", 88},
        Kierros{1, 3, 58, Poimittu, "pihalla", 80}, Kierros{1, 3, 59, Kuva, "", 88}, Kierros{1, 3, 60, Kuva, "", 88}),
    Numerona);

INSTANTIATE_TEST_SUITE_P(
    Grade2, MistakeRound,
    testing::Values(
        // The alphabet. 69 sorts twelve words.
        Kierros{2, 1, 61, Kirjoitettu, "d", 90}, Kierros{2, 1, 62, Valittu, "banaani", 75},
        Kierros{2, 1, 64, Laatikko, "Alussa konsonantti", 92}, Kierros{2, 1, 65, Yhdistely, "l", 83},
        Kierros{2, 1, 66, Valittu, "kuu", 83}, Kierros{2, 1, 67, Kuultu_sana, "", 92},
        Kierros{2, 1, 68, Poimittu, "Mummo", 86}, Kierros{2, 1, 69, Kirjoitettu, "kissa", 96},
        Kierros{2, 1, 70, Kumpi, "", 86}, Kierros{2, 1, 71, Kuultu_sana, "", 90}, Kierros{2, 1, 72, Valittu, "d", 83},
        Kierros{2, 1, 73, Yhdistely, "p", 80}, Kierros{2, 1, 75, Piilosana, "", 88},
        Kierros{2, 1, 76, Laatikko, "Alkaa kirjaimella n–ö", 88}, Kierros{2, 1, 77, Valittu, "h", 83},
        Kierros{2, 1, 78, Kuva, "", 88}, Kierros{2, 1, 79, Kirjoitettu, "d", 90}, Kierros{2, 1, 80, Kumpi, "", 80},
        // Long and short sounds: in 84 a wrong picture costs half of one of fourteen words.
        Kierros{2, 2, 81, Valittu, "meehiläinen", 80}, Kierros{2, 2, 82, Kuultu_sana, "", 90},
        Kierros{2, 2, 83, Kuva, "", 88}, Kierros{2, 2, 84, Kuva, "", 96}, Kierros{2, 2, 85, Pieni_alku, "", 88},
        Kierros{2, 2, 86, Kumpi, "", 80}, Kierros{2, 2, 87, Kirjoitettu, "u", 93}, Kierros{2, 2, 88, Kuva, "", 86},
        Kierros{2, 2, 90, Yhdistely, "tuuli", 83}, Kierros{2, 2, 91, Kuultu_sana, "", 90},
        Kierros{2, 2, 92, Valittu, "justoa", 80}, Kierros{2, 2, 93, Kirjoitettu, "u", 92},
        Kierros{2, 2, 94, Yhdistely, "kisa", 83}, Kierros{2, 2, 96, Piilosana, "", 88},
        // Sentences and marks: a mark that the exercise teaches is judged.
        Kierros{2, 5, 145, Kirjoitettu, "Sataa", 90}, Kierros{2, 5, 146, Vaihtoehto, "", 75},
        Kierros{2, 5, 147, Kirjoitettu, "?", 92}, Kierros{2, 5, 149, Vaihtoehto, "", 80},
        Kierros{2, 5, 150, Valittu, "?", 83}, Kierros{2, 5, 151, Vaihtoehto, "", 80},
        Kierros{2, 5, 152, Valittu, ".", 83}, Kierros{2, 5, 153, Kirjoitettu, ".", 92},
        Kierros{2, 5, 154, Yhdistely, "Huomenna.", 80}, Kierros{2, 5, 156, Valittu, "ja", 88},
        Kierros{2, 5, 157, Piilosana, "", 86}, Kierros{2, 5, 158, Poimittu, "eteisessä", 75},
        Kierros{2, 5, 159, Kirjoitettu, "Hyvää iltaa, Aino!", 90}, Kierros{2, 5, 160, Valittu, "?", 80}),
    Numerona);

// The crosswords of grades 1 and 2: the first word, the one a pupil starts in, written with a wrong letter in a
// cell that no other word crosses costs half of that word alone.
INSTANTIATE_TEST_SUITE_P(
    Grades1To2Crosswords, MistakeRound,
    testing::Values(Kierros{1, 1, 1, Kirjoitettu, "keira", 92}, Kierros{1, 1, 12, Kirjoitettu, "bamaani", 90},
                    Kierros{1, 2, 22, Kirjoitettu, "siani", 90}, Kierros{1, 2, 36, Kirjoitettu, "kaka", 92},
                    Kierros{1, 3, 56, Kirjoitettu, "leulaa", 90}, Kierros{2, 1, 63, Kirjoitettu, "kottu", 92},
                    Kierros{2, 1, 74, Kirjoitettu, "kemkä", 92}, Kierros{2, 2, 89, Kirjoitettu, "soari", 93},
                    Kierros{2, 2, 95, Kirjoitettu, "seili", 92}, Kierros{2, 5, 148, Kirjoitettu, "mokä", 92},
                    Kierros{2, 5, 155, Kirjoitettu, "paste", 88}),
    Numerona);

} // namespace
} // namespace orvi
