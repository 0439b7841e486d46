#pragma once

// The small icons of the notebook window, which belong to no skin.

#include <QIcon>

namespace orvi {

/// One written sheet, and a pile of them.
QIcon Paperin_kuvake(const QColor& väri);
QIcon Paperipinon_kuvake(const QColor& väri);

QIcon Tasauksen_kuvake(Qt::Alignment tasaus);

} // namespace orvi
