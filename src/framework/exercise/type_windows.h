#pragma once

#include "framework/content/exercise_types.h"
#include "framework/exercise/exercise_window.h"

namespace orvi {

/// The windows that the exercise types' folders declare for each program (orvi_exercise_window in their
/// CMakeLists.txt), registered by their types' names. The build makes each program's function from the declarations
/// and refuses one whose type the program's column of the table of types does not have.
namespace Tyyppien_ikkunat {
void Kielivo(Harjoitusympäristö& ympäristö);
void Tarinvo(Harjoitusympäristö& ympäristö);
void Mettiset(Harjoitusympäristö& ympäristö);
} // namespace Tyyppien_ikkunat

} // namespace orvi
