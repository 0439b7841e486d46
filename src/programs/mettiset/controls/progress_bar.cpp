/*
 * Turns a button's progress bar settings into whole-pixel measures and paints the bar in a
 * bevelled grey frame. `Mitoita_edistymispalkki` does the scaling once; the two part rectangles
 * and the painting then work from that one set of numbers. Fractional offsets such as 1.4 are
 * added as doubles and rounded last, when a point or rectangle is made.
 */
#include "programs/mettiset/controls/progress_bar.h"

#include "platform/base/numbers.h"
#include "platform/ui/units.h"

#include <QPainter>

namespace orvi {

namespace {

int r(double arvo)
{
    return roundToEven(arvo);
}

/// A rectangle as the bar's steps give it: the end point itself is left out.
QRect Väli(double x1, double y1, double x2, double y2)
{
    // QRect takes its second point as the last pixel inside, hence the 1 taken off after rounding.
    // Rectangles that share an edge value thus meet without gap or overlap, and an equal start and
    // end give an empty one.
    return QRect(QPoint(r(x1), r(y1)), QPoint(r(x2) - 1, r(y2) - 1));
}

void Murtoviiva(QPainter& piirtäjä, const QColor& väri, std::initializer_list<QPointF> pisteet)
{
    piirtäjä.setPen(QPen(väri, 1));
    QPolygon viiva;
    for (const QPointF& piste : pisteet)
        viiva << QPoint(r(piste.x()), r(piste.y()));
    piirtäjä.drawPolyline(viiva);
}

} // namespace

Edistymispalkin_mitat Mitoita_edistymispalkki(QSizeF kuva, const Näppäimen_ominaisuudet& o)
{
    Edistymispalkin_mitat m;
    const double w = kuva.width(), h = kuva.height();
    m.L = r(w * o.ProgressBarLeft / twipsPerPixel);
    m.T = r(h * o.ProgressBarTop / twipsPerPixel);
    m.A = r(h * o.ProgressBarWidth / twipsPerPixel);
    m.B = r(w * o.ProgressBarHeight / twipsPerPixel);
    m.c = r(m.A / 9.0);
    // A bar 18 thick and 100 long gets a border of 2 and an inner length of 100 - 4 - 2.8 = 93.2,
    // so 93.
    m.n = r(m.B - 2 * m.c - 2.8);
    m.V = std::min(o.ProgressBarValue, 100);
    m.vaaka = o.ProgressBarDirection == 1;
    m.väri = o.ProgressBarColor;
    return m;
}

// A horizontal bar fills from the left, a vertical one from the bottom up. With L = T = 0, A = 18,
// B = 100 and V = 50, osa is 46.5: the horizontal fill covers columns 3 to 49 and `Tyhjä` 50 to
// 96.
QRect Edistymispalkin_mitat::Täytetty() const
{
    const double osa = V * n / 100.0;
    if (vaaka)
        return Väli(L + c + 1.4, T + c + 1.4, osa + L + c + 1.4, T + A - c - 1.4);
    return Väli(L + c + 1.4, T + B - c - 1.4 - osa, L + A - c - 1.4, T + B - c - 1.4);
}

QRect Edistymispalkin_mitat::Tyhjä() const
{
    const double osa = V * n / 100.0;
    if (vaaka)
        return Väli(osa + L + c + 1.4, T + c + 1.4, L + B - c - 1.4, T + A - c - 1.4);
    return Väli(L + c + 1.4, T + c + 1.4, L + A - c - 1.4, n - osa + T + c + 2.8);
}

void Piirrä_edistymispalkki(QPainter& piirtäjä, const Edistymispalkin_mitat& m)
{
    const QColor harmaa(207, 207, 207);
    const int L = m.L, T = m.T, A = m.A, B = m.B, c = m.c;
    piirtäjä.save();
    piirtäjä.setRenderHint(QPainter::Antialiasing, false);
    if (m.vaaka) {
        piirtäjä.fillRect(Väli(L, T, L + B, T + c), harmaa);
        piirtäjä.fillRect(Väli(L, T + c, L + c, T + A - c), harmaa);
        piirtäjä.fillRect(Väli(L, T + A - c, L + B - c, T + A), harmaa);
        piirtäjä.fillRect(Väli(L + B - c, T + c, L + B, T + A), harmaa);
    } else {
        piirtäjä.fillRect(Väli(L, T, L + A, T + c), harmaa);
        piirtäjä.fillRect(Väli(L, T + c, L + c, T + B - c), harmaa);
        piirtäjä.fillRect(Väli(L + A - c, T + c, L + A, T + B - c), harmaa);
        piirtäjä.fillRect(Väli(L, T + B - c, L + A, T + B), harmaa);
    }
    // Goes before the fill: in a vertical bar of the same sizes both parts hold row 50, and the
    // later painting wins there.
    piirtäjä.fillRect(m.Tyhjä(), harmaa);
    if (m.vaaka) {
        // The outer lines run one pixel outside the frame. Black follows white, so it takes the
        // corner pixels they share. A vertical bar has its light and dark sides turned a quarter
        // anticlockwise.
        Murtoviiva(piirtäjä, Qt::white, {{L - 1.4, T + A - 1.4}, {L - 1.4, T - 1.4}, {L + B + 0.0, T - 1.4}});
        Murtoviiva(
            piirtäjä, Qt::white,
            {{L + B - c - 1.4, T + c + 0.0}, {L + B - c - 1.4, T + A - c - 1.4}, {L + c - 1.4, T + A - c - 1.4}});
        Murtoviiva(piirtäjä, Qt::black, {{L + B + 0.0, T - 1.4}, {L + B + 0.0, T + A + 0.0}, {L - 1.4, T + A + 0.0}});
        Murtoviiva(piirtäjä, Qt::black,
                   {{L + B - c - 2.1, T + c + 0.0}, {L + c + 0.0, T + c + 0.0}, {L + c + 0.0, T + A - c - 1.4}});
    } else {
        Murtoviiva(piirtäjä, Qt::white, {{L - 1.4, T + 0.0}, {L - 1.4, T + B + 0.0}, {L + A + 0.0, T + B + 0.0}});
        Murtoviiva(piirtäjä, Qt::white,
                   {{L + c + 0.0, T + c + 0.0}, {L + A - c - 1.4, T + c + 0.0}, {L + A - c - 1.4, T + B - c + 0.0}});
        Murtoviiva(piirtäjä, Qt::black, {{L - 1.4, T - 1.4}, {L + A + 0.0, T - 1.4}, {L + A + 0.0, T + B + 1.4}});
        Murtoviiva(piirtäjä, Qt::black,
                   {{L + c + 0.0, T + c + 1.4}, {L + c + 0.0, T + B - c - 1.4}, {L + A - c - 1.4, T + B - c - 1.4}});
    }
    piirtäjä.fillRect(m.Täytetty(), m.väri);
    piirtäjä.restore();
}

} // namespace orvi
