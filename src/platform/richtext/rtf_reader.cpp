#include "platform/richtext/fields.h"
#include "platform/richtext/rtf.h"
#include "platform/richtext/rtf_body.h"
#include "platform/richtext/rtf_formats.h"

#include <QTextTable>

#include <set>
#include <span>

namespace orvi {

namespace {

using Rows = std::span<const rtf::Row>;

/// Fills the empty block at the cursor.
void fillBlock(QTextCursor& cursor, const rtf::Paragraph& paragraph)
{
    cursor.setBlockFormat(paragraph.format);
    // The first block of a cell holds the cell's own format, which a merge keeps.
    cursor.mergeBlockCharFormat(paragraph.endFormat);
    for (const rtf::Run& run : paragraph.runs) {
        if (const auto* text = std::get_if<QString>(&run.content))
            cursor.insertText(*text, run.format);
        else
            insertPicture(cursor, std::get<TextPicture>(run.content), run.format);
    }
}

void fillCell(QTextTableCell target, const rtf::Cell& cell)
{
    QTextCursor cursor = target.firstCursorPosition();
    for (const rtf::Paragraph& paragraph : cell.paragraphs) {
        if (&paragraph != &cell.paragraphs.front())
            cursor.insertBlock({}, {});
        fillBlock(cursor, paragraph);
    }
    // An empty cell's text format and its background are one format; only the latter may show.
    QTextCharFormat format = target.format();
    format.clearBackground();
    if (cell.background.isValid())
        format.setBackground(cell.background);
    target.setFormat(format);
}

QTextTableFormat tableFormat(const rtf::Row& first, const std::set<int>& edges)
{
    QList<QTextLength> widths;
    int left = std::min(first.leftEdge, *edges.begin() - 1);
    for (const int edge : edges)
        widths << QTextLength(QTextLength::FixedLength, rtf::toPixels(edge - std::exchange(left, edge)));

    QTextTableFormat format;
    format.setColumnWidthConstraints(widths);
    format.setCellSpacing(0);
    format.setCellPadding(rtf::toPixels(first.padding));
    format.setBorder(first.ruled ? 1 : 0);
    format.setBorderCollapse(first.ruled);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderBrush(Qt::darkGray);
    return format;
}

/// Every row has cell edges of its own. The columns are all of them together, and a cell spans
/// those that it covers.
void insertGrid(QTextCursor& cursor, Rows rows, const std::set<int>& edges)
{
    QTextTable* table = cursor.insertTable(static_cast<int>(rows.size()), static_cast<int>(edges.size()),
                                           tableFormat(rows.front(), edges));
    int rowIndex = 0;
    for (const rtf::Row& row : rows) {
        int column = 0;
        for (const rtf::Cell& cell : row.cells) {
            const int next = static_cast<int>(std::distance(edges.begin(), edges.find(cell.rightEdge))) + 1;
            if (next - column > 1)
                table->mergeCells(rowIndex, column, 1, next - column);
            fillCell(table->cellAt(rowIndex, column), cell);
            column = next;
        }
        ++rowIndex;
    }
    cursor.movePosition(QTextCursor::End);
}

/// Rows that would need too many columns together become tables of their own.
void insertTable(QTextCursor& cursor, Rows rows)
{
    while (!rows.empty()) {
        std::set<int> edges;
        size_t count = 0;
        for (; count < rows.size(); ++count) {
            std::set<int> more = edges;
            for (const rtf::Cell& cell : rows[count].cells)
                more.insert(cell.rightEdge);
            if (count > 0 && more.size() > rtf::mostColumns)
                break;
            edges = more;
        }
        insertGrid(cursor, rows.first(count), edges);
        rows = rows.subspan(count);
    }
}

void build(QTextDocument& document, const rtf::Body& body)
{
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    // A new document, and the end of a table, come with an empty block to use.
    bool blockIsFree = true;
    for (const auto& part : body) {
        if (const auto* paragraph = std::get_if<rtf::Paragraph>(&part)) {
            if (!std::exchange(blockIsFree, false))
                cursor.insertBlock({}, {});
            fillBlock(cursor, *paragraph);
        } else {
            insertTable(cursor, std::get<rtf::Table>(part));
            blockIsFree = true;
        }
    }
    cursor.endEditBlock();
}

} // namespace

bool isRtf(const QByteArray& bytes)
{
    return bytes.startsWith("{\\rtf");
}

bool readRtf(QTextDocument& document, const QByteArray& rtf)
{
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    document.clear();
    if (isRtf(rtf))
        build(document, rtf::parse(rtf));
    document.setUndoRedoEnabled(undo);
    document.setModified(false);
    return isRtf(rtf);
}

bool insertRtf(QTextCursor& cursor, const QByteArray& rtf)
{
    QTextDocument source;
    if (!readRtf(source, rtf))
        return false;
    insertWithFields(cursor, QTextDocumentFragment(&source));
    return true;
}

QString rtfToText(const QByteArray& rtf)
{
    QTextDocument document;
    readRtf(document, rtf);
    return documentText(document);
}

} // namespace orvi
