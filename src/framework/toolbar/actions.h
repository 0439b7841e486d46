#pragma once

#include "framework/toolbar/state.h"
#include "platform/ui/failure.h"

#include <optional>
#include <set>

namespace orvi {

class mAsetukset;
class mRamoPalkkiKoodi;
class mSounds;

/// The windows and facts that the toolbar needs from the layers above it. Each opens its window modally.
struct Palkkitoiminnot {
    std::function<void()> Näytön_ohje;
    std::function<void()> Raportti;
    std::function<void()> Asetukset; ///< In the young pupils' program, the program's contents.
    std::function<void()> Tietoja;
    /// Set only while the terminology list is loaded.
    std::function<void()> Termistö;
    /// Set only while the pupil's notebook is loaded. Returns the exercise that the pupil chose in it, if any.
    std::function<std::optional<int>()> Tekstivihko;
    std::function<void(int numero, const QString& rivin_teksti)> Avaa_harjoitus;
    std::function<Alakoulun_valikko()> Valikon_tila = [] { return Alakoulun_valikko(); };
    /// Tells the pupil of a failure of the toolbar's own windows, and logs it.
    TellFailure Ilmoita_virhe;
};

/// The toolbar's commands that are the same in every window.
class mRamoPalkkiKutsut {
public:
    mRamoPalkkiKutsut(mRamoPalkkiKoodi& palkki, mAsetukset& asetukset, mSounds& äänet);

    void Aloita_äänitys();
    void Lopeta_äänitys();
    void Kuuntele_äänitys();

    void Harjoitustilaan();
    void Testitilaan();
    void Avaa_ohjekirja();

    // These keep the toolbar empty while their window is open, and do nothing when it is open already.
    void Näytä_näytön_ohje();
    void Näytä_raportti();
    void Näytä_asetukset();
    void Näytä_erikoismerkit();
    void Näytä_tietoja_ohjelmasta();
    void Avaa_termistö();
    void Avaa_tekstivihko();

private:
    void Avaa_modaalisena(Palkkiosa painike, std::function<void()> ikkuna);
    void Vaihda_tila(bool testitila, const QString& ilmoitus);

    mRamoPalkkiKoodi& m_palkki;
    mAsetukset& m_asetukset;
    mSounds& m_äänet;
    std::set<Palkkiosa> m_käynnissä;
};

} // namespace orvi
