#pragma once

#include <QColor>
#include <QString>
#include <Qt>

// What the panel's source files share: the data roles of its tree rows, its limits and its accent.

namespace orvi::paneeli {

inline constexpr int Avain = Qt::UserRole;       ///< a row's key, as the reader's models give it
inline constexpr int Indeksi = Qt::UserRole + 1; ///< a row's place in its model
inline constexpr int Hakulaatikon_pituus = 40;
inline constexpr QColor Korostus(0xC0, 0x76, 0x2B); ///< the reader's accent, for the panel's plain look

} // namespace orvi::paneeli
