#pragma once

#include <QString>

namespace orvi {

/// One language edition of the textbook reader. The reader and the workbooks' user files both pick by it.
struct Painos {
    QString Kieli;             ///< the edition's word, lower case: "suomi", "suomikir" …
    QString Ini_osio;          ///< its section of the reader's INI file
    QString Pääte;             ///< of its book files and packages: ".fin"
    QString Koodi;             ///< three capitals: "FIN"
    int Paikka = 0;            ///< the slot of the user file, 0-3; two editions share some
    QString Kielikansio;       ///< written into an empty slot: "Suomi\"
    QString Olemuksen_otsikko; ///< the default skin's name
    QString Olemuksen_nimi;    ///< its package
    QString Tekstiväri;        ///< colour names of the start window
    QString Taustaväri;
    int CD_kehote = 0; ///< the numbered text that asks for its disc
    QString Otsikko;   ///< the window title
};

/// The edition of a language word in any letter case; nothing for a word outside the table.
const Painos* Hae_painos(const QString& kieli);

} // namespace orvi
