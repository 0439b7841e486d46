#pragma once

#include "framework/content/gap_record.h"

namespace orvi {

class Random;

/// One option of a choice gap as it is offered.
struct Tarjottu_vaihtoehto {
    QString Teksti;
    int Numero = 0; ///< in the item's option list; 0 for the model answer
    bool operator==(const Tarjottu_vaihtoehto&) const = default;
};

/// The order of a block of alternatives in the text. Numbers, and with `kirjaimet` the letters
/// a to e, keep their natural order; a pair is sorted; the rest fall at random.
std::vector<Tarjottu_vaihtoehto> Järjestä_tekstiin(const Tehtäväkohta& kohta, bool kirjaimet, Random& random);

/// The order of an option list beside the text: the wrong options as written, with the model
/// answer slotted in by the same kind of rules.
std::vector<Tarjottu_vaihtoehto> Järjestä_luetteloon(const Tehtäväkohta& kohta, Random& random);

/// "a) ", "b) ", ...
QString Vaihtoehdon_kirjain(int paikka);

} // namespace orvi
