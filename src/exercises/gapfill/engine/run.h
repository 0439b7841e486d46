#pragma once

#include "exercises/gapfill/engine/colours.h"
#include "exercises/gapfill/engine/kinds.h"

#include <optional>

namespace orvi {

/// Everything that is fixed when a gap exercise opens.
struct Aukkoajo {
    Aukkotehtävätietue Tehtävä;
    Aukkokuvaus Kuvaus;
    Aukkosäännöt Säännöt;
    Aukkoasetukset Asetukset;
    Numerointi Numeroi_tehtäväkohdat = Numerointi::Harjoituksen_mukaan;
    Aukkovärit Värit;
    /// The gaps' texts, in text order, of a writing exercise that is being continued.
    QStringList Tulkintavastaukset;

    Aukkotyyppi Tyyppi() const { return Hae_moottorin_alatyyppi(Kuvaus, Säännöt); }
    bool Numeroidaan(Aukkotyyppi tyyppi) const
    {
        return !Kuvaus.Analyysi() && Tutki_näyttöasetus(tyyppi, Numeroi_tehtäväkohdat, Tehtävä, Asetukset);
    }
};

} // namespace orvi
