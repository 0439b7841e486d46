// The lock that one pupil's programs hold around a read-merge-replace of a file in a shared folder.

#include "platform/base/files.h"
#include "platform/base/shared_place.h"

#include <QCryptographicHash>
#include <QFile>

#include <chrono>
#include <thread>
#include <utility>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvi {
namespace {

using namespace shared;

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
    // Whose it is tells the teacher who made it.
    if (known && info.st_uid != geteuid()) {
        const QString what = S_ISLNK(info.st_mode)   ? "linkki"
                             : S_ISDIR(info.st_mode) ? "kansio"
                             : S_ISREG(info.st_mode) ? "tiedosto"
                                                     : "erikoistiedosto";
        return {.file = Descriptor(),
                .refused = place.path + ": lukon paikalla on käyttäjän " + loginName(info.st_uid) + ' ' + what +
                           ", joten sitä ei käytetä."};
    }
    if (known && S_ISLNK(info.st_mode))
        return {.file = Descriptor(),
                .refused = linkRefusal(FileError::Kind::Unwritable, place.path, "Lukon").detail()};
    if (known && !S_ISREG(info.st_mode))
        return {.file = Descriptor(), .refused = notAFileRefusal(FileError::Kind::Unwritable, place.path).detail()};
    if (!file)
        return {.file = Descriptor(), .refused = place.path + ": " + QString::fromLocal8Bit(std::strerror(reason))};
    fchmod(file.get(), 0600);
    return {.file = std::move(file), .refused = {}};
}

/// What locking the guarded file itself came to.
enum class OnFile { Held, Busy, None };

/// Locks the guarded file itself, where it is there and the pupil's own: every machine of the pupil's reaches it, as
/// it does the lock beside it. Each save puts a new file at the name, so the lock counts only once the name is seen
/// to still lead to the file locked; else the new file is locked in its turn.
OnFile lockGuarded(const Place& place, int waitMs, Descriptor& held)
{
    for (int tries = 0; tries < 100; ++tries) {
        Descriptor file(
            openat(place.folder.get(), place.name.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat locked {};
        if (!file || fstat(file.get(), &locked) != 0 || !S_ISREG(locked.st_mode) || locked.st_uid != geteuid())
            return OnFile::None;
        if (!lockWithin(file.get(), waitMs))
            return errno == EWOULDBLOCK ? OnFile::Busy : OnFile::None;
        struct stat now {};
        if (fstatat(place.folder.get(), place.name.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0 &&
            now.st_dev == locked.st_dev && now.st_ino == locked.st_ino) {
            held = std::move(file);
            return OnFile::Held;
        }
    }
    return OnFile::None;
}

} // namespace

using namespace shared;

HeldLock::HeldLock(HeldLock&& other) noexcept
    : m_descriptor(std::exchange(other.m_descriptor, -1)), m_held(std::exchange(other.m_held, false)),
      m_refused(std::move(other.m_refused))
{
}

HeldLock::~HeldLock()
{
    if (m_descriptor >= 0)
        close(m_descriptor);
}

HeldLock SharedFolder::hold(const QString& path, int waitMs, const QString& guarded) const
{
    HeldLock lock;
    try {
        const Place place = placeOf(m_folder, path, FileError::Kind::Unwritable, true, m_subfolders);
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
    if (!guarded.isEmpty()) {
        try {
            Descriptor file;
            const OnFile onFile =
                lockGuarded(placeOf(m_folder, guarded, FileError::Kind::Unwritable, false, m_subfolders), waitMs, file);
            if (onFile == OnFile::Busy)
                return lock;
            if (onFile == OnFile::Held) {
                lock.m_descriptor = file.release();
                lock.m_held = true;
                return lock;
            }
        } catch (const FileError&) {
            // a folder on the way that is refused is told where the file is read and saved
        }
    }
    // Before the guarded file's first save, a lock in the desktop user's own folder, by the guarded file's name, guards
    // this machine at least.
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

} // namespace orvi
