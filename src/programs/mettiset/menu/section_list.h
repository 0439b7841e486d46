#pragma once

#include "platform/ui/fonts.h"

#include <QPointF>
#include <QRect>
#include <QStringList>

#include <array>
#include <vector>

namespace orvi {

/// The section's picture in "Suomi.kiz", for its wooden base; empty for a section that has none.
QString Jaksokuva(int luokka, int jakso);
/// The number of the cloze task that speaks the section's info flash, and of its clips; 0 for none.
int Hae_jakson_tietonumero(int luokka, int jakso);

/// The grade buttons down the left edge of the menu area and the explanation box under them, in pixels.
struct Luokkanappien_asettelu {
    std::array<QRect, 6> napit;
    QRect selite;
};
Luokkanappien_asettelu Asettele_luokkanapit(int W, int H);

/// The numbered list of a grade's sections in the explanation box (twips).
struct Jaksoluettelo {
    struct Jakso {
        QPointF numero; ///< where " 1)" stands
        std::vector<std::pair<QString, QPointF>> sanat;
    };
    int koko = 22;
    std::vector<Jakso> jaksot;
};

/// The words of a section title: a single digit after the first word goes with the word before it.
QStringList Jakson_sanat(const QString& otsikko);

/// From 22 points down, a point at a time, until the longest word and then the whole list fit the box; stops at 6.
Jaksoluettelo Asettele_jaksoluettelo(const QStringList& otsikot, QSizeF laatikko,
                                     const TextMeasurer& mittaa = measureText);

} // namespace orvi
