/*
 * Tests one bit of the key event itself, so no state is kept between keys.
 */
#include "reader/navigation/caps_lock.h"

#include <QKeyEvent>

namespace orvi {
namespace {

constexpr quint32 X11_lukitus = 0x2; // LockMask

} // namespace

bool CapsLock(const QKeyEvent& näppäin)
{
    return näppäin.nativeModifiers() & X11_lukitus;
}

} // namespace orvi
