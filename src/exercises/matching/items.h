#pragma once

#include "exercises/matching/rules.h"
#include "framework/content/exercise_record.h"

#include <optional>

namespace orvi {

using Yhdistelyvastaus = Kohteen_osa;

/// A sentence and the words that complete it.
struct Yhdistelykohde {
    std::vector<Kielioppiaihe> Kielioppiaiheet;
    QString Aiheavain; ///< the topic under which it is scored
    int Kuvanumero = 0;
    QString Vastausteksti;
    QString Aukkolause;                       ///< as first shown, with blanks
    std::vector<Yhdistelyvastaus> Vastaukset; ///< never empty
    QString Kokonainen_lause;
    QString Suomennos;
    int Lauseen_ääni = 0;
    QString Vihje;
};

enum class Kohdejoukko { Harjoitus, Testi };

/// The items of the practice or the test set; nothing when the record is not a matching exercise.
std::optional<std::vector<Yhdistelykohde>> Lataa_yhdistelytehtävä(const Harjoitustietue& tietue, Kohdejoukko joukko,
                                                                  const Yhdistelysäännöt& säännöt);

} // namespace orvi
