#pragma once

#include "exercises/gapfill/engine/gap_text.h"
#include "exercises/gapfill/engine/rules.h"

namespace orvi {

struct Tekstin_sana {
    QString Sana;    ///< empty when the position is in no word
    Tekstiväli Väli; ///< empty when the cleaned word does not stand in the text as such
};

/// The word that holds the character just before caret position `kohta`. When that character is
/// itself a separator, the words on both sides of it are taken.
Tekstin_sana Hae_sana_kohdasta(const QString& teksti, int kohta, const Sanaerottimet& erottimet);

/// The word as the term list is searched for it.
QString Termin_hakusana(const QString& sana);

struct Lauseyhteys {
    QString Ennen;
    QString Jälkeen;
};

/// A few words on either side of a hidden gap, for the help screen. An open gap ends them, so that
/// they give no other place away.
Lauseyhteys Muodosta_aukon_lauseyhteys(const Aukkoteksti& teksti, int aukko, const QString& mallivastaus);

/// The position of the letter that begins the sentence after `kohta`. None when a quotation
/// begins first, since that keeps its capital either way.
std::optional<int> Seuraava_alkukirjain(const QString& teksti, int kohta);

/// Whether a capital letter follows the mark.
bool Päättää_virkkeen(const QString& merkki);

} // namespace orvi
