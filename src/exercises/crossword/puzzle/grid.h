#pragma once

#include "exercises/crossword/puzzle/words.h"

#include <optional>

namespace orvi {

enum class Kirjaimen_tila { Avoin, Väärin, Valmis };

struct Ristikkoruutu {
    QChar Ratkaisu;    ///< null outside the words
    QChar Kirjoitettu; ///< null while the cell is blank
    Kirjaimen_tila Tila = Kirjaimen_tila::Avoin;
    bool Annettu = false; ///< filled in from the start, and not scored
    /// The rows of the word table that pass through the cell.
    std::optional<int> Vaakasana;
    std::optional<int> Pystysana;
    /// The scoring item of each of those words; 0 = none, and none on a given cell.
    int Vaakanumero = 0;
    int Pystynumero = 0;

    bool Kirjainruutu() const { return !Ratkaisu.isNull(); }
    bool Valmis() const { return Tila == Kirjaimen_tila::Valmis; }
    std::optional<int> Sana(Sanan_suunta suunta) const { return suunta == Sanan_suunta::Vaaka ? Vaakasana : Pystysana; }
    int Numero(Sanan_suunta suunta) const { return suunta == Sanan_suunta::Vaaka ? Vaakanumero : Pystynumero; }
};

/// A placed word in capitals, with its entry of the word list.
struct Sanataulukon_rivi : Sijoitettu_sana {
    Ristikkosana Tiedot;
    int Kuvanumero = 0; ///< 0 also when the crossword as a whole goes without pictures
};

/// The word with "*" for the letters that must be given to tell it from its alternatives; empty without any.
QString Muodosta_erotinkuvio(const QString& sana, const std::vector<Hyväksytty_vaihtoehto>& vaihtoehdot);

/// The words and cells of one crossword. A word is known by its row in the word table.
class Ristikkoruudukko {
public:
    static constexpr QRect Alue{0, 0, 27, 25};

    /// Throws Ristikkovirhe when the layout leaves the grid or has nothing to type.
    Ristikkoruudukko(const Ristikkotehtävä& tehtävä, const Sijoitetut_sanat& asettelu, const Laadintasäännöt& säännöt);

    const std::vector<Sanataulukon_rivi>& Sanataulukko() const { return m_sanataulukko; }
    /// The columns and rows from the top left corner to the last letters.
    QSize Koko() const { return m_koko; }
    bool Kuvallinen() const;
    /// Column by column.
    const std::vector<QPoint>& Kirjainruudut() const { return m_kirjainruudut; }
    /// False also outside the grid.
    bool Kirjainruutu(QPoint paikka) const { return Alue.contains(paikka) && (*this)[paikka].Kirjainruutu(); }
    const Ristikkoruutu& operator[](QPoint paikka) const { return m_ruudut[Indeksi(paikka)]; }
    Ristikkoruutu& operator[](QPoint paikka) { return m_ruudut[Indeksi(paikka)]; }

    /// The topic of each scoring item, that of item 1 first. An item is a word with a letter to type: a word is one
    /// answer, judged wrong or right as a whole, however many letters it has.
    const QStringList& Kohtien_aiheet() const { return m_kohtien_aiheet; }
    /// 0 for a word whose letters are all given.
    int Sanan_kohta(int sana) const { return m_sanojen_kohdat[sana]; }
    /// The letters that stand in the word's cells, blanks left out.
    QString Kirjoitettu(int sana) const;
    /// The first cell of the word that is neither given nor solved.
    std::optional<QPoint> Ensimmäinen_avoin(int sana) const;
    bool Valmis() const;

private:
    static int Indeksi(QPoint paikka) { return paikka.x() + Alue.width() * paikka.y(); }

    void Muodosta_sanataulukko(const Ristikkotehtävä& tehtävä, const Sijoitetut_sanat& asettelu);
    void Karsi_vajaat_kuvat();
    void Muodosta_ruudukko(const std::vector<Ristikkosana>& lista);
    void Lisää_indeksit();

    std::vector<Sanataulukon_rivi> m_sanataulukko;
    std::vector<Ristikkoruutu> m_ruudut = std::vector<Ristikkoruutu>(Alue.width() * Alue.height());
    std::vector<QPoint> m_kirjainruudut;
    QSize m_koko;
    QStringList m_kohtien_aiheet;
    std::vector<int> m_sanojen_kohdat;
};

} // namespace orvi
