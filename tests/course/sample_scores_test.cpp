#include "framework/content/exercise_types.h"
#include "framework/content/program_file.h"
#include "framework/content/scoring_files.h"
#include "framework/scoring/scoring.h"
#include "platform/base/numbers.h"
#include "platform/base/text.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

using enum Tapahtuma;

QString compiled(const QString& program, const QString& file)
{
    return ORVI_BUILD_DIR "/bin/sisalto/" + program + "/Data/" + file;
}

/// The manual's rule in the compiled prices of every program: a wrong answer costs an item whose answers the table of
/// types marks chosen all of its share, and a written one half, at every level.
TEST(SampleScores, AWrongChoiceCostsTheWholeItemAndAWrongWrittenAnswerHalf)
{
    for (const Ohjelma ohjelma : {Ohjelma::Kielivo, Ohjelma::Tarinvo, Ohjelma::Mettiset}) {
        const Tuote tuote = Aseta_tuotetiedot(ohjelma);
        const QString polku = compiled(lower(tuote.Ohjelman_otsikko), tuote.Pisteytystiedosto);
        const Pisteytystaulukko hinnat = Pisteytystaulukko::Jäsennä(Lue_ohjelmatiedosto(polku), polku);
        for (const Harjoitustyypin_rivi& rivi : Harjoitustyyppien_taulu) {
            if (rivi.Numero(ohjelma) == 0)
                continue;
            for (int alatyyppi = 1; alatyyppi <= 5; ++alatyyppi)
                for (int taso = 1; taso <= 3; ++taso)
                    EXPECT_EQ(hinnat.Prosentit(rivi.Numero(ohjelma), alatyyppi, taso)[0],
                              rivi.Valitut.Sisältää(alatyyppi) ? 100 : 50)
                        << tuote.Ohjelman_otsikko.toStdString() << ' ' << rivi.Nimi << ' ' << alatyyppi << " level "
                        << taso;
        }
    }
}

/// The sample course's own prices and sentences, with the sums worked out by hand: the score of an attempt must read
/// as what the pupil knew. This and the rule above hold the prices; the tests of the windows take theirs from the
/// compiled files.
TEST(SampleScores, AWrongAnswerCostsEnoughForTheScoreToShowIt)
{
    const struct {
        Ohjelma ohjelma;
        const char* kansio;
        QString koodi, taulukko;
        int tyyppi, alatyyppi, kohtia, vääriä, pisteet;
    } tapaukset[] = {
        // Dictation, 9 of 14 words first written wrong: 14 - 9 × 0.5 = 9.5 of 14.
        {Ohjelma::Mettiset, "mettiset", "zad", "Pisteet.khk", 3, 4, 14, 9, 68},
        // Reading comprehension, 2 of 7 questions first answered wrong: the choice is then nearly sure.
        {Ohjelma::Mettiset, "mettiset", "zad", "Pisteet.khk", 18, 1, 7, 2, 71},
        // The picture words typed and chosen.
        {Ohjelma::Mettiset, "mettiset", "zad", "Pisteet.khk", 12, 5, 10, 4, 80},
        {Ohjelma::Mettiset, "mettiset", "zad", "Pisteet.khk", 12, 1, 10, 4, 60},
        // A typed gap and a choice in the text of the upper school's workbooks.
        {Ohjelma::Kielivo, "kielivo", "FIN", "FINPisteet.khk", 6, 1, 10, 3, 85},
        {Ohjelma::Kielivo, "kielivo", "FIN", "FINPisteet.khk", 8, 1, 10, 3, 70},
        // The reading comprehension, priced by the type that it runs as, the analysis.
        {Ohjelma::Tarinvo, "tarinvo", "RUL", "RULPisteet.khk", 15, 1, 5, 1, 80},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(QString("%1 type %2.%3").arg(t.kansio).arg(t.tyyppi).arg(t.alatyyppi).toStdString());
        const Nykyinen_harjoitus nykyinen{
            .Harjoitustyyppi = t.tyyppi, .Harjoituksen_alatyyppi = t.alatyyppi, .Harjoituksen_taso = 1};
        const Aiheindeksi aiheet{"1 Sanat"};
        Oppilastiedosto oppilas;
        mPisteytys pisteytys(t.ohjelma, nykyinen, aiheet, oppilas, 1);
        pisteytys.Lue_pisteytystaulukko(compiled(t.kansio, t.taulukko));
        pisteytys.Alusta_pisteytys(t.kohtia, QStringList(t.kohtia, "1"));
        for (int kohta = 1; kohta <= t.kohtia; ++kohta) {
            if (kohta <= t.vääriä)
                pisteytys.Kirjaa_tapahtuma(kohta, Väärin);
            pisteytys.Kirjaa_tapahtuma(kohta, Oikein);
        }
        const int pisteet = std::min(100, roundToEven(pisteytys.Tulos()));
        EXPECT_EQ(pisteet, t.pisteet);

        // No sentence of praise for such an attempt.
        const QString palaute = compiled(t.kansio, "pal" + t.koodi + ".khk");
        const auto tekstit = Palautetekstitiedosto::Jäsennä(Lue_ohjelmatiedosto(palaute),
                                                            Palautetekstitiedosto::Tuotteen_muoto(t.koodi), palaute)
                                 .Palautetekstit;
        for (const Palauteteksti& teksti : tekstit)
            if (teksti.Alin_pistemäärä <= pisteet && pisteet <= teksti.Ylin_pistemäärä) {
                EXPECT_FALSE(teksti.Teksti.contains("tosi hyvin") || teksti.Teksti.contains("erinomaisesti") ||
                             teksti.Teksti.contains("täydet", Qt::CaseInsensitive))
                    << teksti.Teksti.toStdString();
            }
    }
}

} // namespace
} // namespace orvi
