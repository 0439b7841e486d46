#pragma once

#include "framework/exercise/comparison.h"

namespace orvi {

/// A typed answer judged on Enter.
struct Kirjoitustulos {
    bool oikein = false;
    mLausetarkastus::Merkitty_vastaus merkitty; ///< of a wrong answer, for the box to show
};

/// What goes back into the box: the text up to its last letter, since blanks in front are part of what was typed.
QString Kirjoitettu_alku(const QString& teksti);

} // namespace orvi
