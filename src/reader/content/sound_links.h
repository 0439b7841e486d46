#pragma once

#include "reader/content/section.h"

#include <vector>

namespace orvi {

class Lukijan_ilmoitukset;
class Lukijan_paketit;
class Player;

/// Speaks the words of a section: a click on a sound link plays its number from the edition's sound package,
/// cutting off the word before.
class Äänilinkkien_soitto {
public:
    Äänilinkkien_soitto(Lukijan_paketit& paketit, Player& soitin, Lukijan_ilmoitukset& ilmoitukset,
                        bool äänet_käytössä);

    enum class Tulos { Ei_linkki, Äänet_pois, Ei_ääntä, Soi, Ei_luettavissa };
    /// A click on the field whose text is `kentän_teksti`, among the links of the section in the clicked tab.
    /// A link without a sound says "Ääninumero puuttuu!"; with the sounds off nothing happens.
    Tulos Napsautettu(const std::vector<Äänilinkki>& linkit, const QString& kentän_teksti);
    /// The sound switch: while off, sound links stay silent.
    void Aseta_käytössä(bool käytössä) { m_äänet_käytössä = käytössä; }
    bool Käytössä() const { return m_äänet_käytössä; }

private:
    Lukijan_paketit& m_paketit;
    Player& m_soitin;
    Lukijan_ilmoitukset& m_ilmoitukset;
    bool m_äänet_käytössä;
};

} // namespace orvi
