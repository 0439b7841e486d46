#pragma once

#include "programs/mettiset/menu/progress.h"

#include <QByteArray>
#include <QSizeF>

#include <array>

namespace orvi {

/// The nine points of a grade picture ("L1.ppd" to "L6.ppd": the section buttons' centres) or of a wooden base
/// (the section picture's name and ".ppd": the path, the objects and the figure), as fractions of the picture.
using Asettelupisteet = std::array<Puupohjan_piste, 9>;

/// Exactly 216 bytes: per point three doubles, x of the width and y and z of the height. Any other length, or a
/// value that no picture on a screen can hold (see Kuvaan_mahtuva_osuus), throws FileError naming `polku`.
Asettelupisteet Lue_asettelutiedosto(const QByteArray& tavut, const QString& polku);
QByteArray Kirjoita_asettelutiedosto(const Asettelupisteet& pisteet);

/// The points on a picture of this size.
Asettelupisteet Skaalaa_asettelu(const Asettelupisteet& pisteet, QSizeF koko);

} // namespace orvi
