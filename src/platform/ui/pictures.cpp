#include "platform/ui/pictures.h"

#include "platform/base/files.h"
#include "platform/base/numbers.h"
#include "platform/richtext/inline_pictures.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace orvi {
namespace {

/// A drawing declares whatever size it likes in a few bytes, so at its own size it is drawn at no more than this a
/// side; where it is shown, it is drawn at the size that it is shown.
constexpr int largestDrawnSide = 2048;
/// A drawing that claims more than that is damaged or made for no screen; a package full of them must not add up to
/// hundreds of megabytes, so such a one is drawn no larger than this.
constexpr int oversizedDrawnSide = 1024;

bool isReasonable(QSize size)
{
    return !size.isEmpty() && size.width() <= largestPictureSide && size.height() <= largestPictureSide;
}

QImage renderSvg(const QByteArray& bytes, QSize size)
{
    QSvgRenderer renderer(bytes);
    if (!renderer.isValid())
        return {};
    const QSize declared = renderer.defaultSize();
    if (size.isEmpty())
        size = declared.width() > largestDrawnSide || declared.height() > largestDrawnSide
                   ? declared.scaled(oversizedDrawnSide, oversizedDrawnSide, Qt::KeepAspectRatio).expandedTo({1, 1})
                   : declared;
    if (!isReasonable(size))
        return {};
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    renderer.render(&painter);
    return picture;
}

/// Marks a picture whose colours its file only approximates, so that a key colour is matched loosely in it.
const QString lossyText = QStringLiteral("orvi-lossy");

QImage decodeRaster(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    if (!isReasonable(reader.size()))
        return {};
    const bool lossy = reader.format() == "jpeg";
    QImage picture = reader.read();
    if (lossy && !picture.isNull())
        picture.setText(lossyText, "1");
    return picture;
}

/// How much of a key colour whose channels are each 0 or 255 a pixel shows: its weakest channel of those that
/// are full in the key, less its strongest of those that are empty (255 for the key itself, 0 or less for grey).
std::optional<int> keyShare(QRgb pixel, QRgb key)
{
    int weakest = 255;
    int strongest = 0;
    const std::array<std::pair<int, int>, 3> channels{
        {{qRed(pixel), qRed(key)}, {qGreen(pixel), qGreen(key)}, {qBlue(pixel), qBlue(key)}}};
    for (const auto& [value, k] : channels) {
        if (k == 255)
            weakest = std::min(weakest, value);
        else if (k == 0)
            strongest = std::max(strongest, value);
        else
            return std::nullopt;
    }
    return weakest - strongest;
}

/// A lossy file blurs the key colour into its neighbours, so an exact match leaves a fringe of near-key pixels
/// around every keyed area. Here a pixel that is mostly key is transparent; near a keyed area the pixels between
/// take part opacity and lose the key's share of their colour, while colours away from it stay as they are.
QImage lossyKeyed(QImage result, QRgb key)
{
    constexpr int keyed = 192; // this much key share and more: transparent
    constexpr int inner = 96;  // away from a keyed area, less than this: untouched
    constexpr int reach = 2;   // how far, in pixels, a keyed area blurs into its neighbours
    const int w = result.width();
    const int h = result.height();
    // The key's channels are each full or empty, so a pixel's share needs no test of the key per pixel.
    const bool fullRed = qRed(key) == 255;
    const bool fullGreen = qGreen(key) == 255;
    const bool fullBlue = qBlue(key) == 255;
    const auto shareOf = [&](QRgb pixel) {
        int weakest = 255;
        int strongest = 0;
        const auto take = [&](bool full, int value) {
            if (full)
                weakest = std::min(weakest, value);
            else
                strongest = std::max(strongest, value);
        };
        take(fullRed, qRed(pixel));
        take(fullGreen, qGreen(pixel));
        take(fullBlue, qBlue(pixel));
        return weakest - strongest;
    };
    std::vector<int> share(std::size_t(w) * h);
    // Near a keyed area: within `reach` of a pixel of at least `inner` share, first along the row, then down.
    std::vector<uchar> across(std::size_t(w) * h, 0);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(result.constScanLine(y));
        int* shares = share.data() + std::size_t(y) * w;
        uchar* marks = across.data() + std::size_t(y) * w;
        int last = -reach - 1; // the last pixel of this row at `inner` or more
        for (int x = 0; x < w + reach; ++x) {
            if (x < w) {
                shares[x] = shareOf(row[x]);
                if (shares[x] >= inner)
                    last = x;
            }
            if (x - reach >= 0 && x - reach < w && (last >= x - 2 * reach))
                marks[x - reach] = 1;
        }
    }
    std::vector<uchar> near(std::size_t(w) * h, 0);
    for (int y = 0; y < h; ++y) {
        uchar* marks = near.data() + std::size_t(y) * w;
        for (int yy = std::max(0, y - reach); yy <= std::min(h - 1, y + reach); ++yy) {
            const uchar* from = across.data() + std::size_t(yy) * w;
            for (int x = 0; x < w; ++x)
                marks[x] |= from[x];
        }
    }
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const std::size_t i = std::size_t(y) * w + x;
            const int lowest = near[i] ? 0 : inner;
            if (share[i] >= keyed) {
                row[x] = 0;
            } else if (share[i] > lowest) {
                // The pixel as a blend of its own colour and the key: take the key's part out.
                const double own = double(keyed - share[i]) / (keyed - lowest);
                const auto unmix = [&](int value, int k) {
                    return std::clamp(int(std::lround((value - (1 - own) * k) / own)), 0, 255);
                };
                row[x] = qRgba(unmix(qRed(row[x]), qRed(key)), unmix(qGreen(row[x]), qGreen(key)),
                               unmix(qBlue(row[x]), qBlue(key)), int(std::lround(own * 255)));
            }
        }
    }
    return result;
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

QSize photoSize(const QByteArray& bytes)
{
    if (isDrawing(bytes))
        return {};
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    const QSize size = QImageReader(&buffer).size();
    return isReasonable(size) ? size : QSize();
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

QImage decodeStretched(const QByteArray& bytes, const QString& path, QSize size)
{
    if (isDrawing(bytes))
        return decodePicture(bytes, path, size);
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    QImageReader reader(&buffer);
    QImage picture;
    if (isReasonable(reader.size()) && isReasonable(size)) {
        reader.setScaledSize(size);
        picture = reader.read();
    }
    if (picture.isNull())
        throw FileError::damaged(path, "not a picture");
    return picture;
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
    const bool lossy = picture.text(lossyText) == u"1";
    // A picture that no one else holds is converted in its own memory.
    QImage result = std::move(picture).convertToFormat(QImage::Format_ARGB32);
    if (lossy && keyShare(0, key.rgb()))
        return lossyKeyed(std::move(result), key.rgb());
    for (int y = 0; y < result.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(result.scanLine(y));
        std::replace(row, row + result.width(), key.rgb(), QRgb{0});
    }
    return result;
}

void Kopioi_läpinäkyvänä(QPainter& kohde, const QRect& paikka, const QImage& lähde, const QRect& osa,
                         const QColor& avain)
{
    const QRect lähteestä = osa.intersected(lähde.rect());
    if (lähteestä.isEmpty() || paikka.isEmpty())
        return;
    kohde.drawImage(paikka, colourKeyed(lähde.copy(lähteestä), avain));
}

} // namespace orvi
