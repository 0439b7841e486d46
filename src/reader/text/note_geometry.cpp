#include "reader/text/note_geometry.h"

#include "platform/base/numbers.h"

#include <algorithm>

namespace orvi {

QPoint Lapun_luontikohta(QPoint kohta, QSize alusta, QPoint tartunta)
{
    return {kohta.x() + alusta.width() / 2 - tartunta.x(), kohta.y() + alusta.height() / 2 - tartunta.y()};
}

QRect Muuta_laatikkoa(QRect laatikko, Laatikon_tila tila, QPoint siirtymä, QSize pienin)
{
    switch (tila) {
    case Laatikon_tila::Kirjoitus:
        return laatikko;
    case Laatikon_tila::Siirto:
        return laatikko.translated(siirtymä);
    case Laatikon_tila::Koon_muutos:
        return {laatikko.topLeft(), QSize(std::max(laatikko.width() + siirtymä.x(), pienin.width()),
                                          std::max(laatikko.height() + siirtymä.y(), pienin.height()))};
    }
    return laatikko;
}

} // namespace orvi
