/*
 * Checks a listener and a client connection that exchange messages, each ended by a NUL, over a
 * Unix socket file. A Channel gathers what its listener receives; a test writes from a
 * LocalConnection and then waits through waitFor or qWaitFor, which process events until the
 * result shows or patienceMs runs out. The later tests cover the socket file itself, one left
 * without a listener, its permissions, and the limit on an unfinished message.
 */
#include "platform/base/local_socket.h"
#include "support/patience.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace orvi {
namespace {

constexpr qsizetype longest = 1024;

/// The bytes of a literal with the NULs inside it, without the one that ends it.
template <size_t size>
QByteArray bytes(const char (&literal)[size])
{
    // The size of a literal counts the NUL the compiler adds: "it\0" has size 4 and gives 3 bytes,
    // the written NUL among them. Without a length QByteArray would stop at the first NUL.
    return QByteArray(literal, size - 1);
}

/// A listener and what it has received, in a private folder.
struct Channel {
    QTemporaryDir folder;
    QString path = folder.filePath("channel");
    // Members are initialised in the order they are declared, so the folder must stand before the
    // path, and the path before the listener.
    std::unique_ptr<LocalListener> listener = std::make_unique<LocalListener>(path, '\0', longest);
    QByteArrayList messages;
    Connection receiving = listener->received.connect([this](const QByteArray& m) { messages << m; });

    bool waitFor(qsizetype count) const
    {
        return QTest::qWaitFor([&] { return messages.size() >= count; }, patienceMs);
    }
};

/// A socket file as a crash leaves it: bound, and nobody listening.
void leaveStaleSocket(const QString& path)
{
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::copy(name.begin(), name.end(), address.sun_path);
    // Closing a bound socket leaves its file behind, which is the state wanted here. The zeroed
    // address ends the name with a NUL. A failed assertion returns from this helper only, and the
    // calling test goes on.
    ASSERT_EQ(bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(socket);
}

TEST(LocalSocket, CarriesMessagesWrittenTogetherOrInPiecesInOrder)
{
    Channel channel;
    ASSERT_TRUE(channel.listener->isListening());
    LocalConnection connection;
    ASSERT_TRUE(connection.connectTo(channel.path));

    // Two NULs in a row carry an empty message between them. "qu" has no end yet, so three
    // messages arrive and the rest is held until "it" completes "quit".
    connection.write(bytes("open=1.2\0\0visible=true\0qu"));
    ASSERT_TRUE(channel.waitFor(3));
    EXPECT_EQ(channel.messages, (QByteArrayList{"open=1.2", "", "visible=true"}));
    connection.write(bytes("it\0"));
    ASSERT_TRUE(channel.waitFor(4));
    EXPECT_EQ(channel.messages.back(), "quit");

    // Far more than the socket takes at once: the writer returns, and the rest follows as the listener reads.
    QByteArray many;
    // Each message is 100 characters and a NUL, so 2,020,000 bytes are written at once.
    for (int i = 0; i < 20000; ++i)
        many += QByteArray::number(i).leftJustified(100, '.') + '\0';
    connection.write(many);
    EXPECT_GT(connection.pending(), 0);
    // Disconnecting sends what waits first, and meanwhile no new connection replaces it.
    connection.disconnect();
    EXPECT_FALSE(connection.connectTo(channel.path));
    ASSERT_TRUE(channel.waitFor(4 + 20000));
    EXPECT_EQ(channel.messages.back(), QByteArray("19999").leftJustified(100, '.'));
    EXPECT_EQ(connection.pending(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return channel.listener->peers() == 0; }, patienceMs));
}

TEST(LocalSocket, AListenerThatWaitsInADialogGetsTheNextMessageAfterwards)
{
    Channel channel;
    LocalConnection connection;
    ASSERT_TRUE(connection.connectTo(channel.path));
    int depth = 0;
    int deepest = 0;
    const Connection nested = channel.listener->received.connect([&](const QByteArray& message) {
        // Counts the handlers running at once. While "first" waits in its own event loop, a nested
        // delivery of "second" would raise this to 2, though the list of messages could look the
        // same.
        deepest = std::max(deepest, ++depth);
        if (message == "first") {
            connection.write(bytes("second\0"));
            QTest::qWait(50);
        }
        --depth;
    });
    connection.write(bytes("first\0"));
    ASSERT_TRUE(channel.waitFor(2));
    EXPECT_EQ(channel.messages, (QByteArrayList{"first", "second"}));
    EXPECT_EQ(deepest, 1);
}

TEST(LocalSocket, EitherEndNoticesThatTheOtherHasGone)
{
    Channel channel;
    LocalConnection connection;
    ASSERT_TRUE(connection.connectTo(channel.path));
    // Without this wait, peers() could be 0 below because the connection was not yet accepted, and
    // the messages would be checked too early.
    ASSERT_TRUE(QTest::qWaitFor([&] { return channel.listener->peers() == 1; }, patienceMs));
    connection.write(bytes("last\0"));
    connection.disconnect();
    EXPECT_FALSE(connection.isConnected());
    ASSERT_TRUE(QTest::qWaitFor([&] { return channel.listener->peers() == 0; }, patienceMs));
    EXPECT_EQ(channel.messages, QByteArrayList{"last"});

    // Seen while the window waits for events,
    ASSERT_TRUE(connection.connectTo(channel.path));
    channel.listener.reset();
    EXPECT_FALSE(QFile::exists(channel.path));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !connection.isConnected(); }, patienceMs));
    // or on writing, which raises no SIGPIPE.
    channel.listener = std::make_unique<LocalListener>(channel.path, '\0', longest);
    ASSERT_TRUE(connection.connectTo(channel.path));
    channel.listener.reset();
    // No events are processed between the reset and this write, so the write itself must find that
    // the listener has gone.
    connection.write(bytes("lost\0"));
    EXPECT_FALSE(connection.isConnected());
}

