/*
 * Stores pictures in the character format of the position they take, either as encoded bytes in a
 * data address or as a live image held in a property and registered as a document resource.
 * Inserting, replacing and encoding go through setContent, which chooses between the two forms and
 * writes the size; pictureOfFormat reads both back. Floating pictures also have a frame, reached
 * through the object that the format refers to. Changes to a picture already in the text edit its
 * format in place, so its position, name, field and frame remain.
 */
#include "platform/richtext/inline_pictures.h"

#include "platform/richtext/document.h"

#include <QBuffer>
#include <QImageReader>
#include <QTextBlock>
#include <QTextFrame>

namespace orvi {

namespace {

constexpr double floatMargin = 8;

QByteArray toPng(const QImage& image)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

QByteArray placeholderBytes()
{
    QImage clear(1, 1, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    return toPng(clear);
}

/// The size in the picture's header; empty when it is no picture or too large to decode.
QSize declaredSize(QByteArray bytes)
{
    // QBuffer needs bytes it may write to, hence the parameter by value. The reader takes the size
    // from the header without decoding the pixels, and unreadable data gives an invalid size,
    // which counts as empty.
    QBuffer buffer(&bytes);
    const QSize size = QImageReader(&buffer).size();
    return size.width() > largestPictureSide || size.height() > largestPictureSide ? QSize() : size;
}

// Enlarges as well as shrinks: 400 x 200 in a box of 100 x 100 gives 100 x 50, and 20 x 10 gives
// 100 x 50 too.
QSizeF fitted(QSize own, QSizeF box)
{
    return QSizeF(own).scaled(box, Qt::KeepAspectRatio);
}

bool usable(const QImage& image)
{
    return !image.isNull() && image.width() <= largestPictureSide && image.height() <= largestPictureSide;
}

/// Bytes go into the picture's address, which is how they follow it from document to document. An image goes
/// into the document's resources, ready to paint, and into the format, which follows the picture.
void setContent(QTextDocument& document, QTextCharFormat& format, const TextPicture& picture)
{
    QSizeF own;
    // Makes isImageFormat() true, the test by which pictures() and the functions that change a
    // picture recognise one.
    format.setObjectType(QTextFormat::ImageObject);
    // Bytes win over an image. An image over the size limit takes the other branch and, having no
    // bytes, ends as a placeholder.
    if (picture.bytes.isEmpty() && usable(picture.image)) {
        own = picture.image.deviceIndependentSize();
        // Copies of an image share their cache key until one is changed, so the same image gets
        // the same resource name.
        const QString name = "orvi-picture:" + QString::number(picture.image.cacheKey());
        document.addResource(QTextDocument::ImageResource, QUrl(name), picture.image);
        format.setProperty(QTextFormat::ImageName, name);
        format.setProperty(PictureImageProperty, picture.image);
    } else {
        own = declaredSize(picture.bytes);
        const QByteArray bytes = own.isEmpty() ? placeholderBytes() : picture.bytes;
        const QString type = bytes.startsWith("\x89PNG") ? "png" : "jpeg";
        format.setProperty(QTextFormat::ImageName,
                           "data:image/" + type + ";base64," + QString::fromLatin1(bytes.toBase64()));
        // An image left over from earlier content would still be found by pictureOfFormat beside
        // the new bytes.
        format.clearProperty(PictureImageProperty);
    }
    // The placeholder has no size of its own and becomes 1 x 1, unless the caller asked for a
    // size, which then stays reserved in the layout.
    const QSizeF size = picture.size.isEmpty() ? own.expandedTo({1, 1}) : picture.size;
    format.setProperty(QTextFormat::ImageWidth, size.width());
    format.setProperty(QTextFormat::ImageHeight, size.height());
}

} // namespace

TextPicture TextPicture::fromImage(const QImage& image, QSizeF size)
{
    // Logical size, not pixels: an image of 200 x 100 pixels with a device pixel ratio of 2 takes
    // 100 x 50.
    return {.image = image, .size = size.isEmpty() ? image.deviceIndependentSize() : size};
}

QByteArray TextPicture::encoded() const
{
    return bytes.isEmpty() && !image.isNull() ? toPng(image) : bytes;
}

void insertPicture(QTextCursor& cursor, const TextPicture& picture, const QTextCharFormat& format)
{
    QTextCharFormat full = format;
    setContent(*cursor.document(), full, picture);
    if (!picture.name.isEmpty())
        full.setProperty(PictureNameProperty, picture.name);
    if (picture.placement == QTextFrameFormat::InFlow) {
        cursor.insertImage(full.toImageFormat());
        return;
    }

    cursor.insertImage(full.toImageFormat(), picture.placement);
    // The insertion leaves the cursor just behind the picture, so the picture itself is one
    // position back.
    if (QTextFrame* frame = pictureFrame(*cursor.document(), cursor.position() - 1)) {
        QTextFrameFormat spaced = frame->frameFormat();
        spaced.setMargin(floatMargin);
        frame->setFrameFormat(spaced);
    }
}

QTextFrame* pictureFrame(QTextDocument& document, int position)
{
    // A cursor's format leaves out the object that a character stands for; the fragment's keeps it.
    const QTextBlock block = document.findBlock(position);
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (fragment.position() <= position && position < fragment.position() + fragment.length())
            return qobject_cast<QTextFrame*>(document.objectForFormat(fragment.charFormat()));
    }
    return nullptr;
}

TextPicture pictureOfFormat(const QTextDocument& document, const QTextImageFormat& format)
{
    TextPicture picture;
    // Everything after the first comma is the base64 data. The name of an image resource has
    // another prefix and gives no bytes; the image then comes from the property.
    if (format.name().startsWith("data:"))
        picture.bytes = QByteArray::fromBase64(format.name().section(u',', 1).toLatin1());
    picture.image = format.property(PictureImageProperty).value<QImage>();
    picture.size = {format.width(), format.height()};
    picture.name = format.stringProperty(PictureNameProperty);
    // A picture in the flow has no such frame and keeps the default placement.
    if (const auto* frame = qobject_cast<QTextFrame*>(document.objectForFormat(format)))
        picture.placement = frame->frameFormat().position();
    return picture;
}

std::vector<TextPicture> pictures(const QTextDocument& document)
{
    std::vector<TextPicture> all;
    forEachFragment(document, [&](const QTextFragment& fragment) {
        if (!fragment.charFormat().isImageFormat())
            return;
        // Equal pictures side by side share a fragment.
        for (int i = 0; i < fragment.length(); ++i) {
            all.push_back(pictureOfFormat(document, fragment.charFormat().toImageFormat()));
            // The format does not hold the position, so it is set here, one for each character of
            // the fragment.
            all.back().position = fragment.position() + i;
        }
    });
    return all;
}

void replacePicture(QTextDocument& document, int position, const QImage& image, QSizeF box)
{
    // An empty size leaves the choice to fromImage, which takes the image's logical size.
    const QSizeF size = box.isEmpty() ? QSizeF() : fitted(image.size(), box);
    changeFormat(document, position, position + 1, [&](QTextCharFormat& format) {
        if (format.isImageFormat())
            setContent(document, format, TextPicture::fromImage(image, size));
    });
}

void resizePicture(QTextDocument& document, int position, QSize own, QSizeF box)
{
    // Without an own size the box is taken whole, and without a box the own size; with both, 400 x
    // 200 in 100 x 100 gives 100 x 50. If neither is known, the picture stays as it is.
    const QSizeF size = own.isEmpty() ? box : box.isEmpty() ? QSizeF(own) : fitted(own, box);
    if (size.isEmpty())
        return;
    changeFormat(document, position, position + 1, [&](QTextCharFormat& format) {
        if (!format.isImageFormat())
            return;
        format.setProperty(QTextFormat::ImageWidth, size.width());
        format.setProperty(QTextFormat::ImageHeight, size.height());
    });
}

void encodePictures(QTextDocument& document)
{
    // The list is a copy made before the first change, and its positions stay right because only
    // formats change, not the number of characters.
    for (const TextPicture& picture : pictures(document)) {
        if (picture.image.isNull())
            continue;
        changeFormat(document, picture.position, picture.position + 1, [&](QTextCharFormat& format) {
            // Passing bytes without the image makes setContent drop the image property, so a
            // second call skips this picture. The size goes along to keep the layout as it was.
            setContent(document, format, {.bytes = picture.encoded(), .size = picture.size});
        });
    }
}

} // namespace orvi
