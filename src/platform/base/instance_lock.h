#pragma once

#include <QString>

namespace orvi {

/// Keeps a second copy of a program from running beside this one. The lock is held while this process lives and let go
/// by the system however it ends, so that a crash never leaves one behind; taking it writes nothing to disk.
class InstanceLock {
public:
    /// Takes the lock at `path`, a file in a folder of this user's own.
    explicit InstanceLock(const QString& path);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    /// True only when another process holds the lock. A lock that cannot be made at all keeps nobody from starting.
    bool heldElsewhere() const { return m_heldElsewhere; }

private:
    int m_descriptor = -1;
    bool m_heldElsewhere = false;
};

} // namespace orvi
