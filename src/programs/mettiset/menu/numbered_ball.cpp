/*
 * Puts a number on a button's ball. The text comes first because the font size is fitted to it;
 * the update ends the sequence.
 */
#include "programs/mettiset/menu/numbered_ball.h"

namespace orvi {

void Näytä_numeropallo(Näppäin& nappi, int numero)
{
    auto& o = nappi.Muokkaa();
    o.BallText = QString::number(numero);
    o.BallTextFontSize = float(nappi.Pallon_suurin_fonttikoko(o.BallText));
    o.BallPicture = true;
    nappi.Hae_pallokuva({"muu.kiz", 0, "nt02.jpg", 1});
    nappi.Aseta_pallon_näkyvyys(true);
    nappi.Päivitä_pallo();
}

} // namespace orvi
