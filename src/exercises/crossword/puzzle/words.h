#pragma once

#include "exercises/crossword/puzzle/rules.h"
#include "framework/content/exercise_record.h"

#include <QRect>

#include <stdexcept>

namespace orvi {

/// An exercise cannot be made into a crossword. The text is for the pupil.
struct Ristikkovirhe : std::runtime_error {
    explicit Ristikkovirhe(const QString& kuvaus) : std::runtime_error(kuvaus.toStdString()) {}
};

struct Ristikkosana {
    QString Sana;
    QString Vihje;
    QString Näytettävä_vihje;
    QString Lisäteksti; ///< the extra hint
    int Numero = 0;     ///< its sound clip
    int Kuvanumero = 0;
    /// Other words that fit the clue. They are no answers: they only decide which letters are given.
    std::vector<Hyväksytty_vaihtoehto> Vaihtoehdot;
    std::vector<Kielioppiaihe> Kielioppiaiheet;
    QString Aiheavain; ///< the topic under which its letters are scored

    QString Yhdistetty_vihje() const { return Vihje + "  -  " + Lisäteksti; }
};

struct Ristikkotehtävä {
    std::vector<Ristikkosana> Ristikkosanat;
    QString Asettelu; ///< the stored layout
    std::vector<Kielioppiaihe> Kielioppiaiheet;
};

/// The practice set of an exercise. Throws Ristikkovirhe for one of another type.
Ristikkotehtävä Lataa_ristikkotehtävä(const Harjoitustietue& tietue, const Laadintasäännöt& säännöt);

enum class Sanan_suunta { Vaaka, Pysty };

constexpr Sanan_suunta Poikittain(Sanan_suunta suunta)
{
    return suunta == Sanan_suunta::Vaaka ? Sanan_suunta::Pysty : Sanan_suunta::Vaaka;
}

/// From one letter to the next.
constexpr QPoint Askel(Sanan_suunta suunta)
{
    return suunta == Sanan_suunta::Vaaka ? QPoint(1, 0) : QPoint(0, 1);
}

/// A word in its place. Columns and rows count from 0.
struct Sijoitettu_sana {
    int Listanumero = 0; ///< its index in `Ristikkosanat`
    QString Teksti;
    QPoint Alku;
    Sanan_suunta Suunta = Sanan_suunta::Vaaka;
    QString Vihje;

    int Pituus() const { return static_cast<int>(Teksti.size()); }
    QPoint Ruutu(int kirjain) const { return Alku + Askel(Suunta) * kirjain; }
    QPoint Loppu() const { return Ruutu(Pituus() - 1); }
    std::vector<QPoint> Ruudut() const;
};

using Sijoitetut_sanat = std::vector<Sijoitettu_sana>;

/// The columns and rows that the words span.
QRect Sanojen_alue(const Sijoitetut_sanat& sanat);

} // namespace orvi
