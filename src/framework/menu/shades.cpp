/*
 * Builds one colour's edge shades in the order that `Sävysarja` declares its fields.
 */
#include "framework/menu/shades.h"

#include "platform/ui/colours.h"

namespace orvi {

Sävysarja Laske_sävyt(QColor väri)
{
    return {
        väri, Tummenna(väri, 0.05), Tummenna(väri, 0.1), Tummenna(väri, 0.5), Vaalenna(väri, 0.1), Vaalenna(väri, 0.5)};
}

} // namespace orvi
