#pragma once

#include "framework/content/gap_record.h"

namespace orvi {

enum class Arvio { Väärin, Periaatteessa_oikein, Oikein };

/// What the pupil typed without filler, stars, extra blanks and fancy apostrophes.
QString Siisti_vastaus(QString vastaus);

/// Judges a cleaned answer. Letter case and punctuation count.
Arvio Arvioi_vastaus(const Tehtäväkohta& kohta, const QString& vastaus);

/// The model answer as it is compared and as it stands on a word label.
QString Mallisana(const Tehtäväkohta& kohta);

/// A wrong answer compared with the accepted answer that it comes closest to.
struct Lähin_vastaus {
    QString Merkitty;   ///< the answer with "*" for missing letters
    QString Luokat;     ///< "V", "K" or "P" for each character of `Merkitty`
    int Vähennys = 100; ///< per cent of an error's full cost
};

/// `isot_pyydetty`: the exercise's instruction asks for capitals, so that a missing one is no slip.
Lähin_vastaus Vertaa_väärä_vastaus(const Tehtäväkohta& kohta, const QString& vastaus, bool isot_pyydetty = false);

/// The number, from 1, of the item's answer whose clip speaks what stands in a solved gap.
int Vastauksen_osa(const Tehtäväkohta& kohta, QString vastaus);

/// Whether a free answer holds nothing but filler.
bool Tyhjä_vastaus(QString vastaus);

} // namespace orvi
