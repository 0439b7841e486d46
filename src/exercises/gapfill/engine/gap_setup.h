#pragma once

#include "exercises/gapfill/engine/gap_text.h"
#include "exercises/gapfill/engine/run.h"

namespace orvi {

class Random;

/// The width of a text in the font of the gaps, in any unit.
using Sanamitta = std::function<double(const QString&)>;

/// The filler of a free answer, in characters.
constexpr int Vapaan_aukon_pituus = 30;

/// Turns the document's fields into the gap table. A field that is no gap in this kind becomes plain text, and one
/// without an item stays a link.
void Muodosta_aukkotaulukko(Aukkoteksti& teksti, const Aukkoajo& ajo);

/// Gives every gap what it shows at first: a blank, its alternatives, a saved answer or nothing.
void Täytä_aukot(Aukkoteksti& teksti, const Aukkoajo& ajo, const Sanamitta& mitta, Random& random);

/// A blank as wide as the kind's average answer, so that it gives no answer's length away.
QString Muodosta_aukon_täyte(const Aukkotehtävätietue& tehtävä, Aukkotyyppi tyyppi, const Sanamitta& mitta);

/// The format of what is written into an open gap.
QTextCharFormat Aukon_muotoilu(const Aukkotietue& aukko, const Aukkoajo& ajo);

/// The capital after a missing sentence end would give the place away: hides it, or brings it back.
void Korjaa_iso_alkukirjain(Aukkoteksti& teksti, int aukko, const Tehtäväkohta& kohta, bool piiloon);

/// The hint shown in a box under the gap just now; empty when there is none.
QString Vihjelaatikon_teksti(const Aukkotietue& aukko, const Aukkoajo& ajo);

} // namespace orvi
