#pragma once

#include "exercises/gapfill/window/extras.h"
#include "programs/tarinvo/notebook.h"
#include "programs/tarinvo/terms.h"

namespace orvi {

class Työkirja;

/// Owns the notebook and the terminology list, and hooks them into the sign-in, the toolbar and the exercises.
class Tarinvon_lisät {
public:
    explicit Tarinvon_lisät(Työkirja& työkirja);
    Q_DISABLE_COPY_MOVE(Tarinvon_lisät)

    /// For the gap window: the filing of a composition, and the print selection.
    Aukkolisät Aukkoikkunalle();

private:
    void Oppilas_kirjautui();
    /// The toolbar offers what has an action.
    void Päivitä_palkin_toiminnot();
    std::optional<int> Avaa_tekstivihko();
    void Avaa_termistö(const QString& sana);

    Työkirja& m_työkirja;
    mVihko m_vihko;
    mTerm m_termistö;
    bool m_termistö_auki = false;
    std::vector<Connection> m_yhteydet;
};

} // namespace orvi
