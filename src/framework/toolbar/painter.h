#pragma once

#include "framework/toolbar/info_text.h"
#include "framework/toolbar/layout.h"
#include "framework/toolbar/number_box.h"
#include "framework/toolbar/skin.h"
#include "framework/toolbar/state.h"

class QPainter;

namespace orvi {

/// Everything that one paint of the bars shows.
struct Palkkinäkymä {
    const Palkkikuvat& Kuvat;
    const cPalkkiTila& Tila;
    const Palkkiasettelu& Asettelu;
    std::optional<Palkkiosa> Alhaalla;
    bool Testitila = false;
    QString Otsikko;
    QString Infoteksti;
    Numerolaatikko Numero;
    int Edistymisaskel = 0;
};

/// The info bar and the button row below it.
void Piirrä_palkki(QPainter& painter, const Palkkinäkymä& näkymä);
void Piirrä_otsikkopalkki(QPainter& painter, const Palkkinäkymä& näkymä);

} // namespace orvi
