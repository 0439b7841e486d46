#pragma once

#include "platform/ui/fonts.h"

#include <QFont>
#include <QPointF>
#include <QRect>
#include <QString>

#include <vector>

class QPainter;

namespace orvi {

/// Large sizes shrink fast, small ones a point at a time: -4 above 30, -2 from 21 to 30, else -1.
int Seuraava_pienempi_fonttikoko(int koko);

/// The size, stepping down from `alku`, at which the text wrapped at the target's width is lower than it and no
/// word is wider (twips). Stops at 1 point.
double Sovita_teksti_labeliin(QSize kohde, const QFont& fontti, const QString& teksti, double alku,
                              const TextMeasurer& mittaa = measureText);

/// Where the words of a wrapped text go (twips) and at what size.
struct Rivitetty_teksti {
    double koko = 0;
    std::vector<std::pair<QString, QPointF>> sanat;
};

/// The largest size from `alku` down, `askel` points at a time, at which the text fits the rectangle, but never
/// below `vähin`: at that size it may run below the rectangle.
Rivitetty_teksti Rivitä_teksti(const QRect& alue, const QString& teksti, QFont fontti, double vähin, double alku,
                               const TextMeasurer& mittaa = measureText, double askel = 1);

/// Draws the text as Rivitä_teksti lays it out, in the painter's pen, on a surface of 15 twips a pixel.
void Piirrä_teksti_rivitettynä(QPainter& piirtäjä, const QRect& alue, const QString& teksti, QFont fontti, double vähin,
                               double alku, const TextMeasurer& mittaa = measureText, double askel = 1);

/// The message for an amount outside 0 to 255.
extern const QString Sävytysvirhe;

/// `tapa` 0 lightens every colour channel by `määrä` (at most 255), 1 darkens it (at least 0), any other leaves the
/// picture. False, with the picture unchanged, when `määrä` is outside 0 to 255.
bool Sävytä_kuva(QImage& kuva, int tapa, int määrä);

} // namespace orvi
