#pragma once

namespace orvi {

class Työkirja;

/// Gives the workbook's exercise windows the word book to look words up in, and its settings dialog the languages.
void Asenna_sanasto(Työkirja& työkirja);

} // namespace orvi
