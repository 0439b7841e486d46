#pragma once

#include "programs/mettiset/menu/layout_file.h"

#include <QRect>

namespace orvi {

/// The wooden base inside a section board's track, in pixels of the board: the section picture, its three wooden
/// objects (1 info flash, 2 game, 3 trophy) and the points of its layout file scaled to the base.
struct Puupohjan_asettelu {
    int A = 0; ///< an eighth of the board's width: one button's width
    QRect pohja;
    Asettelupisteet pisteet{}; ///< offsets from the base's top left corner
    std::array<QRect, 3> esineet;
};

/// Lays the base out on a board of this size from the layout file's points (fractions of the picture).
Puupohjan_asettelu Asettele_puupohja(QSize alue, const Asettelupisteet& suhteelliset);

/// Where the progress figure stands, or the goal figure in place of the trophy once the path is walked.
struct Hahmon_sijoitus {
    QRect hahmo;             ///< the walking figure; empty at the goal
    bool vasemmalle = false; ///< the stage leads to the left: the figure faces left
    QRect maali;             ///< the goal figure, standing where the trophy object stood; empty on the path
};
Hahmon_sijoitus Sijoita_edistymishahmo(const Puupohjan_asettelu& asettelu, const Edistyminen& edistyminen);

} // namespace orvi
