#pragma once

#include <QPoint>

class QPainter;

namespace orvi {

/// A straight line in the painter's own pen, from one pixel to another.
void Piirrä_viiva(QPainter& piirtäjä, QPoint alku, QPoint loppu);

} // namespace orvi
