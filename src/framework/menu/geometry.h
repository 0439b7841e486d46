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

    QSize Koko() const { return {Valikkoleveys + 2, Rivimäärä * Rivikorkeus + 2}; }
    /// The row at a height within the box; the lower frame counts as the last row.
    int Rivi_korkeudella(int y) const;
    QRect Rivin_alue(int rivi) const { return {0, (rivi - 1) * Rivikorkeus, Valikkoleveys + 2, Rivikorkeus + 2}; }
};

QFont Valikon_fontti(const Valikkotyyli& tyyli, bool lihavoitu);

/// Gives every text of the style the largest size, from 8 to 14 points, at which the rows fit into `korkeus`.
void Sovita_valikkofontti(Valikkotyyli& tyyli, const Valikkosäännöt& säännöt, int korkeus, const TextMeasurer& mittaa);

Valikon_mitat Mitoita_valikko(const std::vector<Rivin_ulkoasu>& rivit, const Valikkotyyli& tyyli,
                              const TextMeasurer& mittaa);

/// The place of the main menu's box in the window.
QPoint Sijoita_päävalikko(const QRect& alue);
/// The place of a submenu's box: level with the row that opened it, and kept within the menu area.
QPoint Sijoita_valikko(const Valikon_mitat& mitat, const QRect& ylempi, int avannut_rivi, const QRect& alue,
                       bool limittäin);

} // namespace orvi
