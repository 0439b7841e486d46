/*
 * Turns single RTF control words into Qt character and paragraph formats. A character word changes
 * its QTextCharFormat at once, while paragraph words gather in a ParagraphState, because line
 * spacing and tab stops depend on several words that may come in any order; blockFormat() combines
 * them once the paragraph is complete. Both functions report whether they took the word, so a
 * caller can offer it to one after the other.
 */
#include "platform/richtext/rtf_formats.h"

#include "platform/richtext/document.h"

#include <algorithm>
#include <map>

namespace orvi::rtf {

namespace {

constexpr int longestLength = 32000;
// \fs counts half points, so \fs24 is 12 points and sizes stay between 1 and 500 points.
constexpr int largestHalfPoints = 1000;
constexpr int mostTabs = 64;
constexpr double singleSpacing = 240;

template <typename Value>
using WordTable = std::map<std::string_view, Value>;

// An invalid colour removes the property instead of storing a brush, which leaves the automatic
// colour in force.
void setBrush(QTextFormat& format, QTextFormat::Property property, const QColor& colour)
{
    if (colour.isValid())
        format.setProperty(property, QBrush(colour));
    else
        format.clearProperty(property);
}

} // namespace

double toPixels(int twips)
{
    return std::clamp(twips, -longestLength, longestLength) / twipsPerDocumentPixel;
}

// An index outside the table gives an invalid colour, which setBrush() treats as the automatic
// one.
QColor colourAt(const Colours& colours, int index)
{
    return index >= 0 && index < std::ssize(colours) ? colours[static_cast<size_t>(index)] : QColor();
}

bool applyCharacterWord(QTextCharFormat& format, const Token& word, const Colours& colours)
{
    static const WordTable<QTextCharFormat::UnderlineStyle>& underlines =
        *new WordTable<QTextCharFormat::UnderlineStyle>{
            {"ul", QTextCharFormat::SingleUnderline},   {"uldb", QTextCharFormat::SingleUnderline},
            {"ulw", QTextCharFormat::SingleUnderline},  {"ulth", QTextCharFormat::SingleUnderline},
            {"uld", QTextCharFormat::DotLine},          {"uldash", QTextCharFormat::DashUnderline},
            {"ulwave", QTextCharFormat::WaveUnderline}, {"ulnone", QTextCharFormat::NoUnderline},
        };
    static const WordTable<QTextCharFormat::VerticalAlignment>& scripts =
        *new WordTable<QTextCharFormat::VerticalAlignment>{
            {"super", QTextCharFormat::AlignSuperScript}, {"sub", QTextCharFormat::AlignSubScript},
            {"up", QTextCharFormat::AlignSuperScript},    {"dn", QTextCharFormat::AlignSubScript},
            {"nosupersub", QTextCharFormat::AlignNormal},
        };

    const std::string_view name = word.text;
    // A word without a number switches its format on: \b counts as 1, and \b0 switches it off.
    const int value = word.value.value_or(1);
    if (name == "b")
        format.setFontWeight(value ? QFont::Bold : QFont::Normal);
    else if (name == "i")
        format.setFontItalic(value != 0);
    else if (name == "strike")
        format.setFontStrikeOut(value != 0);
    else if (name == "fs")
        format.setFontPointSize(std::clamp(value, 2, largestHalfPoints) / 2.0);
    else if (name == "cf")
        setBrush(format, QTextFormat::ForegroundBrush, colourAt(colours, value));
    else if (name == "chcbpat" || name == "highlight" || name == "cb")
        setBrush(format, QTextFormat::BackgroundBrush, value ? colourAt(colours, value) : QColor());
    else if (underlines.contains(name))
        format.setUnderlineStyle(value ? underlines.at(name) : QTextCharFormat::NoUnderline);
    else if (scripts.contains(name))
        format.setVerticalAlignment(value ? scripts.at(name) : QTextCharFormat::AlignNormal);
    else
        return false;
    return true;
}

bool ParagraphState::apply(const Token& word, const Colours& colours)
{
    static const WordTable<Qt::Alignment>& alignments = *new WordTable<Qt::Alignment>{
        {"ql", Qt::AlignLeft}, {"qc", Qt::AlignHCenter}, {"qr", Qt::AlignRight}, {"qj", Qt::AlignJustify}};
    static const WordTable<QTextFormat::Property>& lengths = *new WordTable<QTextFormat::Property>{
        {"li", QTextFormat::BlockLeftMargin}, {"ri", QTextFormat::BlockRightMargin},  {"fi", QTextFormat::TextIndent},
        {"sb", QTextFormat::BlockTopMargin},  {"sa", QTextFormat::BlockBottomMargin},
    };
    static const WordTable<QTextOption::TabType>& tabTypes =
        *new WordTable<QTextOption::TabType>{{"tqr", QTextOption::RightTab}, {"tqc", QTextOption::CenterTab}};

    const std::string_view name = word.text;
    const int value = word.value.value_or(1);
    // The reset also takes the paragraph out of its table and forgets a tab type that still waits
    // for its \tx.
    if (name == "pard") {
        *this = {};
    } else if (alignments.contains(name)) {
        format.setAlignment(alignments.at(name));
    } else if (lengths.contains(name)) {
        format.setProperty(lengths.at(name), toPixels(value));
    } else if (tabTypes.contains(name)) {
        nextTab = tabTypes.at(name);
    } else if (name == "tx") {
        // A tab type serves one stop: in \tqr\tx2000\tx4000 the first is right-aligned and the
        // second left-aligned again.
        const QTextOption::Tab tab(toPixels(value), std::exchange(nextTab, QTextOption::LeftTab));
        format.setTabPositions((format.tabPositions() << tab).mid(0, mostTabs));
    } else if (name == "sl") {
        lineSpacing = std::clamp(value, -longestLength, longestLength);
    } else if (name == "slmult") {
        proportionalSpacing = value != 0;
    } else if (name == "cbpat") {
        setBrush(format, QTextFormat::BackgroundBrush, value ? colourAt(colours, value) : QColor());
    } else if (name == "pagebb") {
        format.setPageBreakPolicy(value ? QTextFormat::PageBreak_AlwaysBefore : QTextFormat::PageBreak_Auto);
    } else if (name == "intbl") {
        inTable = true;
    } else {
        return false;
    }
    return true;
}

// The sign of \sl and the presence of \slmult decide what the number means: -300 is an exact
// height of 300 twips, 360 with \slmult1 is 150 percent, and 300 without it is a minimum height.
// Zero sets no line height.
QTextBlockFormat ParagraphState::blockFormat(bool holdsTab) const
{
    QTextBlockFormat result = format;
    if (lineSpacing < 0)
        result.setLineHeight(toPixels(-lineSpacing), QTextBlockFormat::FixedHeight);
    else if (lineSpacing > 0 && proportionalSpacing)
        result.setLineHeight(lineSpacing * 100 / singleSpacing, QTextBlockFormat::ProportionalHeight);
    else if (lineSpacing > 0)
        result.setLineHeight(toPixels(lineSpacing), QTextBlockFormat::MinimumHeight);

    // RTF measures tabs from the page margin and Qt from the start of the line. A hanging indent is
    // a tab stop without saying so, which is how lists are laid out.
    QList<QTextOption::Tab> tabs = format.tabPositions();
    // With \li720\fi-360\tx720 the line starts at 360 twips, so the stop lies 360 twips further
    // on. Only the copy is shifted, since this state can serve several paragraphs and the shift
    // would otherwise add up.
    for (QTextOption::Tab& tab : tabs)
        tab.position -= format.leftMargin() + format.textIndent();
    // For \fi-360 the implied stop is 360 twips from the start of the line, which is the left
    // margin, where the wrapped lines begin.
    if (holdsTab && tabs.isEmpty() && format.textIndent() < 0)
        tabs << QTextOption::Tab(-format.textIndent(), QTextOption::LeftTab);
    if (!tabs.isEmpty())
        result.setTabPositions(tabs);
    return result;
}

} // namespace orvi::rtf
