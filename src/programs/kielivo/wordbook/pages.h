#pragma once

#include "programs/kielivo/wordbook/wordbook.h"

// What the word book shows for a word, or for the blank-separated words of a sentence.

namespace orvi {

struct Sanaston_kappale {
    QString Otsikko;
    QStringList Käännökset;
};

struct Sanaston_välilehti {
    QString Otsikko;
    std::vector<Sanaston_kappale> Kappaleet;
};

/// A tab for each language in use, with the base forms as headings.
std::vector<Sanaston_välilehti> Kielten_välilehdet(const basMamukirja& sanasto, const QString& haku,
                                                   const QString& kielivalinta);
/// A tab for each base form, with the languages in use that translate it as headings.
std::vector<Sanaston_välilehti> Perusmuotojen_välilehdet(const basMamukirja& sanasto, const QString& haku,
                                                         const QString& kielivalinta);

} // namespace orvi
