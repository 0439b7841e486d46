#pragma once

#include <QColor>
#include <QString>

#include <cstdint>

// Small services that the reader's book and its pupil services share.

namespace orvi {

/// A colour as the reader's files store it: red in the lowest byte.
using Rgb = std::uint32_t;
/// The colour that a stored value names, red in its lowest byte.
QColor Rgb_väriksi(Rgb rgb);
constexpr Rgb Rgb_arvo(int r, int g, int b)
{
    return Rgb(r) | Rgb(g) << 8 | Rgb(b) << 16;
}
constexpr Rgb Valkoinen = Rgb_arvo(255, 255, 255);

/// A colour name in any letter case, or "r, g, b"; 0 for anything else.
Rgb Anna_väri(const QString& nimi);

/// A folder value of the settings: a leading "$(APPPATH)" or "$(APPATH)" stands for the program folder, "$(CDPATH)" for
/// the disc root, any other "$(…)" for nothing. The result ends in one "\", or with `poista_kenoviiva` has one dropped.
QString Korvaa_polkumakrot(const QString& teksti, const QString& ohjelmakansio, const QString& cd_juuri,
                           bool poista_kenoviiva);

/// The text left of the last ".", or empty when there is none.
QString Poista_pääte(const QString& teksti);

/// The member name of a picture named in a text: "word pystykuva N" or "word vaakakuva N" with N not 0, or a name
/// whose first word is "corel"; empty for anything else.
QString Anna_kuvapolku(const QString& nimi);

/// The number that the last five characters of a sound link's text form; 0 when they form none.
int Äänen_numero(const QString& teksti);

} // namespace orvi
