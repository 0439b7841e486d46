#include "platform/ui/pictures.h"

#include "platform/base/error.h"
#include "platform/ui/fonts.h"

#include <QBuffer>
#include <QPainter>

#include <gtest/gtest.h>

#include <array>

namespace orvi {
namespace {

QImage filled(const QColor& colour)
{
    QImage picture(10, 2, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

/// A photo of darkGreen with red bands of `band` pixels at its left and right edges, as a JPEG file has it.
QByteArray edgeBandedJpeg(QSize size, int band)
{
    QImage photo(size, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < band; ++x) {
            photo.setPixelColor(x, y, Qt::red);
            photo.setPixelColor(photo.width() - 1 - x, y, Qt::red);
        }
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    photo.save(&buffer, "JPEG", 95);
    return jpeg;
}

TEST(Pictures, AreDecodedByContentAndDrawingsKeptSmall)
{
    const QString svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="%1" height="%1"><rect width="4" height="4" fill="red"/></svg>)";
    EXPECT_EQ(decodePicture(svg.arg(4).toUtf8(), "kyltti.emf").pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(decodePicture(svg.arg(2048).toUtf8(), "a").size(), QSize(2048, 2048));
    // A package of tiny files that each claim a giant picture must not add up to gigabytes.
    EXPECT_EQ(decodePicture(svg.arg(90000).toUtf8(), "a").size(), QSize(1024, 1024));
    EXPECT_THROW(decodePicture("\xFF\xD8\xFF", "a"), FileError);
}

TEST(Pictures, APreviewIsTheMiddleAtItsSize)
{
    // Wider than a preview: bands of red at both sides fall outside its middle.
    const QByteArray jpeg = edgeBandedJpeg({1600, 900}, 60);

    const QImage preview = decodeMiddle(jpeg, "tausta.jpg", {160, 100});
    EXPECT_EQ(preview.size(), QSize(160, 100));
    for (const int x : {0, 80, 159})
        EXPECT_LT(preview.pixelColor(x, 50).red(), 60) << x;
    EXPECT_THROW(decodeMiddle("\xFF\xD8\xFF", "tausta.jpg", {160, 100}), FileError);
}

TEST(Pictures, ABackgroundIsStretchedWholeAsItIsDecoded)
{
    // Its red edge bands stay at the edges, squeezed, since nothing is cut off.
    const QByteArray jpeg = edgeBandedJpeg({1600, 1000}, 100);

    const QImage background = decodeStretched(jpeg, "tausta.jpg", {800, 768});
    EXPECT_EQ(background.size(), QSize(800, 768));
    for (const int x : {10, 789})
        EXPECT_GT(background.pixelColor(x, 384).red(), 200) << x;
    EXPECT_LT(background.pixelColor(400, 384).red(), 60);
    EXPECT_EQ(decodeStretched("<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'/>", "a", {30, 20}).size(),
              QSize(30, 20));
    EXPECT_THROW(decodeStretched("\xFF\xD8\xFF", "tausta.jpg", {800, 768}), FileError);
}

TEST(Pictures, ABandOfColumnsIsLightenedInEveryRow)
{
    for (const auto& [factor, grey] : {std::pair{0.2, 131}, {20.0, 131}, {-0.5, 50}}) {
        QImage picture = filled({100, 100, 100});
        Säädä_vaaleutta(picture, 0.2, 0.3, factor);
        for (const int y : {0, 1})
            for (int x = 0; x < 10; ++x)
                EXPECT_EQ(qGray(picture.pixel(x, y)), x >= 2 && x < 5 ? grey : 100) << factor << ' ' << x;
    }
}

TEST(Pictures, MasksAndKeysGiveOpacity)
{
    EXPECT_EQ(masked(filled(Qt::red), filled({128, 128, 128})).pixelColor(0, 0).alpha(), 128);
    EXPECT_EQ(colourKeyed(filled(Qt::red), Qt::red).pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(colourKeyed(filled(Qt::red), Qt::blue).pixelColor(0, 0).alpha(), 255);
}

/// A smoothed ink disc and a pale green patch on the pure green key, as a skin designer draws them, in a file.
QImage savedAndRead(const char* format)
{
    QImage picture(64, 40, QImage::Format_RGB32);
    picture.fill(QColor(0, 255, 0));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x1F, 0x2A, 0x44));
    painter.drawEllipse(QRectF(4, 4, 30, 30));
    painter.fillRect(QRect(40, 8, 20, 24), QColor(150, 200, 150));
    painter.end();
    QBuffer buffer;
    picture.save(&buffer, format, 90);
    return decodePicture(buffer.data(), QString("kuva.") + format);
}

TEST(Pictures, AKeyIsMatchedExactlyInALosslessPictureAndWithoutAFringeInAJpeg)
{
    const auto greenShare = [](QRgb pixel) { return qGreen(pixel) - std::max(qRed(pixel), qBlue(pixel)); };
    const QImage jpeg = colourKeyed(savedAndRead("JPG"), QColor(0, 255, 0));
    EXPECT_EQ(qAlpha(jpeg.pixel(1, 1)), 0);
    EXPECT_EQ(qAlpha(jpeg.pixel(19, 19)), 255);
    int reunaa = 0;
    for (int y = 0; y < jpeg.height(); ++y)
        for (int x = 0; x < 38; ++x)
            reunaa += qAlpha(jpeg.pixel(x, y)) > 0 && greenShare(jpeg.pixel(x, y)) >= 48;
    EXPECT_EQ(reunaa, 0) << "pixels of a green fringe";
    // Colours away from the key stay as drawn.
    const QColor vaalea = jpeg.pixelColor(50, 20);
    EXPECT_EQ(vaalea.alpha(), 255);
    EXPECT_NEAR(vaalea.green(), 200, 8);

    QImage png = savedAndRead("PNG");
    png.setPixel(0, 0, qRgb(0, 254, 0));
    const QImage exact = colourKeyed(png, QColor(0, 255, 0));
    EXPECT_EQ(qAlpha(exact.pixel(0, 0)), 255) << "a lossless picture keys its key colour alone";
    EXPECT_EQ(qAlpha(exact.pixel(1, 1)), 0);
}

TEST(Pictures, TheTransparentCopyKeepsTheDestinationWhereTheSourceHasTheKey)
{
    // Source 4 x 1: key, near-key, red, key; its block from x 1, three wide, goes to x 2 of a blue destination.
    QImage lähde(4, 1, QImage::Format_RGB32);
    for (const auto& [x, väri] :
         {std::pair{0, qRgb(255, 255, 0)}, {1, qRgb(255, 254, 0)}, {2, qRgb(255, 0, 0)}, {3, qRgb(255, 255, 0)}})
        lähde.setPixel(x, 0, väri);
    QImage kohde(6, 1, QImage::Format_RGB32);
    kohde.fill(Qt::blue);
    QPainter piirtäjä(&kohde);
    Kopioi_läpinäkyvänä(piirtäjä, QRect(2, 0, 3, 1), lähde, QRect(1, 0, 3, 1), QColor(255, 255, 0));
    piirtäjä.end();
    const QRgb sininen = qRgb(0, 0, 255);
    const std::array<QRgb, 6> odotettu{sininen, sininen, qRgb(255, 254, 0), qRgb(255, 0, 0), sininen, sininen};
    for (int x = 0; x < 6; ++x)
        EXPECT_EQ(kohde.pixel(x, 0), odotettu[x]) << "x " << x;
}

TEST(Fonts, FitStaysInsideItsBounds)
{
    const TextMeasurer tenPixelsAPoint = [](const QString&, const QFont& font, int) {
        return QSize(10, 1) * font.pointSize();
    };
    for (const auto& [width, size] : {std::pair{3000, 19}, {3001, 20}, {1, 8}, {0, 59}})
        EXPECT_EQ(Sovita_fonttikoko("x", {}, width, 0, 8, 60, tenPixelsAPoint), size) << width;
}

} // namespace
} // namespace orvi
