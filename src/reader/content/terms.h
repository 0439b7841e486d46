#pragma once

#include <QString>
#include <QStringList>

namespace orvi {

class Lukijan_ilmoitukset;

/// The terms of the book's terms section, as its menu offers them.
struct Termilista {
    QString Avain;      ///< the file key of the terms section; empty when there are no terms
    QStringList Termit; ///< in the file's order; empty lines stay

    bool Käytössä() const { return !Avain.isEmpty(); }
    /// The one term equal to the word, or at most five that begin like it, shortening the word until some do.
    QStringList Hae_vastaavat_termit(const QString& sana) const;
};

/// Reads "termit" with the edition's extension; a file that is missing, unreadable or empty is told once and
/// leaves the list empty.
Termilista Lue_termit(const QString& polku, Lukijan_ilmoitukset& ilmoitukset);
/// The lines of a deciphered terms file: the key, then the terms; lines of one character are dropped.
Termilista Pura_termit(const QString& teksti);

/// The word around character `kohta` of the text, counted from 1, without its punctuation. A hyphen stays only
/// between two letters.
QString Anna_sana_kohdasta(const QString& teksti, qsizetype kohta);

} // namespace orvi
