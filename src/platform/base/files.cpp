#include "platform/base/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <algorithm>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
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
    static FolderListings& listings = *new FolderListings;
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

QString whyUnwritable(const QString& folder, QString* leftProbe)
{
    if (folder.isEmpty())
        return "Kansiota ei ole.";
    const QString path = locate(folder);
    // A folder on the way that the login may not enter, as for a login added to the class's group after it signed
    // in to the desktop, is there all the same.
    struct stat info {};
    if (stat(QFile::encodeName(path).constData(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR
                   ? "Kansiota ei ole."
                   : "Kansioon ei ole käyttöoikeutta: " + QString::fromLocal8Bit(std::strerror(errno));
    if (!S_ISDIR(info.st_mode))
        return "Kansiota ei ole.";
    // A file without a name leaves nothing behind, whatever the folder lets its users remove.
    const int unnamed = open(QFile::encodeName(path).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (unnamed >= 0) {
        close(unnamed);
        return {};
    }
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL && errno != ENOSYS)
        return QString::fromLocal8Bit(std::strerror(errno));
    // A file system without such files, as a network share may be, gets a named probe. Where that cannot be removed
    // again, neither can a save's draft, and saving does not work there: one probe is left, and the folder refused.
    // Asked again, the probe left the last time is tried in place of a new one.
    if (leftProbe && !leftProbe->isEmpty()) {
        QFile left(*leftProbe);
        if (left.exists() && !left.remove())
            return "Kansioon tehtyä tiedostoa " + left.fileName() + " ei voitu poistaa: " + left.errorString();
        leftProbe->clear();
    }
    QTemporaryFile probe(QDir(path).filePath("probe-XXXXXX"));
    probe.setAutoRemove(false);
    if (!probe.open())
        return probe.errorString();
    if (!probe.remove()) {
        if (leftProbe)
            *leftProbe = probe.fileName();
        return "Kansioon tehtyä tiedostoa " + probe.fileName() + " ei voitu poistaa: " + probe.errorString();
    }
    return {};
}

bool canWriteTo(const QString& folder)
{
    return whyUnwritable(folder).isEmpty();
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
