#pragma once

// The steps of Mettiset's course beside the grades and boards of mettiset_step.cpp, which runs them in order.

#include "pack/course.h"

#include <QStringList>

namespace orvi {

/// The memory game's pairs as "Pelit.sis": each section "[grade:section]", an empty line, a block of pairs, an empty
/// line and a block. A side is a word, or a picture given as {kuva: ...}, which becomes its number in PW.KIZ.
/// `boards` are the sections with a board by their key, as "6:2": each needs its pairs, and pairs need their board.
QStringList memoryGameLines(Course& course, const Source& source, const std::map<QString, Source>& boards);
/// The vocabulary and its topic groups: each group a main topic whose sub-topics list their words.
void packVocabulary(Course& course, const Source& source);
/// Each exercise's screen help, which the youngest pupils also hear when it opens: its own text and the messages
/// of its type, all that the screen shows. Its text file is the exercise's ".sa2".
void packSpokenHelp(Course& course);
/// A text as the exercise files keep it.
QByteArray rtf(const QString& markdown);

} // namespace orvi
