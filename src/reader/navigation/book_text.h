#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace orvi {

class Aiheindeksi;
class Lukijan_paketit;

/// The part of the whole book's text that one line of the contents has: characters [Alku, Loppu], the line
/// break after it included, so that the parts cover the text without a gap or an overlap.
struct Hakuindeksin_osa {
    qint32 Alku = 0;
    qint32 Loppu = -1;
    QString Numero;
    QString Otsikko;
    int Indeksi = 0; ///< the line in the section table
    bool operator==(const Hakuindeksin_osa&) const = default;
};

/// The book as one plain text, for the whole-book search: every section's text as its view has it, pictures as
/// blanks, one line break after each, in the order of the section table.
struct Koko_kirja {
    QString Teksti;
    std::vector<Hakuindeksin_osa> Osat; ///< one for each line of the table, from line 1

    /// The part that holds a character of the text; nothing for one outside every part.
    const Hakuindeksin_osa* Osa_kohdassa(qsizetype kohta) const;
};

/// The text of one section as the search sees it: one character for each of the view's, pictures as blanks.
QString Hakuteksti(const QString& näkymän_teksti);

/// Joins the sections' texts, one for each line of the table in order.
Koko_kirja Kokoa_koko_kirja(const std::vector<QString>& pykälät, const Aiheindeksi& taulu);

/// "search.ind": the number of parts, then each part's last character, all little-endian 32-bit.
QByteArray Kirjoita_hakuindeksi(const Koko_kirja& kirja);
/// Reads the text and index back against the table. Throws FileError, naming `nimi`, when the index does not
/// fit the table or the text.
Koko_kirja Lue_hakuindeksi(QString teksti, const QByteArray& indeksi, const Aiheindeksi& taulu, const QString& nimi);

/// Reads "text.sal" and "search.ind" from the edition's search package; nothing when either is missing or
/// damaged (the whole-book search then says that it cannot run). Then `kiista`, when given, tells whether the package
/// reads whole but counts other sections than the contents, which is what a damaged contents file gives.
std::optional<Koko_kirja> Lue_koko_kirja(const Lukijan_paketit& paketit, const Aiheindeksi& taulu,
                                         bool* kiista = nullptr);

} // namespace orvi
