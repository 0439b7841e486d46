#pragma once

#include "framework/content/product.h"

#include <QIcon>

class QPainter;

namespace orvi {

/// The banner of the splash and the sign-in form: the program's mark, name and purpose on its accent colour.
void Piirrä_nimiö(QPainter& painter, const QRect& alue, const Tuote& tuote);

QIcon Ohjelman_kuvake(const Tuote& tuote);

} // namespace orvi
