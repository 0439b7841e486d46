/*
 * Sums up a pupil's results, lays the diploma out on a page measured in pixels and paints it. The
 * painting calls the layout itself with the same page size, and both take the five lines from
 * Todistuksen_rivit, so positions and texts match by index. Sizes are found by measuring text, and
 * the finished page is then scaled to the device as a whole.
 */
#include "programs/mettiset/menu/diploma.h"

#include "platform/base/numbers.h"
#include "platform/ui/units.h"

#include <QFontInfo>
#include <QPainter>

namespace orvi {

Todistus Laske_todistus(const QString& nimi, const Luokkataulu& luokat, const Luokkaharjoitukset& taulukko,
                        const Oppilastiedosto& tulokset, const Arvosteluasteikko& asteikko)
{
    Todistus todistus{nimi};
    double summa = 0;
    int pisteytettyjä = 0;
    // What the teacher reads is done, with no score for the grade.
    for (int g = 1; g <= Luokkia; ++g)
        for (int c = 1; c <= std::min(luokat[g - 1].Jaksoja, Jaksoja_enintään); ++c)
            for (int k = 1; k <= Kohtia_jaksossa; ++k) {
                const int numero = taulukko(g, c, k).Numero;
                // Adds one for an exercise with attempts, however many there were.
                todistus.tehdyt += tulokset.Suoritukset(numero) != 0;
                if (tulokset.Pisteytetty(numero)) {
                    summa += tulokset.Pura_tulos(numero);
                    ++pisteytettyjä;
                }
            }
    // The sum is rounded once, at the end: 80, 90 and 91 give 87. With nothing scored the average
    // is 0, which also avoids a division by zero.
    const int keskiarvo = pisteytettyjä ? roundToEven(summa / pisteytettyjä) : 0;
    todistus.arvosana = asteikko.Arvosana(keskiarvo);
    return todistus;
}

std::array<QString, 5> Todistuksen_rivit(const Todistus& t)
{
    const QString ohjelma = QStringLiteral("Mettiset, luokat 1–6");
    if (t.tehdyt > 0)
        return {QStringLiteral("on suorittanut ohjelmasta"), ohjelma,
                QString::number(t.tehdyt) + QStringLiteral(" harjoitusta ja saanut "), QStringLiteral("arvosanan"),
                t.arvosana};
    // The lines stay five, with empty ones at the end, and the programme's name stays second,
    // where Rivin_fontti makes it bold.
    return {QStringLiteral("ei ole vielä suorittanut ohjelmasta "), ohjelma, QStringLiteral(" yhtään harjoitusta."),
            QString(), QString()};
}

namespace {

constexpr int Pienin_nimi = 6;

QFont Rivin_fontti(int koko, int rivi)
{
    return sansFont(koko, rivi == 1);
}

} // namespace

Todistuksen_asettelu Asettele_todistus(const Todistus& todistus, QSize sivu, const TextMeasurer& mittaa)
{
    Todistuksen_asettelu a;
    const double W = sivu.width(), H = sivu.height();
    QSize nimi = mittaa(todistus.nimi, sansFont(a.nimen_koko), 0);
    const auto keskelle = [&](const QSize& koko) { return roundToEven((W - koko.width()) / 2); };
    // The size drops by two from 100 until the name fits, and 6 is taken even if it does not. On a
    // page 1000 wide the name must lie between about 256 and 752: at 480 wide it starts at 260 and
    // fits, at 500 it starts at 250 and shrinks.
    while (a.nimen_koko > Pienin_nimi) {
        const int x = keskelle(nimi);
        if (x >= W / 3.9 && x + nimi.width() <= W / 1.33 && nimi.height() < 0.09 * H)
            break;
        a.nimen_koko -= 2;
        nimi = mittaa(todistus.nimi, sansFont(a.nimen_koko), 0);
    }
    // The name's lower edge stays at 45.5 % of the height whatever its size: on a page 1000 high,
    // a name 60 high starts at 395.
    a.nimi = QPoint(keskelle(nimi), roundToEven(0.46 * H - nimi.height() - 0.005 * H));

    const auto rivit = Todistuksen_rivit(todistus);
    int levein = 0;
    // Each line is measured in its own font, because a bold line may be wider than a longer plain
    // one. A tie keeps the earlier line.
    for (int i = 1; i < 5; ++i)
        if (mittaa(rivit[i], Rivin_fontti(12, i), 0).width() >
            mittaa(rivit[levein], Rivin_fontti(12, levein), 0).width())
            levein = i;
    // The height works out at H / 22.5 for a line, 40 pixels on a page 900 high.
    a.rivien_koko = Sovita_fonttikoko(rivit[levein], Rivin_fontti(12, levein), toTwips(roundToEven(0.6 * W)),
                                      toTwips(roundToEven(5 / 22.5 * H / 5)), 8, 36, mittaa);
    const int rivi = mittaa(QStringLiteral("Äy"), sansFont(a.rivien_koko), 0).height();
    for (int i = 0; i < 5; ++i)
        a.rivit[i] =
            QPoint(keskelle(mittaa(rivit[i], Rivin_fontti(a.rivien_koko, i), 0)), roundToEven(i * rivi + 0.48 * H));
    return a;
}

void Piirrä_todistus(QPainter& piirtäjä, QSize sivu, const QImage& tausta, const Todistus& todistus,
                     const TextMeasurer& mittaa)
{
    const Todistuksen_asettelu a = Asettele_todistus(todistus, sivu, mittaa);
    // The viewport counts device pixels, of which a scaled screen's picture has several to a pixel; a print job has
    // already scaled its sheet to the painter, and that scale is not applied twice.
    const QSizeF laite =
        piirtäjä.worldTransform()
            .inverted()
            .mapRect(QRectF(QPointF(), QSizeF(piirtäjä.viewport().size()) / piirtäjä.device()->devicePixelRatioF()))
            .size();
    piirtäjä.save();
    // This multiplies the scale already on the painter. A viewport 4000 wide under a scale of 4
    // leaves 1000 units, so a page 500 wide is scaled by 2. The page must not be empty, as its
    // sides are divisors here.
    piirtäjä.scale(laite.width() / sivu.width(), laite.height() / sivu.height());
    if (!tausta.isNull())
        piirtäjä.drawImage(QRect(QPoint(), sivu), tausta);
    else
        piirtäjä.fillRect(QRect(QPoint(), sivu), Qt::white);
    piirtäjä.setPen(Qt::black);
    const auto kirjoita = [&](QPoint kohta, QFont fontti, const QString& teksti) {
        // The layout was measured on the screen: a printer's own resolution must not resize the letters.
        fontti.setPixelSize(QFontInfo(fontti).pixelSize());
        piirtäjä.setFont(fontti);
        // `kohta` is the top left corner of the text. The box is twice the page's width, so that
        // text a little wider than measured is not cut.
        piirtäjä.drawText(QRect(kohta, QSize(sivu.width() * 2, sivu.height())), Qt::AlignLeft | Qt::AlignTop, teksti);
    };
    if (todistus.nimi != QLatin1String("Oletus"))
        kirjoita(a.nimi, sansFont(a.nimen_koko), todistus.nimi);
    const auto rivit = Todistuksen_rivit(todistus);
    for (int i = 0; i < 5; ++i)
        kirjoita(a.rivit[i], Rivin_fontti(a.rivien_koko, i), rivit[i]);
    piirtäjä.restore();
}

} // namespace orvi
