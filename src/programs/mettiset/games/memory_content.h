#pragma once

#include "platform/base/random.h"
#include "platform/ui/fonts.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace orvi {

/// Shown when a section of "Pelit.sis" has no usable pair.
inline const QString Pelisisällön_virhe = QStringLiteral("Sisällön luvussa virhe!");

/// The pairs of one memory game and how its cards show them: 1 words on both sides, 2 a word on the left and a
/// picture number on the right, 3 picture numbers on both sides.
struct Muistipelin_sisältö {
    QStringList Paririvit;
    int Pelitapa = 1;
};

/// The left and right side of a pair line, split at its first ";"; a line without one gives two empty sides.
std::pair<QString, QString> Parin_puolet(const QString& rivi);

/// The pairs of block 1 or 2, drawn at random, of the section "[grade:section]": a section body has a preamble up
/// to its first empty line, then a block, an empty line and a block. Reading never passes the next section's
/// header; a missing block 2 gives block 1. The first line alone sets the mode. None when the header is missing, the
/// block is empty or its first line has no ";" or an empty side.
std::optional<Muistipelin_sisältö> Lue_pelisisältö(const QStringList& rivit, int luokka, int jakso,
                                                   Random& satunnainen);

/// Square cards in a grid of about √N columns and rows, in an area of `leveys` x `korkeus`.
struct Korttiruudukko {
    int sarakkeet = 0;
    int rivit = 0;
    int sivu = 0;              ///< the side of a card
    int väli_x = 0;            ///< the gap left of each column and after the last
    int väli_y = 0;            ///< the gap above each row and below the last
    std::vector<QRect> paikat; ///< N places in reading order
};
Korttiruudukko Asettele_kortit(int n, int leveys, int korkeus);

/// The size of a word face: from Arial 50 down by 2 points while the word is wider than 90 % of the card (pixels),
/// then while it is higher; never below 6 points.
int Kortin_fonttikoko(const QString& sana, QSize kortti, const TextMeasurer& mittaa = measureText);

} // namespace orvi
