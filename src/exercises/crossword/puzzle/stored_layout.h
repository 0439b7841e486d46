#pragma once

#include "exercises/crossword/puzzle/words.h"

#include <optional>

namespace orvi {

/// The layout stored with the exercise, moved against the left edge. None when it is empty or was made for other
/// words. Throws Ristikkovirhe when it is damaged.
std::optional<Sijoitetut_sanat> Lue_asettelu(const Ristikkotehtävä& tehtävä);

QString Kirjoita_asettelu(const Sijoitetut_sanat& sanat);

} // namespace orvi
