#include "programs/mettiset/shared/line.h"

#include <QPainter>

namespace orvi {

void Piirrä_viiva(QPainter& piirtäjä, QPoint alku, QPoint loppu)
{
    piirtäjä.drawLine(alku, loppu);
}

} // namespace orvi
