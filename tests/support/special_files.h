#pragma once

#include <QString>

#include <atomic>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace orvi {

/// What another pupil can put in a file's place that is no file: a pipe and a socket wait for a partner for ever when
/// opened as files, and a device gives bytes without end.
enum class Special { Pipe, Socket, Device };

inline constexpr Special specialKinds[] = {Special::Pipe, Special::Socket, Special::Device};

const char* nameOf(Special kind);

/// Makes one at the path, over whatever lay there. A device can be made by root alone: false when it cannot be made.
bool makeSpecial(Special kind, const QString& path);

/// Whether the path is still one of that kind.
bool isSpecial(Special kind, const QString& path);

/// Ends the test run with a message when it lives longer than its time: a call that hangs on a pipe then fails its
/// test rather than stopping the whole suite.
class Deadline {
public:
    explicit Deadline(std::chrono::seconds time, std::string what);
    ~Deadline();
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    std::thread m_watch;
};

/// Swaps a link to the outside for the real file or folder at a place in a shared folder, and back, as fast as it
/// can for as long as it lives, as a pupil's attack on a classmate's saves would.
class Swapper {
public:
    Swapper(const QString& place, const QString& outside, bool folder);
    ~Swapper();
    Swapper(const Swapper&) = delete;
    Swapper& operator=(const Swapper&) = delete;

private:
    std::atomic<bool> m_stop = false;
    std::thread m_thread;
};

} // namespace orvi
