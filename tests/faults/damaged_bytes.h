#pragma once

#include "platform/base/random.h"

#include <QByteArray>

#include <cmath>

namespace orvi {

/// Cut short, or with a few bytes changed; most often near the start, where the counts and offsets are.
inline QByteArray damaged(QByteArray bytes, Random& random)
{
    const auto somewhere = [&] { return static_cast<qsizetype>(bytes.size() * std::pow(random.next(), 3)); };
    if (random.below(3) == 0)
        return bytes.first(somewhere());
    for (int changes = random.between(1, 6); changes > 0; --changes)
        bytes[somewhere()] = static_cast<char>(random.below(256));
    return bytes;
}

} // namespace orvi
