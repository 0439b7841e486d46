#include "reader/text/panel.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace orvi {
namespace {

const QColor Muste(0x1F, 0x2A, 0x44);
const QColor Paperi(0xFA, 0xF7, 0xF0);
const QColor Korostus(0xC0, 0x76, 0x2B);

} // namespace

void Liikuteltava_paneeli::mouseMoveEvent(QMouseEvent* tapahtuma)
{
    if (!m_vedetään || !tapahtuma->buttons().testFlag(Qt::LeftButton) || !parentWidget())
        return;
    // The panel keeps inside the window, whichever edge it meets.
    const QRect alue = parentWidget()->rect();
    QPoint uusi = pos() + tapahtuma->pos() - m_tartunta;
    uusi.setX(std::clamp(uusi.x(), 0, std::max(alue.width() - width(), 0)));
    uusi.setY(std::clamp(uusi.y(), 0, std::max(alue.height() - height(), 0)));
    move(uusi);
}

void Liikuteltava_paneeli::Piirrä_tausta(QPainter& maalari, const QImage& tausta) const
{
    if (!tausta.isNull()) {
        maalari.drawImage(rect(), tausta);
        return;
    }
    maalari.setPen(QPen(Muste, 1));
    maalari.setBrush(Paperi.darker(106));
    maalari.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
}

void Liikuteltava_paneeli::Piirrä_nappi(QPainter& maalari, const Paneelin_nappi& nappi, bool painettu, bool estetty,
                                       const QString& merkki) const
{
    const QImage& kuva = estetty ? nappi.Estetty : painettu ? nappi.Painettu : nappi.Normaali;
    if (!kuva.isNull()) {
        maalari.drawImage(nappi.Paikka, kuva);
        return;
    }
    maalari.setPen(Qt::NoPen);
    maalari.setBrush(painettu && !estetty ? Korostus : Paperi);
    maalari.drawRoundedRect(nappi.Paikka, 4, 4);
    maalari.setPen(estetty ? Muste.lighter(400) : painettu ? Paperi : Muste);
    QFont fontti = font();
    fontti.setPixelSize(15);
    fontti.setBold(true);
    maalari.setFont(fontti);
    maalari.drawText(nappi.Paikka, Qt::AlignCenter, merkki);
}

} // namespace orvi
