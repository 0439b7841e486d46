/*
 * Answers a click on a section's field by finding its sound link, fetching the sound's bytes from
 * the package and handing them to the player. Each step that fails ends the click with a result of
 * its own kind, and only a link without a number shows a message from here.
 */
#include "reader/content/sound_links.h"

#include "platform/audio/player.h"
#include "platform/audio/sound_file.h"
#include "platform/base/error.h"
#include "reader/services/messages.h"
#include "reader/services/packages.h"

namespace orvi {

Äänilinkkien_soitto::Äänilinkkien_soitto(Lukijan_paketit& paketit, Player& soitin, Lukijan_ilmoitukset& ilmoitukset,
                                         std::optional<bool> äänet_käytössä, std::function<bool()> onko_ulostulo)
    : m_paketit(paketit), m_soitin(soitin), m_ilmoitukset(ilmoitukset), m_äänet_käytössä(äänet_käytössä),
      m_onko_ulostulo(std::move(onko_ulostulo))
{
}

bool Äänilinkkien_soitto::Käytössä() const
{
    // The answer is stored at the first call, so the output is asked for once at most, and not at
    // all if the switch was set before. Without a function to ask, the sounds are off.
    if (!m_äänet_käytössä)
        m_äänet_käytössä = m_onko_ulostulo && m_onko_ulostulo();
    return *m_äänet_käytössä;
}

Äänilinkkien_soitto::Tulos Äänilinkkien_soitto::Napsautettu(const std::vector<Äänilinkki>& linkit,
                                                            const QString& kentän_teksti)
{
    // Tested before the link is looked up, so with the sounds off even a link without a number
    // brings no message.
    if (!Käytössä())
        return Tulos::Äänet_pois;
    const std::optional<Äänilinkki> linkki = Etsi_äänilinkki(linkit, kentän_teksti);
    if (!linkki)
        return Tulos::Ei_linkki;
    if (linkki->Ääninumero < 1) {
        m_ilmoitukset.Näytä_viesti("Virhe!", "Ääninumero puuttuu!", Viestikuvake::Virhe, Viestipainikkeet::OK);
        return Tulos::Ei_ääntä;
    }
    const std::optional<QByteArray> tavut = m_paketit.Äänen_tavut(linkki->Ääninumero);
    if (!tavut)
        return Tulos::Ei_luettavissa;
    const QString nimi = "bsound#" + QString::number(linkki->Ääninumero);
    // Both opening and decoding the sound can throw, so the two stand inside the try.
    try {
        SoundFile ääni(*tavut, nimi);
        m_soitin.play(ääni.read(), nimi);
        return Tulos::Soi;
    } catch (const FileError&) {
        return Tulos::Ei_luettavissa;
    }
}

} // namespace orvi
