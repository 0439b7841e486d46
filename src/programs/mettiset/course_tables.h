#pragma once

#include "programs/mettiset/menu/catalogue.h"
#include "programs/mettiset/menu/layout_file.h"
#include "programs/mettiset/menu/vocabulary.h"

#include <memory>

namespace orvi {

class frmKäynnistys;
class Työkirja;

/// What the program loads once at its start and keeps for the whole run.
struct Mettisten_taulut {
    Luokkataulu luokat;
    Luokkaharjoitukset harjoitukset;
    std::vector<Luokkaharjoitus> lista; ///< the exercises that the menu opens
    std::unique_ptr<mSanasto> sanasto;
    QStringList pelisisältö; ///< the memory game's lines
    QStringList kuvanimet;
    std::array<Asettelupisteet, Luokkia> luokkien_paikat{};
};

/// The load steps, each after its status line on the splash. A missing or damaged file throws FileError naming it.
Mettisten_taulut Lataa_mettisten_taulut(Työkirja& työkirja, frmKäynnistys& käynnistys);

} // namespace orvi
