#pragma once

#include <QPolygon>
#include <QRegion>
#include <QSize>
#include <QString>

#include <optional>

namespace orvi {

/// A skin's region file: a drawing's size, then the points of one polygon in its pixels.
struct Aluetiedosto {
    QSize koko;
    QPolygon pisteet;
};

/// Lines split at line feeds and fields at ","; a field counts by its leading number. The first line is the size,
/// every later line of exactly two fields a point, at most 10 001 of them. Nothing for an empty text.
std::optional<Aluetiedosto> Lue_aluetiedosto(const QString& teksti);

/// Whether the file's name marks the part cut out ("....inv", exactly in lower case).
bool Käänteinen_alue(const QString& nimi);

/// The polygon scaled to a target's size, halves to even; nothing for a drawing of size 0, which keeps the present
/// shape. Inverted, the target's rectangle minus the polygon (even-odd); otherwise the polygon (winding).
std::optional<QRegion> Skaalattu_alue(const Aluetiedosto& alue, QSize kohde, bool käänteinen);

} // namespace orvi
