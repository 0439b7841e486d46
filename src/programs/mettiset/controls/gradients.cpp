/*
 * Shades a picture with a colour that fades towards white, either in straight bands or in slanting
 * rows of squares. Piirrä_kehysliukuväri hands right angles to Piirrä_suora_liukuväri; for other
 * angles Neliörivit supplies the start corner, the step along a row, the row's end and the next
 * row's start, while the loop paints and lightens. Sizes come in as twips and are turned into
 * unrounded pixels.
 */
#include "programs/mettiset/controls/gradients.h"

#include "platform/base/numbers.h"
#include "platform/ui/units.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace orvi {

QSizeF Pikselikoko(QSizeF twipit)
{
    return twipit / twipsPerPixel;
}

namespace {

/// One step lighter, never past white: a small frame would otherwise carry a component into the next.
int Vaalenna(int komponentti, double jakaja)
{
    // The fade can stall short of white: with divisor 60, a component of 230 gains 0.42 and rounds
    // back to 230.
    return std::min(255, roundToEven(komponentti + (255 - komponentti) / jakaja));
}

QColor Vaalenna(const QColor& väri, double jakaja)
{
    return {Vaalenna(väri.red(), jakaja), Vaalenna(väri.green(), jakaja), Vaalenna(väri.blue(), jakaja)};
}

/// The rows of squares of a diagonal angle, one quadrant's rules at a time.
class Neliörivit {
public:
    // `kulma` must be 1-359 and no multiple of 90, or the divisions by k, 90 - k or t could meet
    // zero. The quadrant picks the start corner, and k is the angle within it. For 130 the
    // quadrant is 1, k is 40 and the side is 250 / 50 + 1 = 6, starting at the bottom right.
    Neliörivit(double leveys, double korkeus, int kulma) : W(leveys), H(korkeus), a(kulma)
    {
        const int neljännes = (a - 1) / 90;
        const int k = a - 90 * neljännes;
        t = std::tan(k * 3.14 / 180);
        s = 250.0 / (neljännes % 2 == 0 ? k : 90 - k) + 1;
        const int oikea = roundToEven(W - s);
        const int ala = roundToEven(H - s);
        const QPoint alut[] = {{oikea, 0}, {oikea, ala}, {0, ala}, {0, 0}};
        alku = alut[neljännes];
    }

    double s;
    QPoint alku;

    bool Valmis(QPoint p) const
    {
        if (a < 90)
            return p.y() >= H && p.x() <= 0;
        if (a < 270)
            return p.y() <= -s;
        return p.y() >= H + s;
    }

    // One axis moves by a whole side and the other by the slope's share of it, never more, so
    // neighbours in a row leave no gap. At 30 degrees that is s across and about 0.58 s down; at
    // 60 it is 0.58 s across and s down.
    QPoint Askel(QPoint p) const
    {
        const double x = p.x(), y = p.y();
        const auto kohta = [](double uusi_x, double uusi_y) {
            return QPoint(roundToEven(uusi_x), roundToEven(uusi_y));
        };
        if (a <= 45)
            return kohta(x + s, y + t * s);
        if (a < 90)
            return kohta(x + s / t, y + s);
        if (a <= 135)
            return kohta(x + t * s, y - s);
        if (a < 180)
            return kohta(x + s, y - s / t);
        if (a <= 225)
            return kohta(x - s, y - t * s);
        if (a < 270)
            return kohta(x - s / t, y - s);
        if (a <= 315)
            return kohta(x - t * s, y + s);
        return kohta(x - s, y + s / t);
    }

    bool Rivin_loppu(QPoint p) const
    {
        const double x = p.x(), y = p.y();
        if (a <= 45)
            return x > W - 4 || y > H;
        if (a < 90)
            return x > W || y > H;
        if (a <= 135)
            return x > W || y + s < 0;
        if (a < 180)
            return x + s > W || y + s < 0;
        if (a < 270)
            return x + s < 0 || y + s < 0;
        return x + s < 0 || y > H;
    }

