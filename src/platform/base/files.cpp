#include "platform/base/files.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QUuid>

#include <mutex>
#include <optional>
#include <unordered_map>

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace orvi {
namespace {

QString withSlashes(QString path)
{
    return path.replace(u'\\', u'/');
}

/// A folder's entries by their names folded to one case, the first of any that fold alike, as the folder stood at
/// its last change. A folder as large as the exercises' is listed once rather than at every name looked for in it.
class FolderListings {
public:
    std::optional<QString> entry(const QDir& folder, const QString& name)
    {
        struct stat info {};
        const bool known = stat(QFile::encodeName(folder.path()).constData(), &info) == 0;
        const Changed changed{info.st_mtim.tv_sec, info.st_mtim.tv_nsec};
        // A folder that changed a moment ago may change again within its clock's step, so it is read anew.
        const bool settled = known && time(nullptr) - changed.seconds >= settleSeconds;
        const std::scoped_lock lock(m_mutex);
        auto listing = m_listings.find(folder.path());
        if (listing == m_listings.end() || listing->second.changed != changed || !settled) {
            Listing read{.changed = changed, .entries = {}};
            for (const QString& entry : folder.entryList(QDir::AllEntries | QDir::Hidden, QDir::NoSort))
                read.entries.try_emplace(entry.toCaseFolded(), entry);
            if (!settled)
                return found(read, name);
            listing = m_listings.insert_or_assign(folder.path(), std::move(read)).first;
        }
        return found(listing->second, name);
    }

private:
    static constexpr int settleSeconds = 2;
    struct Changed {
        time_t seconds = 0;
        long nanoseconds = 0;
        bool operator==(const Changed&) const = default;
    };
    struct Listing {
        Changed changed;
        std::unordered_map<QString, QString> entries;
    };
    static std::optional<QString> found(const Listing& listing, const QString& name)
    {
        const auto entry = listing.entries.find(name.toCaseFolded());
        return entry == listing.entries.end() ? std::nullopt : std::optional(entry->second);
    }

    std::mutex m_mutex;
    std::unordered_map<QString, Listing> m_listings;
};

QString locateClean(const QString& path)
{
    static FolderListings listings;
    const QFileInfo info(path);
    if (info.exists() || info.fileName().isEmpty() || info.path() == path)
        return path;
    const QDir parent(locateClean(info.path()));
    const QString name = info.fileName();
    return parent.filePath(listings.entry(parent, name).value_or(name));
}

/// A real folder of this user's that nobody else can enter, made so if need be.
bool isPrivateFolder(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    if (mkdir(native.constData(), S_IRWXU) != 0 && errno != EEXIST)
        return false;
    if (lstat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid())
        return false;
    return (info.st_mode & (S_IRWXG | S_IRWXO)) == 0 || chmod(native.constData(), S_IRWXU) == 0;
}

/// A save that is cut short leaves its draft beside the file: QSaveFile's "name.XXXXXX" or createFile's
/// "name.<uuid>". One that another machine is still writing is younger than this.
constexpr int staleDraftSeconds = 60;

void removeStaleDrafts(const QString& target)
{
    static const QRegularExpression draftSuffix("^(?:[A-Za-z0-9]{6}|[0-9a-f]{32})$");
    const QFileInfo info(target);
    const QString prefix = info.fileName() + u'.';
    const QDateTime stale = QDateTime::currentDateTimeUtc().addSecs(-staleDraftSeconds);
    const QDir folder = info.dir();
    for (const QString& name :
         folder.entryList({prefix + u'*'}, QDir::Files | QDir::Hidden | QDir::System | QDir::CaseSensitive)) {
        const QFileInfo draft(folder.filePath(name));
        if (draftSuffix.match(QStringView(name).sliced(prefix.size())).hasMatch() && !draft.isSymLink() &&
            draft.lastModified() < stale)
            QFile::remove(draft.filePath());
    }
}

} // namespace

QString privateRuntimeFolder(const QString& runtime, const QString& cache)
{
    if (!runtime.isEmpty() && isPrivateFolder(runtime))
        return runtime;
    const QString own = cache + "/orvi-" + QString::number(getuid());
    return !cache.isEmpty() && QDir().mkpath(cache) && isPrivateFolder(own) ? own : QString();
}

QString sessionRuntimeFolder()
{
    return privateRuntimeFolder(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation),
                                QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation));
}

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
        if (QFileInfo(step).isSymLink()) {
            FileError error(kind, path,
                            (step == file ? QString("Tiedoston") : "Kansion " + step) +
                                " paikalla on linkki muualle, joten sitä ei käytetä. Kerro asiasta opettajalle.");
            error.ownMessage = error.detail();
            throw error;
        }
    }
}

void refuseHardLinks(const QString& path, FileError::Kind kind)
{
    struct stat info {};
    if (lstat(QFile::encodeName(locate(path)).constData(), &info) == 0 && S_ISREG(info.st_mode) && info.st_nlink > 1) {
        FileError error(kind, path,
                        "Tiedostolla on toinenkin nimi, joka voi olla toisen kansiossa, joten sitä ei käytetä. "
                        "Kerro asiasta opettajalle.");
        error.ownMessage = error.detail();
        throw error;
    }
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
    const QString target = locate(path);
    // QSaveFile would write to where a link points.
    refuseLinks(QFileInfo(target).path(), target);
    removeStaleDrafts(target);
    QSaveFile file(target);
    // commit() does not notice a failure of its own flush, so a full disk has to be caught before it.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
        throw FileError(FileError::Kind::Unwritable, path, file.errorString());
}

bool createFile(const QString& path, const QByteArray& bytes)
{
    // A rename never replaces a file, so the name appears with all its bytes or not at all.
    const QString target = locate(path);
    removeStaleDrafts(target);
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
