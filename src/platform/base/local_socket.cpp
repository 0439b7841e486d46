/*
 * Carries separator-ended messages one way, from connecting programs to a listener, over
 * non-blocking Unix sockets driven by socket notifiers. On the listening side, readable peers are
 * drained into their own buffers, whole messages move to one shared queue, and the queue is
 * emptied through the signal. On the connecting side, bytes are sent at once as far as the kernel
 * takes them, and the rest waits for the write notifier. Both ends drop a notifier or switch it
 * off before closing its descriptor.
 */
#include "platform/base/local_socket.h"

#include <QDebug>
#include <QFile>

#include <array>
#include <cerrno>
#include <cstring>
#include <optional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace orvi {
namespace {

/// The address of a socket file, or nothing when the path does not fit into one.
std::optional<sockaddr_un> addressOf(const QString& path)
{
    // The limit counts encoded bytes, not characters, so a name with accented letters fills it
    // sooner.
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // With ">=" at least one byte of the zeroed array stays free, so sun_path always ends in a
    // zero and can be read back as a C string.
    if (name.isEmpty() || name.contains('\0') || size_t(name.size()) >= sizeof address.sun_path)
        return std::nullopt;
    std::memcpy(address.sun_path, name.constData(), name.size());
    return address;
}

int newSocket()
{
    return socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
}

bool wouldBlock(int error)
{
    return error == EAGAIN || error == EWOULDBLOCK;
}

/// Removes a socket file that nothing listens at any longer. Anything else at the path stays, and binding fails.
void removeStaleSocket(const QByteArray& name)
{
    // lstat looks at the name itself, so a link to a socket is not taken for one and stays.
    struct stat status {};
    if (lstat(name.constData(), &status) == 0 && S_ISSOCK(status.st_mode))
        unlink(name.constData());
}

} // namespace

// One accepted connection, which owns its descriptor, with the bytes received since its last
// separator.
struct LocalListener::Peer {
    explicit Peer(int socket) : socket(socket), notifier(socket, QSocketNotifier::Read) {}
    ~Peer()
    {
        // The members are destroyed only after this body, so the notifier must be switched off
        // here, before its descriptor is closed and the number can be used again.
        notifier.setEnabled(false);
        ::close(socket);
    }
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    const int socket;
    QSocketNotifier notifier;
    QByteArray unfinished;
};

