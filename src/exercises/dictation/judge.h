#pragma once

#include "exercises/dictation/rows.h"

#include <QColor>

// Judging one answer of a dictation.

namespace orvi {

struct Sanelutuomio {
    enum class Tulos {
        Oikein,
        Oikein_vertailussa, ///< a sentence that differs from every accepted one, but in nothing that counts
        Väärin,
    };

    Tulos Lopputulos = Tulos::Väärin;
    QString Teksti;            ///< what the answer box is to show
    std::vector<QColor> Värit; ///< of a wrong answer, one for each character of `Teksti`
    double Prosentti = 100;    ///< the share of the usual deduction that a wrong answer costs

    bool Oikein() const { return Lopputulos != Tulos::Väärin; }
};

/// Every run of blanks becomes one blank.
QString Korjaa_tuplavälit(QString teksti);
/// The text without . ! ? , : and ;
QString poista_välimerkit(QString teksti);

/// What the pupil has written into a box: the text without the stars of an earlier marking, trimmed.
QString Kirjoitettu_vastaus(QString teksti);

/// Judges the text of an answer box. A word must be exact; in a sentence punctuation does not count.
Sanelutuomio Tarkista_kohta(Sanelun_laji laji, const Sanelurivi& rivi, const QString& teksti,
                            Alkukirjaimen_sääntö alkukirjain = {});

} // namespace orvi
