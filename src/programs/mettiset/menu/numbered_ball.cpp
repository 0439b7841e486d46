#include "programs/mettiset/menu/numbered_ball.h"

namespace orvi {

void Näytä_numeropallo(Näppäin& nappi, int numero)
{
    auto& o = nappi.Muokkaa();
    o.BallText = QString::number(numero);
    o.BallTextFontSize = float(nappi.BallFontMax(o.BallText));
    o.BallPicture = true;
    nappi.HaePalloKuva({"muu.kiz", 0, "nt02.jpg", 1});
    nappi.Aseta_ballVisible(true);
    nappi.RefreshBall();
}

} // namespace orvi
