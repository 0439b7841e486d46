#pragma once

#include <QImage>
#include <QSize>

#include <array>

namespace orvi {

/// The thumb of the scroll bar composed of its three pieces at a size: the top cap's first 10 rows, the middle
/// stretched between, the bottom cap's first 10 rows at the end; yellow left out, so that the track shows.
QImage Vierityspalkin_peukalo(const std::array<QImage, 3>& palat, QSize koko);

} // namespace orvi
