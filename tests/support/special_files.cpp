#include "support/special_files.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace orvi {

const char* nameOf(Special kind)
{
    switch (kind) {
    case Special::Pipe:
        return "Pipe";
    case Special::Socket:
        return "Socket";
    case Special::Device:
        return "Device";
    }
    return "";
}

bool makeSpecial(Special kind, const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    unlink(native.constData());
    switch (kind) {
    case Special::Pipe:
        return mkfifo(native.constData(), 0666) == 0;
    case Special::Socket: {
        // A socket's address is short, so it is named through its folder's descriptor.
        const int folder = open(QFile::encodeName(QFileInfo(path).path()).constData(), O_RDONLY | O_DIRECTORY);
        const QByteArray name =
            "/proc/self/fd/" + QByteArray::number(folder) + '/' + QFile::encodeName(QFileInfo(path).fileName());
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        bool bound = false;
        if (folder >= 0 && socket >= 0 && name.size() < static_cast<qsizetype>(sizeof address.sun_path)) {
            std::memcpy(address.sun_path, name.constData(), static_cast<size_t>(name.size()));
            // Once bound, the socket's name stays when the socket is closed: nobody answers, as after a crash.
            bound = bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        }
        for (const int descriptor : {socket, folder})
            if (descriptor >= 0)
                close(descriptor);
        return bound;
    }
    case Special::Device:
        // The same device as /dev/zero, which gives zeros for ever.
        return mknod(native.constData(), S_IFCHR | 0666, makedev(1, 5)) == 0;
    }
    return false;
}

bool isSpecial(Special kind, const QString& path)
{
    struct stat info {};
    if (lstat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    switch (kind) {
    case Special::Pipe:
        return S_ISFIFO(info.st_mode);
    case Special::Socket:
        return S_ISSOCK(info.st_mode);
    case Special::Device:
        return S_ISCHR(info.st_mode);
    }
    return false;
}

Deadline::Deadline(std::chrono::seconds time, std::string what)
    : m_watch([this, time, what = std::move(what)] {
          std::unique_lock lock(m_mutex);
          if (!m_done.wait_for(lock, time, [this] { return m_finished; })) {
              std::fprintf(stderr, "Still waiting after %lld s: %s\n", static_cast<long long>(time.count()),
                           what.c_str());
              std::_Exit(EXIT_FAILURE);
          }
      })
{
}

Deadline::~Deadline()
{
    {
        const std::scoped_lock lock(m_mutex);
        m_finished = true;
    }
    m_done.notify_all();
    m_watch.join();
}

Swapper::Swapper(const QString& place, const QString& outside, bool folder)
    : m_thread([this, place = QFile::encodeName(place), outside = QFile::encodeName(outside), folder] {
          const QByteArray aside = place + ".oikea";
          const QByteArray link = place + ".linkki";
          while (!m_stop) {
              unlink(link.constData());
              if (symlink(outside.constData(), link.constData()) != 0)
                  continue;
              if (folder) {
                  // A folder cannot be renamed over a link, so it steps aside while the link stands in its place.
                  rename(place.constData(), aside.constData());
                  rename(link.constData(), place.constData());
                  unlink(place.constData());
                  rename(aside.constData(), place.constData());
              } else {
                  // A file is swapped by renames alone, so its name is never missing.
                  rename(link.constData(), place.constData());
                  const int file = open(aside.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
                  if (file >= 0)
                      close(file);
                  rename(aside.constData(), place.constData());
              }
          }
      })
{
}

Swapper::~Swapper()
{
    m_stop = true;
    m_thread.join();
}

} // namespace orvi
