#pragma once

// What the shared folder's parts have in common: a descriptor that closes itself, the place of a file reached folder
// by folder, and the refusals that they tell the pupil.

#include "platform/base/error.h"
#include "platform/base/files.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <utility>

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace orvi::shared {

/// The system's reason for the last failed call.
QString systemError();

/// A FileError whose message is for the pupil too.
FileError refusal(FileError::Kind kind, const QString& path, const QString& message);
FileError linkRefusal(FileError::Kind kind, const QString& path, const QString& place);
FileError notAFileRefusal(FileError::Kind kind, const QString& path);

/// The login's name, or its number where the system knows no name.
QString loginName(uid_t user);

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

/// The folder that holds a file, opened, and the file's name in it.
struct Place {
    Descriptor folder;
    QByteArray name;
    QString path;
    /// Who owns the shared folder that the file lies below, whom its files may belong to besides the pupil; none for
    /// a file outside one, which anyone's may be.
    std::optional<uid_t> classOwner;

    std::optional<struct stat> status() const;
    /// Throws when the file is another login's: what a classmate made at the name of a pupil's file is not the
    /// pupil's.
    void refuseStranger(const struct stat& info, FileError::Kind kind) const;
    /// Whether the file is the pupil's own, or may be: a file outside a shared folder.
    bool pupils(const struct stat& info) const;
    /// Throws unless nothing, or a regular file of the pupil's no larger than the limit, lies at the name.
    void refuseOther(qint64 limit, FileError::Kind kind) const;
};

/// Opens the folder that holds the path, stepping from `root` down through each folder on the way without following a
/// link and refusing one that is not whose it should be, and making the missing ones when asked to.
Place placeOf(const QString& root, const QString& path, FileError::Kind kind, bool makeFolders,
              SharedFolder::Subfolders whose = SharedFolder::Subfolders::Class);

} // namespace orvi::shared
