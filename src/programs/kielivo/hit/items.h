#pragma once

#include "framework/content/exercise_record.h"
#include "platform/base/random.h"

namespace orvi {

/// A word or a sentence of the hit exercise, with the picture that it belongs to.
struct Osumakohde {
    std::vector<Kielioppiaihe> Aiheet;
    QString Aiheavain; ///< the topic that its answers count under
    int Kuvanumero = 0;
    QString Teksti;
    QString Suomennos;
    int Ääninumero = 0;
    QString Vihje;
};

inline constexpr int Osumapaikkoja_enintään = 15;

/// Whether the items are whole sentences.
bool Lauseasettelu(const Harjoitustietue& tietue);

/// The items of one run in a random order: practice items only, and no picture twice. None from a record of another
/// type.
std::vector<Osumakohde> Luo_osumakohteet(const Harjoitustietue& tietue, Random& random);

} // namespace orvi
