#pragma once

#include <QRectF>
#include <QSizeF>

#include <optional>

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

/// Measures a hot spot placed at `nappi` in a container of `säiliö` (both in one unit). The hundredth is rounded to a
/// whole number first; a container too small for one (a size of 0) gives nothing, and the spot keeps its place.
std::optional<Sisällysnapin_alue> Mittaa_sisällysnappi(const QRectF& nappi, const QSizeF& säiliö);

/// Where the hot spot stands in a container of `säiliö`, by unrounded hundredths.
QRectF Sijoita_sisällysnappi(const Sisällysnapin_alue& alue, const QSizeF& säiliö);

} // namespace orvi

#include "reader/services/skin_lines.h"

#include <vector>

namespace orvi {

/// The contents view's layout file: how many hot spots its load line asks for (0 without one), and its other key
/// lines in order. A load line counts wherever it stands; a header "[Name]" or "[Name(n)]" names the control of
/// the lines after it, and lines before any header, comments and lines without "=" are passed over.
struct Sisällyksen_asettelu {
    int hotspotteja = 0;
    std::vector<Skinirivi> rivit;
};
Sisällyksen_asettelu Lue_sisällyksen_asettelu(const QString& teksti);

} // namespace orvi
