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

HeldLock SharedFolder::hold(const QString& path, int waitMs) const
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

} // namespace orvi
