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
    QImage peukalo(koko, QImage::Format_RGB32);
    peukalo.fill(QColor(255, 255, 0));
    QPainter p(&peukalo);
    const int w = koko.width();
    const auto kansi = [&](const QImage& pala, int y) {
        if (!pala.isNull())
            p.drawImage(QRect(0, y, w, Kannen_korkeus), pala.scaled(w, std::max(pala.height(), Kannen_korkeus)),
                        QRect(0, 0, w, Kannen_korkeus));
    };
    kansi(palat[0], 0);
    if (!palat[1].isNull() && koko.height() > Kannen_korkeus)
        p.drawImage(QRect(0, Kannen_korkeus, w, koko.height() - Kannen_korkeus), palat[1]);
    kansi(palat[2], koko.height() - Kannen_korkeus);
    p.end();
    return colourKeyed(peukalo, QColor(255, 255, 0));
}

} // namespace orvi
