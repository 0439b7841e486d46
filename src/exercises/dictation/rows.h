#pragma once

#include "exercises/dictation/rules.h"
#include "framework/content/exercise_record.h"

namespace orvi {

class Random;

/// One word or sentence to write down. Its texts are trimmed, and neither the model nor an alternative is empty.
struct Sanelurivi {
    QString Malli;
    std::vector<Hyväksytty_vaihtoehto> Vaihtoehdot;
    QString Hakusana; ///< its translation
    QString Vihje;
    int Kuvanumero = 0; ///< a member of PW.KIZ, 0 = none
    int Ääninumero = 0;
    std::vector<Kielioppiaihe> Kielioppiaiheet;
    QString Aiheavain; ///< the topic under which it is scored
};

struct Sanelutehtävä {
    Sanelun_laji Laji = Sanelun_laji::Sanat;
    std::vector<Sanelurivi> Sanelurivit;
    int Sanelun_kuvanumero = 0; ///< the picture of the whole exercise, 0 = none

    /// How many characters an answer box takes.
    int Vastauksen_enimmäispituus() const;
};

/// The rows of the practice set or the test set; none when the record is not a dictation.
Sanelutehtävä Lataa_sanelutehtävä(const Harjoitustietue& tietue, const Sanelusäännöt& säännöt, Random& random,
                                  bool testitila = false);

} // namespace orvi
