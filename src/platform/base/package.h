#pragma once

#include "platform/base/error.h"

#include <QByteArray>
#include <QHash>
#include <QStringList>

#include <optional>
#include <vector>

namespace orvi {

/// The container of pictures, sounds and texts. Opening reads the tables; a member is read when asked for.
/// Every operation that reads throws FileError.
class Ohjelmapaketti {
public:
    struct Member {
        QString name;
        QByteArray bytes;
    };

    explicit Ohjelmapaketti(const QString& path);

    const QString& path() const { return m_path; }
    int count() const { return static_cast<int>(m_offsets.size()) - 1; }
    /// The number of the member with this name, in any letter case.
    std::optional<int> find(const QString& name) const;
    const QStringList& names() const { return m_names; }
    /// The names as the package stores them, folders and backslashes included, in the order of its table.
    const QStringList& storedNames() const { return m_storedNames; }

    QByteArray member(int number) const; ///< numbers start at 1
    QByteArray member(const QString& name) const;

    /// The bytes of a package with these members.
    static QByteArray write(const std::vector<Member>& members);

private:
    void readOffsets(const QByteArray& table, qint64 dataStart, qint64 fileSize);
    void readNames(const QByteArray& list);

    QString m_path;
    std::vector<qint64> m_offsets; ///< where each member starts, and the end of the last
    QStringList m_names;
    QStringList m_storedNames;
    QHash<QString, int> m_numbers; ///< by name in capitals
};

} // namespace orvi
