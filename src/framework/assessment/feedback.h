#pragma once

#include "framework/assessment/window_guard.h"
#include "framework/scoring/feedback_text.h"
#include "framework/scoring/scoring.h"

#include <functional>

namespace orvi {

struct Field;

/// The end of an exercise: its final feedback and the storing of its result.
class Palaute {
public:
    Palaute(Palauteikkunat& ikkunat, mPisteytys& pisteytys);

    /// Reads the feedback sentences and the sentences on topics. Throws FileError.
    void Lue_palautetekstit();

    /// The run's last item is solved: the run is stored and the pupil's data saved at once, before any feedback or
    /// message, so that a logout or a crash from then on keeps it. A second call stores nothing more.
    void Suoritus_valmis();
    /// Shows the final feedback, once a run. It compares the run with the runs before it.
    void Näytä_loppupalaute();
    /// If the pupil has worked on the exercise, shows the final feedback and stores a result not stored yet. In any
    /// case saves the pupil's data and resets the exercise's type and the progress meter.
    void Päätä_harjoitus();

    /// Filled by the dispatch, which alone writes the running exercise: leaves it without its type, sub-type and row.
    std::function<void()> Nollaa_harjoitus = [] {};

private:
    Suoritus Päättynyt_suoritus() const;
    std::vector<Aiheen_tulos> Muodosta_aiheyhteenveto() const;
    void Seuraa_linkkiä(const Field& linkki, Leikelaji Palautteen_ääni) const;

    Palauteikkunat& m_ikkunat;
    const Arvioinnin_palvelut& m_palvelut;
    mPisteytys& m_pisteytys;
    Palautesäännöt m_säännöt;
    std::vector<Palauteteksti> Palautetekstit;
    Kumupalautetiedosto Kumupalautteet;
    Connection m_edistyminen;
};

} // namespace orvi
