#pragma once

#include <QColor>

namespace orvi {

/// Settings that must be made before the QApplication exists.
void prepareApplication();

/// Gives the standard widgets Orvi's look in a program's accent colour, and makes Qt's own dialogs speak Finnish.
void applyTheme(const QColor& accent);

} // namespace orvi
