/*
 * Paints an option box from the state and pictures that its owner sets, and reports a click
 * without changing that state itself, so the owner must set the new value and repaint.
 */
#include "reader/navigation/option_box.h"

#include "platform/ui/colours.h"
#include "reader/navigation/panel_roles.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace orvi {

using paneeli::Korostus;

void Valintaruutu::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QImage* kuva = valittu ? kuva_kyllä : kuva_ei;
    // A missing or empty picture falls through to the drawn box.
    if (kuva && !kuva->isNull()) {
        p.drawImage(rect(), *kuva);
        return;
    }
    p.setRenderHint(QPainter::Antialiasing);
    // The inset keeps the outline inside the widget: a 13 by 13 box draws from 1 to 12.
    const QRectF ruutu = QRectF(rect()).adjusted(1, 1, -1, -1);
    p.setPen(QPen(inkColour, 1));
    p.setBrush(isEnabled() ? QColor(paperColour) : QColor(Qt::lightGray));
    p.drawRoundedRect(ruutu, 2, 2);
    if (valittu) {
        p.setPen(QPen(Korostus.darker(130), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath merkki;
        merkki.moveTo(ruutu.left() + ruutu.width() * 0.2, ruutu.center().y());
        merkki.lineTo(ruutu.left() + ruutu.width() * 0.42, ruutu.bottom() - ruutu.height() * 0.22);
        merkki.lineTo(ruutu.right() - ruutu.width() * 0.18, ruutu.top() + ruutu.height() * 0.22);
        p.setBrush(Qt::NoBrush);
        p.drawPath(merkki);
    }
}

void Valintaruutu::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing outside the box cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        m_napsautus();
}

} // namespace orvi
