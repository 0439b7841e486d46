/*
 * Works out every rectangle of the reading-comprehension window in one pass, each part placed from
 * the edges of parts already placed. The order therefore matters: picture, question and options
 * come first, then the story with its scroll bar, the player row, and last the number buttons,
 * which take what height is left.
 */
#include "programs/mettiset/reading/questions_layout.h"

#include "platform/base/numbers.h"

#include <algorithm>

namespace orvi {

namespace {

constexpr int Napit_rivillä = 6;

QRect Laatikko(double vasen, double ylä, double leveys, double korkeus)
{
    return {roundToEven(vasen), roundToEven(ylä), roundToEven(leveys), roundToEven(korkeus)};
}

// One past the last column, unlike QRect::right(), so a part placed here touches its neighbour
// without overlapping it.
int Loppu(const QRect& r)
{
    return r.x() + r.width();
}

int Ala(const QRect& r)
{
    return r.y() + r.height();
}

} // namespace

Ymmärtämisasettelu Asettele_ymmärtäminen(QSize koko, QSize näyttö, int sovellus, int vaihtoehtoja, int kysymyksiä,
                                         int vierityspalkin_leveys)
{
    const double W = koko.width(), H = koko.height(), S = näyttö.width();
    Ymmärtämisasettelu a;
    const int m = a.reunus = roundToEven(näyttö.height() / 80.0);
    const bool tarina = sovellus == 1;

    a.kuva = tarina ? Laatikko(m, m, W / 2 - 2 * m, H / 2 - 2 * m)
                    : Laatikko(W / 2 + m, m, W / 2 - 2 * m, H - 2 * m - H / 15);
    a.kysymys = Laatikko(m, tarina ? Ala(a.kuva) + m : m, a.kuva.width(), näyttö.height() / 25.0);
    // At least one option is laid out even for a count of 0, because back() and front() are called
    // on the list below.
    for (int j = 0; j < std::max(1, vaihtoehtoja); ++j)
        a.vaihtoehdot.push_back(
            {3 * m, Ala(a.kysymys) + m + j * (a.kysymys.height() + m), a.kysymys.width() - 4 * m, a.kysymys.height()});
    const QRect& viimeinen = a.vaihtoehdot.back();

    const double reuna = S * 0.02;
    if (tarina) {
        // H / 15 stays free under the story for the player row.
        a.tarina = Laatikko(W / 2 + m + reuna, m, W / 2 - 2 * m - vierityspalkin_leveys - reuna, H - 2 * m - H / 15);
        a.vierityspalkki = {Loppu(a.tarina), m, vierityspalkin_leveys, a.tarina.height()};
    }
    const int nappi = roundToEven(W / 30);
    a.soita = tarina ? QRect(roundToEven(a.tarina.x() - reuna), Ala(a.tarina) + m, nappi, nappi)
                     : QRect(viimeinen.x(), Ala(viimeinen) + 3 * m, nappi, nappi);
    a.pysäytä = {Loppu(a.soita) + roundToEven(m / 2.0), a.soita.y(), nappi, nappi};
    const int säädin = Loppu(a.pysäytä) + roundToEven(m / 2.0);
    const int säätimen_loppu = tarina ? Loppu(a.vierityspalkki) : Loppu(a.vaihtoehdot.front());
    a.liukusäädin = {säädin, a.pysäytä.y(), säätimen_loppu - säädin, nappi};

    // The number buttons: squares in rows of six under the options, or in variant 2 under the player.
    const int n = std::max(1, kysymyksiä);
    const int ylä = tarina ? Ala(viimeinen) + 3 * m : roundToEven(Ala(viimeinen) + W / 30 + 6 * m);
    // Rounds up: 7 questions give (7 + 5) / 6 = 2 rows.
    const int rivejä = (n + Napit_rivillä - 1) / Napit_rivillä;
    const int f = roundToEven((viimeinen.width() - 7.0 * m) / Napit_rivillä);
    const int g = roundToEven((H - ylä - 2.0 * m * rivejä) / rivejä);
    // The squares take the tighter of width and height, and at least 1 twip when no room is left.
    const int s = std::max(1, std::min(f, g));
    for (int i = 0; i < kysymyksiä; ++i)
        a.numeronapit.push_back({m + (i % Napit_rivillä) * (s + 2 * m), ylä + (i / Napit_rivillä) * (s + 2 * m), s, s});
    return a;
}

} // namespace orvi
