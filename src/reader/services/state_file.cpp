#include "reader/services/state_file.h"

#include "framework/content/edition.h"
#include "framework/signin/profile.h"
#include "platform/base/clock.h"
#include "platform/base/files.h"
#include "reader/services/messages.h"
#include "reader/services/resource_texts.h"
#include "reader/services/state_merge.h"

#include <QDebug>
#include <QDir>

namespace orvi {

mKielen_tila::mKielen_tila(Lukijan_ilmoitukset& ilmoitukset, Clock& kello)
    : m_ilmoitukset(ilmoitukset), m_kello(kello), m_uusinta(kello, [this] { Yritä_uudelleen(); })
{
}

namespace {

const QString Ei_tallenneta = "Muistilappujasi ja muita merkintöjäsi ei tallenneta tällä kerralla.";

/// How long a save waits for another of the pupil's readers to finish its own, which takes milliseconds.
constexpr int Lukon_odotus_ms = 5'000;
/// How long a save at the end waits in place for another reader that is saving: the window is closing anyway, and a
/// save without the lock could meet the other's in the instant between its look and its replace.
constexpr int Lopun_odotus_ms = 1'000;
/// How often a save that waits for the lock looks again: a reader on another machine sends no word when it lets go.
constexpr int Uusinnan_väli_ms = 50;
/// How many times a save reads and merges again when another reader saved between, where no lock kept it out.
constexpr int Korvausyrityksiä = 20;

} // namespace

void mKielen_tila::Aseta_paikka(const QString& käyttäjäkansio, bool käytössä, const Profiilitietue& profiili,
                                const Painos& painos)
{
    Unohda_paikka();
    const Kielipaikka& paikka = profiili.Kielipaikat[painos.Paikka];
    if (!käytössä || paikka.Tilatiedosto.isEmpty())
        return;
    if (!paikka.Tavallinen()) {
        m_hylätty_nimi = paikka.Kielikansio + paikka.Tilatiedosto;
        return;
    }
    m_käyttäjäkansio = käyttäjäkansio;
    m_kansio = pathIn(käyttäjäkansio, paikka.Kansio());
    m_polku = pathIn(m_kansio, paikka.Tilatiedosto);
}

void mKielen_tila::Unohda_paikka()
{
    m_käyttäjäkansio.clear();
    m_kansio.clear();
    m_polku.clear();
    m_hylätty_nimi.clear();
    m_levyllä.reset();
    m_uusinta.stop();
    m_odotus_alkoi.reset();
}

void mKielen_tila::Hylkää(Resurssiteksti otsikko, const QString& syy)
{
    Unohda_paikka();
    m_ilmoitukset.Näytä_viesti(Lataa_resurssiteksti(Resurssiteksti::Tilan_virhe),
                               Lataa_resurssiteksti(otsikko) + "\n\n" + syy, Viestikuvake::Huomio,
                               Viestipainikkeet::OK);
}

void mKielen_tila::Tarkista_linkit(FileError::Kind laji) const
{
    refuseLinks(m_käyttäjäkansio, m_polku, laji);
    refuseHardLinks(m_polku, laji);
}

std::optional<FileError> mKielen_tila::Tee_kansio() const
{
    try {
        SharedFolder(m_käyttäjäkansio).makeFolder(m_kansio);
        return std::nullopt;
    } catch (const FileError& virhe) {
        return virhe; // told as a folder that cannot be made
    }
}

bool mKielen_tila::Tallenna_kielen_tila(Odotus odotus)
{
    if (m_polku.isEmpty())
        return false;
    const auto linkki = [this](const FileError& virhe) {
        Hylkää(Resurssiteksti::Tilan_tallennus_epäonnistui,
               QDir::toNativeSeparators(m_polku) + "\n" + virhe.ownMessage + "\n\n" + Ei_tallenneta);
        return false;
    };
    for (;;) {
        if (Kerää)
            Kerää(tila);
        tila.Viimeksi_käytetty = m_kello.now().date();
        tila.Salausmerkki = 1;
        // An idle reader writes nothing, so that it never puts back what another machine has changed since.
        if (tila == m_levyllä) {
            m_uusinta.stop();
            m_odotus_alkoi.reset();
            return true;
        }
        // The timer's save takes what has changed since too.
        if (Odottaa_lukkoa() && odotus == Odotus::Saa_odottaa)
            return true;
        try {
            Tarkista_linkit(FileError::Kind::Unwritable);
        } catch (const FileError& virhe) {
            return linkki(virhe);
        }
        if (const auto virhe = folderExists(m_kansio) ? std::nullopt : Tee_kansio()) {
            // A class's folder that the set-up left out is named with the recipe that makes it.
            m_ilmoitukset.Näytä_viesti(Lataa_resurssiteksti(Resurssiteksti::Tilan_virhe),
                                       Lataa_resurssiteksti(Resurssiteksti::Kansiota_ei_voi_luoda) + u'\r' +
                                           QDir::toNativeSeparators(m_kansio) + "\n\n" +
                                           (virhe->ownMessage.isEmpty() ? virhe->detail() : virhe->ownMessage),
                                       Viestikuvake::Huomio, Viestipainikkeet::OK);
            return false;
        }
        std::function<void()> kerro;
        Kirjoitus kirjoitus = Kirjoitus::Ei_käytetä;
        try {
            kirjoitus = Kirjoita_lukon_alla(kerro, odotus);
        } catch (const FileError& virhe) {
            if (kerro)
                kerro();
            if (virhe.tooLarge) {
                // The place is kept: once the pupil removes something, the next save goes through.
                m_ilmoitukset.Näytä_viesti(Lataa_resurssiteksti(Resurssiteksti::Tilan_virhe),
                                           Lataa_resurssiteksti(Resurssiteksti::Tilan_tallennus_epäonnistui) +
                                               "\n\nMuistilappujasi, korostuksiasi ja muita merkintöjäsi on enemmän "
                                               "kuin yhteen tiedostoon mahtuu. " +
                                               virhe.ownMessage +
                                               "\n\nPoista joitakin muistilappuja tai lyhennä pitkiä, niin "
                                               "merkintäsi tallennetaan taas.",
                                           Viestikuvake::Huomio, Viestipainikkeet::OK);
                return false;
            }
            if (!virhe.ownMessage.isEmpty())
                return linkki(virhe);
            if (m_ilmoitukset.Näytä_viesti(Lataa_resurssiteksti(Resurssiteksti::Tilan_virhe),
                                           Lataa_resurssiteksti(Resurssiteksti::Tilan_tallennus_epäonnistui) + "\n\n" +
                                               QDir::toNativeSeparators(m_polku) + "\n" + virhe.detail() +
                                               "\n\nYritetäänkö uudestaan?",
                                           Viestikuvake::Huomio, Viestipainikkeet::Kyllä_Ei) != Viestin_vastaus::OK)
                return false;
            continue;
        }
        if (kerro)
            kerro();
        if (kirjoitus == Kirjoitus::Yhdistetty && Muuttui_muualla)
            Muuttui_muualla();
        // Not lost: the record keeps it, and the timer tries again.
        if (kirjoitus == Kirjoitus::Lukko_varattu) {
            m_odotus_alkoi = m_kello.elapsedMs();
            m_uusinta.start(Uusinnan_väli_ms);
            return true;
        }
        m_odotus_alkoi.reset();
        m_uusinta.stop();
        return kirjoitus == Kirjoitus::Kirjoitettu || kirjoitus == Kirjoitus::Yhdistetty;
    }
}

void mKielen_tila::Yritä_uudelleen()
{
    if (!Odottaa_lukkoa())
        return;
    const qint64 alkoi = *std::exchange(m_odotus_alkoi, std::nullopt);
    const bool jumissa = m_kello.elapsedMs() - alkoi >= Lukon_odotus_ms;
    m_haltija_jumissa |= jumissa;
    if (jumissa)
        qWarning().noquote() << m_polku + ": toinen oppikirjasi on pitänyt lukkoa " +
                                    QString::number(Lukon_odotus_ms / 1000) +
                                    " sekuntia, joten tallennetaan ilman sitä.";
    const QString polku = m_polku;
    const bool tallennettu = Tallenna_kielen_tila(jumissa ? Odotus::Ei_odoteta : Odotus::Saa_odottaa);
    // The wait counts from its first try.
    if (Odottaa_lukkoa())
        m_odotus_alkoi = alkoi;
    if (jumissa && tallennettu && !std::exchange(m_jumi_kerrottu, true))
        m_ilmoitukset.Näytä_viesti(Lataa_resurssiteksti(Resurssiteksti::Tilan_virhe),
                                   QDir::toNativeSeparators(polku) +
                                       "\n\nOppikirjasi on auki myös toisessa ikkunassa tai toisella koneella, ja se "
                                       "on pitänyt merkintöjäsi varattuna niin kauan, että se on ehkä jumissa. "
                                       "Merkintäsi tallennettiin silti, eikä sen tallentamia kirjoitettu yli. Sulje "
                                       "se oppikirja, tai kerro asiasta opettajalle, jos et löydä sitä.",
                                   Viestikuvake::Huomio, Viestipainikkeet::OK);
}

mKielen_tila::Kirjoitus mKielen_tila::Kirjoita_lukon_alla(std::function<void()>& kerro, Odotus odotus)
{
    const SharedFolder kansio(m_käyttäjäkansio);
    // Let go when this returns, before the pupil is told anything: a box that waits would hold the others' saves.
    // Only tried: the window waits for nothing.
    const HeldLock lukko = kansio.hold(
        m_polku + ".lock", odotus == Odotus::Ei_odoteta && !m_haltija_jumissa ? Lopun_odotus_ms : 0, m_polku);
    if (lukko.held())
        m_haltija_jumissa = false;
    if (!lukko.refused().isEmpty() && !std::exchange(m_ohitus_kerrottu, true)) {
        kerro = [this, syy = lukko.refused()] {
            m_ilmoitukset.Näytä_viesti(Lataa_resurssiteksti(Resurssiteksti::Tilan_virhe),
                                       "Merkintöjesi lukkoa ei voitu käyttää. Merkintäsi tallennetaan silti niin, "
                                       "ettei toisella koneella tallentamaasi kirjoiteta yli, mutta kerro asiasta "
                                       "opettajalle.\n\n" +
                                           syy,
                                       Viestikuvake::Huomio, Viestipainikkeet::OK);
        };
    }
    if (!lukko.held() && odotus == Odotus::Saa_odottaa)
        return Kirjoitus::Lukko_varattu;
    for (int kerta = 1;; ++kerta) {
        // Another machine of the pupil's may have saved since: what it added is merged in, not written over.
        Kielen_tilatietue kirjoitettava = tila;
        std::optional<QByteArray> luettu;
        if (const std::optional<Kielen_tilatietue> nyt = Lue_levyltä(kerro, &luettu); nyt && nyt != m_levyllä)
            kirjoitettava = Yhdistä_kielen_tilat(m_levyllä.value_or(Kielen_tilatietue{}), tila, *nyt);
        if (m_polku.isEmpty())
            return Kirjoitus::Ei_käytetä;
        const QByteArray tavut = Koodaa_kielen_tila(kirjoitettava);
        // Where the lock is not the one that every reader of the pupil's takes, another may have saved meanwhile.
        if (!kansio.replace(m_polku, luettu, tavut, Tilatiedoston_enimmäiskoko)) {
            if (kerta == Korvausyrityksiä)
                throw FileError(FileError::Kind::Unwritable, m_polku,
                                "another reader of the pupil's saved it meanwhile");
            continue;
        }
        // As the file holds it: a text that the file's code page cannot hold is not a change made elsewhere.
        m_levyllä = Pura_kielen_tila(tavut, m_polku);
        if (kirjoitettava == tila)
            return Kirjoitus::Kirjoitettu;
        tila = std::move(kirjoitettava);
        return Kirjoitus::Yhdistetty;
    }
}

bool mKielen_tila::Lue_kielen_tila()
{
    if (!m_hylätty_nimi.isEmpty()) {
        Hylkää(Resurssiteksti::Tilan_luku_epäonnistui,
               "Profiilisi mukaan merkintäsi olisivat tiedostossa \"" + m_hylätty_nimi +
                   "\", mutta se ei ole käyttäjäkansion tavallinen tiedostonimi, joten sitä ei käytetä. " +
                   Ei_tallenneta + " Kerro asiasta opettajalle.");
        return false;
    }
    if (m_polku.isEmpty())
        return false;
    const QString tiedosto = QDir::toNativeSeparators(m_polku);
    try {
        std::function<void()> kerro;
        std::optional<Kielen_tilatietue> luettu = Lue_levyltä(kerro);
        if (kerro)
            kerro();
        m_levyllä = luettu;
        if (!luettu)
            return false;
        tila = *std::move(luettu);
        return true;
    } catch (const FileError& virhe) {
        if (!virhe.ownMessage.isEmpty()) {
            Hylkää(Resurssiteksti::Tilan_luku_epäonnistui, tiedosto + "\n" + virhe.ownMessage + "\n\n" + Ei_tallenneta);
            return false;
        }
        // A file that could not be read this time may be whole: it is not written over.
        Hylkää(Resurssiteksti::Tilan_luku_epäonnistui, "Tiedostoa " + tiedosto + " ei voitu lukea: " + virhe.detail() +
                                                           "\n\n" + Ei_tallenneta +
                                                           " Jos tämä toistuu, kerro asiasta opettajalle.");
        return false;
    }
}

std::optional<Kielen_tilatietue> mKielen_tila::Lue_levyltä(std::function<void()>& kerro,
                                                           std::optional<QByteArray>* tavut)
{
    Tarkista_linkit(FileError::Kind::Unreadable);
    const SharedFolder kansio(m_käyttäjäkansio);
    if (!kansio.contains(m_polku))
        return std::nullopt;
    try {
        QByteArray luettu = kansio.read(m_polku, Tilatiedoston_enimmäiskoko);
        if (tavut)
            *tavut = luettu;
        return Pura_kielen_tila(luettu, m_polku);
    } catch (const FileError& virhe) {
        if (!virhe.ownMessage.isEmpty() || virhe.kind() != FileError::Kind::Damaged)
            throw;
    }
    if (tavut)
        tavut->reset(); // set aside: nothing lies at the name
    kerro = [earlier = std::move(kerro), told = Siirrä_sivuun()] {
        if (earlier)
            earlier();
        told();
    };
    return std::nullopt;
}

std::function<void()> mKielen_tila::Siirrä_sivuun()
{
    const QString tiedosto = QDir::toNativeSeparators(m_polku);
    try {
        const QString sivuun = QDir::toNativeSeparators(setAside(m_polku, m_käyttäjäkansio));
        return [this, tiedosto, sivuun] {
            m_ilmoitukset.Näytä_viesti(Lataa_resurssiteksti(Resurssiteksti::Tilan_virhe),
                                       Lataa_resurssiteksti(Resurssiteksti::Tilan_luku_epäonnistui) + "\n\nTiedosto " +
                                           tiedosto +
                                           " on vioittunut, joten aiempia muistilappujasi ja muita merkintöjäsi ei "
                                           "saatu luettua. Tiedosto on siirretty nimelle " +
                                           sivuun +
                                           ", ja uudet merkintäsi tallennetaan alusta. "
                                           "Kerro asiasta opettajalle.",
                                       Viestikuvake::Huomio, Viestipainikkeet::OK);
        };
    } catch (const FileError& siirto) {
        // Not used from here on, and told once nothing waits on the pupil.
        Unohda_paikka();
        return [this, syy = "Tiedosto " + tiedosto + " on vioittunut, eikä sitä voitu siirtää sivuun: " +
                            siirto.detail() + "\n\n" + Ei_tallenneta +
                            " Kerro asiasta opettajalle."] { Hylkää(Resurssiteksti::Tilan_luku_epäonnistui, syy); };
    }
}

std::optional<Kielen_tilatietue> mKielen_tila::Katso_kielen_tila() const
{
    if (m_polku.isEmpty())
        return std::nullopt;
    try {
        Tarkista_linkit(FileError::Kind::Unreadable);
        if (const SharedFolder kansio(m_käyttäjäkansio); kansio.contains(m_polku))
            return Pura_kielen_tila(kansio.read(m_polku, Tilatiedoston_enimmäiskoko), m_polku);
    } catch (const FileError&) {
        // told when the book reads it
    }
    return std::nullopt;
}

} // namespace orvi
