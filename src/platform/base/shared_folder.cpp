// Pupils' files in the shared folders: each folder on the way opened without following a link, anything but a
// regular file refused unopened, and a file written and renamed in the folder it lies in.

#include "platform/base/files.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <chrono>
#include <optional>
#include <string_view>
#include <thread>
#include <utility>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvi {
namespace {

/// A save that is cut short leaves its draft beside the file, "name.XXXXXX"; earlier saves also left "name.<uuid>".
/// One that another machine is still writing is younger than this.
constexpr int staleDraftSeconds = 60;

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

FileError refusal(FileError::Kind kind, const QString& path, const QString& message)
{
    FileError error(kind, path, message + " Kerro asiasta opettajalle.");
    error.ownMessage = error.detail();
    return error;
}

FileError linkRefusal(FileError::Kind kind, const QString& path, const QString& place)
{
    return refusal(kind, path, place + " paikalla on linkki muualle, joten sitä ei käytetä.");
}

FileError notAFileRefusal(FileError::Kind kind, const QString& path)
{
    return refusal(kind, path, "Tiedoston paikalla on jotain muuta kuin tavallinen tiedosto, joten sitä ei käytetä.");
}

/// Whether what lies at the name is a link, however the call that met it failed.
bool isLinkAt(int folder, const char* name)
{
    struct stat info {};
    return fstatat(folder, name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(info.st_mode);
}

/// A descriptor that closes itself.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    Descriptor(Descriptor&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        std::swap(m_fd, other.m_fd);
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    int get() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }
    explicit operator bool() const { return m_fd >= 0; }

private:
    int m_fd;
};

/// Whether the file's size is more than the limit, told as a refusal.
void refuseBySize(const struct stat& info, qint64 limit, FileError::Kind kind, const QString& path)
{
    if (info.st_size > limit)
        throw refusal(kind, path,
                      "Tiedosto on " + QString::number(info.st_size) +
                          " tavua, suurempi kuin yksikään oppilaan "
                          "tiedosto, joten sitä ei käytetä.");
}

/// Opens the file with O_NONBLOCK, so that a pipe or a device answers at once, and takes it only when it is a
/// regular file; then the descriptor blocks again, as a file's reads do.
Descriptor openRegular(int folder, const QByteArray& name, int flags, FileError::Kind kind, const QString& path)
{
    Descriptor file(openat(folder, name.constData(), flags | O_NONBLOCK | O_CLOEXEC, 0666));
    if (!file) {
        const int reason = errno;
        const QString error = systemError();
        if (reason == ELOOP || (reason == ENOTDIR && isLinkAt(folder, name.constData())))
            throw linkRefusal(kind, path, "Tiedoston");
        if (reason == ENXIO || reason == EOPNOTSUPP)
            throw notAFileRefusal(kind, path);
        throw FileError(reason == ENOENT ? FileError::Kind::Missing : kind, path, error);
    }
    struct stat info {};
    if (fstat(file.get(), &info) != 0)
        throw FileError(kind, path, systemError());
    if (!S_ISREG(info.st_mode))
        throw notAFileRefusal(kind, path);
    fcntl(file.get(), F_SETFL, fcntl(file.get(), F_GETFL) & ~O_NONBLOCK);
    return file;
}

QByteArray readAll(int file, qint64 limit, FileError::Kind kind, const QString& path)
{
    struct stat info {};
    if (fstat(file, &info) != 0)
        throw FileError(kind, path, systemError());
    refuseBySize(info, limit, kind, path);
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(info.st_size));
    std::array<char, 65536> buffer{};
    for (;;) {
        const ssize_t got = ::read(file, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw FileError(kind, path, systemError());
        if (got == 0)
            return bytes;
        // A file that grows while it is read is held to its limit too.
        if (bytes.size() + got > limit) {
            info.st_size = bytes.size() + got;
            refuseBySize(info, limit, kind, path);
        }
        bytes.append(buffer.data(), got);
    }
}

