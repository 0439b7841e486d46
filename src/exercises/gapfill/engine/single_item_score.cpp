#include "exercises/gapfill/engine/single_item_score.h"

#include "framework/scoring/scoring.h"

namespace orvi {

void Laske_yhden_kohdan_tulos(mPisteytys& pisteytys, int ratkaistut, int yhteensä)
{
    if (ratkaistut == 0)
        return;
    // A wrong pick or place has already taken one item's share off what the whole exercise is worth; each right
    // answer earns an equal part of what is left, so that every right answer shows, and the last one gives it all.
    std::vector<Kohtatulos>& tulokset = pisteytys.Kohtatulokset();
    tulokset[0].Ansaittu = static_cast<float>(tulokset.at(1).Arvo * ratkaistut / yhteensä);
}

void Päätä_yksi_kohta(mPisteytys& pisteytys)
{
    // The result already holds what was earned, and the errors have cost once as they came, so solving must add
    // nothing.
    pisteytys.Kohtatulokset().at(1).Arvo = 0;
    pisteytys.Kirjaa_tapahtuma(1, Tapahtuma::Oikein);
}

} // namespace orvi
