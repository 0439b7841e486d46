#pragma once

#include <QColor>
#include <QImage>
#include <QSizeF>

namespace orvi {

/// The pixel size of an area measured in twips, as the painters count it: not rounded.
QSizeF Pikselikoko(QSizeF twipit);

/// The shaded frame: rows of squares that run at `kulma` degrees, darkest at a corner (the top right for 1-89) and
/// fading towards white. 0, 90, 180 and 270 give straight bands; an angle outside 0-359 paints nothing.
void Piirrä_kehysliukuväri(QImage& kuva, QSizeF twipit, int kulma, const QColor& väri);

/// Straight bands fading from one edge: 1 the top, 2 the right, 3 the bottom, 4 the left.
void Piirrä_suora_liukuväri(QImage& kuva, QSizeF twipit, int suunta, const QColor& väri);

} // namespace orvi
