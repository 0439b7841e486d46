#pragma once

// Pictures in a text. A picture takes one position and carries its own bytes, so it survives
// copying to another document.

#include <QImage>
#include <QTextCursor>
#include <QTextDocument>

#include <vector>

namespace orvi {

/// A picture to put into a text, or one found there.
struct TextPicture {
    QByteArray bytes{}; ///< PNG or JPEG; none makes an invisible placeholder
    QSizeF size{};      ///< logical pixels; an empty size means the picture's own
    QString name{};
    QTextFrameFormat::Position placement = QTextFrameFormat::InFlow; ///< text flows round a floating one
    int position = 0;                                                ///< set on found pictures

    static TextPicture fromImage(const QImage& image, QSizeF size = {});
};

/// Inserts the picture at the cursor; `format` may make it a field.
void insertPicture(QTextCursor& cursor, const TextPicture& picture, const QTextCharFormat& format = {});

/// All pictures in text order.
std::vector<TextPicture> pictures(const QTextDocument& document);

/// Shows `image` in the picture at `position`, which keeps its name, placement and field. With a
/// `box` the image is scaled to fit it, otherwise it has its own size.
void replacePicture(QTextDocument& document, int position, const QImage& image, QSizeF box = {});

/// The picture that a character format of `document` stands for.
TextPicture pictureOfFormat(const QTextDocument& document, const QTextImageFormat& format);

} // namespace orvi
