#pragma once

#include "reader/text/links.h"

#include <QPoint>

class QWidget;

namespace orvi {

/// Shows a coloured tip of one or more lines at a global point over a widget; an empty text hides the tip.
void Näytä_värivihje(QWidget* kohde, QPoint kohta, const Vihje& vihje);

} // namespace orvi