bool writeAll(int file, const QByteArray& bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written = ::write(file, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

/// The folder that holds a file, opened, and the file's name in it.
struct Place {
    Descriptor folder;
    QByteArray name;
    QString path;

    std::optional<struct stat> status() const
    {
        struct stat info {};
        if (fstatat(folder.get(), name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0)
            return info;
        return std::nullopt;
    }

    /// Throws unless nothing or a regular file no larger than the limit lies at the name.
    void refuseOther(qint64 limit, FileError::Kind kind) const
    {
        const auto info = status();
        if (info && S_ISLNK(info->st_mode))
            throw linkRefusal(kind, path, "Tiedoston");
        if (info && !S_ISREG(info->st_mode))
            throw notAFileRefusal(kind, path);
        if (info)
            refuseBySize(*info, limit, kind, path);
    }
};

/// The mode of an open folder, 0 when it cannot be had.
mode_t folderMode(int folder)
{
    struct stat info {};
    return fstat(folder, &info) == 0 ? info.st_mode : 0;
}

/// What a folder made in the folder gets: its rights, its set-group-ID bit, which keeps the class's group on all
/// below, and its sticky bit, which keeps each pupil's files the pupil's own.
mode_t folderRights(int folder)
{
    const mode_t mode = folderMode(folder) & 07777;
    return mode ? mode : 0700;
}

/// Gives what the program has just made in the folder the folder's group and the rights asked for, whatever the
/// pupil's umask. A set-group-ID folder has given the group already; elsewhere a pupil of the class's group can give
/// it, and one who cannot keeps their own group, as before. Returns whether it has the folder's group.
bool takeFolderRights(int made, int folder, mode_t rights)
{
    struct stat around {};
    struct stat own {};
    const bool grouped = fstat(folder, &around) == 0 && fstat(made, &own) == 0 &&
                         (own.st_gid == around.st_gid || fchown(made, static_cast<uid_t>(-1), around.st_gid) == 0);
    fchmod(made, rights);
    return grouped;
}

/// A file of one pupil: the pupil's programs write it, the class's group may read it where the folder lets it (so
/// that a teacher of the group can copy the folder), and nobody else has it. The user file, which holds the
/// password's hash, is the pupil's alone.
mode_t pupilFileRights(int folder, Readers readers)
{
    return readers == Readers::Owner ? 0600 : 0640 & (folderMode(folder) | 0600);
}

/// A file that the whole class adds to, such as the error log: as writable as the folder it lies in.
mode_t classFileRights(int folder)
{
    return 0666 & (folderMode(folder) | 0600);
}

/// Makes the folder with the rights of the one it is made in and opens it; -1 with errno set when it cannot.
int makeFolderIn(int folder, const QByteArray& name)
{
    if (mkdirat(folder, name.constData(), 0700) != 0)
        return -1;
    const int made = openat(folder, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (made >= 0)
        takeFolderRights(made, folder, folderRights(folder));
    return made;
}

/// Opens the folder that holds the path, stepping from `root` down through each folder on the way without following a
/// link, and making the missing ones when asked to.
Place placeOf(const QString& root, const QString& path, FileError::Kind kind, bool makeFolders)
{
    const QString file = locate(path);
    const QString top = root.isEmpty() ? QString() : locate(root);
    const QString relative = top.isEmpty() ? QString() : QDir(top).relativeFilePath(file);
    const bool below = !relative.isEmpty() && relative != u"." && relative != u".." && !relative.startsWith(u"../");
    QString step = below ? top : QFileInfo(file).path();
    if (makeFolders)
        QDir().mkpath(step);
    Descriptor folder(open(QFile::encodeName(step).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder)
        throw FileError(errno == ENOENT ? FileError::Kind::Missing : kind, path, systemError());
    QStringList parts = below ? relative.split(u'/', Qt::SkipEmptyParts) : QStringList{QFileInfo(file).fileName()};
    const QString name = parts.takeLast();
    for (const QString& part : parts) {
        step += u'/' + part;
        const QByteArray native = QFile::encodeName(part);
        const int flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
        int next = openat(folder.get(), native.constData(), flags);
        if (next < 0 && errno == ENOENT && makeFolders)
            next = makeFolderIn(folder.get(), native);
        if (next < 0) {
            const QString error = systemError();
            const bool missing = errno == ENOENT;
            if (isLinkAt(folder.get(), native.constData()))
                throw linkRefusal(kind, path, "Kansion " + step);
            throw FileError(missing ? FileError::Kind::Missing : kind, path, error);
        }
        folder = Descriptor(next);
    }
    return {.folder = std::move(folder), .name = QFile::encodeName(name), .path = file};
}

void removeStaleDrafts(const Place& place)
{
    static const QRegularExpression draftSuffix("^(?:[A-Za-z0-9]{6}|[0-9a-f]{32})$");
    const QByteArray prefix = place.name + '.';
    DIR* listing = fdopendir(dup(place.folder.get()));
    if (!listing)
        return;
    const time_t stale = time(nullptr) - staleDraftSeconds;
    while (const dirent* entry = readdir(listing)) {
        const QByteArray name(entry->d_name);
        struct stat info {};
        if (name.startsWith(prefix) && draftSuffix.match(QString::fromLatin1(name.sliced(prefix.size()))).hasMatch() &&
            fstatat(place.folder.get(), name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode) &&
            info.st_mtim.tv_sec < stale)
            unlinkat(place.folder.get(), name.constData(), 0);
    }
    closedir(listing);
}

/// Renames a file within its folder unless the new name is taken; false with errno set when it cannot. A file
/// system that cannot rename so, as a network share may not, gets the file's second name and then loses the first.
bool renameUnlessTaken(int folder, const QByteArray& from, const QByteArray& to)
{
    if (renameat2(folder, from.constData(), folder, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return false;
    if (linkat(folder, from.constData(), folder, to.constData(), 0) != 0)
        return false;
    unlinkat(folder, from.constData(), 0);
    return true;
}

/// Writes the bytes to a new draft beside the file and renames it to the file's name, over the file or only when the
/// name is free. Returns false when it was not free. The draft is the saving pupil's and gets the rights given, or
/// without them the old file's. In a sticky folder nobody but the file's owner can rename over it or remove it.
bool writeInPlace(const Place& place, const QByteArray& bytes, bool replace, std::optional<mode_t> rights = {})
{
    removeStaleDrafts(place);
    static constexpr std::string_view letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray draft;
    Descriptor file;
    while (!file) {
        draft = place.name + '.';
        for (int n = 0; n < 6; ++n)
            draft += letters[QRandomGenerator::global()->bounded(static_cast<int>(letters.size()))];
        file = Descriptor(openat(place.folder.get(), draft.constData(),
                                 O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, rights ? 0600 : 0666));
        if (!file && errno != EEXIST)
            throw FileError(FileError::Kind::Unwritable, place.path, systemError());
    }
    const auto old = place.status();
    if (rights)
        takeFolderRights(file.get(), place.folder.get(), *rights);
    else if (old && S_ISREG(old->st_mode))
        fchmod(file.get(), old->st_mode & 07777);
    const bool written = writeAll(file.get(), bytes) && fsync(file.get()) == 0;
    const int closed = close(file.release());
    const bool renamed =
        written && closed == 0 &&
        (replace ? renameat(place.folder.get(), draft.constData(), place.folder.get(), place.name.constData()) == 0
                 : renameUnlessTaken(place.folder.get(), draft, place.name));
    if (renamed)
        return true;
    const int reason = errno;
    const QString error = systemError();
    unlinkat(place.folder.get(), draft.constData(), 0);
    if (!replace && reason == EEXIST)
        return false;
    throw FileError(FileError::Kind::Unwritable, place.path, error);
}

/// The login's name, or its number where the system knows no name.
QString loginName(uid_t user)
{
    std::array<char, 4096> buffer{};
    struct passwd entry {};
    struct passwd* found = nullptr;
    if (getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return QString::fromLocal8Bit(found->pw_name);
    return QString::number(user);
}

/// Takes the open file's lock, waiting up to `waitMs` for the program that holds it. A program on another machine
/// sends no word when it lets go, so the wait looks again every few milliseconds; the lock is held for a save only.
/// Returns false with errno EWOULDBLOCK when the wait ran out, and with another errno where the file system has no
/// locks.
bool lockWithin(int file, int waitMs)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    for (;;) {
        if (flock(file, LOCK_EX | LOCK_NB) == 0)
            return true;
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

/// A lock file opened, or why it was not: for the pupil and the log.
struct OwnLock {
    Descriptor file;
    QString refused;
};

/// Opens the lock file at the place as the pupil's own, made if need be, unless what lies there is not the pupil's
/// own regular file.
OwnLock openOwnLock(const Place& place)
{
    Descriptor file(openat(place.folder.get(), place.name.constData(),
                           O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600));
    const int reason = errno;
    struct stat info {};
    const bool known = file ? fstat(file.get(), &info) == 0
                            : fstatat(place.folder.get(), place.name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0;
    if (known && S_ISLNK(info.st_mode))
        return {.file = Descriptor(),
                .refused = linkRefusal(FileError::Kind::Unwritable, place.path, "Lukon").detail()};
    if (known && !S_ISREG(info.st_mode))
        return {.file = Descriptor(), .refused = notAFileRefusal(FileError::Kind::Unwritable, place.path).detail()};
    if (known && info.st_uid != geteuid())
        return {.file = Descriptor(),
                .refused = place.path + ": lukon paikalla on käyttäjän " + loginName(info.st_uid) +
                           " tiedosto, joten sitä ei käytetä."};
    if (!file)
        return {.file = Descriptor(), .refused = place.path + ": " + QString::fromLocal8Bit(std::strerror(reason))};
    fchmod(file.get(), 0600);
    return {.file = std::move(file), .refused = {}};
}

} // namespace

HeldLock::HeldLock(HeldLock&& other) noexcept
    : m_descriptor(std::exchange(other.m_descriptor, -1)), m_held(std::exchange(other.m_held, false)),
      m_refused(std::move(other.m_refused))
{
}

HeldLock& HeldLock::operator=(HeldLock&& other) noexcept
{
    std::swap(m_descriptor, other.m_descriptor);
    std::swap(m_held, other.m_held);
    std::swap(m_refused, other.m_refused);
    return *this;
}

HeldLock::~HeldLock()
{
    if (m_descriptor >= 0)
        close(m_descriptor);
}

HeldLock SharedFolder::hold(const QString& path, int waitMs) const
{
    HeldLock lock;
    try {
        const Place place = placeOf(m_folder, path, FileError::Kind::Unwritable, true);
        auto [file, refused] = openOwnLock(place);
        if (file && lockWithin(file.get(), waitMs)) {
            lock.m_descriptor = file.release();
            lock.m_held = true;
            return lock;
        }
        if (file && errno == EWOULDBLOCK)
            return lock;
        lock.m_refused = file ? place.path + ": " + systemError() : refused;
    } catch (const FileError& error) {
        lock.m_refused = QString::fromUtf8(error.what());
    }
    // A lock in the desktop user's own folder, by the guarded file's name, guards this machine at least.
    const QString own = sessionRuntimeFolder();
    const QByteArray name =
        QCryptographicHash::hash(QFile::encodeName(locate(path)), QCryptographicHash::Sha256).toHex().left(32) +
        ".lock";
    Descriptor file(own.isEmpty() ? -1
                                  : open(QFile::encodeName(own + u'/').append(name).constData(),
                                         O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600));
    // Where even that cannot be had, the pupil goes on unguarded rather than not at all.
    lock.m_held = own.isEmpty() || !file || lockWithin(file.get(), waitMs) || errno != EWOULDBLOCK;
    if (lock.m_held && file)
        lock.m_descriptor = file.release();
    return lock;
}

void refuseLinks(const QString& folder, const QString& path, FileError::Kind kind)
{
    const QString file = locate(path);
    const QDir root(locate(folder));
    const QString relative = root.relativeFilePath(file);
    // A path outside the folder has only its own name checked.
    const bool below = !folder.isEmpty() && relative != u".." && !relative.startsWith(u"../");
    QString step = below ? root.path() : QFileInfo(file).path();
    for (const QString& part : (below ? relative : QFileInfo(file).fileName()).split(u'/', Qt::SkipEmptyParts)) {
        step += u'/' + part;
        if (QFileInfo(step).isSymLink())
            throw linkRefusal(kind, path, step == file ? QString("Tiedoston") : "Kansion " + step);
    }
}

void refuseHardLinks(const QString& path, FileError::Kind kind)
{
    struct stat info {};
    if (lstat(QFile::encodeName(locate(path)).constData(), &info) == 0 && S_ISREG(info.st_mode) && info.st_nlink > 1)
        throw refusal(kind, path,
                      "Tiedostolla on toinenkin nimi, joka voi olla toisen kansiossa, joten sitä ei käytetä.");
}

void openForReading(QFile& file)
{
    // The file keeps its name for the messages of those who read it, so it is opened by that name once it is known to
    // be a regular file. Only the teacher writes the folders that are read this way; pupils' files are SharedFolder's.
    const QString path = locate(file.fileName());
    openRegular(AT_FDCWD, QFile::encodeName(path), O_RDONLY, FileError::Kind::Unreadable, path);
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(file.exists() ? FileError::Kind::Unreadable : FileError::Kind::Missing, path,
                        file.errorString());
}

QByteArray readFile(const QString& path)
{
    const QString file = locate(path);
    const Descriptor opened =
        openRegular(AT_FDCWD, QFile::encodeName(file), O_RDONLY, FileError::Kind::Unreadable, file);
    return readAll(opened.get(), anySize, FileError::Kind::Unreadable, file);
}

void saveFile(const QString& path, const QByteArray& bytes)
{
    const Place place = placeOf({}, path, FileError::Kind::Unwritable, false);
    place.refuseOther(anySize, FileError::Kind::Unwritable);
    writeInPlace(place, bytes, true);
}

bool SharedFolder::contains(const QString& path, FileError::Kind kind) const
{
    try {
        const Place place = placeOf(m_folder, path, kind, false);
        place.refuseOther(anySize, kind);
        return place.status().has_value();
    } catch (const FileError& error) {
        if (error.kind() == FileError::Kind::Missing)
            return false;
        throw;
    }
}

QByteArray SharedFolder::read(const QString& path, qint64 limit, FileError::Kind kind) const
{
    const Place place = placeOf(m_folder, path, kind, false);
    place.refuseOther(limit, kind);
    const Descriptor file = openRegular(place.folder.get(), place.name, O_RDONLY | O_NOFOLLOW, kind, place.path);
    return readAll(file.get(), limit, kind, place.path);
}

void SharedFolder::save(const QString& path, const QByteArray& bytes, qint64 limit, Readers readers) const
{
    // Written, such a file could be neither read nor saved over again.
    if (bytes.size() > limit) {
        FileError error(FileError::Kind::Unwritable, locate(path),
                        "Tallennettavaa on " + QString::number(bytes.size()) + " tavua, enemmän kuin tiedostoon " +
                            "mahtuu (" + QString::number(limit) +
                            " tavua), joten sitä ei tallennettu. Aiemmin tallennettu on ennallaan.");
        error.ownMessage = error.detail();
        error.tooLarge = true;
        throw error;
    }
    const Place place = placeOf(m_folder, path, FileError::Kind::Unwritable, true);
    place.refuseOther(limit, FileError::Kind::Unwritable);
    writeInPlace(place, bytes, true, pupilFileRights(place.folder.get(), readers));
}

bool createFile(const QString& path, const QByteArray& bytes, const QString& folder, Readers readers)
{
    // A rename that replaces nothing: the name appears with all its bytes or not at all.
    const Place place = placeOf(folder, path, FileError::Kind::Unwritable, true);
    place.refuseOther(anySize, FileError::Kind::Unwritable);
    return !place.status() && writeInPlace(place, bytes, false, pupilFileRights(place.folder.get(), readers));
}

QString setAside(const QString& path, const QString& folder)
{
    const Place place = placeOf(folder, path, FileError::Kind::Unwritable, false);
    for (int n = 1;; ++n) {
        const QByteArray suffix = ".vioittunut" + (n > 1 ? QByteArray::number(n) : QByteArray());
        if (renameUnlessTaken(place.folder.get(), place.name, place.name + suffix))
            return place.path + QString::fromLatin1(suffix);
        if (errno != EEXIST)
            throw FileError(FileError::Kind::Unwritable, path, "cannot be renamed: " + systemError());
    }
}

void SharedFolder::append(const QString& path, const QByteArray& bytes, qint64 limit) const
{
    const Place place = placeOf(m_folder, path, FileError::Kind::Unwritable, true);
    place.refuseOther(limit, FileError::Kind::Unwritable);
    // The file is the class's: whoever made it, the others add to it. An existing one is opened without O_CREAT,
    // which a sticky folder may refuse for another's file, and a new one made so that it is known to be new.
    bool made = false;
    Descriptor file;
    while (!file) {
        try {
            file = openRegular(place.folder.get(), place.name, O_WRONLY | O_APPEND | O_NOFOLLOW,
                               FileError::Kind::Unwritable, place.path);
        } catch (const FileError& error) {
            if (error.kind() != FileError::Kind::Missing)
                throw;
            file = Descriptor(openat(place.folder.get(), place.name.constData(),
                                     O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
            if (!file && errno != EEXIST)
                throw FileError(FileError::Kind::Unwritable, place.path, systemError());
            made = bool(file);
            if (made)
                takeFolderRights(file.get(), place.folder.get(), classFileRights(place.folder.get()));
        }
    }
    struct stat info {};
    if (fstat(file.get(), &info) != 0)
        throw FileError(FileError::Kind::Unwritable, place.path, systemError());
    refuseBySize(info, limit - bytes.size(), FileError::Kind::Unwritable, place.path);
    if (writeAll(file.get(), bytes))
        return;
    const QString error = systemError();
    const bool undone =
        made ? unlinkat(place.folder.get(), place.name.constData(), 0) == 0 : ftruncate(file.get(), info.st_size) == 0;
    throw FileError(FileError::Kind::Unwritable, place.path, undone ? error : error + ", and a part was left");
}

void SharedFolder::makeFolder(const QString& path) const
{
    const Place place = placeOf(m_folder, path, FileError::Kind::Unwritable, true);
    const Descriptor made(makeFolderIn(place.folder.get(), place.name));
    if (!made && errno != EEXIST)
        throw FileError(FileError::Kind::Unwritable, place.path, systemError());
}

bool SharedFolder::remove(const QString& path) const
{
    std::optional<Place> place;
    try {
        place.emplace(placeOf(m_folder, path, FileError::Kind::Unwritable, false));
    } catch (const FileError& error) {
        if (error.kind() == FileError::Kind::Missing)
            return false;
        throw;
    }
    if (unlinkat(place->folder.get(), place->name.constData(), 0) == 0)
        return true;
    if (errno == ENOENT)
        return false;
    throw FileError(FileError::Kind::Unwritable, path, "cannot be removed: " + systemError());
}

} // namespace orvi
