#pragma once

#include <QString>

#include <tuple>
#include <vector>

namespace orvi {

/// A reference to a section of the textbook.
struct Kielioppiaihe {
    QString Viite; ///< the section's key, "1.2"; empty in a pair without a topic
    QString Lisä;  ///< "#" and a heading inside the section, or empty

    /// What the reader is asked to open.
    QString Kohde() const { return Viite + Lisä; }
    bool operator==(const Kielioppiaihe&) const = default;
    static auto fields(auto& s) { return std::tie(s.Viite, s.Lisä); }
};

/// The topics of a workbook, which are also the contents list of its textbook. Topic numbers count from 1.
class Aiheindeksi {
public:
    struct Aihe {
        QString Avain;
        QString Otsikko;
        bool Pääaihe() const { return !Avain.contains(u'.'); }
    };

    Aiheindeksi() = default;
    /// From the lines of an index file: a key, a blank and a title each.
    explicit Aiheindeksi(const QString& teksti);

    int Määrä() const { return static_cast<int>(m_aiheet.size()) - 1; }
    /// Topic 0, and any number outside the index, is empty.
    const Aihe& operator[](int numero) const;

    /// The number of the topic that a reference such as "key 1.2#Verbit" names; 0 when there is none.
    int Jäsennä_vihjeavain(const QString& viite) const;
    /// Its title; empty when there is none.
    QString Otsikko(const QString& viite) const;
    /// The number of exactly this key, trimmed; 0 for the empty key, -1 when there is none.
    int Etsi_listasta(const QString& avain) const;

private:
    std::vector<Aihe> m_aiheet{Aihe{}};
};

/// Throws FileError.
Aiheindeksi Lue_aiheindeksi(const QString& polku);

/// A reference split at its "#": the trimmed part before it, and the trimmed part from it on.
Kielioppiaihe Erota_risuaidalla(const QString& viite);

} // namespace orvi
