/*
 * Passes both end points to Qt unrounded, keeping their fractional pixels.
 */
#include "programs/mettiset/shared/line.h"

#include <QPainter>

namespace orvi {

void Piirrä_viiva(QPainter& piirtäjä, QPointF alku, QPointF loppu)
{
    piirtäjä.drawLine(alku, loppu);
}

} // namespace orvi
