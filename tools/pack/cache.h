#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace orvi {

/// Keeps what is slow to make, under a hash of everything it was made from.
class Cache {
public:
    explicit Cache(QString folder);

    QByteArray get(const QByteArray& recipe, const std::function<QByteArray()>& make) const;

private:
    QString m_folder;
};

} // namespace orvi
