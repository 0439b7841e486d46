#pragma once

#include "reader/services/skin_lines.h"

#include <QRectF>
#include <QSizeF>

#include <optional>
#include <vector>

namespace orvi {

/// A hot spot of the contents view in hundredths of its container: left and right of the width, top and bottom of
/// the height, so that it keeps its place however the container is sized.
struct Sisällysnapin_alue {
    double vasen = 0;
    double ylä = 0;
    double oikea = 0;
    double ala = 0;
    bool operator==(const Sisällysnapin_alue&) const = default;
};

/// Measures a hot spot placed at `nappi` in a container of `säiliö` (both in pixels). The hundredth is reckoned in
/// twips and rounded to a whole number first; a container too small for one (a size of 0) gives nothing, and the
/// spot keeps its place.
std::optional<Sisällysnapin_alue> Mittaa_sisällysnappi(const QRect& nappi, const QSize& säiliö);

/// Where the hot spot stands in a container of `säiliö`, by unrounded hundredths.
QRectF Sijoita_sisällysnappi(const Sisällysnapin_alue& alue, const QSizeF& säiliö);

/// The contents view's layout file: how many hot spots its load line adds to the first one (elements 1 to n; 0
/// without a line), and its other key lines in order, read as a skin's lines are (`Käy_skinirivit`). A load line
/// counts wherever it stands, even before any header or in a comment.
struct Sisällyksen_asettelu {
    int hotspotteja = 0;
    std::vector<Skinirivi> rivit;
};
/// Hot spot i opens the book's entry i + 1, so a load line gets no more spots than the book has `kohteita` entries.
Sisällyksen_asettelu Lue_sisällyksen_asettelu(const QString& teksti, int kohteita);

} // namespace orvi
