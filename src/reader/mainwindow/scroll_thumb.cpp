#include "reader/mainwindow/scroll_thumb.h"

#include "platform/ui/pictures.h"

#include <QPainter>

namespace orvi {
namespace {

/// The caps of the thumb are drawn this many pixels high.
constexpr int Kannen_korkeus = 10;

} // namespace

QImage Vierityspalkin_peukalo(const std::array<QImage, 3>& palat, QSize koko)
{
    if (koko.isEmpty())
        return {};
    // Each piece loses its yellow before it is scaled, so that no yellow blends into the edges of what shows.
    QImage peukalo(koko, QImage::Format_ARGB32_Premultiplied);
    peukalo.fill(Qt::transparent);
    QPainter p(&peukalo);
    const int w = koko.width();
    const auto avattu = [](const QImage& pala) {
        return colourKeyed(pala, QColor(255, 255, 0)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    const auto kansi = [&](const QImage& pala, int y) {
        if (!pala.isNull())
            p.drawImage(QRect(0, y, w, Kannen_korkeus),
                        avattu(pala).scaled(w, std::max(pala.height(), Kannen_korkeus), Qt::IgnoreAspectRatio,
                                            Qt::SmoothTransformation),
                        QRect(0, 0, w, Kannen_korkeus));
    };
    if (!palat[1].isNull() && koko.height() > 2 * Kannen_korkeus)
        p.drawImage(QPoint(0, Kannen_korkeus),
                    avattu(palat[1]).scaled(w, koko.height() - 2 * Kannen_korkeus, Qt::IgnoreAspectRatio,
                                            Qt::SmoothTransformation));
    kansi(palat[0], 0);
    kansi(palat[2], koko.height() - Kannen_korkeus);
    return peukalo;
}

} // namespace orvi
