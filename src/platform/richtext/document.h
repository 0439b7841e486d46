#pragma once

// Small operations on a QTextDocument. Positions are 0-based; a line break and a picture count one.

#include <QImage>
#include <QMargins>
#include <QSizeF>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFormat>
#include <QTextFragment>

#include <functional>
#include <optional>
#include <vector>

namespace orvi {

/// A sheet of paper and its margins, in twips. The default is A4.
struct PageSetup {
    QSizeF size{11907, 16840};
    QMarginsF margins{1134, 1134, 1134, 1134};

    QSizeF textSize() const { return size.shrunkBy(margins); }
};

/// Documents count in logical pixels.
inline constexpr double twipsPerDocumentPixel = 15;

/// Our own properties of a character format.
enum TextProperty {
    FieldNumberProperty = QTextFormat::UserProperty + 1,
    FieldKindProperty,
    FieldDataProperty,
    PictureNameProperty,
    FilledProperty,
    PictureImageProperty,
    HeadingPictureProperty, ///< of the root frame
};

/// Gives a document the defaults under which its lines break alike at every zoom and on paper.
void prepareDocument(QTextDocument& document);

/// Steps that each lay a few words out in one of the documents' usual fonts and sizes, so that the first document
/// shown does not wait for the system to find those fonts: meant for moments when the program waits for its user.
std::vector<std::function<void()>> documentFontSteps();

/// The page, counted from 1, that the line of a position stands on, in a document laid out in pages (pageSize).
int pageAt(const QTextDocument& document, int position);

/// A picture that heads the text: it stands in the top margin, above the first line on screen and above every printed
/// page, and takes no position in the text. A null image removes it.
void setHeadingPicture(QTextDocument& document, const QImage& picture);
QImage headingPicture(const QTextDocument& document);
/// Where a heading picture of that size stands in a top margin: at the margin's left and near its bottom, no larger
/// than its own size.
QRectF headingPictureRect(QSizeF picture, const QRectF& margin);

/// The text with one character per position: line breaks are '\n', a picture is U+FFFC and
/// no-break spaces stay what they are.
QString documentText(const QTextDocument& document);

/// A cursor that selects [start, end), clamped to the document.
QTextCursor selectRange(QTextDocument& document, int start, int end);

/// The format of the character at `position`.
QTextCharFormat formatAt(const QTextDocument& document, int position);

/// Sets the properties that `format` has on [start, end) and leaves the others.
void mergeFormat(QTextDocument& document, int start, int end, const QTextCharFormat& format);

/// Lets `change` edit each format in [start, end); unlike a merge it can clear a property.
void changeFormat(QTextDocument& document, int start, int end, const std::function<void(QTextCharFormat&)>& change);

/// Calls `visit` for every run of equally formatted text, in order.
void forEachFragment(const QTextDocument& document, const std::function<void(const QTextFragment&)>& visit);

/// The look of `format` alone, for new text that must not inherit a field, a place or a picture.
QTextCharFormat plainFormat(QTextCharFormat format);

/// Where the place of this name, as the RTF reader keeps bookmarks, begins.
std::optional<int> findPlace(const QTextDocument& document, const QString& name);

} // namespace orvi
