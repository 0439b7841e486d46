#pragma once

#include <QHash>
#include <QStringList>

#include <vector>

namespace orvi {

/// What the menus know of one exercise.
struct Tietokantarivi {
    int Numero = 0;
    QString Otsikko;
    QString Pääaihe;        ///< the text of its main-menu row
    QStringList Alavalikot; ///< the rows that lead on from there
    QString Ryhmä;          ///< its group in the notebook
    QString Tasokoodi;      ///< level letters such as "A", "AK" or "MKA"
    QString Taso;           ///< the one letter that colours its menu row
    QString Tyyppinimi;
    int Alatyyppi = 0;
    int Alatyyppi_aukko = 0;
    int Alatyyppi_cloze = 0;
    int Alatyyppi_valinta = 0;
    QString Tekstilainaukset;

    static auto fields(auto& s)
    {
        return std::tie(s.Numero, s.Otsikko, s.Pääaihe, s.Alavalikot, s.Ryhmä, s.Tasokoodi, s.Taso, s.Tyyppinimi,
                        s.Alatyyppi, s.Alatyyppi_aukko, s.Alatyyppi_cloze, s.Alatyyppi_valinta, s.Tekstilainaukset);
    }
};

/// Every exercise of a workbook. Files and results go by an exercise's number; the pupil sees its position,
/// which counts from 1.
class Harjoitustietokanta {
public:
    /// Which of two rows with one number an exercise's number finds.
    enum class Sama_numero { Ensimmäinen, Viimeinen };

    Harjoitustietokanta() = default;
    explicit Harjoitustietokanta(std::vector<Tietokantarivi> rivit, Sama_numero sama = Sama_numero::Ensimmäinen);

    const std::vector<Tietokantarivi>& Tietokantarivit() const { return m_rivit; }
    int Määrä() const { return static_cast<int>(m_rivit.size()); }
    int Suurin_numero() const;

    /// The position of an exercise number; 0 when there is none.
    int Harjoitusindeksi(int numero) const { return m_paikat.value(numero); }
    /// Null when there is none.
    const Tietokantarivi* Paikassa(int paikka) const;
    const Tietokantarivi* Etsi(int numero) const { return Paikassa(Harjoitusindeksi(numero)); }

private:
    std::vector<Tietokantarivi> m_rivit;
    QHash<int, int> m_paikat;
};

/// Throws FileError.
Harjoitustietokanta Lataa_harjoitustietokanta(const QString& polku);
QByteArray Kirjoita_harjoitustietokanta(const Harjoitustietokanta& tietokanta);

} // namespace orvi
