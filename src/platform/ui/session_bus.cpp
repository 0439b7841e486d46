#include "platform/ui/session_bus.h"

#include <QDBusConnection>

namespace orvi {

std::future<void> connectSessionBusAside()
{
    return std::async(std::launch::async, [] { QDBusConnection::sessionBus(); });
}

} // namespace orvi
