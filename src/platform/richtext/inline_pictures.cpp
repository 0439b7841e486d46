#include "platform/richtext/inline_pictures.h"

#include "platform/richtext/document.h"

#include <QBuffer>
#include <QImageReader>
#include <QTextBlock>
#include <QTextFrame>

namespace orvi {

namespace {

constexpr int LargestSide = 8192;
constexpr double FloatMargin = 8;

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
    QBuffer buffer(&bytes);
    const QSize size = QImageReader(&buffer).size();
    return size.width() > LargestSide || size.height() > LargestSide ? QSize() : size;
}

/// The bytes go into the picture's address, which is how they follow it from document to document.
void setContent(QTextCharFormat& format, const TextPicture& picture)
{
    const QSize own = declaredSize(picture.bytes);
    const QByteArray bytes = own.isEmpty() ? placeholderBytes() : picture.bytes;
    const QSizeF size = picture.size.isEmpty() ? QSizeF(own.expandedTo({1, 1})) : picture.size;
    const QString type = bytes.startsWith("\x89PNG") ? "png" : "jpeg";
    format.setObjectType(QTextFormat::ImageObject);
    format.setProperty(QTextFormat::ImageName,
                       "data:image/" + type + ";base64," + QString::fromLatin1(bytes.toBase64()));
    format.setProperty(QTextFormat::ImageWidth, size.width());
    format.setProperty(QTextFormat::ImageHeight, size.height());
}

} // namespace

TextPicture TextPicture::fromImage(const QImage& image, QSizeF size)
{
    return {toPng(image), size.isEmpty() ? image.deviceIndependentSize() : size};
}

void insertPicture(QTextCursor& cursor, const TextPicture& picture, const QTextCharFormat& format)
{
    QTextCharFormat full = format;
    setContent(full, picture);
    if (!picture.name.isEmpty())
        full.setProperty(PictureNameProperty, picture.name);
    if (picture.placement == QTextFrameFormat::InFlow) {
        cursor.insertImage(full.toImageFormat());
        return;
    }

    cursor.insertImage(full.toImageFormat(), picture.placement);
    QTextDocument& document = *cursor.document();
    if (auto* frame = qobject_cast<QTextFrame*>(document.objectForFormat(formatAt(document, cursor.position() - 1)))) {
        QTextFrameFormat spaced = frame->frameFormat();
        spaced.setMargin(FloatMargin);
        frame->setFrameFormat(spaced);
    }
}

TextPicture pictureOfFormat(const QTextDocument& document, const QTextImageFormat& format)
{
    TextPicture picture;
    if (format.name().startsWith("data:"))
        picture.bytes = QByteArray::fromBase64(format.name().section(u',', 1).toLatin1());
    picture.size = {format.width(), format.height()};
    picture.name = format.stringProperty(PictureNameProperty);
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
            all.back().position = fragment.position() + i;
        }
    });
    return all;
}

void replacePicture(QTextDocument& document, int position, const QImage& image, QSizeF box)
{
    const QSizeF size = box.isEmpty() ? QSizeF() : QSizeF(image.size()).scaled(box, Qt::KeepAspectRatio);
    changeFormat(document, position, position + 1, [&](QTextCharFormat& format) {
        if (format.isImageFormat())
            setContent(format, TextPicture::fromImage(image, size));
    });
}

} // namespace orvi
