/*
 * Draws the button faces and surface tiles in memory and encodes them as JPEG. The functions named
 * `draw` paint onto a picture that the caller owns, while the others build on an opaque canvas and
 * return a new one. A subject is sized by the picture's shorter side, so it keeps its shape on a
 * wide button.
 */
#include "pack/mettiset_drawing.h"

#include "pack/drawing.h"
#include "platform/base/files.h"
#include "platform/ui/pictures.h"

#include <QPainter>

namespace orvi {

QByteArray jpeg(const QImage& picture)
{
    return encodePicture(picture, "JPG");
}

QImage canvas(QSize size, const QColor& colour)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

QImage face(const QColor& colour, QSize size)
{
    QImage picture = canvas(size, colour);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QRadialGradient glow(QPointF(size.width() * 0.45, size.height() * 0.4), size.width() * 0.7);
    glow.setColorAt(0, colour.lighter(160));
    glow.setColorAt(1, colour.darker(120));
    painter.fillRect(picture.rect(), glow);
    return picture;
}

QImage tile(int member)
{
    // The hue turns by 37 degrees a member and wraps at 360: member 10 gets 370 % 360 = 10.
    const QColor base = QColor::fromHsv((member * 37) % 360, 28, 246);
    QImage picture = canvas({96, 96}, base);
    QPainter painter(&picture);
    painter.setPen(QPen(base.darker(106), 2));
    // The step of 12 divides the side of 96, so a line that leaves at one edge goes on at the
    // opposite edge of the next tile. Starting at -96 covers the corners that lines from inside
    // the top edge miss.
    for (int d = -96; d < 96; d += 12) {
        painter.drawLine(d, 0, d + 96, 96);
        painter.drawLine(d + 96, 0, d, 96);
    }
    return picture;
}

void drawCentred(QImage& picture, const QString& text, double share, const QColor& colour)
{
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font("Liberation Sans");
    font.setBold(true);
    // The floor of 8 keeps the size positive, as Qt requires, on very low pictures.
    font.setPixelSize(std::max(8, int(picture.height() * share)));
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(picture.rect(), Qt::AlignCenter, text);
}

void drawEmojiOn(QImage& picture, const QString& emoji, double share)
{
    // On a 360 by 150 picture a share of 0.6 gives a side of 90, placed at (135, 30).
    const int side = int(std::min(picture.width(), picture.height()) * share);
    QPainter painter(&picture);
    painter.drawImage(QPoint((picture.width() - side) / 2, (picture.height() - side) / 2), drawEmoji(emoji, side));
}

QImage emojiFace(const QString& emoji, const QColor& colour, QSize size)
{
    QImage picture = face(colour, size);
    drawEmojiOn(picture, emoji, 0.6);
    return picture;
}

void drawPictureOn(QImage& picture, const QString& path, double share)
{
    const int side = int(std::min(picture.width(), picture.height()) * share);
    QPainter painter(&picture);
    painter.drawImage(QPoint((picture.width() - side) / 2, (picture.height() - side) / 2),
                      decodePicture(readFile(path), path, {side, side}));
}

QImage subjectFace(const Course& course, const Source& value, const QColor& colour, QSize size)
{
    const QString drawing = course.drawingPath(value);
    // An empty path means that the value names no drawing, and its text is then drawn as an emoji.
    if (drawing.isEmpty())
        return emojiFace(value.text(), colour, size);
    QImage picture = face(colour, size);
    drawPictureOn(picture, drawing, 0.6);
    return picture;
}

} // namespace orvi
