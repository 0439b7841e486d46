#pragma once

#include <QString>
#include <QStringList>

namespace orvi {

/// Typographic quotes and the en dash as plain characters; the length stays, so offsets still hold.
QString Korvaa_lainausmerkit(QString teksti);

/// The twelve characters that end a word for the whole-word test. A place outside the text counts as one too.
bool Onko_erotin(QChar merkki);
/// Whether the `pituus` characters from `alku` stand in the text as a word of their own.
bool FindKokoSana(const QString& teksti, qsizetype alku, qsizetype pituus);

/// The sentence around a hit at `kohta`, as the result tree shows it: from the last line break or end mark before
/// it (the text's start when there is none) to the next end mark (the text's end when there is none). A closing
/// full stop is left out, "?", "!" and a tab stay; over 50 characters it is cut and "..." added.
QString Anna_Pätkä(const QString& teksti, qsizetype kohta);
/// A snippet as a tree row: tabs and some symbols as blanks, no line feeds, no outer blanks.
QString Siivoa_pätkä(QString pätkä);

/// Whether a character may belong to a word for the splitter: letters, digits and a few marks inside words.
bool OnkoKirjain(QChar merkki);
/// Line breaks off the front and the end, and tabs off the front.
QString SiistiSana(QString sana);
/// The words of a text for the splitter, without the marks round them; one empty word when none is left.
QStringList PätkiSanoiksi2(QString teksti);

} // namespace orvi
