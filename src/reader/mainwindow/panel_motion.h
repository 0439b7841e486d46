#pragma once

#include "platform/base/clock.h"

#include <QImage>
#include <QRect>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace orvi {

/// The frames of a panel rolling open or shut in a direction of the skin: 1 from the bottom edge, 2 from the top,
/// 3 from the left, 4 from the right. `koko` is the panel's full place; the last frame is the full place when
/// opening and an empty one at the edge that stays when closing. Frames step by the whole part of the size divided
/// by `askelia`; a size smaller than the step count, or no steps, gives the end alone. Any other direction: none.
std::vector<QRect> Rullauksen_kehykset(QRect koko, int suunta, int askelia, bool avautuu);

/// The thumb of the scroll bar composed of its three pieces at a size: the top cap's first 10 rows, the middle
/// stretched between, the bottom cap's first 10 rows at the end; yellow left out, so that the track shows.
QImage Vierityspalkin_peukalo(const std::array<QImage, 3>& palat, QSize koko);

/// Rolls a panel open or shut, and slides it out of the way and back, paced by a clock. One motion at a time; while
/// a panel moves, the window's size buttons are off.
class Paneelin_liike {
public:
    Paneelin_liike(Clock& kello, std::function<void(bool liikkeessä)> kiireinen);

    /// Shows a hidden panel or hides a shown one, in the skin's direction; at once without one.
    void Rullaa_paneeli(QWidget& paneeli, int suunta, int askelia);
    /// Out by `siirto` (vertical first), or back to `pohja` (horizontal first).
    void Liikuta_paneelia(QWidget& paneeli, bool ulos, QPoint pohja, QPoint siirto);
    bool Liikkeessä() const { return m_ajastin.isActive(); }

private:
    void Seuraava();

    std::function<void(bool)> m_kiireinen;
    Timer m_ajastin;
    QWidget* m_paneeli = nullptr;
    std::vector<QRect> m_kehykset;
    std::size_t m_kehys = 0;
    bool m_piilota_lopuksi = false;
    QRect m_lopuksi;
};

} // namespace orvi
