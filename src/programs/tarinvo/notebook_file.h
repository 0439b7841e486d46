#pragma once

#include <QStringList>

#include <vector>

namespace orvi {

/// Stands in the strings of an empty slot, and for a missing link.
inline const QString Tyhjä_paikka = QStringLiteral("TYHJÄ");

inline constexpr int Vihkon_versio = 1;

/// One slot of a notebook. Its data (title, group and links) and its body are each held plain or scrambled, as the
/// flags say; the four operations do nothing to a part that is in the wanted form already.
struct Vihkoteksti {
    QString Otsikko = Tyhjä_paikka;
    QString Luotu;
    QString Muokattu;
    QString Teksti = Tyhjä_paikka;
    int Harjoitusnumero = 0;
    QStringList Oppikirjalinkit{Tyhjä_paikka};
    int Linkkien_alaraja = 1; ///< the number of the first entry; only those from 1 on are links
    QString Ryhmä = Tyhjä_paikka;
    bool Tiedot_salattu = false;
    bool Teksti_salattu = false;
    bool RTF_muoto = false;
    int Kohdistin = 0; ///< where the protected heading ends; negative in a text that has none

    void Salaa_tekstin_tiedot();
    void Pura_tekstin_tiedot();
    void Salaa_vihkoteksti();
    void Pura_vihkoteksti();

    /// These two need the data plain.
    bool Tyhjä() const { return Otsikko == Tyhjä_paikka && Ryhmä == Tyhjä_paikka; }
    QStringList Linkit() const;
};

/// A pupil's notebook.
struct Vihkotiedot {
    std::vector<Vihkoteksti> Tekstit;
    QString Omistaja;
    bool Perustiedot_salattu = false;
    int Versio = 0;

    void Pura_perustiedot();
};

/// The most that a notebook holds for a pupil: some hundred pages of text, kept as RTF. A larger file is refused unread
/// and never written over.
inline constexpr qint64 Vihkotiedoston_enimmäiskoko = 32 * 1024 * 1024;

/// An empty file reads as version 0. Throws FileError naming `polku` when the record is cut off or malformed.
Vihkotiedot Lue_vihkotiedosto(const QByteArray& tavut, const QString& polku);
QByteArray Kirjoita_vihkotiedosto(const Vihkotiedot& vihko);

} // namespace orvi
