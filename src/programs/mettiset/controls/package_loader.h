#pragma once

#include "framework/media/package_pictures.h"
#include "programs/mettiset/controls/picture_layer.h"

namespace orvi {

/// The controls' pictures from the program's packages: by member name when one is given, else by number.
inline Kuvanlataaja Pakettikuvien_lataaja(mKuvaPaketti& kuvat)
{
    return [&kuvat](const Kuvalähde& lähde) {
        return lähde.nimi.isEmpty() ? kuvat.Kuva(lähde.paketti, lähde.numero) : kuvat.Kuva(lähde.paketti, lähde.nimi);
    };
}

} // namespace orvi
