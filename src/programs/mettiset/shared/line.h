#pragma once

#include <QPointF>

class QPainter;

namespace orvi {

/// A straight line in the painter's own pen, between two points given in pixels that need not be whole.
void Piirrä_viiva(QPainter& piirtäjä, QPointF alku, QPointF loppu);

} // namespace orvi
