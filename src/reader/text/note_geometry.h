#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace orvi {

/// A note is an icon with its box beside it: the box's corner lies at 0.7 of the icon's size from the icon's corner,
/// so the box covers the icon's lower right part. Whoever places one places the other by this.
QPoint Laatikko_kuvakkeesta(QRect kuvake);
QPoint Kuvake_laatikosta(QPoint laatikko, QSize kuvake);

/// Where a pad dropped at `kohta` makes its note: the centre of the pad as it was let go. `tartunta` is where the
/// pad was grabbed, in its own coordinates.
QPoint Lapun_luontikohta(QPoint kohta, QSize alusta, QPoint tartunta);
/// Where a dragged icon's corner goes: it keeps the offset at which it was grabbed.
QPoint Kuvakkeen_uusi_paikka(QPoint kohta, QPoint tartunta);

/// A box's mode while the pupil drags it by its frame; it lasts until the button is released.
enum class Laatikon_tila { Kirjoitus, Siirto, Koon_muutos };

/// The box after a drag of `siirtymä` in a mode; a resized box keeps at least `pienin`.
QRect Muuta_laatikkoa(QRect laatikko, Laatikon_tila tila, QPoint siirtymä, QSize pienin);

} // namespace orvi
