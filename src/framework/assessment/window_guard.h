#pragma once

#include "framework/toolbar/toolbar.h"

namespace orvi {

class Pienikkuna;

/// Lets one feedback, help or report window be open at a time, and gives it what they all need.
class Palauteikkunat {
public:
    Palauteikkunat(Arvioinnin_palvelut palvelut, mRamoPalkkiKoodi& palkki) : palvelut(palvelut), palkki(palkki) {}

    /// Runs `avaa` with the toolbar empty, and restores the toolbar afterwards. Does nothing while another runs.
    /// A file that `avaa` cannot read is reported.
    void Varaa(const std::function<void()>& avaa);
    /// Like `Varaa`, over a window that has emptied the toolbar itself.
    void Varaa_ilman_palkkia(const std::function<void()>& avaa);

    /// Loads the product's template of this name into the window. Throws FileError.
    void Lataa_pohja(Pienikkuna& ikkuna, const QString& nimi) const;
    /// Gives the window a background, shows it in the middle of the screen and returns when it has been closed.
    void Näytä(Pienikkuna& ikkuna) const;
    void Avaa_pykälä(const QString& pykälä) const;

    const Arvioinnin_palvelut palvelut;
    mRamoPalkkiKoodi& palkki;

private:
    bool Palauteikkuna_varattu = false;
};

} // namespace orvi
