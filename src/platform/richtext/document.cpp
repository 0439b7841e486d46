/*
 * Prepares text documents, finds pages, formats and named places in them, and changes the formats
 * of ranges. Positions are QTextDocument's character positions throughout. Range edits go through
 * selectRange(), which keeps them inside the document, and searches go through forEachFragment().
 * The heading picture is kept as a property of the root frame's format, so it belongs to the
 * document itself.
 */
#include "platform/richtext/document.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextLayout>

#include <algorithm>
#include <vector>

namespace orvi {

void prepareDocument(QTextDocument& document)
{
    QFont font("Arial", 12);
    // Without hinting and with design metrics, glyph widths do not get rounded to a device's
    // pixels, so lines break alike on screen and paper.
    font.setHintingPreference(QFont::PreferNoHinting);
    document.setDefaultFont(font);
    document.setUseDesignMetrics(true);
    document.setDocumentMargin(0);
}

// Returns 28 independent steps, two families by seven sizes by two weights, so the caller can
// spread the work. Each lays out a throwaway document.
std::vector<std::function<void()>> documentFontSteps()
{
    std::vector<std::function<void()>> steps;
    // The sizes that texts and their headings take; a serif font is what the older texts name.
    for (const char* family : {"Arial", "Times New Roman"})
        for (const int points : {10, 11, 12, 14, 16, 18, 20})
            for (const auto weight : {QFont::Normal, QFont::Bold})
                steps.emplace_back([family, points, weight] {
                    QTextDocument document;
                    prepareDocument(document);
                    QTextCharFormat format;
                    format.setFontFamilies({QString::fromLatin1(family)});
                    format.setFontPointSize(points);
                    format.setFontWeight(weight);
                    QTextCursor(&document).insertText(QStringLiteral("Äiti ja öljy"), format);
                    // Asking for the size forces the layout, which is what makes the fonts load.
                    document.size();
                });
    return steps;
}

int pageAt(const QTextDocument& document, int position)
{
    const double height = document.pageSize().height();
    const QTextBlock block = document.findBlock(position);
    // Asking for the block's place lays the text out up to it.
    const double top = document.documentLayout()->blockBoundingRect(block).top();
    const QTextLayout* layout = block.isValid() ? block.layout() : nullptr;
    // Without a page height or a laid-out line there is nothing to divide, so the answer is the
    // first page.
    if (height <= 0 || !layout || layout->lineCount() == 0)
        return 1;
    const QTextLine line = layout->lineForTextPosition(position - block.position());
    const QTextLine first = layout->lineAt(0);
    const QTextLine shown = line.isValid() ? line : layout->lineAt(layout->lineCount() - 1);
    const double middle = top - first.y() + shown.y() + shown.height() / 2;
    return int(middle / height) + 1;
}

void setHeadingPicture(QTextDocument& document, const QImage& picture)
{
    // This is a copy: the other frame settings are kept, and nothing changes until it is set back.
    QTextFrameFormat format = document.rootFrame()->frameFormat();
    if (picture.isNull())
        format.clearProperty(HeadingPictureProperty);
    else
        format.setProperty(HeadingPictureProperty, picture);
    document.rootFrame()->setFrameFormat(format);
}

QImage headingPicture(const QTextDocument& document)
{
    // Without the property this gives a null image, the same value that clears it in
    // setHeadingPicture().
    return document.rootFrame()->frameFormat().property(HeadingPictureProperty).value<QImage>();
}

QRectF headingPictureRect(QSizeF picture, const QRectF& margin)
{
    if (picture.isEmpty() || margin.isEmpty())
        return {};
    // A little air above the picture and more between it and the text.
    const QRectF room = margin.adjusted(0, margin.height() / 10, 0, -margin.height() / 5);
    // Pictures are only ever shrunk. A margin 500 wide and 100 high, starting at 0, leaves room
    // from 10 to 80: a picture of 300 by 140 becomes 150 by 70, while one of 200 by 40 keeps its
    // size and sits at 40, on the room's lower edge.
    const QSizeF size = picture.width() > room.width() || picture.height() > room.height()
                            ? picture.scaled(room.size(), Qt::KeepAspectRatio)
                            : picture;
    return {QPointF(room.left(), room.bottom() - size.height()), size};
}

QString documentText(const QTextDocument& document)
{
    constexpr char16_t cellStart = 0xFDD0;
    constexpr char16_t tableEnd = 0xFDD1;
    // The raw text has one character for each document position, and the replacements below keep
    // it so; an index in the result is therefore a position in the document.
    QString text = document.toRawText();
    for (QChar& c : text) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == cellStart || c == tableEnd)
            c = u'\n';
    }
    return text;
}

