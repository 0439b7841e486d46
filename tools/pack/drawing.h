#pragma once

#include "pack/cache.h"

#include <QColor>
#include <QImage>

#include <map>

namespace orvi {

/// An SVG source with every "{{name}}" replaced by its value.
QByteArray fillSvg(const QString& path, const std::map<QString, QString>& values = {});

/// `format` is "JPG", "PNG" or "BMP". What is transparent becomes white unless the format can keep it.
QByteArray encodePicture(const QImage& picture, const char* format);

/// A drawing made on transparency for a program that leaves out one key colour: the key where nothing was drawn,
/// and elsewhere the drawing laid on `matte`, the colour that will show around it, so that its smoothed edges
/// hold no half-key pixels that would stay as a fringe.
QImage onKeyColour(const QImage& drawing, const QColor& matte, const QColor& key);

/// The SVG drawn at a size, or at its own when that is empty, and encoded.
QByteArray renderSvg(const Cache& cache, const QByteArray& svg, const char* format, QSize size = {});

/// An emoji in the middle of a transparent square.
QImage drawEmoji(const QString& emoji, int side);
/// An icon of the Material Icons font, by its name ("print"), filling a transparent square.
QImage drawIcon(const QString& name, int side, const QColor& colour);

} // namespace orvi
