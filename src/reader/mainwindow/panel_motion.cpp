/*
 * Moves panels by playing a list of rectangles on one widget at a timer's pace. Rolling and
 * sliding each fill the same frame list and final place, and Seuraava steps through them and
 * settles the panel. A request made during a motion is dropped, not queued. The scroll bar's thumb
 * is composed here too, apart from any motion.
 */
#include "reader/mainwindow/panel_motion.h"

#include "platform/ui/pictures.h"

#include <QPainter>

namespace orvi {

namespace {
constexpr int Kehysväli_ms = 16;
constexpr int Enimmäiskehyksiä = 24; ///< a roll takes at most this many frames, however many steps it has
constexpr int Kannen_korkeus = 10;

// The strip of depth d along the edge that stays put. For direction 1, a panel with top 20 and
// height 100 at d = 30 gives top 90 and height 30, so its bottom edge doesn't move.
QRect Kehys(QRect koko, int suunta, int d)
{
    switch (suunta) {
    case 1:
        return {koko.left(), koko.top() + koko.height() - d, koko.width(), d};
    case 2:
        return {koko.left(), koko.top(), koko.width(), d};
    case 3:
        return {koko.left(), koko.top(), d, koko.height()};
    default:
        return {koko.left() + koko.width() - d, koko.top(), d, koko.height()};
    }
}
} // namespace

std::vector<QRect> Rullauksen_kehykset(QRect koko, int suunta, int askelia, bool avautuu)
{
    if (suunta < 1 || suunta > 4)
        return {};
    const int s = suunta <= 2 ? koko.height() : koko.width();
    const int askel = askelia > 0 ? s / askelia : 0;
    std::vector<QRect> kehykset;
    if (askel > 0) {
        if (avautuu)
            for (int d = 0; d <= s; d += askel)
                kehykset.push_back(Kehys(koko, suunta, d));
        else
            for (int d = s; d >= 0; d -= askel)
                kehykset.push_back(Kehys(koko, suunta, d));
    }
    // The end is added separately because the steps may miss it: size 100 in 30 steps moves by 3
    // and opens to 99, and this frame completes it. When the steps divide evenly, the end simply
    // appears twice.
    kehykset.push_back(avautuu ? koko : Kehys(koko, suunta, 0));
    return kehykset;
}

QImage Vierityspalkin_peukalo(const std::array<QImage, 3>& palat, QSize koko)
{
    if (koko.isEmpty())
        return {};
    QImage peukalo(koko, QImage::Format_RGB32);
    peukalo.fill(QColor(255, 255, 0));
    QPainter p(&peukalo);
    const int w = koko.width();
    // A cap is scaled to the thumb's width but keeps its own height, so its first rows aren't
    // squeezed; one shorter than 10 rows is stretched to 10.
    const auto kansi = [&](const QImage& pala, int y) {
        if (!pala.isNull())
            p.drawImage(QRect(0, y, w, Kannen_korkeus),
                        pala.scaled(w, std::max(pala.height(), Kannen_korkeus)),
                        QRect(0, 0, w, Kannen_korkeus));
    };
    kansi(palat[0], 0);
    if (!palat[1].isNull() && koko.height() > Kannen_korkeus)
        p.drawImage(QRect(0, Kannen_korkeus, w, koko.height() - Kannen_korkeus), palat[1]);
    // Drawn last, as the middle piece runs to the bottom edge and this cap covers its final 10
    // rows.
    kansi(palat[2], koko.height() - Kannen_korkeus);
    p.end();
    return colourKeyed(peukalo, QColor(255, 255, 0));
}

Paneelin_liike::Paneelin_liike(Clock& kello, std::function<void(bool)> kiireinen)
    : m_kiireinen(std::move(kiireinen)), m_ajastin(kello, [this] { Seuraava(); })
{
}

void Paneelin_liike::Rullaa_paneeli(QWidget& paneeli, int suunta, int askelia)
{
    if (Liikkeessä())
        return;
    const bool avautuu = !paneeli.isVisible();
    const QRect koko = paneeli.geometry();
    std::vector<QRect> kehykset = Rullauksen_kehykset(koko, suunta, askelia, avautuu);
    // An end alone, or no frames for an unknown direction, switches the panel at once without
    // reporting a motion.
    if (kehykset.size() <= 1) {
        paneeli.setVisible(avautuu);
        paneeli.raise();
        return;
    }
    // Fewer frames than steps, so that the roll is seen and takes a fraction of a second.
    if (kehykset.size() > Enimmäiskehyksiä) {
        std::vector<QRect> harvat;
        // Picks evenly and keeps both ends: from 35 frames it takes 0, 1, 2, 4 and so on up to 34.
        for (int i = 0; i < Enimmäiskehyksiä; ++i)
            harvat.push_back(kehykset[i * (kehykset.size() - 1) / (Enimmäiskehyksiä - 1)]);
        kehykset = std::move(harvat);
    }
    // Held without ownership until Seuraava clears it, so the panel has to live as long as the
    // motion.
    m_paneeli = &paneeli;
    m_kehykset = std::move(kehykset);
    m_kehys = 0;
    m_piilota_lopuksi = !avautuu;
    m_lopuksi = koko;
    m_kiireinen(true);
    // Set before showing, so that an opening panel doesn't flash at full size.
    paneeli.setGeometry(m_kehykset.front());
    paneeli.show();
    paneeli.raise();
    m_ajastin.startRepeating(Kehysväli_ms);
}

void Paneelin_liike::Liikuta_paneelia(QWidget& paneeli, bool ulos, QPoint pohja, QPoint siirto)
{
    if (Liikkeessä())
        return;
    const QRect alku(pohja + (ulos ? QPoint() : siirto), paneeli.size());
    const QRect loppu(pohja + (ulos ? siirto : QPoint()), paneeli.size());
    if (!paneeli.isVisible()) {
        paneeli.setGeometry(loppu);
        return;
    }
    // Out: down or up first, then sideways; back the other way round.
    const QPoint kulma = ulos ? QPoint(alku.left(), loppu.top()) : QPoint(loppu.left(), alku.top());
    m_kehykset.clear();
    for (const auto& [a, b] : {std::pair(alku.topLeft(), kulma), std::pair(kulma, loppu.topLeft())})
        for (int i = 1; i <= 8; ++i)
            m_kehykset.push_back(QRect(a + (b - a) * i / 8, paneeli.size()));
    m_paneeli = &paneeli;
    m_kehys = 0;
    m_piilota_lopuksi = false;
    m_lopuksi = loppu;
    m_kiireinen(true);
    m_ajastin.startRepeating(Kehysväli_ms);
}

void Paneelin_liike::Seuraava()
{
    if (!m_paneeli)
        return;
    if (++m_kehys < m_kehykset.size()) {
        m_paneeli->setGeometry(m_kehykset[m_kehys]);
        return;
    }
    m_ajastin.stop();
    // A closed panel keeps its full place for the next opening.
    m_paneeli->setVisible(!m_piilota_lopuksi);
    // Comes after hiding, so that a closed panel isn't seen springing back to full size.
    m_paneeli->setGeometry(m_lopuksi);
    m_paneeli = nullptr;
    // Called last, with the timer stopped and m_paneeli cleared, so a receiver may start the next
    // motion from here.
    m_kiireinen(false);
}

} // namespace orvi
