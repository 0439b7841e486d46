/*
 * Replaces, repeats or removes the places in a document that hold a tag. The operations start from
 * find(), which returns a selection over the tag or a null cursor. Inserted values are marked with
 * FilledProperty, and find() passes over marked text, so the document itself records what has been
 * filled.
 */
#include "platform/richtext/template_filler.h"

#include "platform/richtext/document.h"

#include <QTextBlock>
#include <QTextTable>

namespace orvi {

namespace {

QString withinParagraph(QString value)
{
    // Pairs go first, or each would become two line breaks.
    value.replace("\r\n", "\n");
    for (QChar& c : value) {
        if (c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator)
            c = QChar::LineSeparator;
    }
    return value;
}

QTextCharFormat valueFormat(const QTextCursor& tag)
{
    // A tag that runs over several formats takes the one at its start.
    QTextCharFormat format = plainFormat(formatAt(*tag.document(), tag.selectionStart()));
    format.setProperty(FilledProperty, true);
    return format;
}

bool isOrdinary(const QTextBlock& block)
{
    return block.isValid() && !QTextCursor(block).currentTable();
}

// Removes the text together with one paragraph mark, preferably the one in front. For a block at
// 10 with length 6 that is the range 9 to 15. With no ordinary paragraph on either side, such as
// between two tables, only the text goes and an empty block stays.
void removeBlock(QTextDocument& document, const QTextBlock& block)
{
    const int start = block.position();
    const int end = start + block.length() - 1;
    // Of two joined paragraphs Qt may keep either format, so the survivor's is set again.
    const bool joinsPrevious = isOrdinary(block.previous());
    const bool joinsNext = !joinsPrevious && isOrdinary(block.next());
    const QTextBlock survivor = joinsPrevious ? block.previous() : joinsNext ? block.next() : block;
    const QTextBlockFormat format = survivor.blockFormat();

    QTextCursor cursor = selectRange(document, joinsPrevious ? start - 1 : start, joinsNext ? end + 1 : end);
    cursor.removeSelectedText();
    cursor.setBlockFormat(format);
}

} // namespace

TemplateFiller::TemplateFiller(QTextDocument& document) : m_document(document) {}

QTextCursor TemplateFiller::find(const QString& tag) const
{
    QString own = m_document.toRawText();
    forEachFragment(m_document, [&](const QTextFragment& fragment) {
        // Blanking keeps the length, so positions in the string still match the document.
        if (fragment.charFormat().boolProperty(FilledProperty))
            std::fill_n(own.begin() + fragment.position(), fragment.length(), QChar());
    });
    const auto start = static_cast<int>(own.indexOf(tag));
    // An empty tag would be found at the very start, so it counts as missing.
    if (start < 0 || tag.isEmpty())
        return {};
    return selectRange(m_document, start, start + static_cast<int>(tag.size()));
}

bool TemplateFiller::contains(const QString& tag) const
{
    return !find(tag).isNull();
}

bool TemplateFiller::replace(const QString& tag, const QString& value)
{
    QTextCursor cursor = find(tag);
    if (cursor.isNull())
        return false;
    cursor.insertText(withinParagraph(value), valueFormat(cursor));
    return true;
}

void TemplateFiller::replaceAll(const QString& tag, const QString& value)
{
    // This ends even if the value contains the tag, because find() does not look into filled text.
    while (replace(tag, value)) {
    }
}

bool TemplateFiller::link(const QString& tag, const QString& text, FieldKind kind, const QString& data,
                          const QColor& colour)
{
    QTextCursor cursor = find(tag);
    if (cursor.isNull())
        return false;
    insertField(cursor, withinParagraph(text), linkFormat(valueFormat(cursor), colour), kind, data);
    return true;
}

bool TemplateFiller::repeatLine(const QString& tag, int count)
{
    if (count < 1)
        return dropLine(tag);
    QTextCursor cursor = find(tag);
    if (cursor.isNull())
        return false;

    const QTextBlock block = cursor.block();
    // The runs are copied first, since the insertions below change the document that the iterator
    // walks.
    std::vector<std::pair<QString, QTextCharFormat>> runs;
    for (auto it = block.begin(); !it.atEnd(); ++it)
        runs.emplace_back(it.fragment().text(), it.fragment().charFormat());

    cursor.movePosition(QTextCursor::EndOfBlock);
    // The original counts as the first, so a count of 3 inserts two copies.
    for (int copy = 1; copy < count; ++copy) {
        cursor.insertBlock();
        for (const auto& [text, format] : runs)
            cursor.insertText(text, format);
    }
    return true;
}

QString TemplateFiller::lineBefore(const QString& tag) const
{
    const QTextCursor cursor = find(tag);
    // Above the first paragraph there is an invalid block, whose text is empty.
    return cursor.isNull() ? QString() : cursor.block().previous().text();
}

bool TemplateFiller::dropLine(const QString& tag)
{
    const QTextCursor cursor = find(tag);
    if (cursor.isNull())
        return false;
    // The row number comes from the cell that holds the tag; the other cells of that row go too.
    if (QTextTable* table = cursor.currentTable())
        table->removeRows(table->cellAt(cursor).row(), 1);
    else
        removeBlock(m_document, cursor.block());
    return true;
}

} // namespace orvi
