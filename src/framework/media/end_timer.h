#pragma once

#include "framework/media/sounds.h"

namespace orvi {

/// The pause between an exercise's last answer and its feedback. Its window owns it, so it never outlives that.
class Lopetuskello {
public:
    static constexpr int Viive = 3000;

    /// `lopeta` is called when the pause is over and no clip waits any more; a running recording is stopped first.
    Lopetuskello(mSounds& äänet, Clock& clock, std::function<void()> lopeta);

    /// Restarts a running one.
    void Käynnistä();
    void Pysäytä() { m_ajastin.stop(); }
    /// While it runs, the exercise is closing.
    bool Käynnissä() const { return m_ajastin.isActive(); }

private:
    void Lopetuskello_Timer();

    mSounds& m_äänet;
    std::function<void()> m_lopeta;
    Timer m_ajastin;
};

} // namespace orvi
