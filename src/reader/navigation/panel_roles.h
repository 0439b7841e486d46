#pragma once

#include "reader/navigation/panel_rules.h"

#include <QColor>
#include <QFont>
#include <QSize>
#include <QString>
#include <Qt>

// What the panel's source files share: the data roles of its tree rows, its limits, its accent, its designed size
// and font, and its trees' names.

namespace orvi::paneeli {

inline constexpr int Avain = Qt::UserRole;       ///< a row's key, as the reader's models give it
inline constexpr int Indeksi = Qt::UserRole + 1; ///< a row's place in its model
inline constexpr int Hakulaatikon_pituus = 40;
inline constexpr QColor Korostus(0xC0, 0x76, 0x2B);  ///< the reader's accent, for the panel's plain look
inline constexpr QSize Suunniteltu_koko(6465, 4035); ///< twips; the designed places are given at this size

/// The panel's font, and where the system lacks it one of the same width.
QFont Paneelin_fontti(int pisteet);
/// The skin's name of a page's tree ("TV_sisällys").
QString Puun_nimi(Paneelin_sivu sivu);

} // namespace orvi::paneeli