QTextCursor selectRange(QTextDocument& document, int start, int end)
{
    // The count includes the final paragraph separator, so "abc" counts 4 and its last cursor
    // position is 3. An empty document gives 0, which keeps the clamp's bounds in order.
    const int last = document.characterCount() - 1;
    QTextCursor cursor(&document);
    cursor.setPosition(std::clamp(start, 0, last));
    cursor.setPosition(std::clamp(end, 0, last), QTextCursor::KeepAnchor);
    return cursor;
}

QTextCharFormat formatAt(const QTextDocument& document, int position)
{
    const QTextBlock block = document.findBlock(position);
    if (!block.isValid())
        return {};
    // A cursor tells the format of the character before it; the line break has that of the line's end.
    QTextCursor cursor(block);
    // In a block at 10 holding "ab", position 10 puts the cursor at 11 and reads the "a"; position
    // 12, the line break, stays at 12 and reads the "b".
    cursor.setPosition(std::min(position + 1, block.position() + block.length() - 1));
    return cursor.charFormat();
}

void mergeFormat(QTextDocument& document, int start, int end, const QTextCharFormat& format)
{
    selectRange(document, start, end).mergeCharFormat(format);
}

// Lets the callback edit each stretch's own format, so it can also remove properties, which
// mergeFormat() cannot. Paragraph separators belong to no fragment and keep their format.
void changeFormat(QTextDocument& document, int start, int end, const std::function<void(QTextCharFormat&)>& change)
{
    struct Run {
        int start;
        int end;
        QTextCharFormat format;
    };
    // Collected first, as setting a format joins and splits fragments.
    std::vector<Run> runs;
    for (auto block = document.findBlock(std::max(start, 0)); block.isValid() && block.position() < end;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Clips the fragment to the range: for 3 to 8 over fragments 0 to 5 and 5 to 12, the
            // runs are 3 to 5 and 5 to 8.
            const int from = std::max(start, fragment.position());
            const int to = std::min(end, fragment.position() + fragment.length());
            if (from < to)
                runs.push_back({from, to, fragment.charFormat()});
        }
    }

    QTextCursor edit(&document);
    // Makes all the runs one undo step. Formats move no text, so the collected positions hold
    // throughout.
    edit.beginEditBlock();
    for (Run& run : runs) {
        change(run.format);
        selectRange(document, run.start, run.end).setCharFormat(run.format);
    }
    edit.endEditBlock();
}

// Visits in document order and cannot be stopped early. The visitor must not edit the document,
// since that could invalidate the iterators.
void forEachFragment(const QTextDocument& document, const std::function<void(const QTextFragment&)>& visit)
{
    for (auto block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it)
            visit(it.fragment());
    }
}

// Keeps the look, such as font and colour, but drops what ties the text to a particular field,
// picture or anchor.
QTextCharFormat plainFormat(QTextCharFormat format)
{
    static constexpr int identity[] = {
        FieldNumberProperty,     FieldKindProperty,        FieldDataProperty,        PictureNameProperty,
        QTextFormat::AnchorName, QTextFormat::ObjectType,  QTextFormat::ObjectIndex, QTextFormat::ImageName,
        QTextFormat::ImageWidth, QTextFormat::ImageHeight, PictureImageProperty,
    };
    for (const int property : identity)
        format.clearProperty(property);
    return format;
}

std::optional<int> findPlace(const QTextDocument& document, const QString& name)
{
    std::optional<int> found;
    forEachFragment(document, [&](const QTextFragment& fragment) {
        // The walk goes on after a hit, so this test makes the first place win when a name occurs
        // twice.
        if (!found && fragment.charFormat().anchorNames().contains(name))
            found = fragment.position();
    });
    return found;
}

} // namespace orvi
