#pragma once

#include "platform/base/error.h"

#include <QByteArray>
#include <QStringList>

#include <optional>

class QFile;

namespace orvi {

/// The desktop user's private folder for locks and sockets: the session's `runtime` folder when it is the user's own
/// and nobody else can enter it, else such a folder (mode 0700) below `cache`, made if need be. Empty when neither
/// can be had.
QString privateRuntimeFolder(const QString& runtime, const QString& cache);
/// The same for this session: one folder for every program, so that the workbooks find the reader's socket.
QString sessionRuntimeFolder();

/// The path as it is on this disk: "\" becomes "/", and every part is looked for in any letter case.
/// Parts that do not exist stay as given.
QString locate(const QString& path);

/// A file or folder below `folder`, located. Throws FileError when the name would lead out of the folder, so this is
/// the way to use every name that comes from a content file or a pupil's file.
QString pathIn(const QString& folder, const QString& name);

/// Throws FileError of the kind when the path, or a folder on its way from `folder`, is a link, even a dangling one.
/// Pupils can write the shared folders, so a link there could make another pupil's program read or write elsewhere.
void refuseLinks(const QString& folder, const QString& path, FileError::Kind kind = FileError::Kind::Unwritable);

/// Throws FileError of the kind when the file has a second name (a hard link), which may lie in another pupil's
/// folder: what is read through it is theirs too.
void refuseHardLinks(const QString& path, FileError::Kind kind = FileError::Kind::Unwritable);

/// Whether the name is one step of a path: not empty, no separator, no "..".
bool isPlainName(const QString& name);

bool fileExists(const QString& path);
bool folderExists(const QString& path);

/// The files of a folder that match a pattern such as "*.mtk" in any letter case: full paths, sorted by name.
QStringList listFiles(const QString& folder, const QString& pattern);

/// Creates the folder with its missing parents.
bool Luo_kansiopolku(const QString& polku);

/// Whether a file can really be created in the folder.
bool canWriteTo(const QString& folder);

/// Opens the named file for reading. Throws FileError, telling a missing file from an unreadable one.
void openForReading(QFile& file);
/// The whole file. Throws like openForReading.
QByteArray readFile(const QString& path);

/// Replaces the file atomically: it holds the old bytes or the new, whatever happens. A link in the file's place is
/// refused, and drafts that an earlier save of the file left behind when it was cut short are removed. Throws
/// FileError.
void saveFile(const QString& path, const QByteArray& bytes);
/// Like saveFile, but returns false and changes nothing when the file exists.
bool createFile(const QString& path, const QByteArray& bytes);
/// The first line of the standard input, as UTF-8, when another program gives it; nothing from a terminal, so that
/// a start by hand never waits for a line.
std::optional<QString> readInputLine();

/// Renames a damaged file to a free name beside it and returns that path. Throws FileError.
QString setAside(const QString& path);

} // namespace orvi
