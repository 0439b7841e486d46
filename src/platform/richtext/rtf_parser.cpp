/*
 * Reads RTF tokens into a Body of paragraphs and tables. Each opening brace copies the current
 * Group and each closing one drops the copy, which restores the formats around it; the group's
 * destination decides whether text is shown, collected for later use or ignored. Shown text
 * becomes runs, which a paragraph mark gathers into a paragraph, and cell and row marks gather
 * paragraphs into a table. Fonts, colours and field instructions must be read before the text that
 * refers to them, as they are looked up when a run is made.
 */
#include "platform/base/text.h"
#include "platform/richtext/document.h"
#include "platform/richtext/fields.h"
#include "platform/richtext/rtf_body.h"
#include "platform/richtext/rtf_formats.h"

#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <map>
#include <set>

namespace orvi::rtf {

namespace {

// Bounds the stack of groups; braces nested deeper are only counted, so that their ends still
// match.
constexpr size_t deepestGroup = 200;
constexpr int cyrillicCharset = 204;
constexpr int cyrillicCodePage = 1251;
constexpr int highestFieldNumber = 1'000'000;
constexpr int widestRow = 32000;
// In twips, an inch. It also limits the padding of a cell.
constexpr int defaultCellWidth = 1440;
/// Word processors write a list bullet as this character of the Symbol font.
constexpr char16_t symbolBullet = 0xF0B7;

/// Where the text of a group goes.
enum class Destination {
    Body,
    // Words and text are dropped, but braces are still followed to find the end of the group.
    Skipped,
    Fonts,
    Colours,
    Picture,
    PropertyName,
    PropertyValue,
    FieldInstruction,
    Place,
};

/// What a group inherits from the one around it and gives back at its end.
struct Group {
    Destination destination = Destination::Body;
    QTextCharFormat format;
    std::optional<int> font;
    ParagraphState paragraph;
    // Set on the result group of a field and inherited by the groups in it, so every run of the
    // link is marked.
    std::optional<Field> field;
    int fallbackLength = 1;
    bool hidden = false;
    bool inShape = false;
};

struct Font {
    QString name;
    bool cyrillic = false;
};

struct PictureState {
    TextPicture picture;
    // The digits as read; they can arrive in many tokens, so they are decoded together in
    // endPicture().
    QByteArray hex;
    // In twips. Zero means that the file gave no size, and a shape's own extent can then take its
    // place.
    QSize goal{0, 0};
    QSize scale{100, 100};
    bool supported = false;
};

class Parser {
public:
    Body run(const QByteArray& rtf);

private:
    Group& group() { return m_groups.back(); }
    void openGroup();
    void closeGroup();
    void handle(const Token& token);
    bool skipsAsFallback(Token& token);
    void word(const Token& token);
    void symbol(char symbol);
    bool destinationWord(std::string_view name);
    void headerWord(std::string_view name, int value);
    void pictureWord(std::string_view name, int value);
    void shapeWord(std::string_view name, int value);
    bool tableWord(std::string_view name, int value);
    void bodyWord(const Token& token);

    void bytes(std::string_view raw);
    void text(const QString& text);
    QTextCharFormat currentFormat();
    void addText(QString text);
    void addRun(std::variant<QString, TextPicture> content);
    void endPicture();
    void endProperty();
    std::optional<Field> fieldOfInstruction();
    Paragraph takeParagraph();
    void endParagraph();
    void endCell();
    void endRow();

    // One group exists before the first brace, so group() is valid from the start.
    std::vector<Group> m_groups{1};
    size_t m_groupsTooDeep = 0;
    int m_fallbackLeft = 0;
    // Set by \* and used up by the next control word, which may then be skipped with its whole
    // group if it is unknown.
    bool m_ignorable = false;

    std::map<int, Font> m_fonts;
    int m_defaultFont = 0;
    bool m_cyrillic = false;
    Colours m_colours;
    QColor m_nextColour;

    QString m_collected; ///< the text of a destination that is not shown
    QString m_instruction;
    QString m_propertyName;
    PictureState m_picture;
    QRect m_shape; ///< in twips, of the shape being read
    // Bookmark names that wait for the next run to carry them.
    QStringList m_places;
    int m_highestField = 0;
    bool m_pageBreak = false;

