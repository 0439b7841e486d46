#pragma once

#include "framework/common/environment.h"
#include "framework/content/product.h"

namespace orvi {

class Työkirja;

/// What makes a workbook the program it is.
struct Ohjelmakuvaus {
    Tuote tuote;
    /// Registers its exercise types and builds its own modules, which live as long as the result is held.
    std::function<std::shared_ptr<void>(Työkirja&)> Asenna;
    /// A program with a shell of its own: Asenna gives the workbook its load steps and main window
    /// (Työkirja::Aseta_kuori), and the workbooks' own are not run.
    bool Oma_kuori = false;
};

/// Runs a workbook from start to end and gives its exit code. Ends at once when it is already running.
int Käynnistä_työkirja(const Ohjelmakuvaus& ohjelma, const Ympäristö& ympäristö);

/// The same on the real machine: all of a program's main().
int Main(int argc, char** argv, const Ohjelmakuvaus& ohjelma);

} // namespace orvi
