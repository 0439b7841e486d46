#pragma once

#include "framework/menu/geometry.h"

class QPainter;

namespace orvi {

/// One menu box, ready to paint.
struct Valikkolaatikko {
    std::vector<Rivin_ulkoasu> Rivit;
    Valikon_mitat Mitat;
    QPoint Paikka;
    int Taso = 0;
    int Valikko = 0;
    int Korostettu = 0; ///< The row shown highlighted, or 0.
    bool Aktiivinen = false;

    QRect Alue() const { return {Paikka, Mitat.Koko()}; }
    QRect Alue_varjoineen() const;
};

/// Paints the rows that touch `likainen`, and the frame, in the window's coordinates.
void Piirrä_valikko(QPainter& painter, const Valikkolaatikko& laatikko, const QRect& likainen,
                    const Valikkotyyli& tyyli, bool liukuvärjäys, bool kohorivit);

} // namespace orvi
