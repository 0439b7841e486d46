/*
 * Writes a text document, or the selection of a cursor, as RTF bytes. A walk over the document's
 * frames appends tables and paragraphs to a body and collects the fonts and colours it meets,
 * which the body names by number. The header with the font and colour tables therefore has to be
 * put together after the body. The free functions in front of the class each turn one part of a
 * format into control words. Text lengths are in document pixels and pass through toTwips(), while
 * the page's own size and margins are in twips already.
 */
#include "platform/richtext/fields.h"
#include "platform/richtext/rtf.h"
#include "platform/richtext/rtf_body.h"

#include <QBuffer>
#include <QImageReader>
#include <QTextBlock>
#include <QTextTable>
#include <QUrl>

#include <numeric>

namespace orvi {

namespace {

// Two digits make a byte, so the length has to be even to keep a byte on one line; 128 digits hold
// 64 bytes.
constexpr int hexLineLength = 128;

int toTwips(double pixels)
{
    return qRound(pixels * twipsPerDocumentPixel);
}

// Nothing ends the number here: word("li", 720) gives \li720. What follows must begin with a
// backslash, a brace, a semicolon or a space, or a digit there would be read as part of the value.
QByteArray word(const char* name, qsizetype value)
{
    return '\\' + QByteArray(name) + QByteArray::number(value);
}

// Leaving out a zero is right only after \pard, which has set these values to zero.
QByteArray wordUnlessZero(const char* name, qsizetype value)
{
    return value == 0 ? QByteArray() : word(name, value);
}

QByteArray underlineWord(const QTextCharFormat& format)
{
    // A format without an underline style also reports NoUnderline, so the simple underline flag
    // decides there. Styles without a case of their own become a single line.
    switch (format.underlineStyle()) {
    case QTextCharFormat::NoUnderline:
        return format.fontUnderline() ? "\\ul" : "";
    case QTextCharFormat::DotLine:
        return "\\uld";
    case QTextCharFormat::DashUnderline:
        return "\\uldash";
    case QTextCharFormat::WaveUnderline:
        return "\\ulwave";
    default:
        return "\\ul";
    }
}

// Left alignment needs no word, as \pard restores it.
QByteArray alignmentWord(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignHCenter)
        return "\\qc";
    if (alignment & Qt::AlignRight)
        return "\\qr";
    return alignment & Qt::AlignJustify ? "\\qj" : "";
}

QByteArray lineSpacingWords(const QTextBlockFormat& format)
{
    // With \slmult1 a single line counts 240, so 150 percent becomes 150 * 2.4 = 360. With
    // \slmult0 the value is in twips, and its sign tells an exact height (negative) from a least
    // height (positive).
    switch (format.lineHeightType()) {
    case QTextBlockFormat::ProportionalHeight:
        return word("sl", qRound(format.lineHeight() * 2.4)) + "\\slmult1";
    case QTextBlockFormat::FixedHeight:
        return word("sl", -toTwips(format.lineHeight())) + "\\slmult0";
    case QTextBlockFormat::MinimumHeight:
        return word("sl", toTwips(format.lineHeight())) + "\\slmult0";
    default:
        return {};
    }
}

QByteArray tabWords(const QTextBlockFormat& format)
{
    QByteArray out;
    for (const QTextOption::Tab& tab : format.tabPositions()) {
        // The word for the kind has to stand before the \tx it belongs to. Left stops have none.
        out += tab.type == QTextOption::RightTab ? "\\tqr" : tab.type == QTextOption::CenterTab ? "\\tqc" : "";
        // RTF counts stops from the page margin, so the paragraph's margin and indent are added: a
        // stop at 100 with margin 20 and indent -10 lands at 110 pixels.
        out += word("tx", toTwips(tab.position + format.leftMargin() + format.textIndent()));
    }
    return out;
}

// Only the value is escaped; the name has to be plain letters.
QByteArray pictureProperty(const char* name, const QString& value)
{
    return "{\\sp{\\sn " + QByteArray(name) + "}{\\sv " + rtfEscaped(value) + "}}";
}

QByteArray pictureGroup(const TextPicture& picture)
{
    QByteArray properties;
    if (!picture.name.isEmpty())
        properties += pictureProperty("wzName", picture.name);
    // 1 stands for the left and 3 for the right; a picture in the flow gets no property.
    if (picture.placement != QTextFrameFormat::InFlow)
        properties += pictureProperty("posh", picture.placement == QTextFrameFormat::FloatLeft ? "1" : "3");

    // The buffer reads this array in place, so it has to be a named variable that outlives the
    // reader.
    QByteArray bytes = picture.encoded();
    QBuffer buffer(&bytes);
    // Asks for the size of the encoded picture without decoding its pixels.
    const QSize own = QImageReader(&buffer).size();
    QByteArray out = "{\\pict";
    if (!properties.isEmpty())
        out += "{\\*\\picprop" + properties + '}';
    // \picw and \pich give the picture's own size in pixels, the goals the size it is shown at in
    // twips. FF D8 begins every JPEG; anything else is labelled PNG.
    out += word("picw", own.width()) + word("pich", own.height()) + word("picwgoal", toTwips(picture.size.width())) +
           word("pichgoal", toTwips(picture.size.height())) +
           (bytes.startsWith("\xFF\xD8") ? "\\jpegblip" : "\\pngblip");
    const QByteArray hex = bytes.toHex();
    for (qsizetype at = 0; at < hex.size(); at += hexLineLength)
        out += "\r\n" + hex.mid(at, hexLineLength);
    return out + '}';
}

// Opens two groups, \field and \fldrslt, which writeBlock() closes with "}}" after the field's
// text. The data is percent-encoded, so a quote, brace or slash in it cannot end the address or
// its part: "a/b" becomes a%2Fb. The kind is written as its enumerator's number, so renumbering
// the kinds changes what stored files mean.
QByteArray fieldStart(const Field& field)
{
    return "{\\field{\\*\\fldinst HYPERLINK \"" + QByteArray(rtf::fieldAddressPrefix) +
           QByteArray::number(static_cast<int>(field.kind)) + '/' + QByteArray::number(field.number) + '/' +
           QUrl::toPercentEncoding(field.data) + "\"}{\\fldrslt ";
}

/// The right edge of each column in twips. Columns without a width share what the others leave.
std::vector<int> columnEdges(const QTextTable& table, double textWidth)
{
    const QList<QTextLength> lengths = table.format().columnWidthConstraints();
    std::vector<double> widths;
    for (int column = 0; column < table.columns(); ++column) {
        const QTextLength length = lengths.value(column);
        // Zero marks a column that still needs a width. A column past the end of the constraints
        // counts as variable as well, since value() then returns a default length.
        widths.push_back(length.type() == QTextLength::VariableLength ? 0 : length.value(textWidth));
    }
    // At least a tenth of the text width is shared out, so open columns stay visible even when the
    // fixed ones fill the page.
    const double left = std::max(textWidth - std::accumulate(widths.begin(), widths.end(), 0.0), textWidth / 10);
    const auto open = static_cast<double>(std::ranges::count(widths, 0.0));

    std::vector<int> edges;
    double edge = 0;
    for (const double width : widths) {
        // With 600 pixels and the widths 200, open, open, the two share 400 and the edges fall at
        // 200, 400 and 600. The sum stays unrounded, so rounding errors do not add up from column
        // to column.
        edge += width > 0 ? width : left / open;
        edges.push_back(toTwips(edge));
    }
    return edges;
}

// Serves a single run(), because the body and both lists only grow. The document is held by
// reference and has to outlive the writer.
class Writer {
public:
    Writer(const QTextDocument& document, const PageSetup& page) : m_document(document), m_page(page) {}

