#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace orvi {

/// The X of the close button and the check box: two lines corner to corner, `reuna` of the size in from each edge.
void Piirrä_risti(QPainter& piirtäjä, const QRect& alue, double reuna, int kynän_leveys, const QColor& väri);

} // namespace orvi
