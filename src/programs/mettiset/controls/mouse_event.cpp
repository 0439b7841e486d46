/*
 * Turns a Qt mouse event into button and key bits and a position in twips; bits add up, so left
 * and middle held together give 5.
 */
#include "programs/mettiset/controls/mouse_event.h"

#include "platform/ui/units.h"

#include <QMouseEvent>

namespace orvi {

int Hiiren_napit(Qt::MouseButtons napit)
{
    return (napit & Qt::LeftButton ? 1 : 0) | (napit & Qt::RightButton ? 2 : 0) | (napit & Qt::MiddleButton ? 4 : 0);
}

int Vaihtonäppäimet(Qt::KeyboardModifiers muuntimet)
{
    return (muuntimet & Qt::ShiftModifier ? 1 : 0) | (muuntimet & Qt::ControlModifier ? 2 : 0) |
           (muuntimet & Qt::AltModifier ? 4 : 0);
}

Hiiren_tila Hiiren_tila_tapahtumasta(const QMouseEvent& tapahtuma, QPointF alueen_alku)
{
    // Qt names no single button for a move, and on a release buttons() no longer holds the one let
    // go, so each kind needs its own source.
    const Qt::MouseButtons napit =
        tapahtuma.type() == QEvent::MouseMove ? tapahtuma.buttons() : Qt::MouseButtons(tapahtuma.button());
    const QPointF kohta = (tapahtuma.position() - alueen_alku) * twipsPerPixel;
    return {Hiiren_napit(napit), Vaihtonäppäimet(tapahtuma.modifiers()), kohta.x(), kohta.y()};
}

} // namespace orvi
