#pragma once

#include <QPoint>
#include <QRectF>
#include <QSize>

namespace orvi {

/// Where the parts of a `Näppäin` lie. Lengths in twips unless a name says pixels.

/// The top picture: inside the frame ring on every side.
QRectF Kuvan_alue(QSizeF napin_koko, double frameWidth);

/// The diameter in pixels of a rounded corner. The control's proportions choose the side it follows, so the top
/// picture's corners follow the same side as the control's.
int Kulman_halkaisija(QSizeF napin_koko, QSizeF alue, int pyöristys);

/// The ball while the button is held: 4 % of the top picture further in, and 0.92 of its size.
QRectF Painettu_pallo(QRectF pallo, QSizeF kuva);

/// A face is composed at 1.08 times its size, so that a press can show all of it shrunk.
QSize Työpinnan_koko(QSize pikselit);
/// The normal view shows the middle of the composed face.
QPoint Normaalinäkymän_siirto(QSize työpinta);

/// An area's size in whole pixels.
QSize Pikseleinä(QSizeF twipit);

/// The part of an area that takes the pointer: its edges are inside.
bool Osuu_alueeseen(QPointF twipit, QSizeF alue);

} // namespace orvi