TEST(LocalSocket, ConnectingFailsAtOnceWithoutAListener)
{
    const QTemporaryDir folder;
    leaveStaleSocket(folder.filePath("stale"));
    LocalConnection connection;
    for (const char* name : {"missing", "stale"}) {
        EXPECT_FALSE(connection.connectTo(folder.filePath(name))) << name;
        EXPECT_FALSE(connection.isConnected());
    }
    // A socket address on Linux has room for 108 bytes of path, so this name cannot fit, though a
    // file could bear it.
    EXPECT_FALSE(connection.connectTo(folder.filePath(QString(200, u'x'))));
}

TEST(LocalSocket, TheSocketFileIsTheOwnersAndReplacesOneLeftByACrash)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("channel");
    leaveStaleSocket(path);
    const LocalListener listener(path, '\0', longest);
    ASSERT_TRUE(listener.isListening());
    struct stat status {};
    ASSERT_EQ(lstat(QFile::encodeName(path).constData(), &status), 0);
    EXPECT_TRUE(S_ISSOCK(status.st_mode));
    // The mask leaves the permission bits: reading and writing for the owner, nothing for others.
    EXPECT_EQ(status.st_mode & 0777, 0600);
    LocalConnection connection;
    EXPECT_TRUE(connection.connectTo(path));

    // A file that is no socket is nobody's to remove.
    QFile other(folder.filePath("other"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("notes");
    other.close();
    // The temporary listener is destroyed within this statement, so the size check below covers
    // its destructor as well as its constructor.
    EXPECT_FALSE(LocalListener(other.fileName(), '\0', longest).isListening());
    EXPECT_EQ(QFile(other.fileName()).size(), 5);
}

TEST(LocalSocket, APeerThatNeverEndsItsMessageIsDropped)
{
    const struct {
        QByteArray bytes;
        // The two sides of the limit: 1023 letters and a NUL make 1024 bytes and are delivered,
        // while 1024 letters without a NUL cost the peer its connection.
        bool kept;
    } cases[] = {{QByteArray(longest - 1, 'a') + '\0', true}, {QByteArray(longest, 'a'), false}};
    for (const auto& c : cases) {
        Channel channel;
        LocalConnection connection;
        ASSERT_TRUE(connection.connectTo(channel.path));
        connection.write(c.bytes);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return !channel.messages.empty() || !connection.isConnected(); }, patienceMs));
        EXPECT_EQ(connection.isConnected(), c.kept);
        EXPECT_EQ(channel.listener->peers(), c.kept ? 1 : 0);
        EXPECT_EQ(channel.messages.size(), c.kept ? 1 : 0);
    }
}

} // namespace
} // namespace orvi
