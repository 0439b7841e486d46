#pragma once

// What the RTF parser hands to the document builder. RTF tells a paragraph's format and a table's
// shape only at their end, while a QTextDocument wants them first.

#include "platform/richtext/inline_pictures.h"

#include <QTextFormat>

#include <optional>
#include <variant>
#include <vector>

namespace orvi::rtf {

struct Run {
    QTextCharFormat format;
    std::variant<QString, TextPicture> content;
};

struct Paragraph {
    QTextBlockFormat format;
    QTextCharFormat endFormat; ///< gives an empty paragraph its height
    std::vector<Run> runs;
};

struct Cell {
    int rightEdge = 0; ///< twips
    QColor background;
    std::vector<Paragraph> paragraphs;
};

struct Row {
    int leftEdge = 0; ///< twips
    int padding = 0;  ///< twips
    bool ruled = false;
    std::vector<Cell> cells;
};

using Table = std::vector<Row>;
using Body = std::vector<std::variant<Paragraph, Table>>;

inline constexpr size_t mostColumns = 63;

/// The address of a hyperlink that is one of our fields: the prefix, then kind/number/data.
inline constexpr char fieldAddressPrefix[] = "orvi:";

Body parse(const QByteArray& rtf);

} // namespace orvi::rtf