LocalListener::LocalListener(const QString& path, char separator, qsizetype longest)
    : m_separator(separator), m_longest(longest)
{
    const std::optional<sockaddr_un> address = addressOf(path);
    if (!address) {
        qWarning() << "no socket can be made at" << path;
        return;
    }
    m_file = address->sun_path;
    m_socket = newSocket();
    removeStaleSocket(m_file);
    // The folder is the user's own, so nobody else can reach the file before its mode is set.
    struct stat status {};
    if (m_socket < 0 || bind(m_socket, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0 ||
        chmod(m_file.constData(), S_IRUSR | S_IWUSR) != 0 || lstat(m_file.constData(), &status) != 0 ||
        listen(m_socket, SOMAXCONN) != 0) {
        // Kept at once, since the logging and the close below may change errno.
        const int error = errno;
        qWarning() << "cannot listen at" << path << std::strerror(error);
        if (m_socket >= 0)
            ::close(m_socket);
        m_socket = -1;
        return;
    }
    // Lets the destructor tell this socket file from one that was made later at the same path.
    m_identity = {status.st_dev, status.st_ino};
    m_notifier = std::make_unique<QSocketNotifier>(m_socket, QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { accept(); });
}

LocalListener::~LocalListener()
{
    // Each peer closes its own descriptor as it is destroyed.
    m_peers.clear();
    if (m_socket < 0)
        return;
    m_notifier.reset();
    ::close(m_socket);
    // Unless a later listener has put its own in its place.
    struct stat status {};
    if (lstat(m_file.constData(), &status) == 0 &&
        std::pair<quint64, quint64>(status.st_dev, status.st_ino) == m_identity)
        unlink(m_file.constData());
}

int LocalListener::peers() const
{
    return int(m_peers.size());
}

void LocalListener::accept()
{
    int socket = -1;
    // Takes every waiting connection in one go, until accept4 fails, which it does with EAGAIN
    // when none is left.
    while ((socket = accept4(m_socket, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0) {
        auto peer = std::make_unique<Peer>(socket);
        // The raw pointer stays good when the vector grows, because the peers are held by
        // unique_ptr, and the connection ends with the peer's notifier.
        QObject::connect(&peer->notifier, &QSocketNotifier::activated, [this, peer = peer.get()] { read(*peer); });
        m_peers.push_back(std::move(peer));
    }
}

void LocalListener::read(Peer& peer)
{
    bool closed = false;
    std::array<char, 16384> chunk{};
    while (!closed) {
        const ssize_t size = recv(peer.socket, chunk.data(), chunk.size(), 0);
        if (size < 0 && errno == EINTR)
            continue;
        if (size < 0 && wouldBlock(errno))
            break;
        // Zero is an orderly end and a negative size a failed connection. An unfinished message is
        // dropped with the peer, but the whole ones queued before it are still delivered.
        if (size <= 0) {
            closed = true;
            break;
        }
        peer.unfinished.append(chunk.data(), size);
        qsizetype start = 0;
        // A chunk may hold several messages or part of one. With "\n" as separator, "ab\ncd\ne"
        // queues "ab" and "cd", start ends at 6, and "e" stays for the next chunk.
        for (qsizetype end = 0; (end = peer.unfinished.indexOf(m_separator, start)) >= 0; start = end + 1)
            m_messages.push_back(peer.unfinished.mid(start, end - start));
        peer.unfinished.remove(0, start);
        // A peer that never ends its message would otherwise be buffered without end.
        closed = peer.unfinished.size() >= m_longest;
    }
    // This destroys the peer, so the reference must not be used below.
    if (closed)
        std::erase_if(m_peers, [&](const auto& held) { return held.get() == &peer; });
    deliver();
}

void LocalListener::deliver()
{
    // A handler that runs an event loop can bring control back here through read. The inner call
    // then leaves its messages in the queue, and the outer loop takes them once the handler has
    // returned.
    if (std::exchange(m_delivering, true))
        return;
    while (!m_messages.empty()) {
        // Moved out and popped before the signal, so the handler's reference does not point into a
        // queue that may grow meanwhile.
        const QByteArray message = std::move(m_messages.front());
        m_messages.pop_front();
        received(message);
    }
    m_delivering = false;
}

LocalConnection::~LocalConnection()
{
    close();
}

bool LocalConnection::connectTo(const QString& path)
{
    // Connecting now would throw away the bytes that disconnect promised to send first. A
    // connection not being closed is simply replaced, with whatever it still had queued.
    if (m_closing)
        return false;
    close();
    const std::optional<sockaddr_un> address = addressOf(path);
    if (!address)
        return false;
    m_socket = newSocket();
    if (m_socket < 0)
        return false;
    int result = -1;
    do
        result = ::connect(m_socket, reinterpret_cast<const sockaddr*>(&*address), sizeof *address);
    while (result != 0 && errno == EINTR);
    // A local connection is made or refused at once; a listener too busy to take one counts as refused.
    if (result != 0) {
        close();
        return false;
    }
    m_readable = std::make_unique<QSocketNotifier>(m_socket, QSocketNotifier::Read);
    QObject::connect(m_readable.get(), &QSocketNotifier::activated, [this] { readFromPeer(); });
    m_writable = std::make_unique<QSocketNotifier>(m_socket, QSocketNotifier::Write);
    m_writable->setEnabled(false);
    QObject::connect(m_writable.get(), &QSocketNotifier::activated, [this] { send(); });
    return true;
}

void LocalConnection::write(const QByteArray& bytes)
{
    if (!isConnected())
        return;
    // Goes behind the bytes already waiting, which keeps the order.
    m_pending += bytes;
    send();
}

void LocalConnection::disconnect()
{
    // With bytes still queued the socket stays open and send closes it after the last one; with
    // none, close clears the flag again right away.
    m_closing = m_socket >= 0;
    if (m_pending.isEmpty())
        close();
}

void LocalConnection::send()
{
    while (!m_pending.isEmpty()) {
        const ssize_t sent = ::send(m_socket, m_pending.constData(), size_t(m_pending.size()), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent < 0 && wouldBlock(errno))
            break;
        if (sent < 0) {
            close(); // the peer has gone
            // close has destroyed the write notifier, so the lines below the loop must not be
            // reached.
            return;
        }
        // The kernel may take only a part: of 10 bytes with 4 sent, the last 6 stay for the next
        // round.
        m_pending.remove(0, sent);
    }
    // A socket with room is writable all the time, so the notifier is on only while bytes wait;
    // otherwise it would wake the event loop without end.
    m_writable->setEnabled(!m_pending.isEmpty());
    if (m_pending.isEmpty() && m_closing)
        close();
}

void LocalConnection::readFromPeer()
{
    // The peer says nothing, so anything readable is its end: a closed or reset connection.
    std::array<char, 512> ignored{};
    ssize_t size = 0;
    while ((size = recv(m_socket, ignored.data(), ignored.size(), 0)) > 0 || (size < 0 && errno == EINTR))
        continue;
    // Zero is tested first because errno says nothing after an orderly end. EAGAIN means that the
    // connection still stands.
    if (size == 0 || !wouldBlock(errno))
        close();
}

// May be called in any state and more than once: it puts every field back to unconnected, and
// queued bytes are lost.
void LocalConnection::close()
{
    m_readable.reset();
    m_writable.reset();
    if (m_socket >= 0)
        ::close(m_socket);
    m_socket = -1;
    m_closing = false;
    m_pending.clear();
}

} // namespace orvi
