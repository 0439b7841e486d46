#pragma once

#include "reader/content/section.h"

#include <functional>
#include <optional>
#include <vector>

namespace orvi {

class Lukijan_ilmoitukset;
class Lukijan_paketit;
class Player;

/// Speaks the words of a section: a click on a sound link plays its number from the edition's sound package,
/// cutting off the word before.
class Äänilinkkien_soitto {
public:
    /// Without a value for the switch, it is on when `onko_ulostulo` says there is an output to play to, which is
    /// asked only when the switch is first read: asking loads the sound system.
    Äänilinkkien_soitto(Lukijan_paketit& paketit, Player& soitin, Lukijan_ilmoitukset& ilmoitukset,
                        std::optional<bool> äänet_käytössä, std::function<bool()> onko_ulostulo = {});

    enum class Tulos { Ei_linkki, Äänet_pois, Ei_ääntä, Soi, Ei_luettavissa };
    /// A click on the field whose text is `kentän_teksti`, among the links of the section in the clicked tab.
    /// A link without a sound says "Ääninumero puuttuu!"; with the sounds off nothing happens.
    Tulos Napsautettu(const std::vector<Äänilinkki>& linkit, const QString& kentän_teksti);
    /// The sound switch: while off, sound links stay silent.
    void Aseta_käytössä(bool käytössä) { m_äänet_käytössä = käytössä; }
    bool Käytössä() const;

private:
    Lukijan_paketit& m_paketit;
    Player& m_soitin;
    Lukijan_ilmoitukset& m_ilmoitukset;
    mutable std::optional<bool> m_äänet_käytössä;
    std::function<bool()> m_onko_ulostulo;
};

} // namespace orvi
