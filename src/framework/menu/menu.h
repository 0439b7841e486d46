#pragma once

#include "framework/common/services.h"
#include "framework/menu/launch.h"

namespace orvi {

class Harjoitustyypit;
class mRamoPalkkiKoodi;

/// The menu's data, and the one way from a menu into an exercise. The readers throw FileError.
class mValikkoMain {
public:
    mValikkoMain(Valikon_palvelut palvelut, mRamoPalkkiKoodi& palkki, Harjoitustyypit& rekisteri);

    // These two read the files of the pupil's choice of levels.
    void Lue_tasotiedot();
    void Lue_valikkorakenne();
    void Lue_harjoitustyypit();
    void Lue_arvosteluasteikko(const QString& polku);
    /// A style with a bad value is reported, and the one in use stays.
    void Lue_valikkotyyli(const QString& polku);
    /// Fits the style's font to the menu area in the way that the pupil has chosen.
    void Sovita_valikkofontti(int valikkoalueen_korkeus);

    const Valikkotiedot& Tiedot() const { return m_tiedot; }
    mValikkoPiirto Piirto() const;
    /// The dotted path of an exercise's row; empty when it is outside the pupil's levels or on no row.
    QString Harjoituspolku(int numero) const;

    /// Runs an exercise in its modal window. False, with nothing done, while another one is running.
    bool Avaa_harjoitus(const Avauspyyntö& pyyntö);
    /// Runs an exercise whose values and content are ready, such as a generated one.
    void Aja_harjoitus(Avattava_harjoitus avattava);
    /// The exercise has ended and its result is stored: it keeps no type, sub-type or row of a triple.
    void Nollaa_harjoitus();

private:
    std::optional<Avattava_harjoitus> Valmistele(const Avauspyyntö& pyyntö) const;
    void Vaihda_harjoitusta(Harjoitustietue tietue);
    /// Reads the exercise file; the error that keeps the exercise closed, if any.
    std::optional<FileError> Lataa_sisältö(Nykyinen_harjoitus& arvot, int luokka) const;
    void Palaa_valikkoon();

    const Valikon_palvelut m_palvelut;
    mRamoPalkkiKoodi& m_palkki;
    Harjoitustyypit& m_rekisteri;
    Valikkotiedot m_tiedot;
};

} // namespace orvi