    QPoint Seuraava_rivi(QPoint rivin_alku) const
    {
        // Row starts slide along the top or bottom edge, left below 180 degrees and right above.
        // Once past the side edge, Askel carries them on along the slope, so they then move up or
        // down that side.
        QPoint p(roundToEven(a < 180 ? rivin_alku.x() - s : rivin_alku.x() + s), rivin_alku.y());
        const bool reunan_yli = a < 180 ? p.x() + s < 0 : p.x() > W;
        return reunan_yli ? Askel(p) : p;
    }

private:
    double W, H;
    int a;
    double t = 0;
};

} // namespace

void Piirrä_kehysliukuväri(QImage& kuva, QSizeF twipit, int kulma, const QColor& väri)
{
    const QSizeF koko = Pikselikoko(twipit);
    // The range test is needed here too, because -90 and 360 are also multiples of 90.
    if (kulma % 90 == 0 && kulma >= 0 && kulma < 360) {
        Piirrä_suora_liukuväri(kuva, twipit, kulma / 90 + 1, väri);
        return;
    }
    // An empty frame has nothing to shade, and its size would divide by zero below.
    if (kulma < 0 || kulma >= 360 || koko.width() <= 0 || koko.height() <= 0)
        return;
    const Neliörivit rivit(koko.width(), koko.height(), kulma);
    // A smaller frame has fewer rows and fades faster: 300 by 200 pixels give a divisor of 30,
    // half that size gives 15.
    const double vaalennus = 30 * ((koko.width() + koko.height()) / 500);
    const int sivu = roundToEven(rivit.s);
    QColor sävy = väri;
    QPoint rivin_alku = rivit.alku;
    QPoint p = rivin_alku;
    QPainter piirtäjä(&kuva);
    while (!rivit.Valmis(p)) {
        // The square's right and bottom edges are left out, as the painters have always drawn them.
        piirtäjä.fillRect(p.x(), p.y(), sivu, sivu, sävy);
        p = rivit.Askel(p);
        if (rivit.Rivin_loppu(p)) {
            p = rivin_alku = rivit.Seuraava_rivi(rivin_alku);
            sävy = Vaalenna(sävy, vaalennus);
        }
    }
}

void Piirrä_suora_liukuväri(QImage& kuva, QSizeF twipit, int suunta, const QColor& väri)
{
    const double W = Pikselikoko(twipit).width(), H = Pikselikoko(twipit).height();
    // The step in pixels is a share of the size in twips, so the number of bands is about the same
    // at any size.
    const double d = (suunta == 1 || suunta == 3 ? twipit.height() : twipit.width()) / 2000;
    // A zero step would never move on: an empty picture gets nothing.
    if (d <= 0 || suunta < 1 || suunta > 4)
        return;
    QPainter piirtäjä(&kuva);
    QPen kynä;
    // Wider than the step, so that bands overlap: 4000 twips give a step of 2 and a pen of 3.
    kynä.setWidth(roundToEven(d + 1));
    kynä.setCapStyle(Qt::FlatCap);
    QColor sävy = väri;
    const auto viiva = [&](double x1, double y1, double x2, double y2) {
        kynä.setColor(sävy);
        piirtäjä.setPen(kynä);
        piirtäjä.drawLine(roundToEven(x1), roundToEven(y1), roundToEven(x2), roundToEven(y2));
        sävy = Vaalenna(sävy, 60);
    };
    switch (suunta) {
    case 1:
        for (double p = 0; p <= H; p += d)
            viiva(0, p, W, p);
        break;
    case 2:
        for (double p = W; p >= -1; p -= d)
            viiva(p, 0, p, H);
        break;
    case 3:
        for (double p = H; p >= -1; p -= d)
            viiva(-1, p, W, p);
        break;
    default:
        for (double p = -1; p <= W + 1; p += d)
            viiva(p, 0, p, H);
    }
}

} // namespace orvi
