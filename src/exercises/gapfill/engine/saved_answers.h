#pragma once

#include "platform/base/error.h"

#include <QStringList>

#include <optional>

// The ".TLK" file of an unfinished composition: the text of every gap, in text order.

namespace orvi {

/// The pupil's file for an exercise. Throws FileError when the pupil's folder name would lead elsewhere.
QString Tulkinnan_polku(const QString& tulkintakansio, const QString& oppilaan_kansio, int harjoitus);

/// All three refuse a file or pupil's folder that is a link. Where another login's folder stands at the name of the
/// pupil's folder, the file lies in a folder of the pupil's own beside it ("<folder>.<6 letters>", see
/// SharedFolder::ownFolderBeside), where the teacher finds it by the pupil's folder's name, and nothing of the
/// classmate's is read.
/// Replaces the file atomically, and returns where it lies. Throws FileError, also for a text too long for the format.
QString Tallenna_tulkinta(const QString& polku, const QStringList& vastaukset);

/// Another login's folder at the name of the pupil's folder: its refusal, which names the owner.
struct Vieras_tulkintakansio {
    FileError syy;
    QString oma_kansio; ///< the pupil's own folder beside it, where the files lie instead
};
/// Nothing where the pupil's folder is the pupil's; else the pupil's own folder beside it is made now. Throws
/// FileError.
std::optional<Vieras_tulkintakansio> Etsi_vieras_tulkintakansio(const QString& polku);

/// Throws FileError.
QStringList Lue_tulkinta(const QString& polku);
/// Whether the file is there. Throws FileError for a link or anything else that is not a file.
bool Tulkinta_löytyy(const QString& polku);

} // namespace orvi
