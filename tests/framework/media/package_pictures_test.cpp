/*
 * Checks that pictures read from a package are the right ones, whether they are decoded ahead,
 * asked for one at a time or fetched as a batch. A temporary package holds two plain pictures and
 * a broken one, and a picture is recognised by the colour of one pixel. Failures are counted
 * through the Virhe signal.
 */
#include "framework/content/product.h"
#include "framework/content/settings.h"
#include "framework/media/package_pictures.h"
#include "platform/base/files.h"
#include "platform/base/package.h"
#include "platform/base/signal.h"

#include <QBuffer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orvi {
namespace {

// The picture is 5 by 3 pixels of one colour, so the pixel at (2, 1) that the tests read is its
// middle.
QByteArray png(QColor colour)
{
    QImage picture(5, 3, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

/// A package of a red, a blue and a damaged picture.
class PackagePictures : public testing::Test {
protected:
    PackagePictures()
    {
        saveFile(folder.filePath("p.kiz"),
                 Ohjelmapaketti::write(
                     {{"punainen.png", png(Qt::red)}, {"sininen.png", png(Qt::blue)}, {"rikki.png", "not a picture"}}));
    }

    QRgb colourOf(const QString& name) { return pictures.Kuva("p.kiz", name).pixel(2, 1); }

    // The order of these members matters: the settings take the folder's path, and the pictures
    // are built from the settings and the random source.
    QTemporaryDir folder;
    mAsetukset settings{Aseta_tuotetiedot(Ohjelma::Mettiset), {.Kuvakansio = folder.path()}};
    Random random{1};
    mKuvaPaketti pictures{settings, random};
};

TEST_F(PackagePictures, APictureDecodedAheadIsGivenOnlyForItself)
{
    pictures.Ennakoi("p.kiz", "punainen.png");
    // Another picture is waiting at this point, and it must not be handed out in place of the one
    // asked for.
    EXPECT_EQ(colourOf("sininen.png"), QColor(Qt::blue).rgb());
    EXPECT_EQ(colourOf("punainen.png"), QColor(Qt::red).rgb());
    // Asked for again, from the cache; and ahead once more, of a picture that the cache holds.
    pictures.Ennakoi("p.kiz", "punainen.png");
    EXPECT_EQ(colourOf("punainen.png"), QColor(Qt::red).rgb());
}

TEST_F(PackagePictures, ADamagedPictureDecodedAheadIsToldAsWhenAskedFor)
{
    int told = 0;
    const Connection failed = pictures.Virhe.connect([&](const Failure&) { ++told; });
    pictures.Ennakoi("p.kiz", "rikki.png");
    EXPECT_TRUE(pictures.Kuva("p.kiz", "rikki.png").isNull());
    // Decoding ahead and asking afterwards make one failure together, not two.
    EXPECT_EQ(told, 1);
    pictures.Ennakoi("puuttuu.kiz", "punainen.png");
    EXPECT_TRUE(pictures.Kuva("puuttuu.kiz", "punainen.png").isNull());
    EXPECT_EQ(told, 2);
}

TEST_F(PackagePictures, SeveralPicturesDecodedSideBySideAreEachAsAskedForAlone)
{
    int told = 0;
    const Connection failed = pictures.Virhe.connect([&](const Failure&) { ++told; });
    pictures.Ennakoi("p.kiz", "sininen.png");
    // The batch mixes a picture already decoded ahead, the same picture twice, a broken member, a
    // member given as 0 and a missing package. Results come in the order of the requests, with a
    // null picture where there is nothing to show, so one failure does not shift the rest.
    const std::vector<QImage> decoded = pictures.Kuvat({{"p.kiz", "punainen.png"},
                                                        {"p.kiz", "rikki.png"},
                                                        {"p.kiz", 0},
                                                        {"puuttuu.kiz", "punainen.png"},
                                                        {"p.kiz", "sininen.png"},
                                                        {"p.kiz", "punainen.png"}});
    ASSERT_EQ(decoded.size(), 6U);
    EXPECT_EQ(decoded[0].pixel(2, 1), QColor(Qt::red).rgb());
    EXPECT_TRUE(decoded[1].isNull());
    EXPECT_TRUE(decoded[2].isNull());
    EXPECT_TRUE(decoded[3].isNull());
    EXPECT_EQ(decoded[4].pixel(2, 1), QColor(Qt::blue).rgb());
    EXPECT_EQ(decoded[5].pixel(2, 1), QColor(Qt::red).rgb());
    EXPECT_EQ(told, 2); // the damaged member's package and the missing package, once each
    // Single requests still work after a batch with failures in it.
    EXPECT_EQ(colourOf("punainen.png"), QColor(Qt::red).rgb());
}

} // namespace
} // namespace orvi
