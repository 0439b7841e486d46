/*
 * Draws an X into a rectangle and leaves the painter's pen and other settings as they were.
 */
#include "programs/mettiset/controls/cross.h"

#include "platform/base/numbers.h"

#include <QPainter>

namespace orvi {

void Piirrä_risti(QPainter& piirtäjä, const QRect& alue, double reuna, int kynän_leveys, const QColor& väri)
{
    const double w = alue.width(), h = alue.height();
    const auto kohta = [&](double x, double y) {
        return QPoint(alue.left() + roundToEven(x), alue.top() + roundToEven(y));
    };
    piirtäjä.save();
    piirtäjä.setPen(QPen(väri, std::max(1, kynän_leveys)));
    // With left 5, width 100 and `reuna` 0.1 this line runs from x 15 to x 95.
    piirtäjä.drawLine(kohta(reuna * w, reuna * h), kohta(w - reuna * w, h - reuna * h));
    piirtäjä.drawLine(kohta(w - reuna * w, reuna * h), kohta(reuna * w, h - reuna * h));
    piirtäjä.restore();
}

} // namespace orvi
