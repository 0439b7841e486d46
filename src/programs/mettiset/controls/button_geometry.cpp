/*
 * Stateless layout arithmetic that the button model composes and shows its faces by, with pixel
 * results rounded to whole numbers.
 */
#include "programs/mettiset/controls/button_geometry.h"

#include "platform/ui/units.h"

namespace orvi {

QRectF Kuvan_alue(QSizeF napin_koko, double frameWidth)
{
    return {frameWidth, frameWidth, napin_koko.width() - 2 * frameWidth, napin_koko.height() - 2 * frameWidth};
}

int Kulman_halkaisija(QSizeF napin_koko, QSizeF alue, int pyöristys)
{
    // A control 3000 wide and 1500 high follows heights: an area 1200 high with a rounding of 50
    // gives 1200 / 1500 * 50 = 40.
    const double sivu = napin_koko.width() <= napin_koko.height() ? alue.width() : alue.height();
    return roundToEven(sivu / 1500 * pyöristys);
}

QRectF Painettu_pallo(QRectF pallo, QSizeF kuva)
{
    return {pallo.left() + 0.04 * kuva.width(), pallo.top() + 0.04 * kuva.height(), 0.92 * pallo.width(),
            0.92 * pallo.height()};
}

QSize Työpinnan_koko(QSize pikselit)
{
    return {roundToEven(1.08 * pikselit.width()), roundToEven(1.08 * pikselit.height())};
}

QPoint Normaalinäkymän_siirto(QSize työpinta)
{
    // A 100 pixel face is composed at 108, and 0.04 * 108 = 4.32 gives a shift of 4.
    return {roundToEven(0.04 * työpinta.width()), roundToEven(0.04 * työpinta.height())};
}

QSize Pikseleinä(QSizeF twipit)
{
    return {toPixels(twipit.width()), toPixels(twipit.height())};
}

bool Osuu_alueeseen(QPointF twipit, QSizeF alue)
{
    return twipit.x() >= 0 && twipit.y() >= 0 && twipit.x() <= alue.width() && twipit.y() <= alue.height();
}

} // namespace orvi
