#include "platform/richtext/markup.h"

#include "platform/richtext/fields.h"
#include "platform/richtext/inline_pictures.h"
#include "platform/richtext/rtf.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextList>
#include <QUrl>

namespace orvi {

namespace {

constexpr double listIndent = 24;

/// Links that follow one another with the same address are one field.
void linksToFields(QTextDocument& document)
{
    struct Link {
        QString address;
        int start;
        int end;
    };
    std::vector<Link> links;
    forEachFragment(document, [&](const QTextFragment& fragment) {
        const QString address = fragment.charFormat().anchorHref();
        const int end = fragment.position() + fragment.length();
        if (!links.empty() && links.back().address == address && links.back().end == fragment.position())
            links.back().end = end;
        else if (!address.isEmpty())
            links.push_back({address, fragment.position(), end});
    });

    static const QRegularExpression& form = *new QRegularExpression(R"(^(book|sound|field)(?:#(\d+))?:(.*)$)");
    for (const Link& link : links) {
        const auto parts = form.match(link.address);
        const QString scheme = parts.captured(1);
        const FieldKind kind = scheme == "book"    ? FieldKind::Textbook
                               : scheme == "sound" ? FieldKind::Sound
                                                   : FieldKind::Data;
        const QString data = QUrl::fromPercentEncoding((parts.hasMatch() ? parts.captured(3) : link.address).toUtf8());
        const auto number = parts.captured(2).isEmpty() ? std::nullopt : std::optional(parts.captured(2).toInt());
        createField(document, link.start, link.end, kind, data, number);
        changeFormat(document, link.start, link.end, [](QTextCharFormat& format) { format = linkFormat(format); });
    }
}

/// A width or a height alone scales the picture in proportion.
QSizeF wantedSize(const QImage& image, QSizeF given)
{
    const QSizeF own = image.deviceIndependentSize();
    if (!given.isEmpty() || own.isEmpty())
        return given;
    if (given.width() > 0)
        return own * (given.width() / own.width());
    return given.height() > 0 ? own * (given.height() / own.height()) : own;
}

void embedPictures(QTextDocument& document, const MarkupOptions& options)
{
    for (const TextPicture& found : pictures(document)) {
        const QString source = formatAt(document, found.position).toImageFormat().name();
        const QImage image = options.loadPicture ? options.loadPicture(source) : QImage();
        TextPicture picture = TextPicture::fromImage(image, wantedSize(image, found.size));
        picture.name = source;
        picture.placement = found.placement;

        QTextCharFormat format = formatAt(document, found.position);
        format.clearProperty(QTextFormat::ObjectIndex);
        QTextCursor cursor = selectRange(document, found.position, found.position + 1);
        cursor.removeSelectedText();
        insertPicture(cursor, picture, format);
    }
}

/// Marks a hard line break of Markdown, a line ending in a backslash, which the importer would make a paragraph of
/// its own: verse keeps its lines together and the blank line between its stanzas.
constexpr QChar LineBreakMark(0xE000);

QString markLineBreaks(const QString& source)
{
    static const QRegularExpression& hardBreak = *new QRegularExpression(R"(\\(\r?\n)[ \t]*(?=\S))");
    QString marked = source;
    return marked.replace(hardBreak, "\\1" + QString(LineBreakMark));
}

/// The blank that the joined line brought and the mark after it become one line break within the paragraph.
void breakMarkedLines(QTextDocument& document)
{
    for (QTextCursor found = document.find(QString(LineBreakMark)); !found.isNull();
         found = document.find(QString(LineBreakMark), found)) {
        const QTextCharFormat format = found.charFormat();
        const int mark = found.selectionStart();
        if (mark > 0 && document.characterAt(mark - 1) == u' ') {
            found.setPosition(mark - 1);
            found.setPosition(mark + 1, QTextCursor::KeepAnchor);
        }
        found.insertText(QString(QChar::LineSeparator), format);
    }
}

/// A paragraph that holds only "\page" starts a new page: the paragraph after it begins the next page.
void breakPages(QTextDocument& document)
{
    for (QTextBlock block = document.firstBlock(); block.isValid();) {
        if (block.text().trimmed() != u"\\page") {
            block = block.next();
            continue;
        }
        const QTextBlock next = block.next();
        const int start = block.position();
        QTextCursor cursor(&document);
        cursor.setPosition(start);
        if (!next.isValid()) {
            // A break at the end begins no page: the paragraph goes with the one before it.
            cursor.setPosition(std::max(start - 1, 0));
            cursor.setPosition(start + block.length() - 1, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
            break;
        }
        QTextBlockFormat format = next.blockFormat();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        cursor.setPosition(next.position(), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        cursor.setBlockFormat(format);
        block = cursor.block();
    }
}

void flattenLists(QTextDocument& document)
{
    // From the end, so that taking an item out of its list does not renumber those still to do.
    for (QTextBlock block = document.lastBlock(); block.isValid(); block = block.previous()) {
        QTextList* list = block.textList();
        if (!list)
            continue;
        const bool numbered = list->format().style() <= QTextListFormat::ListDecimal;
        const QString mark = numbered ? list->itemText(block) : QString("•");
        const int level = list->format().indent();
        list->remove(block);

        QTextBlockFormat format = block.blockFormat();
        format.setIndent(0);
        format.setLeftMargin(level * listIndent);
        format.setTextIndent(-listIndent);
        format.setTabPositions({{listIndent, QTextOption::LeftTab}});
        QTextCursor cursor(block);
        cursor.setBlockFormat(format);
        cursor.insertText(mark + u'\t', plainFormat(block.charFormat()));
    }
}

} // namespace

QByteArray markupToRtf(const QString& source, Markup markup, const MarkupOptions& options)
{
    QTextDocument document;
    QFont font(options.fontFamily);
    font.setPointSizeF(options.pointSize);
    document.setDefaultFont(font);
    document.setDefaultStyleSheet(options.styleSheet);
    if (markup == Markup::Html)
        document.setHtml(source);
    else
        document.setMarkdown(markLineBreaks(source),
                             {QTextDocument::MarkdownDialectGitHub, QTextDocument::MarkdownNoHTML});
    breakMarkedLines(document);
    breakPages(document);

    flattenLists(document);
    embedPictures(document, options);
    linksToFields(document);
    return writeRtf(document, options.page);
}

} // namespace orvi