    QByteArray run();

private:
    QByteArray header() const;
    qsizetype fontNumber(const QString& family);
    QByteArray colourWord(const char* name, const QBrush& brush);
    QByteArray characterWords(const QTextCharFormat& format);
    QByteArray paragraphWords(const QTextBlockFormat& format);
    void writeFrame(const QTextFrame& frame);
    void writeTable(const QTextTable& table);
    void writeCell(const QTextTableCell& cell);
    void writeBlock(const QTextBlock& block, bool inTable, const char* endMark);
    void writeFragment(const QTextFragment& fragment);

    const QTextDocument& m_document;
    PageSetup m_page;
    // A family's place in this list is its number in \f, so entries must not be moved or removed.
    QStringList m_fonts;
    // A colour's number is its place plus one; see colourWord().
    QList<QColor> m_colours;
    QByteArray m_body;
};

QByteArray Writer::run()
{
    writeFrame(*m_document.rootFrame());
    // The brace closes the group that header() opens.
    return header() + m_body + '}';
}

QByteArray Writer::header() const
{
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\uc1\\deff0\\deflang1035\r\n{\\fonttbl";
    for (qsizetype i = 0; i < m_fonts.size(); ++i)
        out += '{' + word("f", i) + "\\fnil\\fcharset0 " + rtfEscaped(m_fonts[i]) + ";}";
    // The empty entry before the first semicolon is colour 0, the automatic one.
    out += "}\r\n{\\colortbl;";
    for (const QColor& colour : m_colours)
        out += word("red", colour.red()) + word("green", colour.green()) + word("blue", colour.blue()) + ';';
    const QSize size = m_page.size.toSize();
    const QMargins margins = m_page.margins.toMargins();
    return out + "}\r\n" + word("paperw", size.width()) + word("paperh", size.height()) +
           word("margl", margins.left()) + word("margr", margins.right()) + word("margt", margins.top()) +
           word("margb", margins.bottom()) + "\r\n";
}

qsizetype Writer::fontNumber(const QString& family)
{
    if (!m_fonts.contains(family))
        m_fonts << family;
    return m_fonts.indexOf(family);
}

QByteArray Writer::colourWord(const char* name, const QBrush& brush)
{
    // An absent or fully transparent brush yields no word, so the reader's default colour stays.
    if (brush.style() == Qt::NoBrush || brush.color().alpha() == 0)
        return {};
    // Going through rgb() drops the alpha value. A half-transparent colour is written as opaque,
    // and colours that differ only in alpha share an entry.
    const QColor colour = brush.color().rgb();
    if (!m_colours.contains(colour))
        m_colours << colour;
    return word(name, m_colours.indexOf(colour) + 1);
}

// Writes only what is switched on. The result is complete only where no earlier character format
// is in force, which \plain and the group around each fragment ensure.
QByteArray Writer::characterWords(const QTextCharFormat& format)
{
    // A heading's relative size is already worked out in its font, and resolving would undo that.
    const QFont font = format.hasProperty(QTextFormat::FontSizeAdjustment)
                           ? format.font()
                           : format.font().resolve(m_document.defaultFont());
    // A font sized in pixels reports no positive point size. 16 pixels make 12 points, and as \fs
    // counts half points, that becomes \fs24.
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 0.75;
    QByteArray out = word("f", fontNumber(font.families().value(0, font.family()))) + word("fs", qRound(points * 2));
    out += font.bold() ? "\\b" : "";
    out += font.italic() ? "\\i" : "";
    out += font.strikeOut() ? "\\strike" : "";
    out += underlineWord(format);
    out += format.verticalAlignment() == QTextCharFormat::AlignSuperScript ? "\\super" : "";
    out += format.verticalAlignment() == QTextCharFormat::AlignSubScript ? "\\sub" : "";
    out += colourWord("cf", format.foreground());
    out += colourWord("chcbpat", format.background());
    return out;
}

QByteArray Writer::paragraphWords(const QTextBlockFormat& format)
{
    return alignmentWord(format.alignment()) + wordUnlessZero("li", toTwips(format.leftMargin())) +
           wordUnlessZero("ri", toTwips(format.rightMargin())) + wordUnlessZero("fi", toTwips(format.textIndent())) +
           wordUnlessZero("sb", toTwips(format.topMargin())) + wordUnlessZero("sa", toTwips(format.bottomMargin())) +
           lineSpacingWords(format) + tabWords(format) + colourWord("cbpat", format.background());
}

// Text in a nested frame that is not a table is written in its place, without the frame itself.
void Writer::writeFrame(const QTextFrame& frame)
{
    for (auto it = frame.begin(); !it.atEnd(); ++it) {
        if (const auto* table = qobject_cast<QTextTable*>(it.currentFrame())) {
            writeTable(*table);
        } else if (it.currentFrame()) {
            writeFrame(*it.currentFrame());
        } else {
            // Qt keeps an unseen empty block in front of a table that opens the document.
            const QTextBlock block = it.currentBlock();
            // A length of 1 is the paragraph's end mark alone. An empty first paragraph with no
            // table behind it is a real one and is written.
            const bool unseen = block.position() == 0 && block.length() == 1 && block.next().isValid() &&
                                QTextCursor(block.next()).currentTable();
            if (!unseen)
                writeBlock(block, false, "\\par");
        }
    }
}

// Each row is written in full: its definition with a \cellx for each cell, then the contents in
// the same order, then \row.
void Writer::writeTable(const QTextTable& table)
{
    const QByteArray rules = "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10"
                             "\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\brdrs\\brdrw10";
    // columnEdges() reckons in document pixels, hence the division.
    const auto edges = columnEdges(table, m_page.textSize().width() / twipsPerDocumentPixel);
    for (int row = 0; row < table.rows(); ++row) {
        std::vector<QTextTableCell> cells;
        // A step as wide as the cell's span takes a merged cell once: with spans 2 and 1, the
        // columns visited are 0 and 2.
        for (int column = 0; column < table.columns(); column += cells.back().columnSpan())
            cells.push_back(table.cellAt(row, column));

        // Word processors put the row's box a gap left of its edge; so it starts at the margin, as it does here,
        // and the padding is the same on all sides.
        const int padding = toTwips(table.format().cellPadding());
        m_body += "\\trowd" + word("trgaph", padding) + word("trleft", padding);
        m_body += "\\trpaddl" + QByteArray::number(padding) + "\\trpaddt" + QByteArray::number(padding) + "\\trpaddr" +
                  QByteArray::number(padding) + "\\trpaddb" + QByteArray::number(padding) +
                  "\\trpaddfl3\\trpaddft3\\trpaddfr3\\trpaddfb3";
        for (const QTextTableCell& cell : cells) {
            m_body += (table.format().border() > 0 ? rules : "") + colourWord("clcbpat", cell.format().background());
            // A cell ends where the last column it covers ends: one at column 1 with span 2 uses
            // edges[2]. The padding is added because \trleft moves the whole row by it.
            m_body += word("cellx", padding + edges[static_cast<size_t>(cell.column() + cell.columnSpan() - 1)]);
        }
        m_body += "\r\n";
        for (const QTextTableCell& cell : cells) {
            // A cell that reaches down from the row above has been written there.
            if (cell.row() == row)
                writeCell(cell);
            else
                m_body += "\\pard\\intbl\\cell\r\n";
        }
        m_body += "\\row\r\n";
    }
}

void Writer::writeCell(const QTextTableCell& cell)
{
    // The last paragraph is ended by \cell in place of \par, as both together would leave an empty
    // paragraph in the cell. An empty cell has one block and skips the loop.
    const QTextBlock last = m_document.findBlock(cell.lastPosition());
    for (QTextBlock block = m_document.findBlock(cell.firstPosition()); block != last; block = block.next())
        writeBlock(block, true, "\\par");
    writeBlock(last, true, "\\cell");
}

void Writer::writeBlock(const QTextBlock& block, bool inTable, const char* endMark)
{
    // A page break stands in front of the paragraph that begins the new page.
    if (!inTable && block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
        m_body += "\\page";
    // The reset makes each paragraph independent of the one before, so the words that follow need
    // to state only departures from the defaults.
    m_body += "\\pard\\plain" + QByteArray(inTable ? "\\intbl" : "") + paragraphWords(block.blockFormat());
    std::optional<Field> open;
    // Used as it is only when the block has no fragments; otherwise the last fragment's format
    // replaces it.
    QTextCharFormat endFormat = block.charFormat();
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const auto field = fieldOfFormat(it.fragment().charFormat());
        // Neighbouring fragments of the same field stay in one group, so a link that is partly
        // bold remains one link. A change closes the old field before the new one opens.
        if (field != open)
            m_body += QByteArray(open ? "}}" : "") + (field ? fieldStart(*field) : "");
        open = field;
        writeFragment(it.fragment());
        endFormat = it.fragment().charFormat();
    }
    // The end mark takes the font of the text before it but not its background.
    endFormat.clearBackground();
    m_body += QByteArray(open ? "}}" : "") + characterWords(endFormat) + endMark + "\r\n";
}

void Writer::writeFragment(const QTextFragment& fragment)
{
    const QTextCharFormat format = fragment.charFormat();
    // The start and end stand together, so the bookmark marks a point and covers no text.
    for (const QString& place : format.anchorNames())
        m_body += "{\\*\\bkmkstart " + rtfEscaped(place) + "}{\\*\\bkmkend " + rtfEscaped(place) + '}';

    // The space ends the last control word, so text that begins with a digit is not taken for its
    // number. The group keeps the format from reaching the next fragment.
    m_body += '{' + characterWords(format) + ' ';
    if (format.isImageFormat())
        m_body += pictureGroup(pictureOfFormat(m_document, format.toImageFormat())).repeated(fragment.length());
    else
        m_body += rtfEscaped(fragment.text());
    m_body += '}';
}

} // namespace

// The result is pure ASCII. Control characters below 0x20 other than the tab are dropped. The
// space after \tab and \line belongs to the word and is not text.
QByteArray rtfEscaped(const QString& text)
{
    QByteArray out;
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (c == u'\\' || c == u'{' || c == u'}')
            out += '\\' + QByteArray(1, c.toLatin1());
        else if (c == u'\t')
            out += "\\tab ";
        else if (c == QChar::LineSeparator)
            out += "\\line ";
        else if (code >= 0x20 && code < 0x7F)
            out += c.toLatin1();
        else if (code >= 0xA0 && code <= 0xFF)
            out += "\\'" + QByteArray::number(code, 16);
        else if (code >= 0x20)
            out += word("u", static_cast<qint16>(code)) + "\\'3f";
    }
    return out;
}

QByteArray writeRtf(const QTextDocument& document, const PageSetup& page)
{
    return Writer(document, page).run();
}

QByteArray writeRtf(const QTextCursor& cursor)
{
    QTextDocument copy;
    // characterWords() completes fonts from the document's default font, so the copy needs the
    // same one, or text without a font of its own would change.
    copy.setDefaultFont(cursor.document()->defaultFont());
    QTextCursor(&copy).insertFragment(cursor.selection());
    return writeRtf(copy);
}

} // namespace orvi
