/*
 * Draws small icons in code. One helper prepares a transparent pixmap and hands its scaled painter
 * to a callback, so that each icon is written in the same 16 by 16 coordinates; the sheet icons
 * share a second helper.
 */
#include "programs/tarinvo/icons.h"

#include "platform/ui/colours.h"

#include <QPainter>

namespace orvi {
namespace {

constexpr int Ruudukko = 16;
// Pixels per grid unit: the pixmap is 64 by 64.
constexpr int Tarkkuus = 4;

/// Paints on a grid of 16 by 16, finely enough for sharp screens.
QIcon Piirrä_kuvake(const std::function<void(QPainter&)>& piirrä)
{
    QPixmap kuva(Ruudukko * Tarkkuus, Ruudukko * Tarkkuus);
    kuva.fill(Qt::transparent);
    QPainter painter(&kuva);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(Tarkkuus, Tarkkuus);
    piirrä(painter);
    // Painting has to end before the pixmap is turned into an icon.
    painter.end();
    return kuva;
}

void Piirrä_arkki(QPainter& painter, const QRectF& arkki, const QColor& pohja, const QColor& viiva)
{
    painter.setPen(QPen(viiva, 1));
    painter.setBrush(pohja);
    painter.drawRoundedRect(arkki, 1.5, 1.5);
    // A sheet from 1.5 to 14.5 gets lines at 4.5, 7.5 and 10.5.
    for (double y = arkki.top() + 3; y < arkki.bottom() - 2; y += 3)
        painter.drawLine(QLineF(arkki.left() + 2.5, y, arkki.right() - 2.5, y));
}

} // namespace

QIcon Paperin_kuvake(const QColor& väri)
{
    return Piirrä_kuvake([&](QPainter& painter) { Piirrä_arkki(painter, {2.5, 1.5, 11, 13}, Qt::white, väri); });
}

QIcon Paperipinon_kuvake(const QColor& väri)
{
    return Piirrä_kuvake([&](QPainter& painter) {
        // The back sheet comes first, so that the front one covers it.
        Piirrä_arkki(painter, {4.5, 0.5, 10, 12}, Vaalenna(väri, 0.6), väri);
        Piirrä_arkki(painter, {1.5, 3.5, 10, 12}, Vaalenna(väri, 0.85), väri);
    });
}

QIcon Tasauksen_kuvake(Qt::Alignment tasaus)
{
    return Piirrä_kuvake([tasaus](QPainter& painter) {
        for (int rivi = 0; rivi < 4; ++rivi) {
            // Every second row is 6 units shorter unless justified: indented by 6 at right, 3 when
            // centred, 0 at left.
            const int vajaus = rivi % 2 == 1 && tasaus != Qt::AlignJustify ? 6 : 0;
            const int sisennys = tasaus == Qt::AlignRight ? vajaus : tasaus == Qt::AlignHCenter ? vajaus / 2 : 0;
            painter.fillRect(sisennys, 1 + 4 * rivi, Ruudukko - vajaus, 2, inkColour);
        }
    });
}

} // namespace orvi
