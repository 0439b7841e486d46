#pragma once

#include "framework/content/product.h"

#include <QString>

#include <vector>

namespace orvi {

/// Every button and field of the bars. Positions differ between the programs, so code names a part by its role.
enum class Palkkiosa {
    // The button row
    Palaa,
    NäytönOhje,
    Oppikirja,
    Sanakirja,
    Termistö,
    Apuohje,
    Kuuntelu,
    Rec,
    Play,
    Tekstivihko,
    Tulostus,
    Raportti,
    Asetukset,
    Ohjekirja,
    // The info bar
    Erikoismerkit,
    Tilakytkin,
    Edellinen,
    Seuraava,
    Merkkivalo,
    Infoteksti,
    Harjoitusnumero,
    Edistyminen,
    // The caption bar
    Tietoja,
    Pienennä,
    Sulje,
};

/// The cells of a skin's icon sheet.
enum class Kuvake {
    Ei = 0,
    Palaa,
    NäytönOhje,
    Sanakirja,
    Oppikirja,
    Stop,
    Play,
    Rec,
    Tulostus,
    Raportti,
    Asetukset,
    Ohjekirja,
    Apuohje,
    Kuuntelu,
    Poistu,
    Tekstivihko,
    Tallenna,
    Diplomi,
};
inline constexpr int Kuvakkeita = 17;

/// How one part of the bars looks and whether it works just now.
struct Palkkielementti {
    orvi::Kuvake Kuvake = orvi::Kuvake::Ei;
    QString Vihje;
    QString Ohjeteksti;
    bool Käytössä = true;
};

/// One place of the button row.
struct Painikepaikka {
    Palkkiosa Osa;
    orvi::Kuvake Kuvake;
    int Viesti;      ///< The tooltip's message; the next one is the info text. 0: the button has no messages.
    double Väli = 0; ///< The share of the row's spare width that follows the button.
};

/// What differs between the programs' bars.
struct Palkkisäännöt {
    std::vector<Painikepaikka> Palkkipainikkeet;
    bool Otsikon_varjo = false;
    /// The young pupils' bar: only lamp, text and progress on the info bar, and states that follow its own menu.
    bool Alakoulu = false;
    /// Listening is offered in the exercises for immigrant learners.
    bool Maahanmuuttajan_kuuntelu = false;
    /// The exercise type that has no help screen; 0 when all have one.
    int Tyyppi_ilman_apua = 0;
};

Palkkisäännöt Valitse_palkkisäännöt(Ohjelma ohjelma);

} // namespace orvi
