#include "framework/assessment/feedback_window.h"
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

#include <QRegularExpression>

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
INSTANTIATE_TEST_SUITE_P(Grades1To2Crosswords, MistakeRound, testing::ValuesIn(Kierrokset("Grades1To2Crosswords")),
                         Numerona);

} // namespace
} // namespace orvi
