#pragma once

#include <QPoint>

namespace orvi {

/// Reading directions of the hidden-word grid, the column growing rightwards and the row downwards:
/// 1 up-right, 2 right, 3 down-right, 4 down, 5 down-left, 6 left, 7 up-left, 8 up. Codes c and c ± 4 lie on one line
/// and run opposite ways.
QPoint Suunnan_askel(int suunta);

/// One step in the direction; no bounds are checked, and a code outside 1 to 8 stays put.
void Siirry_suuntaan(QPoint& ruutu, int suunta);

/// The bit of word n.
constexpr int Kahden_potenssi(int n)
{
    return 1 << n;
}

/// True when the two codes lie on one line (a row, a column or one of the diagonals).
bool Samalla_linjalla(int suunta, int toinen);

} // namespace orvi
