/*
 * Turns Markdown with marks in braces into a formatted document, and cuts finished text into
 * sentences. readMarkedText lifts the marks out, leaves one placeholder character for each, sends
 * the rest through Markdown and RTF, then walks the document so that the caller's callback can
 * write each mark's content where its placeholder stood. Marks and placeholders are paired by
 * order alone, so nothing between those steps may reorder the text. Reading a key from a mark
 * removes it, and a key still there after the callback is an error.
 */
#include "pack/gap_markup.h"

#include "platform/richtext/markup.h"
#include "platform/richtext/rtf.h"

#include <QRegularExpression>
#include <QTextBlock>

namespace orvi {

namespace {

/// Rare punctuation holds these places while the text goes through Markdown, so that emphasis can touch them.
constexpr QChar markPlace(0x2E22);
constexpr QChar lineBreakPlace(0x2E23);

constexpr double paragraphSpacing = 11;
constexpr double lineSpacingPercent = 115;
constexpr double titleScale = 1.35;

void applyStyle(QTextDocument& document, const TextStyle& style, bool hasTitle)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        format.setTopMargin(0);
        format.setLineHeight(lineSpacingPercent, QTextBlockFormat::ProportionalHeight);
        format.setBottomMargin(paragraphSpacing);
        QTextCursor(block).setBlockFormat(format);
    }
    if (!hasTitle)
        return;
    QTextBlockFormat spacing;
    spacing.setTopMargin(paragraphSpacing);
    // Merging changes only the top margin; the line height and bottom margin set in the loop stay.
    QTextCursor(document.begin()).mergeBlockFormat(spacing);
    QTextCharFormat title;
    title.setFontPointSize(qRound(style.pointSize * titleScale));
    title.setForeground(style.titleColour);
    mergeFormat(document, 0, document.begin().length() - 1, title);
}

} // namespace

Mark::Mark(const QString& content, Source source) : m_source(std::move(source)), m_content(content.simplified())
{
    // "@kuva 🐕 | oikealla" gives the command "kuva", the argument "🐕" and the key "oikealla" with
    // an empty value. A repeated key keeps its last value.
    QStringList parts = m_content.split(u'|');
    m_argument = parts.takeFirst().trimmed();
    if (m_argument.startsWith(u'@')) {
        m_command = m_argument.section(u' ', 0, 0).mid(1);
        m_argument = m_argument.section(u' ', 1);
    }
    for (const QString& part : parts)
        m_options[part.section(u'=', 0, 0).trimmed()] = part.section(u'=', 1).trimmed();
}

bool Mark::flag(const QString& key)
{
    return m_options.erase(key) > 0;
}

QString Mark::text(const QString& key)
{
    const auto option = m_options.extract(key);
    return option ? option.mapped() : QString();
}

QStringList Mark::list(const QString& key)
{
    return splitList(text(key));
}

void Mark::rejectUnknownKeys() const
{
    if (!m_options.empty())
        fail("unknown key " + m_options.begin()->first);
}

void Mark::fail(const QString& what) const
{
    m_source.fail("{" + m_content + "}: " + what);
}

QStringList splitList(const QString& text)
{
    QStringList pieces = text.split(u';', Qt::SkipEmptyParts);
    for (QString& piece : pieces)
        piece = piece.trimmed();
    return pieces;
}

QString keepLines(const QString& markdown)
{
    // A break after a backslash is already a forced one and is left alone, and so are the blank
    // lines that part paragraphs.
    static const QRegularExpression lineInParagraph(R"((?<=[^\n\\])\n(?=[^\n]))");
    return QString(markdown).replace(lineInParagraph, "\\\n");
}

void readMarkedText(QTextDocument& document, const QString& text, const Source& source, const TextStyle& style,
                    const std::function<void(Mark&, QTextCursor&)>& write)
{
    const QString markdown = style.keepsLines ? keepLines(text) : text;
    static const QRegularExpression braces(R"(\{([^{}]*)\})");
    std::vector<Mark> marks;
    for (const QRegularExpressionMatch& match : braces.globalMatch(markdown))
        marks.emplace_back(match.captured(1), source);
    QString plain = QString(markdown).replace(braces, markPlace).replace("\\\n", QString(lineBreakPlace));
    if (plain.contains(u'{') || plain.contains(u'}'))
        source.fail("a brace has no pair");

    readRtf(document, markupToRtf(plain, Markup::Markdown, {style.fontFamily, style.pointSize}));
    // Comes before the marks are written, so that a mark in the title starts from the title's size
    // and colour.
    applyStyle(document, style, markdown.startsWith(u'#'));

    auto mark = marks.begin();
    for (int position = 0; position < document.characterCount(); ++position) {
        const QChar character = document.characterAt(position);
        if (character != markPlace && character != lineBreakPlace)
            continue;
        const QTextCharFormat format = formatAt(document, position);
        QTextCursor cursor = selectRange(document, position, position + 1);
        cursor.removeSelectedText();
        cursor.setCharFormat(format);
        if (character == lineBreakPlace) {
            cursor.insertText(QChar(QChar::LineSeparator));
        } else {
            write(*mark, cursor);
            (mark++)->rejectUnknownKeys();
        }
        // The next pass starts just after what was written, so inserted text is not scanned again.
        // When nothing was written, it looks at the character that moved into the placeholder's
        // position.
        position = cursor.position() - 1;
    }
}

std::vector<Tekstisegmentti> findSentences(const QString& text)
{
    // Within a line, a full stop ends a sentence only if spaces and then something other than a
    // lowercase letter follow, so "5. luokka" stays whole. "Tulin. Menit?" gives 0 to 5 and 7 to
    // 12, both ends included.
    static const QRegularExpression sentence(R"([^\s\x{fffc}][^\n]*?(?:[.!?]+["”]?(?= +[^\p{Ll} ])|(?=\n)|$))");
    std::vector<Tekstisegmentti> sentences;
    for (const QRegularExpressionMatch& match : sentence.globalMatch(text))
        sentences.push_back({static_cast<int>(match.capturedStart()), static_cast<int>(match.capturedEnd()) - 1});
    return sentences;
}

QString withoutBaseWords(const QString& text)
{
    static const QRegularExpression baseWord(R"( *\([^()]*\))");
    return QString(text).remove(baseWord);
}

} // namespace orvi
