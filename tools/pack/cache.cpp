/*
 * Makes a result once for each recipe and afterwards reads it back from its file; a maker that
 * changes while its recipe stays the same still yields the old bytes.
 */
#include "pack/cache.h"

#include "platform/base/files.h"

#include <QCryptographicHash>
#include <QFile>

namespace orvi {

Cache::Cache(QString folder) : m_folder(std::move(folder))
{
    Luo_kansiopolku(m_folder);
}

QByteArray Cache::get(const QByteArray& recipe, const std::function<QByteArray()>& make) const
{
    const QString path = m_folder + u'/' + QCryptographicHash::hash(recipe, QCryptographicHash::Sha1).toHex();
    if (QFile::exists(path))
        return readFile(path);
    QByteArray made = make();
    saveFile(path, made);
    return made;
}

} // namespace orvi
