/*
 * Turns clip ids into stretches of a sound file, plays them in turn, and records the pupil's
 * voice. A request goes through Soita_leikkeet, which gets the open file from Tiedosto, looks up
 * the clip and queues it; Soita_seuraava takes it from the queue, either at once or when the
 * player reports an end. Opened files stay in m_tiedostot, to which the queue's entries point. A
 * recording ends in Talleta_äänitys, reached by a call or by the timer.
 */
#include "framework/media/sounds.h"

#include "platform/base/files.h"

namespace orvi {

namespace {

/// Ids are compared as numbers, so "007001001" and "7001001" are the same clip.
const Leike* Etsi(const Leikeindeksi& indeksi, const QString& tunnus)
{
    return indeksi.Etsi(tunnus.trimmed().toInt());
}

} // namespace

mSounds::mSounds(const mAsetukset& asetukset, const Nykyinen_harjoitus& harjoitus, AudioOutput& kaiuttimet,
                 AudioInput& mikrofoni, Clock& clock)
    : m_asetukset(asetukset), m_harjoitus(harjoitus), m_kaiuttimet(kaiuttimet), m_mikrofoni(mikrofoni),
      m_kansiot(asetukset, harjoitus), m_soitin(kaiuttimet, clock),
      m_soitto_päättyi(m_soitin.finished.connect([this] { Soita_seuraava(); })),
      m_äänityskello(clock, [this] { Talleta_äänitys(); })
{
}

int mSounds::Soita_äänileike(const QString& tunnus, Leikelaji laji, Soittovuoro vuoro)
{
    return Soita_leikkeet(tunnus, tunnus, laji, vuoro);
}

int mSounds::Soita_leike(int numero, Soittovuoro vuoro)
{
    const Leikelaji laji = m_harjoitus.Kirjasarjasta_ladattu ? Leikelaji::Sana : Leikelaji::Kohde;
    return Soita_äänileike(QString::number(numero), laji, vuoro);
}

int mSounds::Soita_leikkeet(const QString& ensimmäinen, const std::optional<QString>& viimeinen, Leikelaji laji,
                            Soittovuoro vuoro)
{
    // Reset first, so that a request that plays nothing also leaves Leikkeen_kesto at 0.
    m_leikkeen_kesto = 0;
    // Tiedosto comes last because it may ask for the disc: with sounds off or an id of 0 it is not
    // called.
    Äänitiedosto* tiedosto = Äänet_päällä() && ensimmäinen.trimmed().toInt() > 0 ? Tiedosto(laji) : nullptr;
    const Leike* alku = tiedosto ? Etsi(tiedosto->indeksi, ensimmäinen) : nullptr;
    if (!alku)
        return 0;
    const Leike* loppu = viimeinen ? Etsi(tiedosto->indeksi, *viimeinen) : &tiedosto->indeksi.Tekstin_viimeinen(*alku);
    // If alku runs from 1000 to 1800 and loppu ends at 5200, the stretch is 4200 long. A last clip
    // that is missing or ends earlier leaves 1800 as the end, so the first clip still plays whole.
    const Leike leike{alku->Tunnus, alku->Alku, std::max(alku->Loppu, loppu ? loppu->Loppu : 0)};

    if (vuoro != Soittovuoro::Jonoon)
        m_jono.clear();
    m_jono.push_back({tiedosto, leike});
    // With Heti the queue was emptied above, so the new clip is the one taken.
    if (vuoro == Soittovuoro::Heti || !m_soitin.isPlaying())
        Soita_seuraava();
    return m_leikkeen_kesto = leike.Loppu - leike.Alku;
}

void mSounds::Soita_seuraava()
{
    if (m_jono.empty())
        return;
    // A copy, as pop_front destroys the queue's entry.
    const auto [tiedosto, leike] = m_jono.front();
    m_jono.pop_front();
    m_soitin.play(tiedosto->ääni.read(leike.Alku, leike.Loppu), tiedosto->nimi + u'#' + QString::number(leike.Tunnus),
                  leike.Alku);
}

void mSounds::Pysäytä_äänet()
{
    m_jono.clear();
    m_soitin.stop();
}

std::vector<int> mSounds::Äänijono() const
{
    std::vector<int> kestot;
    for (const Jonottaja& jonottaja : m_jono)
        kestot.push_back(jonottaja.leike.Loppu - jonottaja.leike.Alku);
    return kestot;
}

bool mSounds::Äänet_päällä() const
{
    return m_asetukset.Ääni && m_asetukset.Valinnat().Äänet_käytössä;
}

bool mSounds::Avaa_äänitiedosto(Leikelaji laji)
{
    return Tiedosto(laji) != nullptr;
}

const Leikeindeksi& mSounds::Leiketaulu(Leikelaji laji)
{
    // Never destroyed, so the reference returned stays valid until the program ends.
    static const Leikeindeksi& tyhjä = *new Leikeindeksi;
    const Äänitiedosto* tiedosto = Tiedosto(laji);
    return tiedosto ? tiedosto->indeksi : tyhjä;
}

bool mSounds::Onko_äänileikkeitä(const QString& tunnus, Leikelaji laji)
{
    return Etsi(Leiketaulu(laji), tunnus) != nullptr;
}

mSounds::Äänitiedosto* mSounds::Tiedosto(Leikelaji laji)
{
    const QString nimi = Äänitiedoston_nimi(m_asetukset.tuote, laji);
    // Pointers into a std::map stay valid while others are added, which the queue relies on;
    // entries are not removed.
    if (const auto auki = m_tiedostot.find(nimi); auki != m_tiedostot.end())
        return &auki->second;
    const auto puuttunut = m_puuttuvat.find(nimi);
    // A file missed in exercise 12 is not sought again until the exercise number changes.
    if (puuttunut != m_puuttuvat.end() && puuttunut->second == m_harjoitus.Harjoituksen_numero)
        return nullptr;

    // Marked before the search: a timer that rings behind the question must not ask it again.
    m_puuttuvat[nimi] = m_harjoitus.Harjoituksen_numero;
    const auto kansio = Etsi_kansio(nimi + ".snd");
    if (!kansio)
        return nullptr;
    try {
        // Both files must be read before anything is stored, so a failure in either leaves no
        // half-open entry.
        Äänitiedosto tiedosto{nimi, SoundFile(pathIn(*kansio, nimi + ".snd")),
                              Lue_leikeindeksi(pathIn(*kansio, nimi + ".in2"))};
        return &m_tiedostot.emplace(nimi, std::move(tiedosto)).first->second;
    } catch (const FileError& virhe) {
        Virhe({.title = "Virhe",
               .text = "Äänitiedostoa ei voi lukea:\n" + virhe.path(),
               .doing = "Äänitiedoston luku",
               .reason = QString::fromUtf8(virhe.what())});
        return nullptr;
    }
}

std::optional<QString> mSounds::Etsi_kansio(const QString& tiedosto)
{
    try {
        if (fileExists(pathIn(m_asetukset.Äänikansio, tiedosto)))
            return m_asetukset.Äänikansio;
        return m_kansiot.Etsi_äänikansio(tiedosto);
    } catch (const FileError& virhe) {
        Ohjelmatiedosto_puuttuu(virhe);
        return std::nullopt;
    }
}

bool mSounds::Aloita_äänitys()
{
    Lopeta_äänitys();
    Pysäytä_äänet();
    // The old recording goes even when a new one cannot start; Kuuntele_äänitys then plays
    // nothing.
    m_äänitys = {};
    if (!m_mikrofoni.available()) {
        Virhe({.title = "Äänitys", .text = noMicrophoneText, .doing = "Äänitys", .reason = "Mikrofonia ei löydy."});
        return false;
    }
    if (!m_mikrofoni.start()) {
        Virhe({.title = "Virhe",
               .text = "Äänittäminen ei onnistu!",
               .doing = "Äänitys",
               .reason = "Äänityslaite ei käynnistynyt."});
        return false;
    }
    // Started only once the microphone runs, as Äänitys_käynnissä goes by this timer.
    m_äänityskello.start(Äänityksen_enimmäiskesto);
    return true;
}

bool mSounds::Lopeta_äänitys()
{
    if (!Äänitys_käynnissä())
        return false;
    m_äänityskello.stop();
    Talleta_äänitys();
    return true;
}

void mSounds::Talleta_äänitys()
{
    // Stored before the signal, so its listeners already find the new recording.
    m_äänitys = m_mikrofoni.stop();
    Äänitys_päättyi();
}

void mSounds::Kuuntele_äänitys()
{
    Lopeta_äänitys();
    if (m_äänitys.samples.empty())
        return;
    // The waiting clips are dropped, so that none follows when the recording ends.
    m_jono.clear();
    m_soitin.play(m_äänitys, "recording");
}

} // namespace orvi
