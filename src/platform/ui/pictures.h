#pragma once

#include <QImage>
#include <QPixmap>

#include <functional>
#include <vector>

class QPainter;

namespace orvi {

/// Whether the bytes are a drawing (SVG) rather than a photo.
bool isDrawing(const QByteArray& bytes);
/// Decodes JPEG, PNG, BMP or SVG by content; SVG is drawn at `size` when one is given, else at the size it declares
/// up to 2048 pixels a side, and one that declares more at 1024 a side. Throws FileError naming `path`.
QImage decodePicture(const QByteArray& bytes, const QString& path, QSize size = {});
/// The size in pixels that `decodePicture` gives a photo, read from its header; empty for a drawing, which is
/// measured only by drawing it, and for what it would refuse.
QSize photoSize(const QByteArray& bytes);

/// Pictures being decoded beside the main thread: what is known of their sizes at once, and the wait for them.
struct ComingPictures {
    std::vector<QSize> sizes;                  ///< each as `photoSize` tells, or the picture's own where it was ready
    std::function<std::vector<QImage>()> take; ///< waits for them, once; each null where it could not be had
};
QImage readPicture(const QString& path);
/// The middle of the picture, as much of it as has the shape of `size`, decoded at `size` in pixels: a large photo
/// is never decoded whole. Throws FileError naming `path`.
QImage decodeMiddle(const QByteArray& bytes, const QString& path, QSize size);

/// The picture stretched to `size` in pixels whatever its shape, decoded straight at that size: a large photo is
/// never decoded whole. Throws FileError naming `path`.
QImage decodeStretched(const QByteArray& bytes, const QString& path, QSize size);

/// The picture smoothly stretched to a size in logical pixels, sharp at the screen's scale factor.
QPixmap stretched(const QImage& picture, QSize size);

/// Repeats the picture over the rectangle from its top left corner.
void drawTiled(QPainter& painter, const QRect& rect, const QPixmap& tile);

/// Lightens the columns from `alku` on, `leveys` wide, both as fractions of the picture's width, by
/// v + k(255 - v). A negative factor darkens; one above 1 is a percentage.
void Säädä_vaaleutta(QImage& kuva, double alku, double leveys, double kerroin);

/// The picture with the mask as its opacity: white is opaque, black transparent, grey in between.
QImage masked(const QImage& picture, const QImage& mask);
/// The picture with one colour made transparent. In a picture decoded from a lossy file (JPEG) a key whose
/// channels are each 0 or 255 is matched loosely, so that no fringe of the blurred key is left around what shows.
QImage colourKeyed(QImage picture, const QColor& key);
/// The transparent copy: the block `osa` of `lähde` laid onto the painter's device at `paikka`, leaving out every
/// pixel of the key colour, where the device keeps its own; the key is left out before any scaling to `paikka`, so
/// that none of it blends into the edges of what shows.
void Kopioi_läpinäkyvänä(QPainter& kohde, const QRect& paikka, const QImage& lähde, const QRect& osa,
                         const QColor& avain);

} // namespace orvi
