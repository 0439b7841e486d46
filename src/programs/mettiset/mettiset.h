#pragma once

#include "framework/start/launch.h"

namespace orvi {

/// The young pupils' program: its exercise types, and its own shell of grades, sections and word tests.
Ohjelmakuvaus Mettiset();

} // namespace orvi
