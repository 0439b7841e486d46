/*
 * Works out where a note's icon and box go, as plain arithmetic on pixels without any widget.
 */
#include "reader/text/note_geometry.h"

#include "platform/base/numbers.h"

#include <algorithm>

namespace orvi {

QPoint Laatikko_kuvakkeesta(QRect kuvake)
{
    // An icon at (100, 50) of 30 by 30 puts the box at (121, 71). `Kuvake_laatikosta` subtracts
    // the same rounded offset, so the two undo each other exactly.
    return {kuvake.left() + roundToEven(0.7 * kuvake.width()), kuvake.top() + roundToEven(0.7 * kuvake.height())};
}

QPoint Kuvake_laatikosta(QPoint laatikko, QSize kuvake)
{
    return {laatikko.x() - roundToEven(0.7 * kuvake.width()), laatikko.y() - roundToEven(0.7 * kuvake.height())};
}

QPoint Lapun_luontikohta(QPoint kohta, QSize alusta, QPoint tartunta)
{
    // Dropped at (200, 100), a 40 by 30 pad grabbed at (10, 5) gives (210, 110).
    return {kohta.x() + alusta.width() / 2 - tartunta.x(), kohta.y() + alusta.height() / 2 - tartunta.y()};
}

QPoint Kuvakkeen_uusi_paikka(QPoint kohta, QPoint tartunta)
{
    return kohta - tartunta;
}

QRect Muuta_laatikkoa(QRect laatikko, Laatikon_tila tila, QPoint siirtymä, QSize pienin)
{
    switch (tila) {
    case Laatikon_tila::Kirjoitus:
        return laatikko;
    case Laatikon_tila::Siirto:
        return laatikko.translated(siirtymä);
    case Laatikon_tila::Koon_muutos:
        // Each side is limited by itself: a width of 100 dragged by -80 with a least width of 60
        // stays at 60.
        return {laatikko.topLeft(), QSize(std::max(laatikko.width() + siirtymä.x(), pienin.width()),
                                          std::max(laatikko.height() + siirtymä.y(), pienin.height()))};
    }
    return laatikko;
}

} // namespace orvi
