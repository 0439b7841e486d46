#pragma once

#include "platform/base/error.h"

#include <QStringList>

namespace orvi {

/// The lines of an enciphered Windows-1252 text file, split at CR LF; the piece after the last CR LF is a line too.
/// Throws FileError.
QStringList Lue_ohjelmatiedosto(const QString& polku);

/// The bytes of such a file; every line gets its CR LF.
QByteArray Kirjoita_ohjelmatiedosto(const QStringList& rivit);

/// What the pupil is told, under the title "Virhe", before a missing or damaged program file ends the program.
QString Ohjelmatiedoston_virheteksti(const FileError& virhe);

/// What the pupil is told when a file of one exercise is missing or damaged: the exercise stays closed and the
/// program goes on.
QString Harjoitustiedoston_virheteksti(const FileError& virhe);

/// The disc list: line t - 1 holds the number of the disc with the sounds of topic t. Throws FileError.
std::vector<int> Lue_pak_tiedosto(const QString& polku);

/// In the data folder: the words, one a line, that a look-up passes over at the start of a phrase.
inline constexpr QLatin1StringView Alkusanatiedosto("Alkusanat.lst");

} // namespace orvi