    // Content moves up step by step: runs into a paragraph, a table paragraph into
    // m_cellParagraphs, these into m_cells at the cell's end, and the cells into m_body at the
    // row's end.
    std::vector<Run> m_runs;
    std::vector<Paragraph> m_cellParagraphs;
    std::vector<std::vector<Paragraph>> m_cells;
    // Holds the geometry of the row. It stays in force until the next \trowd, so rows that do not
    // repeat their definition share it.
    Row m_rowShape;
    QColor m_nextCellBackground;
    Body m_body;
};

// Stopping at the outermost closing brace also means that closeGroup() can pop without a check: it
// is called only with at least three groups on the stack.
Body Parser::run(const QByteArray& rtf)
{
    Lexer lexer(rtf);
    for (Token token = lexer.next(); token.type != Token::Type::End; token = lexer.next()) {
        // The last paragraph needs no mark, and its format goes with the outermost group.
        if (token.type == Token::Type::GroupEnd && m_groups.size() <= 2)
            break;
        if (!skipsAsFallback(token))
            handle(token);
    }
    // The open paragraph must end before the row does, since it may belong to the last cell of a
    // table that was cut short.
    if (!m_runs.empty())
        endParagraph();
    endRow();
    return std::move(m_body);
}

/// A \u character is followed by a stand-in for readers that do not know it.
bool Parser::skipsAsFallback(Token& token)
{
    if (token.type == Token::Type::GroupStart || token.type == Token::Type::GroupEnd)
        m_fallbackLeft = 0;
    if (m_fallbackLeft == 0)
        return false;
    // A control word, symbol or binary block counts as one character, whatever its length.
    if (token.type != Token::Type::Bytes) {
        --m_fallbackLeft;
        return true;
    }
    const size_t skipped = std::min(static_cast<size_t>(m_fallbackLeft), token.text.size());
    token.text.remove_prefix(skipped);
    m_fallbackLeft -= static_cast<int>(skipped);
    return token.text.empty();
}

void Parser::handle(const Token& token)
{
    // Braces come before the test for a skipped group, as the group would otherwise never end.
    if (token.type == Token::Type::GroupStart)
        openGroup();
    else if (token.type == Token::Type::GroupEnd)
        closeGroup();
    else if (group().destination == Destination::Skipped)
        return;
    else if (token.type == Token::Type::Word)
        word(token);
    else if (token.type == Token::Type::Symbol)
        symbol(token.text.front());
    else if (token.type == Token::Type::Bytes)
        bytes(token.text);
    else if (group().destination == Destination::Picture)
        m_picture.picture.bytes.append(token.text.data(), std::ssize(token.text));
}

void Parser::openGroup()
{
    if (m_groups.size() < deepestGroup)
        m_groups.push_back(Group(group()));
    else
        ++m_groupsTooDeep;
}

void Parser::closeGroup()
{
    // A \* at the end of a group must not affect a word after it.
    m_ignorable = false;
    if (m_groupsTooDeep > 0) {
        --m_groupsTooDeep;
        return;
    }
    const Destination ended = group().destination;
    m_groups.pop_back();
    // A nested group inherits the destination, so its end is not yet the end of the collected
    // text. In {\fldinst{HYPERLINK "a"}} the inner brace changes nothing and the outer one stores
    // the instruction.
    if (ended == group().destination)
        return;

    // The finished group is already popped, so these steps see the group around it; endPicture()
    // relies on that to tell where the picture stands.
    if (ended == Destination::Picture)
        endPicture();
    else if (ended == Destination::PropertyName)
        m_propertyName = m_collected.trimmed();
    else if (ended == Destination::PropertyValue)
        endProperty();
    else if (ended == Destination::FieldInstruction)
        m_instruction = m_collected;
    else if (ended == Destination::Place)
        m_places << m_collected.trimmed();
}

void Parser::word(const Token& token)
{
    const bool ignorable = std::exchange(m_ignorable, false);
    const int value = token.value.value_or(0);
    // Destinations are tried before the \* mark is obeyed, because several that are read here,
    // such as \*\bkmkstart, carry it.
    if (destinationWord(token.text))
        return;

    if (ignorable) {
        group().destination = Destination::Skipped;
    } else if (token.text == "uc") {
        group().fallbackLength = std::max(value, 0);
    } else if (token.text == "u") {
        text(QChar(static_cast<char16_t>(value)));
        m_fallbackLeft = group().fallbackLength;
    } else if (token.text == "f") {
        // In the font table this names the entry being defined, and elsewhere the font in use.
        group().font = value;
    } else if (group().destination == Destination::Picture) {
        pictureWord(token.text, value);
    } else if (group().inShape && token.text.starts_with("shp")) {
        shapeWord(token.text, value);
    } else if (group().destination == Destination::Body) {
        bodyWord(token);
    } else {
        headerWord(token.text, value);
    }
}

void Parser::symbol(char symbol)
{
    if (symbol == '*')
        m_ignorable = true;
    else if (symbol == '~')
        text(QChar(QChar::Nbsp));
    else if (symbol == '-')
        text(QChar(QChar::SoftHyphen));
    else if (symbol == '_')
        text(u"\u2011"_qs);
}

bool Parser::destinationWord(std::string_view name)
{
    static const std::map<std::string_view, Destination>& destinations = *new std::map<std::string_view, Destination>{
        {"fonttbl", Destination::Fonts},    {"colortbl", Destination::Colours},
        {"pict", Destination::Picture},     {"sn", Destination::PropertyName},
        {"sv", Destination::PropertyValue}, {"fldinst", Destination::FieldInstruction},
        {"bkmkstart", Destination::Place},
    };
    static const std::set<std::string_view>& skipped = *new std::set<std::string_view>{
        "stylesheet", "info",     "header",     "headerl", "headerr", "headerf", "footer", "footerl", "footerr",
        "footerf",    "footnote", "nonshppict", "object",  "shptxt",  "shprslt", "xe",     "tc",      "listtable",
    };

    // Collecting starts afresh at the destination word, so spaces or text from an earlier
    // destination do not get in.
    if (const auto found = destinations.find(name); found != destinations.end()) {
        group().destination = found->second;
        m_collected.clear();
        if (found->second == Destination::Picture)
            m_picture = {};
    } else if (skipped.contains(name)) {
        group().destination = Destination::Skipped;
    } else if (name == "fldrslt") {
        // The instruction was stored when its own group closed, so it has to precede the result.
        group().field = fieldOfInstruction();
    } else if (name == "shp") {
        // A shape's picture stands in the text where the shape is anchored; its other content is not read.
        group().inShape = true;
        m_shape = {};
    } else {
        // These are marked as ignorable but only wrap what we do read.
        return name == "shppict" || name == "picprop" || name == "shpinst";
    }
    return true;
}

void Parser::headerWord(std::string_view name, int value)
{
    if (name == "fcharset") {
        // Applies to the font whose \f came before it in the table.
        m_fonts[group().font.value_or(0)].cyrillic = value == cyrillicCharset;
    } else if (name == "red" || name == "green" || name == "blue") {
        // Components arrive one by one and the missing ones count as zero: \red255 alone gives
        // pure red. The colour stays invalid until one of them is read, which is how an automatic
        // entry is recognised.
        const QColor old = m_nextColour.isValid() ? m_nextColour : QColor(Qt::black);
        const int level = std::clamp(value, 0, 255);
        m_nextColour = QColor(name == "red" ? level : old.red(), name == "green" ? level : old.green(),
                              name == "blue" ? level : old.blue());
    }
}

void Parser::pictureWord(std::string_view name, int value)
{
    if (name == "pngblip" || name == "jpegblip")
        m_picture.supported = true;
    else if (name == "picwgoal")
        m_picture.goal.setWidth(value);
    else if (name == "pichgoal")
        m_picture.goal.setHeight(value);
    else if (name == "picscalex")
        m_picture.scale.setWidth(std::clamp(value, 1, 1000));
    else if (name == "picscaley")
        m_picture.scale.setHeight(std::clamp(value, 1, 1000));
}

void Parser::shapeWord(std::string_view name, int value)
{
    // The bounds keep the later subtraction of the edges far from overflowing.
    value = std::clamp(value, -widestRow, widestRow);
    if (name == "shpleft")
        m_shape.setLeft(value);
    else if (name == "shpright")
        m_shape.setRight(value);
    else if (name == "shptop")
        m_shape.setTop(value);
    else if (name == "shpbottom")
        m_shape.setBottom(value);
}

bool Parser::tableWord(std::string_view name, int value)
{
    if (name == "trowd") {
        m_rowShape = {};
    } else if (name == "trleft") {
        m_rowShape.leftEdge = std::clamp(value, -widestRow, widestRow);
    } else if (name == "trgaph" || name == "trpaddl" || name == "clpadr") {
        // Three words share one value for the whole row, and the last one read counts.
        m_rowShape.padding = std::clamp(value, 0, defaultCellWidth);
    } else if (name == "brdrw" && value > 0 && !group().paragraph.inTable) {
        // A border width in a paragraph already marked with \intbl is that paragraph's own and
        // says nothing about the row.
        m_rowShape.ruled = true;
    } else if (name == "clcbpat") {
        m_nextCellBackground = value ? colourAt(m_colours, value) : QColor();
    } else if (name == "cellx") {
        // The background is read before the \cellx that ends the cell's definition, and is used up
        // by it. The paragraphs stay empty here until endRow() fills them.
        m_rowShape.cells.push_back(
            {std::clamp(value, -widestRow, widestRow), std::exchange(m_nextCellBackground, {}), {}});
    } else if (name == "cell") {
        endCell();
    } else if (name == "row") {
        endRow();
        // Text after the row belongs to the body again until another \intbl is read; border widths
        // count for the next row as well.
        group().paragraph.inTable = false;
    } else {
        return false;
    }
    return true;
}

void Parser::bodyWord(const Token& token)
{
    static const std::map<std::string_view, char16_t>& characters = *new std::map<std::string_view, char16_t>{
        {"tab", u'\t'},      {"line", 0x2028},    {"emdash", u'—'},    {"endash", u'–'},
        {"bullet", u'•'},    {"lquote", u'‘'},    {"rquote", u'’'},    {"ldblquote", u'“'},
        {"rdblquote", u'”'}, {"emspace", 0x2003}, {"enspace", 0x2002},
    };

    const std::string_view name = token.text;
    const int value = token.value.value_or(0);
    // The first taker wins. The token is passed whole, since these functions read a missing number
    // as 1, unlike the value above, which is then 0.
    if (applyCharacterWord(group().format, token, m_colours) || group().paragraph.apply(token, m_colours) ||
        tableWord(name, value))
        return;

    if (characters.contains(name)) {
        addText(QChar(characters.at(name)));
    } else if (name == "par") {
        endParagraph();
    } else if (name == "page" || name == "sect") {
        // Text before the break is closed as a paragraph, but a break right after \par adds no
        // empty one. The break itself waits for takeParagraph().
        if (!m_runs.empty())
            endParagraph();
        m_pageBreak = name == "page";
    } else if (name == "plain") {
        // Without a font of its own the group returns to the default font, not to that of the
        // group around it.
        group().format = {};
        group().font.reset();
        group().hidden = false;
    } else if (name == "v") {
        // A missing number differs from 0 too, so \v hides text and only \v0 shows it.
        group().hidden = token.value != 0;
    } else if (name == "deff") {
        m_defaultFont = value;
    } else if (name == "ansicpg") {
        m_cyrillic = value == cyrillicCodePage;
    }
}

void Parser::bytes(std::string_view raw)
{
    const QByteArray data(raw.data(), std::ssize(raw));
    if (group().destination == Destination::Picture) {
        m_picture.hex += data;
        return;
    }
    // Either the document's code page or the font's character set is enough to choose Cyrillic. An
    // unknown font number adds an empty entry, which counts as Western and has no family.
    const bool cyrillic = m_cyrillic || m_fonts[group().font.value_or(m_defaultFont)].cyrillic;
    text(decode(data, cyrillic ? CodePage::Cyrillic : CodePage::Western));
}

void Parser::text(const QString& text)
{
    switch (group().destination) {
    case Destination::Body:
        addText(text);
        break;
    case Destination::Fonts:
        m_fonts[group().font.value_or(0)].name += text;
        break;
    case Destination::Colours:
        // Every semicolon ends one entry, even an empty one, because \cf counts them all. From
        // ";\red255;" come an invalid colour at index 0 and red at index 1.
        for (qsizetype i = text.count(u';'); i > 0; --i)
            m_colours.push_back(std::exchange(m_nextColour, {}));
        break;
    default:
        m_collected += text;
    }
}

QTextCharFormat Parser::currentFormat()
{
    QTextCharFormat format = group().format;
    // The name was collected with its closing semicolon, as in "Arial;", and anything after that
    // is no part of it.
    const QString family = m_fonts[group().font.value_or(m_defaultFont)].name.section(u';', 0, 0).trimmed();
    if (!family.isEmpty())
        format.setFontFamilies({family});
    // Without \fs, RTF text has 24 half points; the size is written out so that the document's
    // default font does not decide it.
    if (!format.hasProperty(QTextFormat::FontPointSize))
        format.setFontPointSize(12);
    return format;
}

void Parser::addText(QString text)
{
    // Characters that mean structure to a QTextDocument must not come from a file as text.
    text.removeIf([](QChar c) {
        return (c < u' ' && c != u'\t') || c == QChar::ParagraphSeparator || c == QChar::ObjectReplacementCharacter ||
               c.isNonCharacter();
    });
    text.replace(QChar(symbolBullet), u'•');
    // Hidden or empty text leaves waiting places alone, so they pass to the next text that is
    // shown.
    if (text.isEmpty() || group().hidden)
        return;
    // Of "Chapter" the "C" carries the names and "hapter" becomes a run without them, because
    // addRun() uses the names up.
    if (!m_places.isEmpty() && text.size() > 1) {
        // A place is a mark on one character.
        addRun(text.left(1));
        text.remove(0, 1);
    }
    addRun(text);
}

void Parser::addRun(std::variant<QString, TextPicture> content)
{
    QTextCharFormat format = currentFormat();
    if (const auto& field = group().field)
        markAsField(format, field->number, field->kind, field->data);
    if (!m_places.isEmpty())
        format.setAnchorNames(std::exchange(m_places, {}));

    // Text comes in small pieces, and each hex escape is a token of its own. Joining equal formats
    // keeps a word written in escapes as one run; a picture is always separate.
    auto* previous = m_runs.empty() ? nullptr : std::get_if<QString>(&m_runs.back().content);
    if (previous && std::holds_alternative<QString>(content) && m_runs.back().format == format)
        *previous += std::get<QString>(content);
    else
        m_runs.push_back({format, std::move(content)});
}

void Parser::endPicture()
{
    // A shape holds its picture in its property "pib".
    const bool ofShape =
        group().inShape && group().destination == Destination::PropertyValue && m_propertyName == "pib";
    // Pictures that are neither PNG nor JPEG leave nothing behind, and nor do those in a
    // destination that is not shown, apart from the shape's property.
    if (!m_picture.supported || (group().destination != Destination::Body && !ofShape))
        return;
    TextPicture picture = m_picture.picture;
    // Hex digits and \bin data are alternative forms, and whichever the file used ends up here.
    picture.bytes += QByteArray::fromHex(m_picture.hex);
    QSize goal = m_picture.goal;
    // The edges are subtracted by hand because QRect::width() counts one more than their
    // difference.
    if (ofShape && goal.isEmpty())
        goal = QSize(m_shape.right() - m_shape.left(), m_shape.bottom() - m_shape.top());
    // Scales are percentages: a goal width of 1440 twips at 50 gives the pixels of 720 twips.
    picture.size = {toPixels(goal.width()) * m_picture.scale.width() / 100,
                    toPixels(goal.height()) * m_picture.scale.height() / 100};
    if (ofShape)
        picture.placement = QTextFrameFormat::InFlow;
    addRun(picture);
}

void Parser::endProperty()
{
    // The name was stored when the \sn group closed, just before this value. Unknown properties
    // have no effect.
    const QString value = m_collected.trimmed();
    if (m_propertyName == "wzName")
        m_picture.picture.name = value;
    else if (m_propertyName == "posh" && (value == "1" || value == "3"))
        m_picture.picture.placement = value == "1" ? QTextFrameFormat::FloatLeft : QTextFrameFormat::FloatRight;
}

/// Only a hyperlink is a link field; of a page number or a date just the text stays.
std::optional<Field> Parser::fieldOfInstruction()
{
    static const QRegularExpression& hyperlink = *new QRegularExpression(R"re(HYPERLINK\s+(?:\\l\s+)?"([^"]*)")re");
    static const QRegularExpression& ours =
        *new QRegularExpression(QString(R"(^%1(\d)/(\d+)/(.*)$)").arg(fieldAddressPrefix));

    // Taking the instruction out keeps it from serving a second result that has none of its own.
    const auto link = hyperlink.match(std::exchange(m_instruction, {}));
    if (!link.hasMatch())
        return std::nullopt;
    // A foreign address becomes a data field with the next free number: if the highest so far is
    // 7, it gets 8.
    Field field{m_highestField + 1, FieldKind::Data, link.captured(1)};
    if (const auto parts = ours.match(field.data); parts.hasMatch()) {
        // In "orvi:1/7/a%20b" the kind is 1, the number 7 and the data "a b". A number too large
        // for an int reads as 0, and others are capped.
        field = {std::min(parts.captured(2).toInt(), highestFieldNumber),
                 static_cast<FieldKind>(parts.captured(1).toInt()),
                 QUrl::fromPercentEncoding(parts.captured(3).toUtf8())};
    }
    m_highestField = std::max(m_highestField, field.number);
    return field;
}

Paragraph Parser::takeParagraph()
{
    // The runs must be searched before they are moved into the paragraph below.
    const bool holdsTab = std::ranges::any_of(m_runs, [](const Run& run) {
        const auto* text = std::get_if<QString>(&run.content);
        return text && text->contains(u'\t');
    });
    // Formats are read from the group that is current at the mark, so the last settings before
    // \par hold for the whole paragraph.
    Paragraph paragraph{group().paragraph.blockFormat(holdsTab), currentFormat(), std::exchange(m_runs, {})};
    // Only the first paragraph after \page gets the break, whatever its own format says.
    if (std::exchange(m_pageBreak, false))
        paragraph.format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    return paragraph;
}

void Parser::endParagraph()
{
    if (group().paragraph.inTable)
        m_cellParagraphs.push_back(takeParagraph());
    else
        m_body.emplace_back(takeParagraph());
}

// An empty cell still gets one paragraph. The first 62 cells are stored here; whatever follows
// gathers in m_cellParagraphs, and endRow() makes it the 63rd.
void Parser::endCell()
{
    m_cellParagraphs.push_back(takeParagraph());
    // The text of surplus cells stays with the last one.
    if (m_cells.size() + 1 < mostColumns)
        m_cells.push_back(std::exchange(m_cellParagraphs, {}));
}

void Parser::endRow()
{
    // Takes in text whose closing \cell never came, and the gathered surplus.
    if (!m_cellParagraphs.empty())
        m_cells.push_back(std::exchange(m_cellParagraphs, {}));
    if (m_cells.empty())
        return;

    Row row = m_rowShape;
    // The cells with content set the count: definitions beyond it are dropped, and missing ones
    // start with a right edge of 0.
    row.cells.resize(m_cells.size());
    int edge = row.leftEdge;
    // Right edges must increase. With edges of 2000 and 1500 from a left edge of 0, the second
    // becomes 2000 + 1440 = 3440, and the next cell is measured from there.
    for (size_t i = 0; i < m_cells.size(); ++i) {
        Cell& cell = row.cells[i];
        if (cell.rightEdge <= edge)
            cell.rightEdge = edge + defaultCellWidth;
        edge = cell.rightEdge;
        cell.paragraphs = std::move(m_cells[i]);
    }
    m_cells.clear();

    // Rows that follow each other directly share a table; a body paragraph between them starts a
    // new one.
    if (m_body.empty() || !std::holds_alternative<Table>(m_body.back()))
        m_body.emplace_back(Table());
    std::get<Table>(m_body.back()).push_back(std::move(row));
}

} // namespace

Body parse(const QByteArray& rtf)
{
    return Parser().run(rtf);
}

} // namespace orvi::rtf
