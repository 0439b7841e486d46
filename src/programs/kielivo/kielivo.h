/*
 * Declares the function that hands Kielivo's description to the start code.
 */
#pragma once

#include "framework/start/launch.h"

namespace orvi {

Ohjelmakuvaus Kielivo();

} // namespace orvi
