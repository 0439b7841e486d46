/*
 * Turns a menu's rows and style into pixel measures, then into a place for its box in the window.
 * Sovita_valikkofontti has to settle the font size first, because Mitoita_valikko measures the
 * texts with it. The placing functions then lower Näkyvät_rivit in the same measures when a column
 * is too tall, and scrolling works from that reduced count. Rows count from 1, and a scroll of n
 * hides the first n rows.
 */
#include "framework/menu/geometry.h"

#include "platform/base/numbers.h"

#include <algorithm>

namespace orvi {

namespace {
constexpr int Pienin_valikkofontti = 8;
constexpr int Suurin_valikkofontti = 14;
/// How far the main menu, and a column that scrolls, stand inside the menu area.
constexpr int Reunus = 4;
constexpr int Osoittimen_leveys = 6;
constexpr int Lyhin_osoitin = 12;

/// Leaves a box that starts at `yläreuna` the rows that fit above the area's bottom.
void Rajaa_alueeseen(Valikon_mitat& mitat, int yläreuna, const QRect& alue)
{
    // QRect::bottom() is the last pixel inside, hence the + 1; the final 2 is the frame that
    // Koko() adds. An area ending at 340 and a box starting at 44 leave 290 pixels, so 11 rows of
    // 25.
    const int tilaa = alue.bottom() + 1 - Reunus - yläreuna - 2;
    mitat.Näkyvät_rivit = std::clamp(tilaa / mitat.Rivikorkeus, 1, mitat.Rivimäärä);
}

} // namespace

int Valikon_mitat::Rivi_korkeudella(int y) const
{
    // With rows of 20, five shown and a scroll of 3, height 45 gives row 6. Height 101 lies on the
    // lower frame and is held to the fifth place, row 8.
    return std::min(y / Rivikorkeus + 1, Näkyvät_rivit) + Vieritys;
}

int Valikon_mitat::Vieritys_näkyviin(int vieritys, int rivi) const
{
    // A row shows while the scroll lies between these two bounds. With five rows shown, row 9
    // allows 4 to 8, so a scroll of 0 becomes 4 and one of 6 stays.
    if (rivi > 0 && Näkyvät_rivit > 0)
        vieritys = std::clamp(vieritys, rivi - Näkyvät_rivit, rivi - 1);
    return std::clamp(vieritys, 0, Rivimäärä - Näkyvät_rivit);
}

int Vieritys_valinnalle(const std::vector<Rivin_ulkoasu>& rivit, const Valikon_mitat& mitat, int vieritys, int rivi)
{
    int ylin = rivi;
    // Rows count from 1 and the vector from 0, so this looks at the row above `ylin`.
    while (ylin > 1 && rivit[ylin - 2].Otsikko)
        --ylin;
    // The row itself comes last, so it wins when the headings and the row do not fit together.
    return mitat.Vieritys_näkyviin(mitat.Vieritys_näkyviin(vieritys, ylin), rivi);
}

QRect Valikon_mitat::Vierityksen_osoitin() const
{
    const int ura = Koko().height() - 2 * Reunus;
    const int pituus = std::min(ura, std::max(Lyhin_osoitin, ura * Näkyvät_rivit / std::max(1, Rivimäärä)));
    // The full scroll range maps onto the free track, so the last scroll puts the thumb at its
    // end. Vierittyy() also keeps the divisor above zero. A track of 194 with 10 of 40 rows gives
    // a thumb of 48, and a scroll of 15 moves it 73.
    const int siirto = Vierittyy() ? (ura - pituus) * Vieritys / (Rivimäärä - Näkyvät_rivit) : 0;
    // Inside the frame, over the result column's edge.
    return {Valikkoleveys + 1 - Osoittimen_leveys, Reunus + siirto, Osoittimen_leveys, pituus};
}

QFont Valikon_fontti(const Valikkotyyli& tyyli, bool lihavoitu)
{
    QFont fontti(tyyli.ValikkoTxt.FontName);
    fontti.setStyleHint(QFont::SansSerif);
    fontti.setPointSizeF(tyyli.ValikkoTxt.FontSize);
    fontti.setBold(lihavoitu);
    return fontti;
}

void Sovita_valikkofontti(Valikkotyyli& tyyli, const Valikkosäännöt& säännöt, int korkeus, const TextMeasurer& mittaa)
{
    // Reads the style by reference, so each call measures with the size that the loop below has
    // just set.
    const auto mahtuu = [&] {
        const int teksti =
            mittaa("yÄ", Valikon_fontti(tyyli, !säännöt.Alakoulu && tyyli.Mitataan_lihavana()), 0).height();
        return (teksti + tyyli.Marginaali.Top + tyyli.Marginaali.Bottom) * säännöt.Sovitusrivit <= korkeus;
    };
    double& koko = tyyli.ValikkoTxt.FontSize;
    // The young pupils' menus start from the size already in the style and can only shrink from
    // there; the others start from the largest.
    koko = säännöt.Alakoulu ? std::clamp(roundToEven(koko), Pienin_valikkofontti, Suurin_valikkofontti)
                            : Suurin_valikkofontti;
    while (koko > Pienin_valikkofontti && !mahtuu())
        --koko;
    for (auto* fontti : {&tyyli.HarjoitusTxt, &tyyli.PassiiviValikkoTxt, &tyyli.PassiiviHarjoitusTxt,
                         &tyyli.AktiiviHarjoitusTxt, &tyyli.AktiiviValikkoTxt})
        fontti->FontSize = koko;
}

Valikon_mitat Mitoita_valikko(const std::vector<Rivin_ulkoasu>& rivit, const Valikkotyyli& tyyli,
                              const TextMeasurer& mittaa)
{
    const QFont fontti = Valikon_fontti(tyyli, tyyli.Mitataan_lihavana());
    // The column holds the widest result that a row shows: "kesken" is wider than "100%".
    QSize tulos = mittaa("100%", fontti, 0);
    for (const QLatin1StringView sana : {Kesken_teksti, Opettajalle_teksti})
        tulos = tulos.expandedTo(mittaa(sana, fontti, 0));
    // Starting from the result's height gives a menu without rows a usable row height.
    QSize teksti(0, tulos.height());
    for (const auto& rivi : rivit)
        teksti = teksti.expandedTo(mittaa(rivi.Teksti, fontti, 0));

    const auto& reunat = tyyli.Marginaali;
    // Heights are divided by this later, so it must not be zero. The tallest text sets it for all
    // rows.
    const int rivikorkeus = std::max(1, reunat.Top + teksti.height() + reunat.Bottom);
    const bool harjoituksia = std::ranges::any_of(rivit, [](const auto& rivi) { return rivi.Harjoitus.has_value(); });
    return {.Rivimäärä = sizeOf(rivit),
            .Rivikorkeus = rivikorkeus,
            .Valikkoleveys =
                teksti.width() + reunat.Left + reunat.Right + tulos.width() + (harjoituksia ? rivikorkeus + 2 : 0),
            .Tulosleveys = tulos.width(),
            .Tekstisarake = reunat.Left + (harjoituksia ? rivikorkeus - 2 : 2),
            .Näkyvät_rivit = sizeOf(rivit)};
}

QPoint Sijoita_päävalikko(Valikon_mitat& mitat, const QRect& alue)
{
    const QPoint paikka = alue.topLeft() + QPoint(Reunus, Reunus);
    if (paikka.y() + mitat.Koko().height() > alue.bottom() + 1)
        Rajaa_alueeseen(mitat, paikka.y(), alue);
    return paikka;
}

QPoint Sijoita_valikko(Valikon_mitat& mitat, const QRect& ylempi, int avannut_rivi, const QRect& alue, bool limittäin)
{
    const int x = ylempi.left() + (limittäin ? ylempi.width() / 2 : ylempi.width());
    // The area's height is measured from the window's top, which leaves a margin above the toolbar.
    int y = std::min(ylempi.top() + (avannut_rivi - 1) * mitat.Rivikorkeus,
                     alue.height() - mitat.Rivimäärä * mitat.Rivikorkeus);
    // Raised that far, the box would begin under the caption bar.
    if (y < alue.top()) {
        // In an area from 40 to 440, 25 rows of 20 would start at -100; the box starts at 44
        // instead and shows 19 rows.
        y = alue.top() + Reunus;
        Rajaa_alueeseen(mitat, y, alue);
    }
    return {std::min(x, alue.width() - mitat.Koko().width()), y};
}

} // namespace orvi
