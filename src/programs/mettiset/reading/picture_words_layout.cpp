#include "programs/mettiset/reading/picture_words_layout.h"

#include "platform/base/numbers.h"
#include "programs/mettiset/reading/picture_words.h"
#include "programs/mettiset/shared/areas.h"

namespace orvi {

namespace {

constexpr int väli = 100;

} // namespace

Sanalista Asettele_sanalista(QRect alue, int kohtia, int sanan_korkeus)
{
    Sanalista lista;
    lista.sarakkeet = Sanasarakkeita(kohtia);
    const double leveys = alue.width();
    lista.sarakkeen_leveys = lista.sarakkeet == 1   ? alue.width()
                             : lista.sarakkeet == 2 ? roundToEven(leveys / 2 - 100)
                                                    : roundToEven(leveys / 3 - 200);
    const int soluja = kohtia + 1;
    const int rivejä = (soluja + lista.sarakkeet - 1) / lista.sarakkeet;
    lista.rivin_korkeus = roundToEven(double(alue.height() - (rivejä - 1) * väli) / rivejä);
    for (int k = 0; k < soluja; ++k) {
        const int sarake = k % lista.sarakkeet, rivi = k / lista.sarakkeet;
        lista.solut.push_back({alue.x() + (lista.sarakkeen_leveys + väli) * sarake,
                               alue.y() + (sanan_korkeus + väli) * rivi, lista.sarakkeen_leveys, sanan_korkeus});
    }
    for (int viiva = 1; viiva < lista.sarakkeet; ++viiva)
        lista.viivat.push_back(alue.x() + viiva * (lista.sarakkeen_leveys + väli) - väli / 2);
    return lista;
}

std::vector<QRect> Asettele_sanakoe(int kuvia, int leveys, int korkeus)
{
    const Sanakoeruudukko ruudukko = Sanakokeen_ruudukko(kuvia);
    const double rivin_korkeus = double(korkeus) / ruudukko.rivit;
    std::vector<QRect> kuvat;
    for (int rivi = 0; rivi < ruudukko.rivit; ++rivi) {
        const std::vector<QRect> ruudut =
            Jaa_alue_ruutuihin(ruudukko.sarakkeet, leveys, roundToEven(rivin_korkeus), väli, 0, true);
        for (int sarake = 0; sarake < ruudukko.sarakkeet && sizeOf(kuvat) < kuvia; ++sarake)
            kuvat.push_back(ruudut[sarake].translated(0, roundToEven(rivi * rivin_korkeus)));
    }
    return kuvat;
}

} // namespace orvi
