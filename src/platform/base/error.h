#pragma once

#include <QString>

#include <stdexcept>

namespace orvi {

/// The one error that readers and writers throw. Whoever asked for the file shows the message to the pupil.
class FileError : public std::runtime_error {
public:
    enum class Kind { Missing, Unreadable, Damaged, Unwritable };

    FileError(Kind kind, const QString& path, const QString& detail)
        : std::runtime_error((path + ": " + detail).toStdString()), m_kind(kind), m_path(path), m_detail(detail)
    {
    }

    static FileError damaged(const QString& path, const QString& detail) { return {Kind::Damaged, path, detail}; }

    Kind kind() const { return m_kind; }
    const QString& path() const { return m_path; }
    const QString& detail() const { return m_detail; }

    /// What the pupil is told in place of the usual message, when the file has a message of its own.
    QString ownMessage;
    /// A save refused before anything was written, since the new bytes pass the file's limit: the old file is whole,
    /// and a smaller save may pass.
    bool tooLarge = false;
    /// The login that owns the file or folder, where that is why it was refused: a classmate's at the pupil's name.
    QString owner;

private:
    Kind m_kind;
    QString m_path;
    QString m_detail;
};

} // namespace orvi
