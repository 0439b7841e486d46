#include "platform/ui/pictures.h"

#include "platform/base/files.h"
#include "platform/base/numbers.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include <array>

namespace orvi {
namespace {

constexpr int largestSide = 8192;
/// A drawing declares whatever size it likes in a few bytes, so at its own size it is drawn at no more than this a
/// side; where it is shown, it is drawn at the size that it is shown.
constexpr int largestDrawnSide = 2048;

bool isReasonable(QSize size)
{
    return !size.isEmpty() && size.width() <= largestSide && size.height() <= largestSide;
}

QImage renderSvg(const QByteArray& bytes, QSize size)
{
    QSvgRenderer renderer(bytes);
    if (!renderer.isValid())
        return {};
    const QSize declared = renderer.defaultSize();
    if (size.isEmpty())
        size = declared.width() > largestDrawnSide || declared.height() > largestDrawnSide
                   ? declared.scaled(largestDrawnSide, largestDrawnSide, Qt::KeepAspectRatio).expandedTo({1, 1})
                   : declared;
    if (!isReasonable(size))
        return {};
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    renderer.render(&painter);
    return picture;
}

QImage decodeRaster(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    return isReasonable(reader.size()) ? reader.read() : QImage();
}

std::array<uchar, 256> brightnessCurve(double factor)
{
    const double amount = std::abs(factor) > 1 ? std::min(std::abs(factor), 100.0) / 100 : std::abs(factor);
    std::array<uchar, 256> curve{};
    for (int v = 0; v < 256; ++v)
        curve[v] = roundToEven(factor < 0 ? v - amount * v : v + amount * (255 - v));
    return curve;
}

} // namespace

bool isDrawing(const QByteArray& bytes)
{
    return bytes.left(64).trimmed().startsWith('<');
}

QImage decodePicture(const QByteArray& bytes, const QString& path, QSize size)
{
    QImage picture = isDrawing(bytes) ? renderSvg(bytes, size) : decodeRaster(bytes);
    if (picture.isNull())
        throw FileError::damaged(path, "not a picture");
    return picture;
}

QImage decodeMiddle(const QByteArray& bytes, const QString& path, QSize size)
{
    const auto middle = [&](QSize whole) {
        QRect part(QPoint(), size.scaled(whole, Qt::KeepAspectRatio));
        part.moveCenter(QRect(QPoint(), whole).center());
        return part;
    };
    if (bytes.left(64).trimmed().startsWith('<')) {
        const QImage whole = decodePicture(bytes, path);
        return whole.copy(middle(whole.size())).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    QImageReader reader(&buffer);
    QImage picture;
    if (const QSize whole = reader.size(); isReasonable(whole) && isReasonable(size)) {
        // Scaled whole, a JPEG decodes at a fraction of its size; the middle is cut out afterwards.
        const double scale = std::min(1.0, double(size.width()) / middle(whole).width());
        reader.setScaledSize((QSizeF(whole) * scale).toSize().expandedTo(size));
        picture = reader.read();
    }
    if (picture.isNull())
        throw FileError::damaged(path, "not a picture");
    return picture.copy(middle(picture.size())).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage readPicture(const QString& path)
{
    return decodePicture(readFile(path), path);
}

QPixmap stretched(const QImage& picture, QSize size)
{
    if (picture.isNull() || size.isEmpty())
        return {};
    const qreal scale = qGuiApp->devicePixelRatio();
    QPixmap pixmap = QPixmap::fromImage(picture.scaled(size * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    pixmap.setDevicePixelRatio(scale);
    return pixmap;
}

QPixmap drawnAt(const QByteArray& drawing, const QString& path, QSize size)
{
    if (size.isEmpty())
        return {};
    const qreal scale = qGuiApp->devicePixelRatio();
    QPixmap pixmap = QPixmap::fromImage(decodePicture(drawing, path, size * scale));
    pixmap.setDevicePixelRatio(scale);
    return pixmap;
}

void drawTiled(QPainter& painter, const QRect& rect, const QPixmap& tile)
{
    if (!tile.isNull())
        painter.drawTiledPixmap(rect, tile);
}

void Säädä_vaaleutta(QImage& kuva, double alku, double leveys, double kerroin)
{
    kuva.convertTo(kuva.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const auto curve = brightnessCurve(kerroin);
    const int first = std::max(roundToEven(alku * kuva.width()), 0);
    const int end = std::min(roundToEven((alku + leveys) * kuva.width()), kuva.width());
    for (int y = 0; y < kuva.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(kuva.scanLine(y));
        for (int x = first; x < end; ++x)
            row[x] = qRgba(curve[qRed(row[x])], curve[qGreen(row[x])], curve[qBlue(row[x])], qAlpha(row[x]));
    }
}

QImage masked(const QImage& picture, const QImage& mask)
{
    QImage result = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (!mask.isNull())
        result.setAlphaChannel(mask.convertToFormat(QImage::Format_Grayscale8));
    return result;
}

QImage colourKeyed(QImage picture, const QColor& key)
{
    // A picture that no one else holds is converted in its own memory.
    QImage result = std::move(picture).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(result.scanLine(y));
        std::replace(row, row + result.width(), key.rgb(), QRgb{0});
    }
    return result;
}

} // namespace orvi
