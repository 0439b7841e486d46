#pragma once

#include <QPointF>
#include <Qt>

class QMouseEvent;

namespace orvi {

/// A mouse event as the controls report it: the buttons (1 left, 2 right, 4 middle), the shift keys (1 shift,
/// 2 control, 4 alt) and the position in twips in the part that took it.
struct Hiiren_tila {
    int Button = 0;
    int Shift = 0;
    double X = 0;
    double Y = 0;
};

int Hiiren_napit(Qt::MouseButtons napit);
int Vaihtonäppäimet(Qt::KeyboardModifiers muuntimet);
/// For a press or release the button that changed; for a move the buttons held.
Hiiren_tila Hiiren_tila_tapahtumasta(const QMouseEvent& tapahtuma, QPointF alueen_alku);

} // namespace orvi
