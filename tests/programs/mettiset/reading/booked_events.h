#pragma once

#include "framework/scoring/scoring.h"

#include <vector>

namespace orvi {

/// A scoring event as a run booked it.
struct Kirjattu {
    int kohta;
    Tapahtuma tapahtuma;
    bool operator==(const Kirjattu&) const = default;
};

} // namespace orvi
