#include "pack/drawing.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

int opaquePixels(const QImage& picture)
{
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            count += qAlpha(picture.pixel(x, y)) > 0;
    return count;
}

// A character that the emoji font lacks, as every emoji is on a machine without the font, still gets a picture of
// its own making rather than an empty square or the box of a missing glyph; a real emoji is drawn by the font.
TEST(Drawing, AnEmojiThatTheFontCannotDrawGetsAStandInPicture)
{
    const QImage missing = drawEmoji(QString(QChar(0xE000)), 64);
    EXPECT_GT(opaquePixels(missing), 64 * 64 / 3);
    EXPECT_EQ(missing.pixelColor(8, 8).alpha(), 0) << "the stand-in keeps a margin";
    const QImage cat = drawEmoji(QString::fromUtf8("🐈"), 64);
    EXPECT_GT(opaquePixels(cat), 64 * 64 / 8);
    EXPECT_NE(cat, missing);
    // A word names one of our drawings and is never drawn as text.
    EXPECT_THROW(drawEmoji("kissa", 64), std::runtime_error);
}

} // namespace
} // namespace orvi
