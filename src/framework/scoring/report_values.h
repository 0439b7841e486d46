#pragma once

// The figures of the results report and the filling of its template, without a window.

#include "framework/content/database.h"
#include "framework/content/product.h"
#include "framework/content/topic_index.h"
#include "framework/signin/pupil_record.h"

#include <QDate>

class QTextDocument;

namespace orvi {

/// A row of the main menu, and the exercise group whose results stand under its name.
struct Harjoitusryhmä {
    QString Nimi;
    int Aihe = 0;
};

/// Each field is named after the tag that it fills.
struct Raporttitiedot {
    struct Aiherivi {
        double Tulos = 0; ///< percent right
        QString Teksti;
        QString Avain;
    };
    struct Ryhmärivi {
        QString Aihe;
        int V = 0; ///< wrong answers
        int Y = 0; ///< all answers
        double Atul = 0;
    };

    QString Kieli;
    QString Pvm;
    QString Oppilas;
    QString Aika1;
    QString Aika2;
    int Käyttömäärä = 0;
    int P = 0;
    int H = 0;
    int M = 0;
    double Työpäivät = 0;
    double Kokonaispisteet = 0;
    double Keskiarvo = 0;
    int TehdytHarjoitukset = 0;
    int Harjoitusmäärä = 0;
    int Apu1 = 0;
    double Apu2 = 0;
    int Sk1 = 0;
    double Sk2 = 0;
    std::vector<Aiherivi> Parhaat;    ///< the best first
    std::vector<Aiherivi> Heikoimmat; ///< the weakest first
    std::vector<Ryhmärivi> Ryhmät;
};

/// What the report is worked out from.
struct Raportin_lähteet {
    const Tuote& tuote;
    const Oppilastiedosto& oppilas;
    const Harjoitustietokanta& tietokanta;
    const Aiheindeksi& aiheet;
    std::vector<Harjoitusryhmä> ryhmät;
    QString tasosuodatin;
    QDate tänään;
};

Raporttitiedot Laske_raportin_tiedot(const Raportin_lähteet& lähteet);

/// Fills the tags and drops the rows that have nothing to show.
void Täytä_raportti(QTextDocument& pohja, const Raporttitiedot& tiedot);

} // namespace orvi
