#include "platform/base/files.h"

#include "platform/base/text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QUuid>

#include <cstdio>
#include <unistd.h>

namespace orvi {
namespace {

QString withSlashes(QString path)
{
    return path.replace(u'\\', u'/');
}

QString locateClean(const QString& path)
{
    const QFileInfo info(path);
    if (info.exists() || info.fileName().isEmpty() || info.path() == path)
        return path;
    const QDir parent(locateClean(info.path()));
    const QString name = info.fileName();
    for (const QString& entry : parent.entryList(QDir::AllEntries | QDir::Hidden, QDir::NoSort))
        if (equalsIgnoringCase(entry, name))
            return parent.filePath(entry);
    return parent.filePath(name);
}

} // namespace

QString locate(const QString& path)
{
    return locateClean(QDir::cleanPath(withSlashes(path)));
}

QString pathIn(const QString& folder, const QString& name)
{
    const QString relative = withSlashes(name);
    if (relative.startsWith(u'/') || relative.contains(u':') || relative.contains(QChar::Null) ||
        relative.split(u'/').contains(u".."))
        throw FileError::damaged(name, "the name leads out of " + folder);
    return locate(QDir(folder).filePath(relative));
}

bool isPlainName(const QString& name)
{
    const auto forbidden = [](QChar c) { return c == u'/' || c == u'\\' || c == u':' || c.unicode() < 32; };
    return !name.isEmpty() && name != u"." && !name.contains(u"..") && std::ranges::none_of(name, forbidden);
}

bool fileExists(const QString& path)
{
    return QFileInfo(locate(path)).isFile();
}

bool folderExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo(locate(path)).isDir();
}

QStringList listFiles(const QString& folder, const QString& pattern)
{
    const QDir dir(locate(folder));
    QStringList paths = dir.entryList({pattern}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (QString& path : paths)
        path = dir.filePath(path);
    return paths;
}

bool Luo_kansiopolku(const QString& polku)
{
    return !polku.isEmpty() && QDir().mkpath(locate(polku));
}

bool canWriteTo(const QString& folder)
{
    QTemporaryFile probe(QDir(locate(folder)).filePath("probe-XXXXXX"));
    return folderExists(folder) && probe.open();
}

void openForReading(QFile& file)
{
    file.setFileName(locate(file.fileName()));
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(file.exists() ? FileError::Kind::Unreadable : FileError::Kind::Missing, file.fileName(),
                        file.errorString());
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    openForReading(file);
    QByteArray bytes = file.readAll();
    if (file.error() != QFile::NoError)
        throw FileError(FileError::Kind::Unreadable, file.fileName(), file.errorString());
    return bytes;
}

void saveFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(locate(path));
    // commit() does not notice a failure of its own flush, so a full disk has to be caught before it.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
        throw FileError(FileError::Kind::Unwritable, path, file.errorString());
}

bool createFile(const QString& path, const QByteArray& bytes)
{
    // A rename never replaces a file, so the name appears with all its bytes or not at all.
    const QString target = locate(path);
    const QString draft = target + u'.' + QUuid::createUuid().toString(QUuid::Id128);
    saveFile(draft, bytes);
    if (QDir().rename(draft, target))
        return true;
    QFile::remove(draft);
    if (!QFileInfo::exists(target))
        throw FileError(FileError::Kind::Unwritable, path, "cannot be created");
    return false;
}

QString setAside(const QString& path)
{
    const QString source = locate(path);
    QString target = source + ".vioittunut";
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = source + ".vioittunut" + QString::number(n);
    if (!QDir().rename(source, target))
        throw FileError(FileError::Kind::Unwritable, path, "cannot be renamed");
    return target;
}

std::optional<QString> readInputLine()
{
    if (isatty(STDIN_FILENO))
        return std::nullopt;
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray line = input.readLine(4096);
    if (line.isEmpty())
        return std::nullopt;
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return QString::fromUtf8(line);
}

} // namespace orvi
