#include "framework/content/exercise_types.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orvi {
namespace {

// The numbers are those that the results files and the scoring table store: they must never move.
TEST(ExerciseTypes, EachProgramNumbersItsTypesAsItsFilesStoreThem)
{
    const struct {
        Ohjelma ohjelma;
        QString nimi;
        int numero;
    } tapaukset[] = {
        {Ohjelma::Kielivo, "Osuma", 1},
        {Ohjelma::Kielivo, "Sijoittelu", 12},
        {Ohjelma::Kielivo, "Poiminta", 14},
        {Ohjelma::Kielivo, "Analysointi", -1},
        {Ohjelma::Tarinvo, "Osuma", -1},
        {Ohjelma::Tarinvo, "Ristikko", 2},
        {Ohjelma::Tarinvo, "Luetun ymmärtäminen", 17},
        {Ohjelma::Mettiset, "Sanelu", 3},
        {Ohjelma::Mettiset, "Sijoittelu", 4},
        {Ohjelma::Mettiset, "Tripla", 11},
        {Ohjelma::Mettiset, "L/K ymmärtäminen", 18},
        {Ohjelma::Mettiset, "Poiminta", 21},
        {Ohjelma::Mettiset, "Kuuntelu", -1},
        {Ohjelma::Mettiset, "", -1},
    };
    for (const auto& tapaus : tapaukset) {
        EXPECT_EQ(Aseta_tuotetiedot(tapaus.ohjelma).Hae_harjoitustyypin_numero(tapaus.nimi), tapaus.numero)
            << tapaus.nimi.toStdString();
    }
    // Each program's list holds its types at their numbers, and nothing beyond its highest, whatever types come.
    for (const Ohjelma ohjelma : {Ohjelma::Kielivo, Ohjelma::Tarinvo, Ohjelma::Mettiset}) {
        const QStringList taulu = Aseta_tuotetiedot(ohjelma).Harjoitustyyppitaulu;
        int suurin = 0;
        for (const Harjoitustyypin_rivi& rivi : Harjoitustyyppien_taulu) {
            const int numero = rivi.Numero(ohjelma);
            suurin = std::max(suurin, numero);
            if (numero > 0 && numero <= taulu.size()) {
                EXPECT_EQ(taulu[numero - 1], rivi.Nimiteksti()) << numero;
            }
        }
        EXPECT_EQ(taulu.size(), suurin);
    }
    EXPECT_EQ(Aseta_tuotetiedot(Ohjelma::Tarinvo).Harjoitustyyppitaulu.first(), QString());
}

TEST(ExerciseTypes, TheGapWindowShowsItsFamilyAndATripleRunsAsItsRow)
{
    EXPECT_EQ(Aukkoharjoituksen_laji("Cloze"), Aukkolaji::Tavallinen);
    EXPECT_EQ(Aukkoharjoituksen_laji("Tripla"), Aukkolaji::Tavallinen);
    EXPECT_EQ(Aukkoharjoituksen_laji("Luetun ymmärtäminen"), Aukkolaji::Luetun_ymmärtäminen);
    EXPECT_EQ(Aukkoharjoituksen_laji("Yhdistely"), std::nullopt);
    EXPECT_EQ(Aukkoharjoituksen_laji("Tuntematon"), std::nullopt);

    // The window's own types, each once: a triple runs as the row it stands on.
    QStringList ikkunan = Aukkoikkunan_tyypit();
    EXPECT_EQ(ikkunan.removeDuplicates(), 0);
    for (const QString& nimi : ikkunan)
        EXPECT_TRUE(Aukkoharjoituksen_laji(nimi).has_value()) << nimi.toStdString();
    EXPECT_TRUE(ikkunan.contains("Sijoittelu"));
    EXPECT_FALSE(ikkunan.contains("Tripla"));
    EXPECT_FALSE(ikkunan.contains("Osuma"));
}

} // namespace
} // namespace orvi
