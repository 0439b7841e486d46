#pragma once

#include "framework/toolbar/elements.h"
#include "platform/base/signal.h"

#include <functional>
#include <initializer_list>
#include <map>

namespace orvi {

/// Where the pupil is in the young pupils' own main menu.
struct Alakoulun_valikko {
    bool Ylin_taso = true;
    bool Sanakoesivun_tila = false; ///< The caption's close button leads back although this is the top level.
    bool Sanakoesivu_auki = false;
    bool Muistipeli_auki = false;
    bool Tietoisku_auki = false;
};

/// The facts that decide which buttons may work.
struct Palkkiehdot {
    bool Kirjautuminen = true;
    bool Oppikirja = true;
    bool Sanakirja = true;
    bool Apunäyttö = true;
    bool Asetusnäyttö = true;
    bool Tulostus = true;
    bool Äänet = true; ///< Both the installation and the pupil have sounds on.
    bool Toistolaite = true;
    bool Äänityslaite = true;
    bool Termistö = false; ///< Switched on and loaded.
    bool Vihko = false;    ///< Switched on and loaded.
    bool Testitila = false;
    int Harjoitustyyppi = 0;
    bool Tulostettava_sisältö = false;
    bool Maahanmuuttajaharjoitus = false;
    Alakoulun_valikko Valikko;
};

/// Decides which parts of the bars work: four whole states, and single buttons for the windows to switch.
class cPalkkiTila {
public:
    enum class Tila { Ei, Päävalikko, Harjoitus, Palaute, Tyhjä };
    using Viestihaku = std::function<QString(int)>;

    cPalkkiTila(Palkkisäännöt säännöt, std::function<Palkkiehdot()> ehdot, Viestihaku viesti);

    /// Gives every part its icon and texts anew and makes it usable.
    void Alusta();

    void Päävalikko();
    void Harjoitus();
    /// The exercise is solved: only the way back is left.
    void Palaute();
    /// A modal window is open.
    void Tyhjä();
    Tila AnnaPalkkiTila() const { return m_tila; }

    /// Leaves the part as it was when a switch, a device or the exercise forbids it.
    void Enable(Palkkiosa osa);
    void Disable(Palkkiosa osa);

    void Oppikirja_Enable() { Enable(Palkkiosa::Oppikirja); }
    void Oppikirja_Disable() { Disable(Palkkiosa::Oppikirja); }
    void Sanakirja_Disable() { Disable(Palkkiosa::Sanakirja); }
    void Termistö_Enable() { Enable(Palkkiosa::Termistö); }
    void Apuohje_Enable() { Enable(Palkkiosa::Apuohje); }
    void Apuohje_Disable() { Disable(Palkkiosa::Apuohje); }
    void Kuuntelu_Enable() { Enable(Palkkiosa::Kuuntelu); }
    void Kuuntelu_Disable() { Disable(Palkkiosa::Kuuntelu); }
    void Rec_Rec() { Aseta_kuvake(Palkkiosa::Rec, Kuvake::Rec); }
    void Rec_Stop() { Aseta_kuvake(Palkkiosa::Rec, Kuvake::Stop); }

    /// False also for a part that this program's bar does not have.
    bool Käytössä(Palkkiosa osa) const;
    const Palkkielementti& Elementti(Palkkiosa osa) const { return m_elementit.at(osa); }
    const Palkkisäännöt& Säännöt() const { return m_säännöt; }

    Signal<> Muuttui;

private:
    using Osat = std::initializer_list<Palkkiosa>;

    bool Sallittu(Palkkiosa osa) const;
    void Enable(Osat osat);
    void Disable(Osat osat);
    void Aseta_kuvake(Palkkiosa osa, Kuvake kuvake);
    void Aseta_tekstit(Palkkiosa osa, int viesti);
    void Aseta_paluu(bool poistuu);
    void Alakoulun_päävalikko(const Palkkiehdot& ehdot);
    void Salli_apukeinot(const Palkkiehdot& ehdot);
    void Jätä_vain_paluu();

    Palkkisäännöt m_säännöt;
    std::function<Palkkiehdot()> m_ehdot;
    Viestihaku m_viesti;
    std::map<Palkkiosa, Palkkielementti> m_elementit;
    Tila m_tila = Tila::Ei;
};

} // namespace orvi
