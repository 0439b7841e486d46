#pragma once

#include "framework/common/environment.h"

#include <functional>

namespace orvi {

/// Starts the application on this machine, with its clock, chance and sound devices, and hands what it takes from
/// the machine to the program. Every executable starts so; tests build their own `Ympäristö`.
int Aja_koneella(int argc, char** argv, const std::function<int(const Ympäristö&)>& ohjelma);

} // namespace orvi
