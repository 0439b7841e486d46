#pragma once

#include "framework/content/topic_index.h"
#include "reader/services/labels.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace orvi {

/// A heading inside a section that the contents can show under it.
struct Kohde {
    QString Avain;  ///< the section's file key
    QString Teksti; ///< as it stands in the section
    QString Pykälä; ///< the section's number
    bool operator==(const Kohde&) const = default;
};

/// The book of an edition: its section table, built on the topics of the workbooks, and its link targets. A
/// section's index in the table is its member in the text file and the index of its notes and highlights.
class Kirja {
public:
    /// `etuliite` begins every file key the reader makes ("Su"); readers pass over the first four characters.
    Kirja(Aiheindeksi pykälät, QString etuliite);

    const Aiheindeksi& Pykälät() const { return m_pykälät; }
    const std::vector<Kohde>& Kohteet() const { return m_kohteet; }

    /// Reads the target lines; ones without "|" are passed over, a short line ends them. Whether any was read.
    bool Aseta_kohteet(const QStringList& rivit);

    /// "Suki012.sal" for the number "3.1" at index 12; empty for a number that is not in the table. With
    /// `ohita_alku` the first three characters go first; a leading "key" goes too.
    QString Anna_pykälätiedosto(QString numero, bool ohita_alku) const;
    /// The index that a file key names; nothing for an index outside the table.
    std::optional<int> Avaimen_indeksi(const QString& avain) const;
    /// The number of the section that a file key names; empty when there is none.
    QString Anna_pykälän_numero(const QString& avain) const;
    /// The index of exactly this number, from 0 on; -1 when there is none. The empty number is entry 0.
    int Anna_pykälän_indeksi(const QString& numero) const;
    /// The title of the section that an entry ("3.1#Anchor") or a node key ("key3.1") names.
    QString Anna_kohteen_nimi(const QString& kohde) const;

    /// The contents as the builder leaves them: the roots, then chapters and sections in book order, each section
    /// under its parent; with `kohteet` the targets under their sections, which then show a closed book. Lines that
    /// cannot hang in the tree (no parent above them, a repeated number) are left out.
    std::vector<Puurivi> Sisällyspuun_rivit(bool kohteet, bool numerointi) const;
    /// The numbering pass over a tree's rows: "N Title  § P", or the title alone.
    void Numeroi(std::vector<Puurivi>& rivit, bool numerointi) const;

private:
    Aiheindeksi m_pykälät;
    QString m_etuliite;
    std::vector<Kohde> m_kohteet;
};

} // namespace orvi
