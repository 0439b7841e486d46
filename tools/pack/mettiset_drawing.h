#pragma once

// The drawing of Mettiset's pictures: button faces with their subjects, and the tiles of its surfaces.

#include "pack/course.h"

#include <QColor>
#include <QImage>

namespace orvi {

// The pictures are stretched to their places, so their sizes only keep them sharp on a large screen.
inline constexpr QSize FaceSize(240, 240);
inline const QColor Ink(0x1F, 0x2A, 0x44);

QByteArray jpeg(const QImage& picture);
QImage canvas(QSize size, const QColor& colour);
/// A face of a round button: a soft gradient with a lighter middle, where the subject stands.
QImage face(const QColor& colour, QSize size = FaceSize);
/// A light woven surface that tiles without seams; the members differ in their tint.
QImage tile(int member);
void drawCentred(QImage& picture, const QString& text, double share, const QColor& colour = Ink);
void drawEmojiOn(QImage& picture, const QString& emoji, double share);
QImage emojiFace(const QString& emoji, const QColor& colour, QSize size = FaceSize);
/// The picture of the file at `path`, a `share` of the picture's shorter side, in its middle.
void drawPictureOn(QImage& picture, const QString& path, double share);
/// What the value names, our drawing of a word or an emoji, on a face of the colour.
QImage subjectFace(const Course& course, const Source& value, const QColor& colour, QSize size = FaceSize);

} // namespace orvi
