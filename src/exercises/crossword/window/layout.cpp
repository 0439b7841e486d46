/*
 * Divides the exercise area into two side columns of picture slots and a box between them that
 * holds the grid above a clue line. Rakenna_ristikkonäkymä fills one Ristikkonäkymä in a fixed
 * order, since each step reads what the one before it wrote: the box, the slots, the clue line
 * along the bottom of the box, then the grid in the height left over. Sizes are worked out in
 * twips and stored in pixels.
 */
#include "exercises/crossword/window/layout.h"

#include "platform/ui/units.h"

#include <cmath>

// The measures are twips.

namespace orvi {

namespace {

constexpr int Väli = 50;
constexpr int Ylämarginaali = 100;
constexpr int Vihjerivin_korkeus = 675;
constexpr int Paikkoja_palstassa = 12;
constexpr int Suurin_kirjasinkoko = 35;

void Lisää_kuvapaikat(Ristikkonäkymä& näkymä, double vasen, QSizeF palsta)
{
    const int sivu = std::max(1, roundToEven(palsta.width() - 2 * Väli));
    // A column 1200 wide and 9000 high has a side of 1100 and room for 8950 / 1150 = 7 slots. The
    // spare height is halved, so the first slot starts at 500 and the last ends at 8500.
    const int määrä = std::min(roundToEven(palsta.height() - Väli) / (sivu + Väli), Paikkoja_palstassa);
    const int yläreuna = roundToEven((palsta.height() - (määrä + 1) * Väli - sivu * määrä) / 2);
    for (int paikka = 0; paikka < määrä; ++paikka) {
        const QRect valinta = toPixels(QRectF(vasen + Väli, yläreuna + Väli + paikka * (sivu + Väli), sivu, sivu));
        // An eighth comes off each edge, so the picture is three quarters of the slot's side.
        const QRect kuva = valinta - (QMargins() + toPixels(sivu / 8.0));
        näkymä.Kuvapaikat.push_back({valinta, kuva + (QMargins() + toPixels(2 * Väli)), kuva});
    }
}

// The clue font is fitted to this one clue, so it stays the same whichever word is current. The
// word table must have a row, because the result of max_element is dereferenced.
QString Levein_vihje(const Ristikkoruudukko& ruudukko, const TextMeasurer& mittaa)
{
    const QFont fontti = sansFont(12, true);
    const auto leveys = [&](const Sanataulukon_rivi& rivi) { return mittaa(rivi.Vihje, fontti, 0).width(); };
    return std::ranges::max_element(ruudukko.Sanataulukko(), {}, leveys)->Vihje;
}

int Vihjeen_kirjasinkoko(const QString& vihje, int pohjan_leveys, Vihjerivin_tyyli tyyli, const TextMeasurer& mittaa)
{
    const auto sovita = [&](double leveys, int pienin) {
        return Sovita_fonttikoko(vihje, sansFont(pienin, true), roundToEven(leveys), Vihjerivin_korkeus, pienin, 24,
                                 mittaa);
    };
    if (tyyli == Vihjerivin_tyyli::Laatikko)
        return sovita(pohjan_leveys - 3 * Väli, 14);
    return sovita(tyyli == Vihjerivin_tyyli::Kapea ? 0.8 * pohjan_leveys : pohjan_leveys, 8);
}

void Sovita_vihjerivi(Ristikkonäkymä& näkymä, const QString& vihje, Vihjerivin_tyyli tyyli, const TextMeasurer& mittaa)
{
    const QSize pohja = näkymä.Pohja.size() * twipsPerPixel;
    näkymä.Vihjeen_kirjasinkoko = Vihjeen_kirjasinkoko(vihje, pohja.width(), tyyli, mittaa);

    const QFont fontti = sansFont(näkymä.Vihjeen_kirjasinkoko, true);
    const bool laatikko = tyyli == Vihjerivin_tyyli::Laatikko;
    const int leveys = pohja.width() - 2 * Väli;
    const int tekstin_tila = laatikko ? leveys - Väli : leveys;
    const QSize rivi = mittaa(vihje, fontti, 0) * twipsPerPixel;
    // A clue that just fills the space already wraps, and then gets at least two lines of height;
    // the narrow style keeps to one line.
    const bool rivitetään = rivi.width() >= tekstin_tila && tyyli != Vihjerivin_tyyli::Kapea;
    const int tekstin_korkeus =
        rivitetään ? std::max(2 * rivi.height(), toTwips(mittaa(vihje, fontti, toPixels(tekstin_tila)).height()))
                   : rivi.height();

    const int korkeus = laatikko ? tekstin_korkeus + Väli : std::max(tekstin_korkeus, Vihjerivin_korkeus);
    // With a box 9000 high and text 600 high, the framed style is 650 high and runs from 8250 to
    // 8900.
    const int alareuna = pohja.height() - (laatikko ? 2 * Väli : Väli);
    näkymä.Vihjerivi = toPixels(QRectF(Väli, alareuna - korkeus, leveys, korkeus)).translated(näkymä.Pohja.topLeft());
}

/// A cell is as high as a line of the largest font at which the grid fits above the clue.
void Sovita_ruudukko(Ristikkonäkymä& näkymä, QSize ruutuja, const TextMeasurer& mittaa)
{
    const int korkeus = toTwips(näkymä.Vihjerivi.top()) - Väli - Ylämarginaali;
    const int leveys = toTwips(näkymä.Pohja.width()) - 2 * Ylämarginaali;
    // The tighter direction decides: 7800 across 13 columns gives 600, 7700 down 11 rows gives
    // 700, so a cell may take 600. The grid must have at least one column and one row.
    const int raja = std::min(leveys / ruutuja.width(), korkeus / ruutuja.height());
    // Both fields are set before the test, so size 1 stands if nothing fits.
    for (int koko = Suurin_kirjasinkoko; koko >= 1; --koko) {
        näkymä.Ristikon_kirjasinkoko = koko;
        // The sample has marks above capitals and a descender. The minimum of 1 keeps
        // Ruutu_kohdassa from dividing by zero.
        näkymä.Ruudun_koko = std::max(1, mittaa("ÄÅy", sansFont(koko, true), 0).height());
        if (toTwips(näkymä.Ruudun_koko) <= raja)
            break;
    }
    const double vasen_marginaali = (leveys - toTwips(näkymä.Ruudun_koko) * ruutuja.width()) / 2.0;
    näkymä.Ruudukon_kulma = {näkymä.Pohja.left() + toPixels(vasen_marginaali), toPixels(Ylämarginaali)};
}

} // namespace

QPoint Ristikkonäkymä::Ruutu_kohdassa(QPoint kohta) const
{
    // Rounding down matters left of and above the grid: 5 pixels outside a 40-pixel cell gives -1,
    // where a plain cast would give column 0.
    const QPointF ruutuina = QPointF(kohta - Ruudukon_kulma) / Ruudun_koko;
    return {static_cast<int>(std::floor(ruutuina.x())), static_cast<int>(std::floor(ruutuina.y()))};
}

Ristikkonäkymä Rakenna_ristikkonäkymä(const Ristikkoruudukko& ruudukko, QSize koko, Vihjerivin_tyyli tyyli,
                                      const TextMeasurer& mittaa)
{
    const QSizeF palsta(toTwips(koko.width()) / 10.0, toTwips(koko.height()));
    Ristikkonäkymä näkymä{.Pohja = QRect(QPoint(), koko) - QMargins(1, 0, 1, 0) * toPixels(palsta.width())};
    Lisää_kuvapaikat(näkymä, 0, palsta);
    Lisää_kuvapaikat(näkymä, toTwips(koko.width()) - palsta.width(), palsta);
    Sovita_vihjerivi(näkymä, Levein_vihje(ruudukko, mittaa), tyyli, mittaa);
    Sovita_ruudukko(näkymä, ruudukko.Koko(), mittaa);
    return näkymä;
}

} // namespace orvi
