#pragma once

#include <QColor>
#include <QString>

#include <optional>
#include <vector>

/// Compares a typed word or sentence with its model and says how to mark it.
namespace orvi::mLausetarkastus {

/// How one character of the answer fared. The values are the class letters of `Lausevertailu::luokat`.
enum class Merkkiluokka : char {
    Oikein = 'V',    ///< green: right and in place
    Siirtynyt = 'K', ///< olive: right, but in another place
    Väärin = 'P',    ///< red: wrong, extra or missing
};

/// The feedback colour of a class.
QColor Väri(Merkkiluokka luokka);

/// What a wrong answer's box shows where something is missing.
constexpr QChar Puuttuvan_merkki = u'*';

enum class Vertailutapa { Paikoittain = 1, Osajonoin = 2, Molemmat = 3 };

struct Merkkivertailu {
    int pisteet = 0;
    /// One for each character of `Verratut_merkit`, the answer word.
    std::vector<Merkkiluokka> Merkkien_värit;
    QString Verratut_merkit;
};

/// Scores one word: 100 for a character in place, 50 for a shifted one, -10 for a wrong one.
/// An empty word on either side scores 0, all red.
Merkkivertailu Vertaa_merkit(const QString& malli, const QString& vastaus, Vertailutapa tapa);

struct Lausevertailu {
    /// At most 100 a word; compare the model with itself to get the full score.
    int pisteet = 0;
    /// The answer's words as judged, each followed by a space; "*" stands for something missing.
    QString merkitty;
    /// A `Merkkiluokka` letter under each character of `merkitty`, and a space under each space.
    QString luokat;
    /// How many words the model has beyond the answer's count.
    int puuttuvat = 0;

    /// `merkitty` as an answer box shows it: without the space after its last word, so that what the pupil types on
    /// at its end joins the last word, as it would have in the answer.
    QString Näytettävä() const { return merkitty.endsWith(u' ') ? merkitty.chopped(1) : merkitty; }
};

/// A wrong word as its answer box shows it: each character in its colour, a red blank as "_", and a red "*" at the
/// end when the answer is shorter than the model.
struct Merkitty_vastaus {
    QString Teksti;
    std::vector<QColor> Värit;
};
Merkitty_vastaus Merkitse_sana(const QString& malli, const QString& vastaus,
                               Vertailutapa tapa = Vertailutapa::Molemmat);

/// Where an answer that is its model with one run of characters left out misses them: after the beginning that it
/// shares with the model. The mark of the missing part goes there, and the letters on both sides of it are right.
/// Nothing for any other answer.
std::optional<qsizetype> Puuttuvan_osan_paikka(QStringView malli, QStringView vastaus);

/// What a box holds as the pupil's answer: its text without the "*" that marked what was missing, so that a letter
/// typed in after the mark makes the answer whole. The mark is the program's, never part of what is judged.
QString Ilman_puuttuvan_merkkiä(QString laatikon_teksti);

Lausevertailu Vertaa_lauseet(const QString& malli, const QString& vastaus);

/// The answer begins with the small form of the model's capital. Where an exercise asks for the capital (a sentence
/// dictation, or a gap whose hint is its sentence begun with a small letter), this is no slip of one letter.
bool Iso_alkukirjain_puuttuu(const QString& malli, const QString& vastaus);
/// Whether an exercise's instruction asks for capitals, as "Muista iso alkukirjain lauseen alussa" does: then a
/// missing capital in it is no slip either.
bool Ohje_pyytää_isoja_alkukirjaimia(const QString& ohje);

/// What a wrong written answer costs, in per cent of a wrong answer's price, when it lost `prosentti` per cent of the
/// points of its model: a near miss (at most 15 %, such as a letter short in a sentence) costs only that share, and
/// anything further off all of it.
double Läheisen_vastauksen_hinta(double prosentti);

/// Inserts `sana` after space number `väli` (0 = in front), spaces counted in the trimmed text.
QString Lisää_sana_välin_jälkeen(const QString& teksti, int väli, const QString& sana);

/// Counts `haettava` within the first `sanoja` words.
int Laske_esiintymät_alussa(const QString& teksti, int sanoja, const QString& haettava);

/// The text without any `poistettava`.
QString Poista_merkkijono(QString teksti, QChar poistettava);

} // namespace orvi::mLausetarkastus
