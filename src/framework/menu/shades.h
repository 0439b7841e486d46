#pragma once

#include <QColor>

namespace orvi {

/// Takes the share `osuus` off each component.
QColor Tummenna(QColor väri, double osuus);
/// Moves each component the share `osuus` of the way to white.
QColor Vaalenna(QColor väri, double osuus);

/// A colour with the darker and lighter shades that a row's edges are drawn in.
struct Sävysarja {
    QColor Perus, Tumma5, Tumma10, Tumma50, Vaalea10, Vaalea50;
};

Sävysarja Laske_sävyt(QColor väri);

} // namespace orvi
