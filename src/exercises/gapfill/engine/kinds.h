#pragma once

#include "exercises/gapfill/engine/rules.h"
#include "framework/content/current_exercise.h"
#include "framework/content/gap_record.h"
#include "framework/content/pupil_options.h"

namespace orvi {

class IniFile;

/// Which exercise is run, and as what.
struct Aukkokuvaus {
    int Harjoituksen_numero = 0;
    int Harjoitustyyppi = Tyyppi::Aukko;
    int Harjoituksen_alatyyppi = 1;
    Aukkolaji Laji = Aukkolaji::Tavallinen;

    bool Analyysi() const { return Laji == Aukkolaji::Analysointi || Laji == Aukkolaji::Luetun_ymmärtäminen; }
    bool Kirjoitelma() const { return Laji == Aukkolaji::Tekstin_tuottaminen; }
    bool Kirjateksti() const { return Analyysi() || Kirjoitelma(); }
    bool Luokittelu() const { return Laji == Aukkolaji::Luokittelu; }
    bool Poiminta() const { return Laji == Aukkolaji::Poiminta; }
    bool Sijoittelu() const { return Laji == Aukkolaji::Sijoittelu; }
    bool Laatikot() const { return Luokittelu() || Poiminta(); }
    /// Picking and placing hide their gaps, and are scored as a single item.
    bool Piilotetut_aukot() const { return Poiminta() || Sijoittelu(); }
};

/// The kind of the whole exercise.
Aukkotyyppi Hae_moottorin_alatyyppi(const Aukkokuvaus& kuvaus, const Aukkosäännöt& säännöt);

/// The kind of one gap, which differs from the exercise's only in the mixed kinds.
Aukkotyyppi Hae_aukon_vastaustyyppi(Aukkotyyppi harjoitus, const Tehtäväkohta& kohta);

/// Whether the pupil types an answer that is then judged.
bool Kirjoitettava(Aukkotyyppi tyyppi);
/// Whether any answer at all will do.
bool Vapaamuotoinen(Aukkotyyppi tyyppi);

/// The switches that "Aukkocfg.ini" holds for one kind.
struct Aukkoasetukset {
    bool Oletusnumerointi = false;
    bool Numeroinnin_poisto = false;
    bool Vihjeen_piilotus = false;
};

Aukkoasetukset Lue_aukkoasetukset(const IniFile& ini, Aukkotyyppi tyyppi);

/// Whether gaps get number labels. The pupil's setting decides unless it leaves that to the exercise.
bool Tutki_näyttöasetus(Aukkotyyppi tyyppi, Numerointi oppilaan_valinta, const Aukkotehtävätietue& tehtävä,
                        const Aukkoasetukset& asetukset);

} // namespace orvi
