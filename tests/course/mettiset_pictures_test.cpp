// The sample's pictures of Mettiset as its windows show them.

#include "platform/base/package.h"
#include "programs/mettiset/shared/text_fitting.h"

#include <QImage>
#include <QTransform>

#include <gtest/gtest.h>

namespace orvi {
namespace {

/// How far apart two columns of a picture lie, in the mean of their pixels' differences.
double columnDistance(const QImage& picture, int a, int b)
{
    double sum = 0;
    for (int y = 0; y < picture.height(); ++y) {
        const QColor p = picture.pixelColor(a, y), q = picture.pixelColor(b, y);
        sum += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue());
    }
    return sum / picture.height();
}

// The surfaces that the topic page tiles over its whole width join without a seam, so no grid shows where a tile
// meets the next, nor a cut one at the page's edge.
TEST(MettisetPictures, TheTopicPagesSurfacesTileWithoutSeams)
{
    const Ohjelmapaketti package(ORVI_BUILD_DIR "/bin/sisalto/mettiset/Kuvat/pin.kiz");
    for (const int member : {10, 22}) {
        const QImage tile = QImage::fromData(package.member(member));
        ASSERT_FALSE(tile.isNull()) << member;
        // Across the seam no more change than between two neighbouring columns inside, with room for the packing;
        // the rows are the turned picture's columns.
        for (const QImage& picture : {tile, tile.transformed(QTransform().rotate(90))}) {
            const int last = picture.width() - 1;
            EXPECT_LT(columnDistance(picture, last, 0), 2 * columnDistance(picture, last / 2, last / 2 + 1) + 12)
                << member;
        }
    }
}

/// How much of a picture stands apart from its surroundings: the share of pixels that differ clearly in brightness
/// from the pixel a few steps to their right or below, as outlines and features do.
double edgeShare(const QImage& picture)
{
    constexpr int step = 3;
    int edges = 0;
    for (int y = 0; y + step < picture.height(); ++y)
        for (int x = 0; x + step < picture.width(); ++x) {
            const int here = qGray(picture.pixel(x, y));
            edges += std::abs(here - qGray(picture.pixel(x + step, y))) > 24 ||
                     std::abs(here - qGray(picture.pixel(x, y + step))) > 24;
        }
    return double(edges) / (picture.width() * picture.height());
}

// A conversation fades the silent speaker, and both while the narrator speaks: a child must still know both.
TEST(MettisetPictures, TheSpeakersStayRecognisableWhenTheConversationFadesThem)
{
    const Ohjelmapaketti package(ORVI_BUILD_DIR "/bin/sisalto/mettiset/Kuvat/dialogi.kiz");
    ASSERT_GT(package.count(), 1);
    for (const QString& name : package.names()) {
        const QImage shown = QImage::fromData(package.member(name)).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(shown.isNull()) << name.toStdString();
        QImage faded = shown;
        Sävytä_kuva(faded, 0, 150);
        EXPECT_GT(edgeShare(faded), 0.03) << name.toStdString();
        // The figure fills most of its card, whose colour shows at the corner inside the rounding.
        const QColor card = shown.pixelColor(30, 30);
        int figure = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QColor here = shown.pixelColor(x, y);
                figure += std::abs(here.red() - card.red()) + std::abs(here.green() - card.green()) +
                              std::abs(here.blue() - card.blue()) >
                          90;
            }
        EXPECT_GT(double(figure) / (shown.width() * shown.height()), 0.35) << name.toStdString();
    }
}

} // namespace
} // namespace orvi
