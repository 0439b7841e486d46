#pragma once

#include <QStringList>

// The ".TLK" file of an unfinished composition: the text of every gap, in text order.

namespace orvi {

/// The pupil's file for an exercise. Throws FileError when the pupil's folder name would lead elsewhere.
QString Tulkinnan_polku(const QString& tulkintakansio, const QString& oppilaan_kansio, int harjoitus);

/// Both refuse a file or pupil's folder that is a link.
/// Replaces the file atomically. Throws FileError, also for a text too long for the format.
void Tallenna_tulkinta(const QString& polku, const QStringList& vastaukset);

/// Throws FileError.
QStringList Lue_tulkinta(const QString& polku);
/// Whether the file is there. Throws FileError for a link or anything else that is not a file.
bool Tulkinta_löytyy(const QString& polku);

} // namespace orvi
