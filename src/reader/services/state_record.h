#pragma once

#include "platform/base/error.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <array>
#include <vector>

// What a pupil has done to the book, per user and edition slot. Lists are kept without the file's empty element 0:
// entry n is at index n - 1.

namespace orvi {

struct Muistilappu_tietue {
    int Tyyppi = 0;
    QString Otsikko;
    QString Teksti;
    bool Auki = false;
    qint32 Vasen = 0; ///< twips at zoom 100 %, from the top left of the text
    qint32 Ylä = 0;
    qint32 Korkeus = 0;
    qint32 Leveys = 0;
    qint32 Varattu = 0;
    bool operator==(const Muistilappu_tietue&) const = default;
};

struct Väritys {
    qint32 Alku = 0;  ///< the first coloured character, from 0
    qint32 Loppu = 0; ///< just after the last
    qint32 Väri = 0;  ///< red in the lowest byte
    bool operator==(const Väritys&) const = default;
};

struct Pykälän_merkinnät {
    std::vector<Muistilappu_tietue> Muistilaput;
    std::vector<Väritys> Väritykset;
    bool operator==(const Pykälän_merkinnät&) const = default;
};

struct Kokoelman_solmu {
    QString Teksti;
    bool Alisolmu = false;
    QString Avain;
    QString Isän_avain;
    bool operator==(const Kokoelman_solmu&) const = default;
};

/// Element 0 holds the selected node in `Valittu`; element n whether node n is expanded.
struct Puun_solmutila {
    bool Auki = false;
    qint16 Valittu = 0;
    bool operator==(const Puun_solmutila&) const = default;
};

struct Sivuhistoria {
    std::vector<QString> Sivut; ///< as the file has them, the empty first slot included
    qint16 Kohta = 0;
    bool operator==(const Sivuhistoria&) const = default;
};

struct Kielen_tilatietue {
    bool Numerointi_näkyvissä = true;
    bool Kohteet_näkyvissä = true;
    qint16 Varattu_1 = 0;
    QString Olemuksen_otsikko; ///< the skin's name
    QString Olemuksen_nimi;    ///< its package file
    qint16 Salausmerkki = 1;
    qint32 Tallennettu_ikkunaväri = 0; ///< kept for the file; the reader leaves the desktop's colours alone
    bool Puiden_tila_talteen = false;
    bool Vihjeet_käytössä = true;
    bool Vihjeet_alustamatta = true;
    qint32 Varattu_2 = 0;
    QDate Viimeksi_käytetty;                           ///< null: never
    std::vector<Pykälän_merkinnät> Pykälien_merkinnät; ///< section n at n - 1
    std::vector<Kokoelman_solmu> Kokoelmalista;
    qint16 Varattu_3 = 0;
    qint32 Muistilapun_leveys = 0;
    qint32 Muistilapun_korkeus = 0;
    std::vector<Puun_solmutila> Sisällyspuun_tila; ///< by node index, element 0 included
    std::vector<Puun_solmutila> Kokoelmapuun_tila;
    std::vector<Puun_solmutila> Muistilappupuun_tila;
    std::array<Sivuhistoria, 3> Tallennetut_sivuhistoriat;

    /// The marks of section n (from 1), made when it has none yet.
    Pykälän_merkinnät& Merkinnät(int pykälä);
    /// Nothing, for a section that has no marks.
    const Pykälän_merkinnät* Merkinnät(int pykälä) const;

    bool operator==(const Kielen_tilatietue&) const = default;
};

/// How far a stored place may lie: further than any section reaches, near enough that no view's arithmetic overflows.
/// Twips for a note's box from the top left of the text, characters for a highlight.
inline constexpr qint32 Suurin_muistilapun_paikka = 2'000'000;
inline constexpr qint32 Suurin_muistilapun_koko = 150'000;
inline constexpr qint32 Suurin_merkkikohta = 10'000'000;

/// The most that a state file holds for a pupil: notes and highlights on every section of a book take some hundred
/// kilobytes. A larger file is refused unread and never written over.
inline constexpr qint64 Tilatiedoston_enimmäiskoko = 16 * 1024 * 1024;

/// The file's bytes. Note and collection texts and the skin's names are enciphered; the record is not changed.
QByteArray Koodaa_kielen_tila(const Kielen_tilatietue& tila);
/// Throws FileError, naming `polku`, for a file that is shorter than its counts and lengths say. Places that no
/// section has (a note far off or of a negative size, a highlight before the text, a selected node or history
/// position outside its list) are brought to the nearest one that it can have, as an edited file may hold them.
Kielen_tilatietue Pura_kielen_tila(const QByteArray& tavut, const QString& polku);

} // namespace orvi
