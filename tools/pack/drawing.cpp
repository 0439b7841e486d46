#include "pack/drawing.h"

#include "platform/base/files.h"
#include "platform/ui/pictures.h"

#include <QBuffer>
#include <QDebug>
#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>

namespace orvi {
namespace {

QImage drawGlyph(const QString& text, const QString& family, int side, double share, const QColor& colour)
{
    QImage picture(side, side, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QFont font(family);
    font.setPixelSize(static_cast<int>(side * share));
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setFont(font);
    painter.setPen(colour);
    // A font's line can be taller than the square, above all at a share of 1, so the text may
    // overrun the rectangle instead of being clipped to it.
    painter.drawText(picture.rect(), Qt::AlignCenter | Qt::TextDontClip, text);
    return picture;
}

/// Whether the font itself has every character of the text; joiners and variation selectors need no glyph.
bool drawsAll(const QString& family, const QString& text)
{
    // Qt silently substitutes another font for a missing family, and the raw font below would then
    // describe the substitute.
    if (!QFontDatabase::families().contains(family))
        return false;
    // The font's own glyphs, not those of the fonts that would stand in for it.
    const QRawFont font = QRawFont::fromFont(QFont(family));
    // Checked by code point, since most emoji take two QChars, and half of such a pair is no
    // character of a font.
    return std::ranges::all_of(text.toUcs4(), [&](char32_t c) {
        return c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F) || font.supportsCharacter(c);
    });
}

/// Drawn where the emoji font is missing, so that no picture is left empty or shows a box for a missing glyph: a
/// landscape with the sun on a soft green card.
QImage drawStandIn(int side)
{
    QImage picture(side, side, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The coordinates below are on a grid of 256 by 256, whatever the side: at 128 the card is 88
    // pixels wide instead of 176.
    painter.scale(side / 256.0, side / 256.0);
    QLinearGradient card(0, 40, 0, 216);
    card.setColorAt(0, QColor(0xCF, 0xEA, 0xD3));
    card.setColorAt(1, QColor(0x9F, 0xD1, 0xA8));
    painter.setPen(Qt::NoPen);
    painter.setBrush(card);
    painter.drawRoundedRect(QRectF(40, 56, 176, 144), 24, 24);
    painter.setBrush(QColor(0xFF, 0xE1, 0x6A));
    painter.drawEllipse(QPointF(168, 100), 18, 18);
    QPainterPath hills;
    hills.moveTo(40, 176);
    hills.lineTo(96, 112);
    hills.lineTo(136, 156);
    hills.lineTo(160, 132);
    hills.lineTo(216, 184);
    hills.lineTo(216, 200);
    hills.lineTo(40, 200);
    hills.closeSubpath();
    painter.setBrush(QColor(0x3E, 0x8E, 0x4F));
    painter.drawPath(hills);
    return picture;
}

} // namespace

QByteArray fillSvg(const QString& path, const std::map<QString, QString>& values)
{
    QByteArray svg = readFile(path);
    // Values go in as they are, without XML escaping, and a placeholder that has no value stays in
    // the text.
    for (const auto& [name, value] : values)
        svg.replace(QString("{{" + name + "}}").toUtf8(), value.toUtf8());
    return svg;
}

QImage onKeyColour(const QImage& drawing, const QColor& matte, const QColor& key)
{
    QImage result(drawing.size(), QImage::Format_RGB32);
    result.fill(matte);
    QPainter(&result).drawImage(0, 0, drawing);
    // The loop reads each pixel as a QRgb, so the drawing must first be in a 32-bit format with
    // alpha.
    const QImage alpha = drawing.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(alpha.constScanLine(y));
        auto* target = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            if (qAlpha(source[x]) == 0)
                target[x] = key.rgb();
    }
    return result;
}

QByteArray encodePicture(const QImage& picture, const char* format)
{
    QImage output = picture;
    const bool png = qstrcmp(format, "PNG") == 0;
    // The format's name is compared exactly: "png" in small letters would be laid on white too.
    if (!png && picture.format() != QImage::Format_RGB32) {
        output = QImage(picture.size(), QImage::Format_RGB32);
        output.fill(Qt::white);
        QPainter(&output).drawImage(0, 0, picture);
    }
    QBuffer buffer;
    output.save(&buffer, format, png ? -1 : 95);
    return buffer.data();
}

QByteArray renderSvg(const Cache& cache, const QByteArray& svg, const char* format, QSize size)
{
    // The recipe holds the size as asked for, with an "x" between the numbers so that 1 by 23 and
    // 12 by 3 differ. The quality and the white background of encodePicture are not in it, so
    // after changing those the cache folder must be emptied.
    const QByteArray recipe = svg + format + QByteArray::number(size.width()) + 'x' + QByteArray::number(size.height());
    return cache.get(recipe, [&] { return encodePicture(decodePicture(svg, svg.left(200), size), format); });
}

QImage drawEmoji(const QString& emoji, int side)
{
    // A word is the name of one of our drawings, which the caller should have drawn instead.
    if (std::ranges::any_of(emoji, [](QChar c) { return c.isLetter(); }))
        throw std::runtime_error("\"" + emoji.toStdString() + "\" is a word, not an emoji");
    static const QString family = QStringLiteral("Noto Color Emoji");
    // The same share as the 17 / 25 of framedDrawing in course.cpp, so change both together: of
    // 256 pixels each gives 174.
    if (drawsAll(family, emoji))
        return drawGlyph(emoji, family, side, 0.68, Qt::black);
    static bool warned = false;
    if (!std::exchange(warned, true))
        qWarning().noquote()
            << "The emoji font" << family
            << "is missing (Debian: fonts-noto-color-emoji): its pictures are drawn as a plain landscape.";
    return drawStandIn(side);
}

QImage drawIcon(const QString& name, int side, const QColor& colour)
{
    // The font joins the letters of the name into one glyph by a ligature, so the name is drawn
    // like any other text.
    return drawGlyph(name, "Material Icons", side, 1, colour);
}

} // namespace orvi
