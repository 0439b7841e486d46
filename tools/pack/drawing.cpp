#include "pack/drawing.h"

#include "platform/base/files.h"
#include "platform/ui/pictures.h"

#include <QBuffer>
#include <QPainter>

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
    painter.drawText(picture.rect(), Qt::AlignCenter | Qt::TextDontClip, text);
    return picture;
}

} // namespace

QByteArray fillSvg(const QString& path, const std::map<QString, QString>& values)
{
    QByteArray svg = readFile(path);
    for (const auto& [name, value] : values)
        svg.replace(QString("{{" + name + "}}").toUtf8(), value.toUtf8());
    return svg;
}

QImage onKeyColour(const QImage& drawing, const QColor& matte, const QColor& key)
{
    QImage result(drawing.size(), QImage::Format_RGB32);
    result.fill(matte);
    QPainter(&result).drawImage(0, 0, drawing);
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
    const QByteArray recipe = svg + format + QByteArray::number(size.width()) + 'x' + QByteArray::number(size.height());
    return cache.get(recipe, [&] { return encodePicture(decodePicture(svg, svg.left(200), size), format); });
}

QImage drawEmoji(const QString& emoji, int side)
{
    return drawGlyph(emoji, "Noto Color Emoji", side, 0.68, Qt::black);
}

QImage drawIcon(const QString& name, int side, const QColor& colour)
{
    return drawGlyph(name, "Material Icons", side, 1, colour);
}

} // namespace orvi
