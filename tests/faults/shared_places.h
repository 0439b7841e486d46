#pragma once

#include "exercises/gapfill/engine/saved_answers.h"
#include "support/journey.h"

// The steps that make a workbook use a pupil's files in the shared folders, for the tests of what another pupil may
// put there.

namespace orvi {

/// Tarinvo's essay, which keeps unfinished answers.
inline constexpr int essay = 18;

inline QString unfinishedAnswers(const Journey& journey)
{
    const Harjoituspalvelut& services = journey.services();
    return Tulkinnan_polku(services.asetukset.Tulkintakansio, services.oppilas.Käyttäjä().Tiedostotunnus, essay);
}

/// A save of the results after a change, as after a help screen: a save with nothing changed writes nothing.
inline void saveResults(Journey& journey)
{
    journey.act([&] {
        ++journey.services().oppilas.Tiedot().Apunäyttökerrat;
        journey.services().oppilas.Tallenna_oppilastiedot();
    });
}

inline void signInAgain(Journey& journey)
{
    journey.quit();
    journey.signIn();
}

} // namespace orvi
