/*
 * Opens Qt's shared session bus connection through beside, dropping the returned handle.
 */
#include "platform/ui/session_bus.h"

#include "platform/base/beside.h"

#include <QDBusConnection>

namespace orvi {

std::future<void> connectSessionBusAside()
{
    return beside([] { QDBusConnection::sessionBus(); });
}

} // namespace orvi
