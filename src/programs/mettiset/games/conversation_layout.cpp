/*
 * Works out the rectangles of the conversation window from the size of the area between the bars
 * and the window's height. Speaker 1's side is computed first, and the column and speaker 2's side
 * are measured from it, so a change to the left frame moves those too. The variant decides which
 * panel holds the options and with it how large the option boxes are. The size of the instructions
 * is found separately, from a panel's size and the texts of the turns.
 */
#include "programs/mettiset/games/conversation_layout.h"

#include "platform/base/numbers.h"
#include "programs/mettiset/shared/areas.h"
#include "programs/mettiset/shared/text_fitting.h"

namespace orvi {

Keskusteluasettelu Asettele_keskustelu(QSize koko, int näytön_korkeus, int muunnelma, int vuoroja)
{
    Keskusteluasettelu a;
    const int SW = koko.width();
    const int SH = näytön_korkeus;
    const int g = koko.height();
    const int e = roundToEven(SH * 0.02);
    const int q = roundToEven(SW * 0.25);
    const int k = roundToEven(SW * 0.5);
    const int n = roundToEven(g * 0.05);
    const int f = roundToEven(g * 0.4);
    const bool lukien = muunnelma == 3;

    auto& p1 = a.puolet[0];
    // The margins taken off here leave one margin at the right edge of the window. With SW 20000
    // and SH 15000, e is 300: the left frame runs from 300 to 4850, the column from 5150 to 14850
    // and the right frame from 15150 to 19700.
    p1.reunus = QRect(e, e + n + e, q - roundToEven(1.5 * e), f);
    const auto kuva = [](const QRect& reunus) {
        // The inset comes from the width on all four sides, so the white border is equally thick
        // all round.
        const int reuna = roundToEven(0.03 * reunus.width());
        return QRect(reunus.left() + reuna, reunus.top() + reuna, reunus.width() - 2 * reuna,
                     reunus.height() - 2 * reuna);
    };
    p1.kuva = kuva(p1.reunus);
    // QRect's bottom() and right() name the last unit inside the rectangle, hence the + 1 here and
    // below.
    const int ohjeen_ylä = p1.reunus.bottom() + 1 + e;
    // What is left under the frame between two margins. With SH 15000 and g 14000 it is 13700 -
    // 7200 = 6500; reading splits that into 1625 and 4575 with a margin of 300 between.
    const int R = (g - e) - (e + p1.reunus.height() + p1.reunus.top());
    if (lukien) {
        p1.ohje = QRect(p1.reunus.left(), ohjeen_ylä, p1.reunus.width(), roundToEven(R * 0.25));
        p1.vaihtoehdot =
            QRect(p1.reunus.left(), p1.ohje.bottom() + 1 + e, p1.reunus.width(), roundToEven(R * 0.75) - e);
    } else {
        p1.ohje = QRect(p1.reunus.left(), ohjeen_ylä, p1.reunus.width(), R);
    }
    a.keski = QRect(p1.reunus.right() + 1 + e, 0, k - e, g);

    auto& p2 = a.puolet[1];
    p2.reunus = QRect(a.keski.right() + 1 + e, p1.reunus.top(), p1.reunus.width(), p1.reunus.height());
    p2.kuva = kuva(p2.reunus);
    p2.ohje = QRect(p2.reunus.left(), p1.ohje.top(), p1.ohje.width(), p1.ohje.height());
    if (lukien)
        p2.vaihtoehdot = QRect(p2.reunus.left(), p1.vaihtoehdot.top(), p1.vaihtoehdot.width(), p1.vaihtoehdot.height());

    // Four equal option boxes with a margin above, between and below them.
    const QRect& paneeli = lukien ? p1.vaihtoehdot : p1.ohje;
    const int H = paneeli.height(), W = paneeli.width();
    const int m = roundToEven(H * 0.02);
    // Kept as a double so that rounding does not add up from box to box. With H 1000, m is 20 and
    // d 210: the tops are 20, 270, 520 and 770, and the last box ends at 980. The boxes are
    // measured from the panel's own corner.
    const double d = (H - 8.0 * m) / 4;
    for (int i = 0; i < 4; ++i)
        a.vaihtoehtolaatikot[static_cast<size_t>(i)] =
            QRect(m, roundToEven(i * d + (2 * i + 1) * m), W - 2 * m, roundToEven(d));

    const int puolikas = p1.reunus.width() / 2;
    p1.kuuntelu = QRect(p1.reunus.left() + puolikas, e, puolikas, n);
    p2.kuuntelu = QRect(p2.reunus.left(), e, puolikas, n);
    p1.nimen_x = roundToEven(0.02 * SH);
    p2.nimen_x = p2.reunus.right() + 1;
    a.nimien_tila = p1.kuuntelu.left() - roundToEven(SH * 0.02);
    a.kaistat[0] = QRect(0, 0, p1.reunus.right() + 1 + roundToEven(0.03 * SH), g);
    a.kaistat[1] = QRect(a.keski.right() + 1, 0, SW - a.keski.right() - 1, g);

    // Five turns show at a time; a longer conversation leaves room for the scroll bar.
    const int kW = a.keski.width(), kH = a.keski.height();
    if (vuoroja >= 5)
        a.vuorolaatikot = Jaa_alue_osiin(5, kW - roundToEven(kW * 0.04), kH, roundToEven(kH * 0.01), 1);
    else
        a.vuorolaatikot = Jaa_alue_osiin(vuoroja + 1, kW, kH, roundToEven(kH * 0.02), 1);
    // The scroll bar stands right of the labels; listening takes the gap of typing.
    const int rako = lukien ? roundToEven(0.04 * p1.vaihtoehdot.height()) : roundToEven(0.02 * p1.ohje.height());
    const QRect& ensimmäinen = a.vuorolaatikot.front();
    const int leveys = roundToEven(kW * 0.04);
    // The minimum keeps the bar inside the column when the boxes leave too little room beside
    // them.
    a.vierityspalkki = QRect(std::min(ensimmäinen.right() + 1 + rako, kW - leveys), 0, leveys, kH);
    return a;
}

QRect Ohjeen_laatikko(QSize paneeli)
{
    return {roundToEven(paneeli.width() * 0.05), roundToEven(paneeli.height() * 0.1),
            roundToEven(paneeli.width() * 0.9), roundToEven(paneeli.height() * 0.8)};
}

double Laske_ohjeen_fonttikoko(const std::vector<Keskusteluvuoro>& vuorot, QSize paneeli, const TextMeasurer& mittaa)
{
    const QFont mittafontti = sansFont(12);
    QString pisin;
    // Widths are compared at one fixed size, and the first of equally wide instructions is kept.
    // If none has any width, `pisin` stays empty and the fitting below is not reached.
    for (const Keskusteluvuoro& vuoro : vuorot)
        if (mittaa(vuoro.Ohje, mittafontti, 0).width() > mittaa(pisin, mittafontti, 0).width())
            pisin = vuoro.Ohje;
    if (pisin.isEmpty())
        return 10;
    // Laid out from the box's own corner, a word fits when it is no wider than the box.
    const QRect laatikko = Ohjeen_laatikko(paneeli);
    return Rivitä_teksti(QRect(QPoint(), laatikko.size()), pisin, sansFont(12), 1, 50, mittaa).koko;
}

} // namespace orvi
