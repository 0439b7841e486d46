#pragma once

#include <QColor>

namespace orvi {

/// A colour with the darker and lighter shades that a row's edges are drawn in.
struct Sävysarja {
    QColor Perus, Tumma5, Tumma10, Tumma50, Vaalea10, Vaalea50;
};

Sävysarja Laske_sävyt(QColor väri);

} // namespace orvi
