#pragma once

// Pictures in a text. A picture takes one position and carries its own content, so it survives
// copying to another document. One made from an image stays that image and is encoded only when
// the text is written out.

#include <QImage>
#include <QTextCursor>
#include <QTextDocument>

#include <vector>

namespace orvi {

/// No picture is decoded larger than this a side: its header's few bytes could ask for gigabytes.
inline constexpr int largestPictureSide = 8192;

/// A picture to put into a text, or one found there.
struct TextPicture {
    QByteArray bytes{}; ///< PNG or JPEG; none, and no image, makes an invisible placeholder
    QImage image{};     ///< used where there are no bytes
    QSizeF size{};      ///< logical pixels; an empty size means the picture's own
    QString name{};
    QTextFrameFormat::Position placement = QTextFrameFormat::InFlow; ///< text flows round a floating one
    int position = 0;                                                ///< set on found pictures

    static TextPicture fromImage(const QImage& image, QSizeF size = {});
    /// The bytes, or the image as PNG.
    QByteArray encoded() const;
};

/// Inserts the picture at the cursor; `format` may make it a field.
void insertPicture(QTextCursor& cursor, const TextPicture& picture, const QTextCharFormat& format = {});

/// The frame that a floating picture at `position` stands in, whose margins keep the text off; null for anything else.
QTextFrame* pictureFrame(QTextDocument& document, int position);

/// All pictures in text order.
std::vector<TextPicture> pictures(const QTextDocument& document);

/// Shows `image` in the picture at `position`, which keeps its name, placement and field. With a
/// `box` the image is scaled to fit it, otherwise it has its own size.
void replacePicture(QTextDocument& document, int position, const QImage& image, QSizeF box = {});
/// Gives the picture at `position` the size that `replacePicture` gives an image of `own` size, or `box` where `own`
/// is empty, and keeps what it shows: the text is laid out for an image that comes later.
void resizePicture(QTextDocument& document, int position, QSize own, QSizeF box = {});

/// Gives each picture made from an image its bytes, for writers that know only those.
void encodePictures(QTextDocument& document);

/// The picture that a character format of `document` stands for.
TextPicture pictureOfFormat(const QTextDocument& document, const QTextImageFormat& format);

} // namespace orvi
