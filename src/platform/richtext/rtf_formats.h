#pragma once

// The control words that set character and paragraph formats.

#include "platform/richtext/rtf_lexer.h"

#include <QTextFormat>

#include <vector>

namespace orvi::rtf {

/// A length in twips as document pixels, kept within what a page can hold.
double toPixels(int twips);

/// The colour table; an invalid colour stands for the automatic one.
using Colours = std::vector<QColor>;
QColor colourAt(const Colours& colours, int index);

/// These return false for a word that is none of theirs.
bool applyCharacterWord(QTextCharFormat& format, const Token& word, const Colours& colours);

struct ParagraphState {
    QTextBlockFormat format;
    QTextOption::TabType nextTab = QTextOption::LeftTab;
    int lineSpacing = 0;
    bool proportionalSpacing = false;
    bool inTable = false;

    bool apply(const Token& word, const Colours& colours);
    QTextBlockFormat blockFormat(bool holdsTab) const;
};

} // namespace orvi::rtf
