#pragma once

#include "platform/base/error.h"

namespace orvi {

/// A message box that a model wants shown.
struct Ilmoitus {
    enum class Laji { Virhe, Tieto };

    QString Teksti;
    QString Otsikko = "Virhe";
    Laji laji = Laji::Virhe;
    QString Syy; ///< for the error log: the file and what went wrong with it
};

/// What went wrong: a number for the teacher to quote and words for the pupil.
struct Virheen_syy {
    int Numero = 0;
    QString Kuvaus;
};

Virheen_syy Anna_syy(const FileError& virhe);

/// "Virhe 1.20 Tiedostoa ei löytynyt luettaessa termistöä.": the cause, the step and what was being done.
Ilmoitus Virheilmoitus(const Virheen_syy& syy, int vaihe, const QString& yhteys);
/// The same for a file's error, which the log gets too.
Ilmoitus Virheilmoitus(const FileError& virhe, int vaihe, const QString& yhteys);

} // namespace orvi
