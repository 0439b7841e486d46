// Pupils' files in the shared folders: each folder on the way opened without following a link, anything but a
// regular file refused unopened, and a file written and renamed in the folder it lies in.

#include "platform/base/files.h"
#include "platform/base/shared_place.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvi::shared {

/// A save that is cut short leaves its draft beside the file, ".name.XXXXXX.tallennus"; earlier saves also left
/// "name.<uuid>". One that another machine is still writing is younger than this.
constexpr int staleDraftSeconds = 60;
/// The end of a draft's name, which nobody gives a file of their own, so that a teacher's "name.backup" or
/// "name.kopio1" beside a pupil's file is never taken for one.
constexpr char draftEnding[] = ".tallennus";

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

/// Whether the file's size is more than the limit, told as a refusal.
void refuseBySize(const struct stat& info, qint64 limit, FileError::Kind kind, const QString& path)
{
    if (info.st_size > limit)
        throw refusal(kind, path,
                      "Tiedosto on " + QString::number(info.st_size) +
                          " tavua, suurempi kuin yksikään oppilaan "
                          "tiedosto, joten sitä ei käytetä.");
}

/// Refuses bytes larger than the limit before anything is written: written, such a file could be neither read nor
/// saved over again.
void refuseBySize(const QByteArray& bytes, qint64 limit, const QString& path)
{
    if (bytes.size() <= limit)
        return;
    FileError error(FileError::Kind::Unwritable, locate(path),
                    "Tallennettavaa on " + QString::number(bytes.size()) + " tavua, enemmän kuin tiedostoon " +
                        "mahtuu (" + QString::number(limit) +
                        " tavua), joten sitä ei tallennettu. Aiemmin tallennettu on ennallaan.");
    error.ownMessage = error.detail();
    error.tooLarge = true;
    throw error;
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

/// Throws when the file or folder is another login's than the pupil's, unless it is `trusted`'s.
void refuseAnothers(const struct stat& info, uid_t trusted, FileError::Kind kind, const QString& path,
                    const QString& what)
{
    if (info.st_uid == geteuid() || info.st_uid == trusted)
        return;
    FileError error = refusal(
        kind, path, what + " kuuluu käyttäjälle " + loginName(info.st_uid) + " eikä sinulle, joten sitä ei käytetä.");
    error.owner = loginName(info.st_uid);
    throw error;
}

std::optional<struct stat> Place::status() const
{
    struct stat info {};
    if (fstatat(folder.get(), name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0)
        return info;
    return std::nullopt;
}

void Place::refuseStranger(const struct stat& info, FileError::Kind kind) const
{
    if (classOwner)
        refuseAnothers(info, *classOwner, kind, path, "Tiedosto");
}

bool Place::pupils(const struct stat& info) const
{
    return !classOwner || info.st_uid == geteuid() || info.st_uid == *classOwner;
}

void Place::refuseOther(qint64 limit, FileError::Kind kind) const
{
    const auto info = status();
    if (info && S_ISLNK(info->st_mode))
        throw linkRefusal(kind, path, "Tiedoston");
    if (info && !S_ISREG(info->st_mode))
        throw notAFileRefusal(kind, path);
    if (info)
        refuseBySize(*info, limit, kind, path);
    if (info)
        refuseStranger(*info, kind);
}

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

/// A pupil's own folder: the rights of the folder it is made in, but only the pupil adds to it.
mode_t pupilFolderRights(int folder)
{
    return (folderRights(folder) & 02750) | 0700;
}

/// Makes the folder with the rights given and opens it; -1 with errno set when it cannot.
int makeFolderIn(int folder, const QByteArray& name, mode_t rights)
{
    if (mkdirat(folder, name.constData(), 0700) != 0)
        return -1;
    const int made = openat(folder, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (made >= 0)
        takeFolderRights(made, folder, rights);
    return made;
}

/// The message that sends the one who set the class up to the recipe that makes the class's folders.
const QString recipe = " Ylläpitäjä tekee luokan kansiot pääkäyttäjänä niin kuin Orvin README-tiedoston ohje "
                       "\"Setting up a class\" neuvoo.";

/// Opens the folder `name` in `folder`, a folder below the shared one whose owner is `classOwner`, making it when
/// asked to and when it is missing, and throws unless it is whose it should be (see SharedFolder).
Descriptor enterFolder(int folder, const QByteArray& name, const QString& step, uid_t classOwner,
                       SharedFolder::Subfolders whose, bool make, FileError::Kind kind, const QString& path)
{
    const bool pupils = whose == SharedFolder::Subfolders::Pupil;
    Descriptor next(openat(folder, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!next && errno == ENOENT && make) {
        // A pupil who made a folder of the whole class could remove the others' files from it.
        if (!pupils && classOwner != geteuid())
            throw refusal(kind, path,
                          "Luokan yhteistä kansiota " + step +
                              " ei ole. Oppilaan ohjelma ei tee sitä, sillä oppilas voisi silloin poistaa siitä "
                              "muiden tiedostoja." +
                              recipe);
        next = Descriptor(makeFolderIn(folder, name, pupils ? pupilFolderRights(folder) : folderRights(folder)));
        // Another machine made it meanwhile: it is used as any folder that was there.
        if (!next && errno == EEXIST)
            next = Descriptor(openat(folder, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    }
    if (!next) {
        const QString error = systemError();
        const bool missing = errno == ENOENT;
        if (isLinkAt(folder, name.constData()))
            throw linkRefusal(kind, path, "Kansion " + step);
        throw FileError(missing ? FileError::Kind::Missing : kind, path, error);
    }
    struct stat info {};
    if (fstat(next.get(), &info) != 0)
        throw FileError(kind, path, systemError());
    if (pupils) {
        refuseAnothers(info, classOwner, kind, path, "Kansio " + step);
        // Made so by earlier versions, a pupil's folder let every classmate add to it.
        if (info.st_uid == geteuid() && (info.st_mode & 022))
            fchmod(next.get(), pupilFolderRights(folder));
    } else if (info.st_uid != classOwner && info.st_uid != 0) {
        throw refusal(kind, path,
                      "Luokan yhteinen kansio " + step + " kuuluu käyttäjälle " + loginName(info.st_uid) +
                          ", joka voisi poistaa siitä muiden tiedostoja, joten sitä ei käytetä." + recipe);
    }
    return next;
}

Place placeOf(const QString& root, const QString& path, FileError::Kind kind, bool makeFolders,
              SharedFolder::Subfolders whose)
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
    std::optional<uid_t> classOwner;
    if (struct stat info{}; below && fstat(folder.get(), &info) == 0)
        classOwner = info.st_uid;
    QStringList parts = below ? relative.split(u'/', Qt::SkipEmptyParts) : QStringList{QFileInfo(file).fileName()};
    const QString name = parts.takeLast();
    for (const QString& part : parts) {
        step += u'/' + part;
        folder = enterFolder(folder.get(), QFile::encodeName(part), step, classOwner.value_or(geteuid()), whose,
                             makeFolders, kind, path);
    }
    return {.folder = std::move(folder), .name = QFile::encodeName(name), .path = file, .classOwner = classOwner};
}

/// Removes the pupil's drafts of the file that are older than `now` by the stale age, but `own`, the draft being
/// written. `now` is the time that the disk gave a draft just made: a network share stamps its files by its own clock,
/// which a machine whose clock runs ahead would misread as old. Only names that the programs give their drafts are
/// taken: anything else beside the file may be someone's copy of it.
void removeStaleDrafts(const Place& place, const QByteArray& own, time_t now)
{
    // Never destroyed: a save may run from an exit handler, as when the display is lost, after the statics made
    // later than that handler's registration are gone.
    static const QRegularExpression& draftName = *new QRegularExpression(
        "^(?:\\.(.+)\\.[A-Za-z0-9]{6}\\" + QString::fromLatin1(draftEnding) + "|(.+)\\.[0-9a-f]{32})$");
    DIR* listing = fdopendir(dup(place.folder.get()));
    if (!listing)
        return;
    const time_t stale = now - staleDraftSeconds;
    const QString file = QString::fromLocal8Bit(place.name);
    while (const dirent* entry = readdir(listing)) {
        const QByteArray name(entry->d_name);
        const QRegularExpressionMatch draft = draftName.match(QString::fromLocal8Bit(name));
        struct stat info {};
        if (name != own && draft.hasMatch() && (draft.captured(1) == file || draft.captured(2) == file) &&
            fstatat(place.folder.get(), name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode) &&
            place.pupils(info) && info.st_mtim.tv_sec < stale)
            unlinkat(place.folder.get(), name.constData(), 0);
    }
    closedir(listing);
}

/// What lies at the name now: its bytes, or nothing for nothing there. Throws as a read does.
std::optional<QByteArray> bytesAt(const Place& place, qint64 limit)
{
    try {
        const Descriptor file =
            openRegular(place.folder.get(), place.name, O_RDONLY | O_NOFOLLOW, FileError::Kind::Unwritable, place.path);
        return readAll(file.get(), limit, FileError::Kind::Unwritable, place.path);
    } catch (const FileError& error) {
        if (error.kind() == FileError::Kind::Missing)
            return std::nullopt;
        throw;
    }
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
/// name is free. Returns false when it was not free, or when `unchanged`, asked right before a replace, says that the
/// file is no longer what the caller read. The draft is the saving pupil's and gets the rights given, or without them
/// the old file's. In a sticky folder nobody but the file's owner can rename over it or remove it.
bool writeInPlace(const Place& place, const QByteArray& bytes, bool replace, std::optional<mode_t> rights = {},
                  const std::function<bool()>& unchanged = {})
{
    static constexpr std::string_view letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray draft;
    Descriptor file;
    while (!file) {
        draft = '.' + place.name + '.';
        for (int n = 0; n < 6; ++n)
            draft += letters[QRandomGenerator::global()->bounded(static_cast<int>(letters.size()))];
        draft += draftEnding;
        file = Descriptor(openat(place.folder.get(), draft.constData(),
                                 O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, rights ? 0600 : 0666));
        if (!file && errno != EEXIST)
            throw FileError(FileError::Kind::Unwritable, place.path, systemError());
    }
    if (struct stat made{}; fstat(file.get(), &made) == 0)
        removeStaleDrafts(place, draft, made.st_mtim.tv_sec);
    const auto old = place.status();
    if (rights)
        takeFolderRights(file.get(), place.folder.get(), *rights);
    else if (old && S_ISREG(old->st_mode))
        fchmod(file.get(), old->st_mode & 07777);
    const bool written = writeAll(file.get(), bytes) && fsync(file.get()) == 0;
    const int closed = close(file.release());
    if (written && closed == 0 && replace && unchanged && !unchanged()) {
        unlinkat(place.folder.get(), draft.constData(), 0);
        return false;
    }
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

} // namespace orvi::shared

namespace orvi {

using namespace shared;

QString ownLoginName()
{
    const QString name = loginName(geteuid());
    return isPlainName(name) ? name : QString::number(geteuid());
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
        const Place place = placeOf(m_folder, path, kind, false, m_subfolders);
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
    const Place place = placeOf(m_folder, path, kind, false, m_subfolders);
    place.refuseOther(limit, kind);
    const Descriptor file = openRegular(place.folder.get(), place.name, O_RDONLY | O_NOFOLLOW, kind, place.path);
    // A classmate may have made a file at the name since it was looked at.
    if (struct stat info{}; fstat(file.get(), &info) == 0)
        place.refuseStranger(info, kind);
    return readAll(file.get(), limit, kind, place.path);
}

void SharedFolder::save(const QString& path, const QByteArray& bytes, qint64 limit, Readers readers) const
{
    refuseBySize(bytes, limit, path);
    const Place place = placeOf(m_folder, path, FileError::Kind::Unwritable, true, m_subfolders);
    place.refuseOther(limit, FileError::Kind::Unwritable);
    writeInPlace(place, bytes, true, pupilFileRights(place.folder.get(), readers));
}

bool SharedFolder::replace(const QString& path, const std::optional<QByteArray>& seen, const QByteArray& bytes,
                           qint64 limit, Readers readers) const
{
    refuseBySize(bytes, limit, path);
    const Place place = placeOf(m_folder, path, FileError::Kind::Unwritable, true, m_subfolders);
    place.refuseOther(limit, FileError::Kind::Unwritable);
    return writeInPlace(place, bytes, true, pupilFileRights(place.folder.get(), readers),
                        [&] { return bytesAt(place, limit) == seen; });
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
    if (const auto info = place.status())
        place.refuseStranger(*info, FileError::Kind::Unwritable);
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
    const Place place = placeOf(m_folder, path, FileError::Kind::Unwritable, true, m_subfolders);
    place.refuseOther(limit, FileError::Kind::Unwritable);
    // An existing file is opened without O_CREAT, and a new one made so that it is known to be new.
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
        }
    }
    struct stat info {};
    try {
        const mode_t rights = pupilFileRights(place.folder.get(), Readers::Class);
        if (made)
            takeFolderRights(file.get(), place.folder.get(), rights);
        if (fstat(file.get(), &info) != 0)
            throw FileError(FileError::Kind::Unwritable, place.path, systemError());
        // Without its rights the file would take no later line, nor be the class's to read.
        if (made && (info.st_mode & 07777) != rights && fchmod(file.get(), rights) != 0)
            throw FileError(FileError::Kind::Unwritable, place.path, systemError());
        place.refuseStranger(info, FileError::Kind::Unwritable);
        refuseBySize(info, limit - bytes.size(), FileError::Kind::Unwritable, place.path);
    } catch (const FileError&) {
        // A file made here that cannot be kept, as a mount that makes every file its own gives it, goes again.
        if (made)
            unlinkat(place.folder.get(), place.name.constData(), 0);
        throw;
    }
    if (writeAll(file.get(), bytes))
        return;
    const QString error = systemError();
    const bool undone =
        made ? unlinkat(place.folder.get(), place.name.constData(), 0) == 0 : ftruncate(file.get(), info.st_size) == 0;
    throw FileError(FileError::Kind::Unwritable, place.path, undone ? error : error + ", and a part was left");
}

void SharedFolder::makeFolder(const QString& path) const
{
    const Place place = placeOf(m_folder, path, FileError::Kind::Unwritable, true, m_subfolders);
    if (place.classOwner)
        enterFolder(place.folder.get(), place.name, place.path, *place.classOwner, m_subfolders, true,
                    FileError::Kind::Unwritable, place.path);
    else if (const Descriptor made(makeFolderIn(place.folder.get(), place.name, folderRights(place.folder.get())));
             !made && errno != EEXIST)
        throw FileError(FileError::Kind::Unwritable, place.path, systemError());
}

QString SharedFolder::ownFolderBeside(const QString& path, bool make) const
{
    static constexpr std::string_view letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const Place place = placeOf(m_folder, path, FileError::Kind::Unwritable, make, m_subfolders);
    const QByteArray prefix = place.name + '.';
    if (DIR* listing = fdopendir(dup(place.folder.get()))) {
        std::optional<QByteArray> found;
        while (const dirent* entry = readdir(listing)) {
            const QByteArray name(entry->d_name);
            struct stat info {};
            if (!found && name.size() == prefix.size() + 6 && name.startsWith(prefix) &&
                std::all_of(name.begin() + prefix.size(), name.end(),
                            [](char c) { return letters.find(c) != std::string_view::npos; }) &&
                fstatat(place.folder.get(), name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
                S_ISDIR(info.st_mode) && info.st_uid == geteuid())
                found = name;
        }
        closedir(listing);
        if (found)
            return place.path + u'.' + QString::fromLocal8Bit(found->sliced(prefix.size()));
    }
    if (!make)
        return {};
    for (;;) {
        QByteArray suffix;
        for (int n = 0; n < 6; ++n)
            suffix += letters[QRandomGenerator::global()->bounded(static_cast<int>(letters.size()))];
        if (const Descriptor made(
                makeFolderIn(place.folder.get(), prefix + suffix, pupilFolderRights(place.folder.get())));
            made)
            return place.path + u'.' + QString::fromLatin1(suffix);
        if (errno != EEXIST)
            throw FileError(FileError::Kind::Unwritable, place.path + u'.' + QString::fromLatin1(suffix),
                            systemError());
    }
}

bool SharedFolder::remove(const QString& path) const
{
    std::optional<Place> place;
    try {
        place.emplace(placeOf(m_folder, path, FileError::Kind::Unwritable, false, m_subfolders));
    } catch (const FileError& error) {
        if (error.kind() == FileError::Kind::Missing)
            return false;
        throw;
    }
    if (const auto info = place->status())
        place->refuseStranger(*info, FileError::Kind::Unwritable);
    if (unlinkat(place->folder.get(), place->name.constData(), 0) == 0)
        return true;
    if (errno == ENOENT)
        return false;
    throw FileError(FileError::Kind::Unwritable, path, "cannot be removed: " + systemError());
}

} // namespace orvi
