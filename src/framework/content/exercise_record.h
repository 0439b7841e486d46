#pragma once

#include "framework/content/topic_index.h"

#include <array>

// The content of every exercise that is not a gap exercise. Lists hold real entries only and count from 0.

namespace orvi {

struct Kohteen_osa {
    QString Sana;
    QString Vihje;  ///< in a crossword, the extra hint
    QString Selite; ///< a crossword's clue, a caption or a question
    int Ääninumero = 0;
    QString Perusmuoto;

    static auto fields(auto& s) { return std::tie(s.Sana, s.Vihje, s.Selite, s.Ääninumero, s.Perusmuoto); }
};

struct Hyväksytty_vaihtoehto {
    QString Teksti;
    int Numero = 0; ///< a flag or a clip number, by the exercise's type

    static auto fields(auto& s) { return std::tie(s.Teksti, s.Numero); }
};

/// The mark that stands in `Harjoituskohde::Aukkolause` for the part of that number, counted from 1: "(1)", "(2)".
QString Osan_merkki(int osa);

struct Harjoituskohde {
    std::vector<Kohteen_osa> Osat;
    QString Lause;      ///< the completed sentence
    QString Aukkolause; ///< the sentence with `Osan_merkki` in place of each of its parts
    QString Vihje;
    int Ääninumero = 0;
    QString Käännös;
    std::vector<Hyväksytty_vaihtoehto> Vaihtoehdot;
    int Kuvanumero = 0; ///< a member of PW.KIZ, 0 = none
    bool Vain_testissä = false;
    bool Vain_harjoittelussa = false;
    std::vector<Kielioppiaihe> Kielioppiaiheet;

    static auto fields(auto& s)
    {
        return std::tie(s.Osat, s.Lause, s.Aukkolause, s.Vihje, s.Ääninumero, s.Käännös, s.Vaihtoehdot, s.Kuvanumero,
                        s.Vain_testissä, s.Vain_harjoittelussa, s.Kielioppiaiheet);
    }
};

struct Harjoitustietue {
    int Numero = 0;
    QString Otsikko;
    QString Tyyppi;     ///< "yhdistely", "sanelu", "ristikko", "osuma", ...
    QString Alatyyppi;  ///< "lausesanelu", "lauseosuma" or empty
    QString Ohjeteksti; ///< RTF, for the screen help
    QString Ristikon_asettelu;
    QString Vapaa_teksti;
    std::array<int, 2> Tietoluvut{};
    std::vector<Kielioppiaihe> Kielioppiaiheet;
    std::vector<Harjoituskohde> Harjoituskohteet;

    /// The key under which an item is scored: its own first topic, else the exercise's.
    QString Aiheavain(const Harjoituskohde& kohde) const;

    static auto fields(auto& s)
    {
        return std::tie(s.Numero, s.Otsikko, s.Tyyppi, s.Alatyyppi, s.Ohjeteksti, s.Ristikon_asettelu, s.Vapaa_teksti,
                        s.Tietoluvut, s.Kielioppiaiheet, s.Harjoituskohteet);
    }
};

/// Reads an ".eat" file. Throws FileError.
Harjoitustietue Lue_harjoitus(const QString& polku);
QByteArray Kirjoita_harjoitus(const Harjoitustietue& harjoitus);

} // namespace orvi
