#pragma once

#include <QString>

namespace orvi {

/// Whether an exercise's own instruction already says the line that the screen help of its kind would add after it:
/// holds it word for word, or most of its words in other order or form, as "Katso kuvaa. Vedä jokainen sanakortti
/// oikean numeron päälle." says "Katso isoa kuvaa. Vedä sanakortti oikean numeron päälle.". A young pupil then hears
/// the instruction once. Words of one or two letters ("ja", "se") tell nothing and are not counted.
bool Ohje_sanoo_jo(const QString& ohje, const QString& rivi);

} // namespace orvi
