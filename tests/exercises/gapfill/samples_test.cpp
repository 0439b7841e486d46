/*
 * Plays the gap exercises numbered 1 to 59 of two programs, part by part, through the real window.
 * A GapPlayer solves the open part, the engine's own state is checked, and then the window is
 * closed and the mark is read back from the pupil's records. The model has to be read before the
 * closing and the records after it.
 */
#include "support/gap_player.h"

#include "platform/base/files.h"

#include <gmock/gmock.h>

namespace orvi {
namespace {

class GapSamples : public testing::TestWithParam<Ohjelma> {};

TEST_P(GapSamples, EveryOneCanBeSolvedForFullMarks)
{
    Journey journey(GetParam());
    journey.signIn();
    const Harjoituspalvelut& services = journey.services();
    int solved = 0;
    for (int number = 1; number < 60; ++number) {
        if (!fileExists(services.asetukset.Harjoituksen_polku(number, ".tht")))
            continue;
        // A "Tripla" is three exercises under one number; anything else is opened once, as part 1.
        const int parts = services.tietokanta.Etsi(number)->Tyyppinimi == "Tripla" ? 3 : 1;
        for (int part = 1; part <= parts; ++part) {
            const QString name = QString("%1-%2-%3").arg(services.asetukset.tuote.Tuotekoodi).arg(number).arg(part);
            SCOPED_TRACE(name.toStdString());
            journey.openExercise(number, part);
            GapPlayer pupil(journey);
            journey.screenshot("gapfill-sample-" + name);
            pupil.solve();

            const bool writing = pupil.model().Kuvaus().Kirjoitelma();
            // A composition's answers count as they are written, though it ends only when the pupil leaves.
            EXPECT_EQ(pupil.model().Ratkaistut_kohdat(), pupil.model().Kohtia_yhteensä());
            EXPECT_EQ(pupil.model().Päättynyt(), !writing && pupil.model().Kuvaus().Laji != Aukkolaji::Analysointi);
            // Row and kind of marking are noted while the exercise is open, for the checks that
            // come after it has closed.
            const int row = services.harjoitus.Triplan_rivi;
            const bool teachers = journey.workbook().arviointi().pisteytys.Kaikki_opettajalle();
            journey.clickBar(Palkkiosa::Palaa);
            journey.act([&] { journey.window()->close(); });
            // What only the teacher judges is done, with no score.
            if (teachers)
                EXPECT_TRUE(services.oppilas.Tiedot().Opettajan_luettava(number, row));
            else
                EXPECT_NEAR(services.oppilas.Tiedot().Pura_tulos(number, row), 100, 0.1);
            ++solved;
        }
    }
    // Without this floor the test would pass on a folder where no exercise is found.
    EXPECT_GE(solved, 20);
}

INSTANTIATE_TEST_SUITE_P(Programs, GapSamples, testing::Values(Ohjelma::Kielivo, Ohjelma::Tarinvo));

} // namespace
} // namespace orvi
