#pragma once

#include <QColor>
#include <QFont>
#include <QRect>

// What the reader's skin and its contents page share of one layout, in the pixels of the pictures' one size.

namespace orvi::lukijan_asettelu {

inline constexpr QSize Kuvakoko(1280, 1024);
inline const QColor Muste("#1F2A44");
inline const QColor Paperi("#FAF7F0");
/// The key colour: where a picture is this green, the window under it shows.
inline const QColor Vihreä(0, 255, 0);
/// What the text or the contents fill.
inline constexpr QRect Teksti_alue(28, 132, 1184, 860);

inline QFont Fontti(int koko, bool lihava = false)
{
    QFont fontti("Liberation Sans");
    fontti.setPixelSize(koko);
    fontti.setBold(lihava);
    return fontti;
}

} // namespace orvi::lukijan_asettelu
