#pragma once

#include "framework/content/exercise_record.h"
#include "platform/base/random.h"

#include <QPoint>
#include <QString>

#include <vector>

namespace orvi {

/// One word of a hidden-word puzzle. Its index in the puzzle's list is its identity: its bit, its hint line and its
/// scoring item (index + 1).
struct Kätketty_sana {
    QString Näyttöteksti; ///< as written in the exercise: the hint line and the answer screen's answer
    QString Sana;         ///< as hidden in the grid; upper case once placed
    int Lähdenumero = 0;  ///< index in the list as read
    QString Rivin_teksti; ///< the dictionary's look-up
    int Rivin_arvo = 0;   ///< the answer screen's picture
    int Äänileike = 0;
    int Rivi = 0;        ///< of the first letter, from 1
    int Sarake = 0;      ///< of the first letter, from 1
    int Suunta = 0;      ///< 1 to 8 (directions.h)
    QString Osan_teksti; ///< the answer screen's extra hint

    QPoint Alkuruutu() const { return {Sarake - 1, Rivi - 1}; }
    QPoint Loppuruutu() const;
    /// The cells from the first letter to the last, from 0.
    std::vector<QPoint> Ruudut() const;

    friend bool operator==(const Kätketty_sana&, const Kätketty_sana&) = default;
};

/// The grid's side for a grade from 1 to 6: 8, 9 and 10 for grades 1 to 3; from grade 4 on one of 10 to grade + 7,
/// each as likely.
int Piilosanan_koko(int luokka, Random& satunnainen);

/// At most this many words take part; each owns one bit of a cell's word sums.
inline constexpr int Piilosanojen_enimmäismäärä = 16;

/// The words of the exercise's rows: the first part's word of each row, in order, without exact repeats and
/// without words longer than the grid is high, at most 16. A row without parts has no word and is skipped.
std::vector<Kätketty_sana> Lue_sanat(const std::vector<Harjoituskohde>& kohteet, int ruudukon_korkeus);

/// Whether a word at its first cell and direction fits among the placed ones: inside the grid, sharing no cell
/// with a word of the same direction, crossing others only on an exactly equal letter, neither beginning where
/// another ends nor ending where another begins.
bool Sana_mahtuu(const Kätketty_sana& sana, const std::vector<Kätketty_sana>& sijoitukset, int leveys, int korkeus);

/// Places the words in a grid of `leveys` x `korkeus`, left to right or top to bottom, crossing only where a
/// horizontal and a vertical word share a letter. Up to ten attempts; the earliest that placed the most wins.
/// Returns the placed words, upper-cased, in placing order; words without a place are dropped, and a list where
/// nothing could be placed is empty.
std::vector<Kätketty_sana> Luo_ruudukko(const std::vector<Kätketty_sana>& sanat, int leveys, int korkeus,
                                        Random& satunnainen);

} // namespace orvi
