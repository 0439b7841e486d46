#include "exercises/gapfill/engine/single_item_score.h"

#include "framework/scoring/scoring.h"

namespace orvi {

void Laske_yhden_kohdan_tulos(mPisteytys& pisteytys, int ratkaistut, int yhteensä)
{
    if (ratkaistut == 0)
        return;
    std::vector<Kohtatulos>& tulokset = pisteytys.Kohtatulokset();
    const double puuttuvat = 100.0 * (yhteensä - ratkaistut) / yhteensä;
    tulokset[0].Ansaittu = static_cast<float>(std::max(0.0, tulokset.at(1).Arvo - puuttuvat));
}

void Päätä_yksi_kohta(mPisteytys& pisteytys)
{
    // The result already holds what was earned, and the errors have cost once as they came, so solving must add
    // nothing.
    pisteytys.Kohtatulokset().at(1).Arvo = 0;
    pisteytys.Kirjaa_tapahtuma(1, Tapahtuma::Oikein);
}

} // namespace orvi
