#pragma once

#include "pack/course.h"

namespace orvi {

/// Runs every step and finishes the course. Throws SourceError or FileError.
void compileCourse(Course& course);

/// INI files, database, topic index, disc list and messages.
void packStartupFiles(Course& course);
void packBackgrounds(Course& course);

// (toolbar and menu)

// (scoring)

// (sounds and matching)

// (gapfill)

// (dictation)

// (crossword)

// (kielivo)

// (tarinvo)

} // namespace orvi
