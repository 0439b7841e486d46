#include "platform/ui/pictures.h"

#include "platform/base/error.h"
#include "platform/ui/fonts.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace orvi {
namespace {

QImage filled(const QColor& colour)
{
    QImage picture(10, 2, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

TEST(Pictures, AreDecodedByContentAndDrawingsKeptSmall)
{
    const QString svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="%1" height="%1"><rect width="4" height="4" fill="red"/></svg>)";
    EXPECT_EQ(decodePicture(svg.arg(4).toUtf8(), "kyltti.emf").pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(decodePicture(svg.arg(90000).toUtf8(), "a").size(), QSize(2048, 2048));
    EXPECT_THROW(decodePicture("\xFF\xD8\xFF", "a"), FileError);
}

TEST(Pictures, APreviewIsTheMiddleAtItsSize)
{
    // Wider than a preview: bands of red at both sides fall outside its middle.
    QImage photo(1600, 900, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    for (const int x : {0, 1540})
        for (int y = 0; y < photo.height(); ++y)
            for (int dx = 0; dx < 60; ++dx)
                photo.setPixelColor(x + dx, y, Qt::red);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    photo.save(&buffer, "JPEG", 95);

    const QImage preview = decodeMiddle(jpeg, "tausta.jpg", {160, 100});
    EXPECT_EQ(preview.size(), QSize(160, 100));
    for (const int x : {0, 80, 159})
        EXPECT_LT(preview.pixelColor(x, 50).red(), 60) << x;
    EXPECT_THROW(decodeMiddle("\xFF\xD8\xFF", "tausta.jpg", {160, 100}), FileError);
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
