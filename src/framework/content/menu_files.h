#pragma once

#include "framework/content/product.h"

#include <QStringList>

#include <vector>

// The main menu's data files: enciphered text, a value a line. `Jäsennä` takes the lines and throws FileError naming
// `polku` when they are damaged; `Rivit` gives the lines to write.

namespace orvi {

struct Valikkorivi {
    static constexpr int Otsikon_kohde = -1;

    QString Nimi;
    int Kohde = Otsikon_kohde; ///< An exercise's number, or the menu that the row opens.
    bool Harjoitus = false;

    bool Otsikkorivi() const { return Kohde == Otsikon_kohde; }
    bool Harjoitusrivi() const { return !Otsikkorivi() && Harjoitus; }
    bool Alavalikkorivi() const { return !Otsikkorivi() && !Harjoitus; }
};

/// The menu tree of one choice of levels (".var"). Menu 0 is the main menu; rows count from 1.
struct Valikkorakenne {
    static constexpr int Tasoja_enintään = 5;

    std::vector<std::vector<Valikkorivi>> Valikot{1};

    static QString Tiedosto(const Tuote& tuote, const QString& tasokirjaimet);
    static Valikkorakenne Jäsennä(const QStringList& rivit, const QString& polku);
    QStringList Rivit() const;

    int Rivimäärä(int valikko) const;
    /// A nameless heading for a row that the menu does not have.
    const Valikkorivi& Rivi(int valikko, int rivi) const;
    /// The dotted path, such as "2.3.4.", of the first row that offers the exercise; empty when no row leads to it.
    QString Polku(int harjoituksen_numero) const;
};

/// The topic number of each row of the main menu (".PVN").
struct Tasotiedot {
    std::vector<int> Aiheet;

    static QString Tiedosto(const Tuote& tuote, const QString& tasokirjaimet);
    static Tasotiedot Jäsennä(const QStringList& rivit);
    QStringList Rivit() const;

    /// 0 for a row that has no topic.
    int Aihe(int rivi) const;
};

struct Tyyppivastaavuus {
    QString Tyyppi;     ///< The type that the exercise runs as.
    QString Nimi;       ///< The type's name in the exercise database.
    QString Rivimerkki; ///< Its first letter marks the exercise's row.
};

/// Maps the database's type names to exercise types ("ht.ht").
struct Tyyppivastaavuudet {
    std::vector<Tyyppivastaavuus> Vastaavuudet;

    static QString Tiedosto(const Tuote& tuote) { return tuote.Tuotekoodi + "ht.ht"; }
    static Tyyppivastaavuudet Jäsennä(const QStringList& rivit, const QString& polku);
    QStringList Rivit() const;

    /// A name that is not listed is its own type and has a blank mark.
    Tyyppivastaavuus Hae(const QString& nimi) const;
};

/// A grade scale (".asr").
struct Arvosteluasteikko {
    struct Porras {
        int Raja = 0;
        QString Arvosana;
    };

    QString Asteikon_nimi;
    std::vector<Porras> Portaat;

    static Arvosteluasteikko Jäsennä(const QStringList& rivit, const QString& polku);
    QStringList Rivit() const;

    /// The grade of the first threshold at or above the result; empty when there is none.
    QString Arvosana(double tulos) const;
};

/// Reads a ".asr" file. Throws FileError.
Arvosteluasteikko Lue_arvosteluasteikko(const QString& polku);

} // namespace orvi
