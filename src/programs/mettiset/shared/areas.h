#pragma once

#include <QRect>
#include <QString>

#include <vector>

namespace orvi {

/// n equal boxes with a margin before, between and after them; what the division leaves over stays at the far end.
/// `suunta` 1 stacks them from the top, any other value sets them side by side. n is at least 1.
std::vector<QRect> Jaa_alue_osiin(int n, int leveys, int korkeus, int marginaali, int suunta);

/// n equal boxes as Jaa_alue_osiin, but squared if asked: narrower boxes spread along the row with wider gaps, or
/// a row that is too low for them is centred across.
std::vector<QRect> Jaa_alue_ruutuihin(int n, int leveys, int korkeus, int marginaali, int suunta, bool neliöt);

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

} // namespace orvi
