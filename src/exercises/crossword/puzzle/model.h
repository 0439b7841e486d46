#pragma once

#include "exercises/crossword/puzzle/grid.h"

namespace orvi {

/// One run of a crossword: the cursor, the typing and the check. The cursor always stands on a letter cell and points
/// along a word of that cell.
class mIsoristikko {
public:
    struct Tuomio {
        int kohta = 0;
        bool oikein = false;
        bool operator==(const Tuomio&) const = default;
    };
    struct Tarkistus {
        std::vector<Tuomio> tuomiot;
        /// The word that was completed by typing along it.
        std::optional<int> puhuttava;
    };

    explicit mIsoristikko(Ristikkoruudukko ruudukko);

    const Ristikkoruudukko& Ruudukko() const { return m_ruudukko; }
    const Sanataulukon_rivi& Sana(int sana) const { return m_ruudukko.Sanataulukko()[sana]; }
    int Sanoja() const { return static_cast<int>(m_ruudukko.Sanataulukko().size()); }
    bool Ratkaistu(int sana) const { return m_ratkaistut_sanat[sana]; }
    bool Valmis() const { return m_ruudukko.Valmis(); }
    /// These count the words judged: a check that finds a wrong letter in a word is one wrong answer.
    int Oikeat_vastaukset() const { return m_oikeat; }
    int Väärät_vastaukset() const { return m_väärät; }

    QPoint Nykyinen_ruutu() const { return m_paikka; }
    Sanan_suunta Suunta() const { return m_suunta; }
    int Nykyinen_sana() const { return *m_ruudukko[m_paikka].Sana(m_suunta); }
    /// The direction in which a letter cell is entered: along its open word, and down where a down word begins.
    Sanan_suunta Valitse_suunta(QPoint paikka) const;

    void Valitse_ruutu(QPoint paikka);
    /// Goes to the word's first letter.
    void Valitse_sana(int sana);
    /// To the neighbouring cell, turning that way; `askel` is one column or row. False when there is no letter cell.
    bool Liiku(QPoint askel);
    /// To the nearest letter cell that way, over any gap.
    void Hyppää(QPoint askel);
    void Sanan_alkuun() { Siirry(Sana(Nykyinen_sana()).Alku, m_suunta); }
    void Sanan_loppuun() { Siirry(Sana(Nykyinen_sana()).Loppu(), m_suunta); }
    /// To the next (+1) or previous (-1) word that has an open cell.
    void Siirry_avoimeen_sanaan(int askel);

    /// Writes the capital of the character and moves on; a space blanks the cell.
    void Kirjoita(QChar merkki);
    void Pyyhi();
    void Pyyhi_edellinen();
    /// Judges what has been typed since the last check and moves to the next gap. None when there is nothing new.
    std::optional<Tarkistus> Tarkista_valmiit_sanat();

private:
    void Siirry(QPoint paikka, Sanan_suunta suunta);
    void Siirry_sanaan(int askel);
    void Siirry_avoimeen_ruutuun(QPoint paikka, Sanan_suunta suunta);
    void Aseta_kirjain(QChar kirjain);
    void Merkitse_ratkaistut_sanat();
    bool Kirjoitettu_yhteen_linjaan() const;
    struct Käyty_ruutu {
        QPoint paikka;
        Sanan_suunta suunta; ///< the word it was typed along
    };
    void Tuomitse(Käyty_ruutu käyty, std::vector<std::pair<int, bool>>& sanat);
    void Tuomitse_sana(int sana, bool väärin, std::vector<Tuomio>& tuomiot);

    Ristikkoruudukko m_ruudukko;
    std::vector<bool> m_ratkaistut_sanat;
    std::vector<bool> m_kirjatut_sanat; ///< booked right
    QPoint m_paikka;
    Sanan_suunta m_suunta = Sanan_suunta::Vaaka;
    std::vector<Käyty_ruutu> m_käydyt_ruudut; ///< typed into since the last check, each once
    bool m_kirjaimia_tarkistamatta = false;
    /// The finished letters in front of the cell that the cursor jumped to, which a pupil may type again.
    QString m_annetut_edellä;
    int m_oikeat = 0;
    int m_väärät = 0;
};

} // namespace orvi
