#pragma once

#include "platform/base/signal.h"

#include <QByteArray>
#include <QSocketNotifier>

#include <deque>
#include <memory>
#include <utility>
#include <vector>

// Unix-domain stream sockets on the event loop, for one program of this user steering another. Every descriptor is
// closed on exec, so a started program inherits none, and no write raises SIGPIPE.

namespace orvi {

/// The listening end. It takes any number of peers and hands on each message that a peer ends with the separator.
class LocalListener {
public:
    /// Listens at the full path, the socket file readable and writable by its owner only. A socket file that a crash
    /// left behind is replaced; the listener's own goes with it. A peer that sends `longest` bytes without a separator
    /// is dropped.
    LocalListener(const QString& path, char separator, qsizetype longest);
    ~LocalListener();
    LocalListener(const LocalListener&) = delete;
    LocalListener& operator=(const LocalListener&) = delete;

    bool isListening() const { return m_socket >= 0; }
    /// How many peers are connected now.
    int peers() const;

    /// A message without its separator. A listener that opens a dialog meanwhile gets the next message only after
    /// it has returned, so messages come in order.
    Signal<const QByteArray&> received;

private:
    struct Peer;

    void accept();
    void read(Peer& peer);
    void deliver();

    const char m_separator;
    const qsizetype m_longest;
    QByteArray m_file;
    std::pair<quint64, quint64> m_identity; ///< device and inode of the socket file
    int m_socket = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::vector<std::unique_ptr<Peer>> m_peers;
    std::deque<QByteArray> m_messages;
    bool m_delivering = false;
};

/// The connecting end. It never blocks: what the peer cannot take yet waits here and goes when it can.
class LocalConnection {
public:
    LocalConnection() = default;
    ~LocalConnection();
    LocalConnection(const LocalConnection&) = delete;
    LocalConnection& operator=(const LocalConnection&) = delete;

    /// Connects at once or fails at once: no listener, or only the socket file of one that has gone, is a failure,
    /// and so is an earlier connection still sending what it was given before it was disconnected.
    bool connectTo(const QString& path);
    /// False as soon as the peer is seen to have gone, or once disconnected.
    bool isConnected() const { return m_socket >= 0 && !m_closing; }
    /// Sends at once what the peer takes and queues the rest. Dropped when not connected.
    void write(const QByteArray& bytes);
    /// Bytes written and not yet taken by the peer.
    qsizetype pending() const { return m_pending.size(); }
    /// Closes once the queued bytes have gone.
    void disconnect();

private:
    void send();
    void readFromPeer();
    void close();

    int m_socket = -1;
    bool m_closing = false;
    QByteArray m_pending;
    std::unique_ptr<QSocketNotifier> m_readable;
    std::unique_ptr<QSocketNotifier> m_writable;
};

} // namespace orvi
