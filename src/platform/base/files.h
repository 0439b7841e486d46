#pragma once

#include "platform/base/error.h"

#include <QByteArray>
#include <QStringList>

#include <limits>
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

/// Whether a file can really be created in the folder, and removed again. Nothing is left there where the folder lets
/// its files be removed.
bool canWriteTo(const QString& folder);
/// Why canWriteTo is false, in the system's words; empty when it is true. A probe that could not be removed again is
/// kept in `leftProbe`, where one is given, and is tried again in place of a new one when the caller asks once more.
QString whyUnwritable(const QString& folder, QString* leftProbe = nullptr);

/// Opens the named file for reading. Throws FileError, telling a missing file from an unreadable one; anything but a
/// regular file, such as a pipe that would wait for ever, is refused without waiting on it.
void openForReading(QFile& file);
/// The whole file. Throws like openForReading.
QByteArray readFile(const QString& path);

/// Replaces the file atomically: it holds the old bytes or the new, whatever happens. A link or anything but a
/// regular file in the file's place is refused, and drafts that an earlier save of the file left behind when it was
/// cut short are removed: only those, by the name that a save gives its draft, never another file named like the
/// file. Throws FileError.
void saveFile(const QString& path, const QByteArray& bytes);
/// Who may read a pupil's file in a shared folder besides the pupil's own programs: the class's group, where the
/// folder gives it any rights, or nobody.
enum class Readers { Class, Owner };

/// Like saveFile, but returns false and changes nothing when anything lies at the name. A file of a shared `folder`
/// is made there as SharedFolder::save makes it, with the missing folders on the way.
bool createFile(const QString& path, const QByteArray& bytes, const QString& folder = {},
                Readers readers = Readers::Class);
/// The first line of the standard input, as UTF-8, when another program gives it; nothing from a terminal, so that
/// a start by hand never waits for a line.
std::optional<QString> readInputLine();

/// Renames a damaged file to a free name beside it and returns that path; in a shared `folder`, as SharedFolder uses
/// its files. Throws FileError.
QString setAside(const QString& path, const QString& folder = {});

/// The name of the login that runs the program, fit to be one step of a path: its number where the system knows no
/// such name.
QString ownLoginName();

/// No limit on a file's size, for the files whose format has none.
inline constexpr qint64 anySize = std::numeric_limits<qint64>::max();

/// A lock that one pupil's programs take around a read-merge-replace of the pupil's file, so that no save of another
/// of them comes between. It is held while the object lives and let go by the system however the program ends, so
/// a crash leaves nothing that stops the next one: a lock is one that is held, not a file that exists.
///
/// Only the pupil's own programs can hold it: its file is the pupil's alone (0600). A classmate may have made a file,
/// a folder or a link of their own at its name beforehand; such a thing is never used, and never stops the pupil: the
/// lock is then taken on the guarded file itself, which every machine of the pupil's reaches too, and before its first
/// save in the desktop user's private folder, which no classmate can write, and which guards this machine alone.
/// A save there checks right before its replace that the file is still what it merged (`SharedFolder::replace`).
class HeldLock {
public:
    HeldLock() = default;
    HeldLock(HeldLock&& other) noexcept;
    HeldLock& operator=(HeldLock&&) = delete;
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;
    ~HeldLock();

    /// False when another of the pupil's programs held it for the whole wait.
    bool held() const { return m_held; }
    /// Why the lock beside the file was not used, naming the file and its owner, for the log; empty when it was.
    const QString& refused() const { return m_refused; }

private:
    friend class SharedFolder;
    int m_descriptor = -1;
    bool m_held = false;
    QString m_refused;
};

