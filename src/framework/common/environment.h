#pragma once

#include "platform/audio/devices.h"
#include "platform/base/clock.h"
#include "platform/base/random.h"

#include <QStringList>

namespace orvi {

/// Everything that a program takes from the machine it runs on.
struct Ympäristö {
    QString Ohjelmakansio;
    QStringList Argumentit;
    QString Ajokansio;   ///< the desktop user's private folder for locks and sockets
    QString Omat_tiedot; ///< the desktop user's data folder
    Clock& clock;
    Random& random;
    AudioOutput& kaiuttimet;
    AudioInput& mikrofoni;
};

} // namespace orvi
