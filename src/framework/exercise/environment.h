#pragma once

#include "framework/common/services.h"
#include "framework/exercise/registry.h"

namespace orvi {

class mApu;
class mPisteytys;
class mRamoPalkkiKoodi;
class Palaute;

/// All that an exercise window works with. The start-up object owns it.
struct Harjoitusympäristö {
    Harjoituspalvelut palvelut;
    mRamoPalkkiKoodi& palkki;
    mPisteytys& pisteytys;
    Palaute& palaute;
    mApu& apu;
    Harjoitustyypit& tyypit;

    /// Shows a word, modally, in the program's word book or terminology list. Empty in a program that has neither.
    std::function<void(const QString& sana)> Sanahaku;
};

} // namespace orvi
