/*
 * Declares the function that gives the launcher this program's description.
 */
#pragma once

#include "framework/start/launch.h"

namespace orvi {

Ohjelmakuvaus Tarinvo();

} // namespace orvi
