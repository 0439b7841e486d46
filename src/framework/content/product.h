#pragma once

#include <QColor>
#include <QStringList>

namespace orvi {

/// The workbooks. Code that differs between them turns this into a rules struct once.
enum class Ohjelma { Kielivo, Tarinvo, Mettiset };

/// The constants of one workbook.
struct Tuote {
    Ohjelma ohjelma = Ohjelma::Kielivo;
    QString Ohjelman_otsikko;
    QString Kuvaus;           ///< what the program is for, in a few words
    QString Tilateksti;       ///< the standing subtitle of the caption bar
    QString Tuotekoodi;       ///< begins the names of its content files
    QString Pohjien_etuliite; ///< begins the names of its help templates
    QString Pisteytystiedosto;
    QString Tuoteosio;         ///< its own section of the INI file
    QString Oppiaineen_tunnus; ///< also the language edition of its textbook
    QString Ohjekirja;         ///< its manual in the program folder
    int Valikkotiedoston_numero = 0;
    int Tasojen_määrä = 3;
    QColor Korostusväri;
    QString Käyttäjätiedoston_pääte = ".usf";
    int Profiilin_osa = 0; ///< which entry of the user file names its results file
    bool Oppikirja = false;
    bool Sanasto = false;
    QStringList
        Harjoitustyyppitaulu; ///< a type's position, counted from 1, is its number; made from the table of types

    /// -1 when there is no such type.
    int Hae_harjoitustyypin_numero(const QString& nimi) const;
};

Tuote Aseta_tuotetiedot(Ohjelma ohjelma);

} // namespace orvi
