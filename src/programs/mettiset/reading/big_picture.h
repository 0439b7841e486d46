#pragma once

#include "framework/content/exercise_record.h"
#include "platform/base/numbers.h"
#include "platform/base/random.h"

#include <QPointF>
#include <QRect>
#include <QSizeF>

#include <array>

namespace orvi {

/// A spot of the big picture to be named.
struct Isokuvakohde {
    QString Sana;
    QString Käännös;
    int Ääninumero = 0;
};

/// The spot file holds twenty spots, so the first twenty rows are the items.
constexpr int Isokuvan_kohtia = 20;

std::vector<Isokuvakohde> Lue_isokuvakohteet(const std::vector<Harjoituskohde>& rivit);

/// Where a spot is, as fractions of the picture (x across, the rest down) or, once scaled, in its twips.
struct Isokuvan_kohta {
    double x = 0;
    double y = 0;
    double koko = 0;
    double vastaus_x = 0;
    double vastaus_y = 0;

    bool operator==(const Isokuvan_kohta&) const = default;
};
using Isokuvan_kohdat = std::array<Isokuvan_kohta, Isokuvan_kohtia>;

/// Twenty records of five little-endian doubles. Throws FileError, naming `polku`, for a short file or a value
/// that no picture on a screen can hold (see Kuvaan_mahtuva_osuus).
Isokuvan_kohdat Lue_isokuvan_kohdat(const QByteArray& tavut, const QString& polku);
Isokuvan_kohdat Lue_isokuvan_kohtatiedosto(const QString& polku);
QByteArray Kirjoita_isokuvan_kohdat(const Isokuvan_kohdat& kohdat);
/// "7.ikd" for exercise 7.
QString Isokuvan_kohtatiedoston_nimi(int harjoitusnumero);

Isokuvan_kohta Skaalaa_kohta(const Isokuvan_kohta& kohta, QSizeF kuva);
/// Within a square three spot sizes wide: a press or a drop.
bool Kohdan_lähellä(const Isokuvan_kohta& kohta, QPointF piste);
/// Within half a spot size: a double click or the hover text.
bool Kohdan_päällä(const Isokuvan_kohta& kohta, QPointF piste);

/// Which item each word card shows, and back. Cards and items count from 0 here.
struct Vihjekartta {
    std::vector<int> Vihjeen_kohde;  ///< by card: the first item with its word
    std::vector<int> Vihjeen_paikka; ///< by item: the first card with its word
};
Vihjekartta Sekoita_vihjeet(const std::vector<Isokuvakohde>& kohteet, Random& random);

/// A box moved back inside a picture of `kuva`, 2 % in from each edge it crossed.
QRect Pidä_kuvan_sisällä(QRect laatikko, QSize kuva);

} // namespace orvi
