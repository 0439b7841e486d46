#pragma once

#include "platform/ui/failure.h"

#include <QRect>
#include <QString>

#include <vector>

namespace orvi {

/// Square pictures round the edge of an area: a top and a bottom row and, for more than 12, a column at each side,
/// with the free middle for the caller's own parts.
struct Kuvien_asettelu {
    bool tehty = false;
    std::vector<QRect> paikat; ///< n + 1 entries; the last one is spare
    QRect sisä;
};

/// The message for a count outside 1 to 26.
QString Skaalausvirhe(int n);

/// 1 to 26 pictures in an area of W x H (twips); another count lays nothing out.
Kuvien_asettelu SkaalaaKuvat(int n, int W, int H);

/// SkaalaaKuvat for a window: a count that it cannot lay out is handed to `ilmoita` under the program's title.
Kuvien_asettelu SkaalaaKuvat(int n, int W, int H, const QString& otsikko, const TellFailure& ilmoita);

} // namespace orvi
