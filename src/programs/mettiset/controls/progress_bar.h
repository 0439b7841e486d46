#pragma once

#include "programs/mettiset/controls/properties.h"

#include <QRect>
#include <QSizeF>

class QPainter;

namespace orvi {

/// The bevelled progress bar of a button's face, in pixels of the top picture.
struct Edistymispalkin_mitat {
    int L = 0, T = 0; ///< top left
    int A = 0;        ///< thickness
    int B = 0;        ///< length
    int c = 0;        ///< border
    int n = 0;        ///< inner length
    int V = 0;        ///< percent filled
    bool vaaka = true;
    QColor väri;

    /// The bar's filled and empty parts.
    QRect Täytetty() const;
    QRect Tyhjä() const;
};

/// Thickness is a share of the picture's height and length of its width, whichever way the bar runs.
Edistymispalkin_mitat Mitoita_edistymispalkki(QSizeF kuva, const Näppäimen_ominaisuudet& o);

void Piirrä_edistymispalkki(QPainter& piirtäjä, const Edistymispalkin_mitat& m);

} // namespace orvi
