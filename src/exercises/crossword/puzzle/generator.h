#pragma once

#include "exercises/crossword/puzzle/words.h"
#include "platform/base/random.h"

#include <optional>

namespace orvi {

/// Lays the words out at random, each crossing an earlier one, and drops those that find no place. None when too few
/// did for the program's rule.
std::optional<Sijoitetut_sanat> Luo_ristikko(const std::vector<Ristikkosana>& sanat, const Laadintasäännöt& säännöt,
                                             Random& random);

/// A generated layout, or failing that the stored one. Throws Ristikkovirhe.
Sijoitetut_sanat Valitse_asettelu(const Ristikkotehtävä& tehtävä, const Laadintasäännöt& säännöt, Random& random);

} // namespace orvi
