#pragma once

#include "exercises/crossword/puzzle/grid.h"
#include "exercises/crossword/window/rules.h"
#include "platform/ui/fonts.h"

namespace orvi {

/// Where the parts of the crossword lie in the exercise area, in pixels.
struct Ristikkonäkymä {
    struct Kuvapaikka {
        QRect Valinta; ///< the whole slot, which the active word's picture fills
        QRect Kehys;
        QRect Kuva;
    };

    QRect Pohja; ///< the grid box, between the two picture columns
    std::vector<Kuvapaikka> Kuvapaikat;

    QRect Vihjerivi;
    int Vihjeen_kirjasinkoko = 0;

    QPoint Ruudukon_kulma;
    int Ruudun_koko = 1;
    int Ristikon_kirjasinkoko = 0;

    QRect Ruudun_alue(QPoint ruutu) const { return {Ruudukon_kulma + ruutu * Ruudun_koko, QSize(1, 1) * Ruudun_koko}; }
    /// The column and row under a point, whether or not the grid reaches there.
    QPoint Ruutu_kohdassa(QPoint kohta) const;
};

Ristikkonäkymä Rakenna_ristikkonäkymä(const Ristikkoruudukko& ruudukko, QSize koko, Vihjerivin_tyyli tyyli,
                                      const TextMeasurer& mittaa = measureText);

} // namespace orvi
