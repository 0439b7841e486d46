#pragma once

#include "framework/content/product.h"

#include <QStringList>

#include <array>

namespace orvi {

/// What differs between the programs' menus.
struct Valikkosäännöt {
    /// Exercise rows tell in a tooltip which texts they quote.
    bool Tekstilainaukset = false;
    /// Database types whose result is always the segmented bar.
    QStringList Pätkityt_tyypit;
    /// The level codes of each level class; a later class wins.
    std::array<QString, 3> Tasoluokat;
    /// The young pupils' form: raised rows without headings, the style's own margins and a font that only shrinks.
    bool Alakoulu = false;
    int Sovitusrivit = 18;
};

Valikkosäännöt Valitse_valikkosäännöt(Ohjelma ohjelma);

} // namespace orvi
