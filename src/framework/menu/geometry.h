#pragma once

#include "framework/menu/row_look.h"
#include "platform/ui/fonts.h"

#include <QFont>
#include <QRect>

namespace orvi {

/// The measures of one menu box, in pixels.
struct Valikon_mitat {
    int Rivimäärä = 0;
    int Rivikorkeus = 0;
    int Valikkoleveys = 0;
    int Tulosleveys = 0;
    int Tekstisarake = 0;
    /// A column taller than its area shows only so many rows, those after the first `Vieritys`.
    int Näkyvät_rivit = 0;
    int Vieritys = 0;

    bool Vierittyy() const { return Näkyvät_rivit < Rivimäärä; }
    int Ensimmäinen_näkyvä() const { return Vieritys + 1; }
    int Viimeinen_näkyvä() const { return Vieritys + Näkyvät_rivit; }
    QSize Koko() const { return {Valikkoleveys + 2, Näkyvät_rivit * Rivikorkeus + 2}; }
    /// The row at a height within the box; the lower frame counts as the last row shown.
    int Rivi_korkeudella(int y) const;
    /// A row's place in the box; that of a row scrolled out of sight lies outside the box.
    QRect Rivin_alue(int rivi) const
    {
        return {0, (rivi - 1 - Vieritys) * Rivikorkeus, Valikkoleveys + 2, Rivikorkeus + 2};
    }
    /// `vieritys` kept within the column, and moved just enough that `rivi` shows; 0 is no row.
    int Vieritys_näkyviin(int vieritys, int rivi) const;
    /// The thumb at the right edge of a column that scrolls: it is to the box as the rows shown are to all the rows.
    QRect Vierityksen_osoitin() const;
};

QFont Valikon_fontti(const Valikkotyyli& tyyli, bool lihavoitu);

/// Gives every text of the style the largest size, from 8 to 14 points, at which the rows fit into `korkeus`.
void Sovita_valikkofontti(Valikkotyyli& tyyli, const Valikkosäännöt& säännöt, int korkeus, const TextMeasurer& mittaa);

Valikon_mitat Mitoita_valikko(const std::vector<Rivin_ulkoasu>& rivit, const Valikkotyyli& tyyli,
                              const TextMeasurer& mittaa);
/// The scroll that shows `rivi` with the headings right above it, which name its group; 0 is no row.
int Vieritys_valinnalle(const std::vector<Rivin_ulkoasu>& rivit, const Valikon_mitat& mitat, int vieritys, int rivi);

// A column that does not fit into the menu area stands 4 pixels inside it at the top and the bottom, and
// `Näkyvät_rivit` is set to the rows that fit there.

/// The place of the main menu's box in the window.
QPoint Sijoita_päävalikko(Valikon_mitat& mitat, const QRect& alue);
/// The place of a submenu's box: level with the row that opened it, and kept within the menu area. `avannut_rivi`
/// counts from the first row that the box above shows.
QPoint Sijoita_valikko(Valikon_mitat& mitat, const QRect& ylempi, int avannut_rivi, const QRect& alue, bool limittäin);

} // namespace orvi
