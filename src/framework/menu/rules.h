#pragma once

#include "framework/content/product.h"

#include <QStringList>

#include <array>
#include <utility>
#include <vector>

namespace orvi {

/// What differs between the programs' menus.
struct Valikkosäännöt {
    /// Exercise rows tell in a tooltip which texts they quote.
    bool Tekstilainaukset = false;
    /// Database types whose result is always the segmented bar.
    QStringList Pätkityt_tyypit;
    /// The level codes of each level class; a later class wins.
    std::array<QString, 3> Tasoluokat;
    /// The young pupils' form: raised rows without headings, the style's own margins and a font that only shrinks;
    /// exercises go by number, have no triples and come in book series.
    bool Alakoulu = false;
    int Sovitusrivit = 18;
    /// An "M" in the level code makes an exercise one for immigrant learners.
    bool Maahanmuuttajaharjoitukset = false;
    /// Other names of types that the program's windows take, in lower case, applied after the content's own table of
    /// types, so that a course whose table lacks them still opens.
    std::vector<std::pair<QString, QString>> Tyyppien_muut_nimet;
};

Valikkosäännöt Valitse_valikkosäännöt(Ohjelma ohjelma);

} // namespace orvi
