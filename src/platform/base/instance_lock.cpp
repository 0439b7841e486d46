/*
 * Holds an exclusive flock on a file for as long as the object lives; the file itself stays when
 * the descriptor is closed.
 */
#include "platform/base/instance_lock.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace orvi {

InstanceLock::InstanceLock(const QString& path)
{
    if (path.isEmpty())
        return;
    m_descriptor = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_descriptor >= 0 && ::flock(m_descriptor, LOCK_EX | LOCK_NB) != 0) {
        // Read before close, which may change errno; only EWOULDBLOCK means another holder.
        m_heldElsewhere = errno == EWOULDBLOCK;
        ::close(m_descriptor);
        m_descriptor = -1;
    }
}

InstanceLock::~InstanceLock()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

} // namespace orvi