/// A folder that pupils share, such as the users folder, and the files below it. Another pupil may put a link, a pipe
/// or a device in any place there, or swap one in while a file is used. So every use steps from this folder down one
/// folder at a time and follows no link, and the name that was checked is the one that is read, written or renamed:
/// a link swapped in meanwhile sends nothing elsewhere. Anything but a regular file is refused without waiting on it,
/// and so is a file larger than its format can hold for a real pupil, before it is read or written over. Each
/// refusal is a FileError of the kind that names the file and carries a message for the pupil.
///
/// The folder itself may be reached through a link, as the settings name it. A file that does not lie below it has
/// only its own name guarded. The files' paths are located as `locate` does. createFile and setAside take the
/// shared folder too.
///
/// A class whose pupils have logins of their own shares the folder through a group: what is made here takes the
/// folder's group, and rights that do not hang on the pupil's umask. A pupil's file is written by the pupil alone (in
/// a sticky folder nobody else can rename over it or remove it).
///
/// Every file below the folder is one pupil's, so a file or a folder on the way that another login owns is refused,
/// naming the owner: a classmate may have made it at the name that the pupil's program will use. The folder's own
/// owner, who set the class up, is trusted, as is a folder of root's. The folders below are either the class's, which
/// hold every pupil's files (users/Kielivo), or each one pupil's own (a composition folder):
/// - a class's folder must be the folder's owner's or root's, as the set-up makes them: the owner of the folder that
///   holds the others' files could remove them. Where the pupil's login owns the shared folder itself, as where a
///   class shares one login, a missing one is made with the rights of the folder it is made in;
/// - a pupil's own folder is the pupil's, made so that only the pupil adds to it.
class SharedFolder {
public:
    /// Whose the folders below the shared folder are.
    enum class Subfolders { Class, Pupil };

    explicit SharedFolder(QString folder, Subfolders subfolders = Subfolders::Class)
        : m_folder(std::move(folder)), m_subfolders(subfolders)
    {
    }

    /// Whether a regular file is there: false for nothing there, a throw for anything else.
    bool contains(const QString& path, FileError::Kind kind = FileError::Kind::Unreadable) const;
    /// The whole file. Throws, Missing for nothing there.
    QByteArray read(const QString& path, qint64 limit, FileError::Kind kind = FileError::Kind::Unreadable) const;
    /// As saveFile does, making the missing folders on the way, as one pupil's file. Bytes larger than the limit
    /// are refused before anything is written, with a message for the pupil and `tooLarge`, and the old file stays.
    void save(const QString& path, const QByteArray& bytes, qint64 limit, Readers readers = Readers::Class) const;
    /// As save, but only while the file still holds `seen`, the bytes that the caller read (nothing for no file):
    /// that is looked at right before the replace, so that what another program of the pupil's saved since, where no
    /// lock kept it out, is never written over. False, with nothing changed, when the file is no longer so: the
    /// caller reads it again and merges.
    bool replace(const QString& path, const std::optional<QByteArray>& seen, const QByteArray& bytes, qint64 limit,
                 Readers readers = Readers::Class) const;
    /// Adds the bytes to the end of the pupil's file, made if need be, whole or not at all: on a full disk a cut line,
    /// or a file left empty, tells nobody anything. Nothing is added that would take the file past its limit.
    void append(const QString& path, const QByteArray& bytes, qint64 limit) const;
    /// Makes the folder, and the missing ones on the way, as save makes them; nothing when it is there.
    void makeFolder(const QString& path) const;
    /// Removes the file; false when nothing was there.
    bool remove(const QString& path) const;
    /// A pupil's own folder beside the folder `path`, for when another login's folder stands at that name:
    /// "<path>.<6 letters or digits>", so that whoever lists the folder finds it by the name. The one made before is
    /// found by its owner; else, when `make`, a new one is made as makeFolder makes a pupil's own. Empty when there is
    /// none and none is to be made.
    QString ownFolderBeside(const QString& path, bool make) const;

    /// Takes the lock `path`, a file of the pupil's own beside `guarded`, the file that it guards, so that another
    /// program of the same pupil, on this machine or another on the share, waits until this one lets go (see
    /// HeldLock). A wait of 0 only tries.
    HeldLock hold(const QString& path, int waitMs, const QString& guarded = {}) const;

private:
    QString m_folder;
    Subfolders m_subfolders;
};

} // namespace orvi
