#include "framework/signin/pupil_data.h"

#include "platform/base/files.h"

#include <QDir>
#include <QFileInfo>

namespace orvi {
namespace {
constexpr int Tallennusyrityksiä = 3;
/// A save of the results takes milliseconds; another program of the pupil's that holds the lock longer is stuck.
constexpr int Lukon_odotus_ms = 5000;
/// How long a save at the end waits in place for another program that is saving: the window is closing anyway, and
/// a save without the lock could meet the other's in the instant between its look and its replace.
constexpr int Lopun_odotus_ms = 1000;
/// How often a save that waits for the lock looks again: a program on another machine sends no word when it lets go.
constexpr int Uusinnan_väli_ms = 50;
/// How many times a save without the lock reads and merges again when another program saved between.
constexpr int Korvausyrityksiä = 20;
} // namespace

mOppilastiedot::mOppilastiedot(mAsetukset& asetukset, const Virheloki& loki, Clock& clock)
    : m_asetukset(asetukset), m_loki(loki), m_clock(clock), m_uusinta(clock, [this] { Yritä_uudelleen(); })
{
    Sulje();
}

mOppilastiedot::Avaus mOppilastiedot::Avaa(Kirjautunut käyttäjä)
{
    Oppilastiedosto tiedot = Uudet_tiedot();
    Avaus tulos = Avaus::Luettu;
    std::optional<Oppilastiedosto> levyllä;
    m_talteen_pantu.clear();
    try {
        if (!käyttäjä.Tulostiedosto.isEmpty()) {
            tiedot = Lue_oppilastiedosto(käyttäjä.Tulostiedosto, m_asetukset.Käyttäjäkansio);
            levyllä = tiedot;
        }
    } catch (const FileError& virhe) {
        if (virhe.kind() != FileError::Kind::Missing) {
            m_loki.Kirjaa(käyttäjä.Nimi, "Oppilastietojen luku", virhe.what());
            if (virhe.kind() != FileError::Kind::Damaged)
                throw;
            m_talteen_pantu = setAside(käyttäjä.Tulostiedosto, m_asetukset.Käyttäjäkansio);
            tulos = Avaus::Vioittunut;
        }
    }
    Aloita(std::move(käyttäjä), std::move(tiedot));
    m_tallessa = levyllä.has_value();
    m_levyllä = std::move(levyllä);
    m_asetukset.Aseta_valinnat(m_tiedot.Valinnat);
    return tulos;
}

void mOppilastiedot::Sulje()
{
    Aloita({}, Uudet_tiedot());
    m_levyllä.reset();
}

bool mOppilastiedot::Odottaa_lukkoa() const
{
    return m_odotus_alkoi.has_value();
}

bool mOppilastiedot::Tallenna_oppilastiedot(Odotus odotus)
{
    Leimaa();
    if (!Nimetty())
        return true;
    // Nothing is written when nothing has changed, so that an idle program never puts back what another machine of
    // the pupil's has changed since.
    if (m_levyllä == m_tiedot) {
        m_odotus_alkoi.reset();
        m_uusinta.stop();
        return true;
    }
    // The timer's save takes what has changed since too.
    if (Odottaa_lukkoa() && odotus == Odotus::Saa_odottaa)
        return true;
    const auto kirjaa = [this](const QString& viesti) {
        m_loki.Kirjaa(m_käyttäjä.Nimi, "Oppilastietojen tallennus", viesti);
    };
    for (int yritys = 1; yritys <= Tallennusyrityksiä; ++yritys) {
        try {
            if (Kirjoita(kirjaa, odotus) == Kirjoitus::Lukko_varattu) {
                m_odotus_alkoi = m_clock.elapsedMs();
                m_uusinta.start(Uusinnan_väli_ms);
                return true;
            }
            m_odotus_alkoi.reset();
            m_uusinta.stop();
            if (yritys > 1)
                kirjaa("Oppilastietojen uudelleentallennus onnistui.");
            m_tallessa = true;
            return true;
        } catch (const FileError& virhe) {
            kirjaa(virhe.what());
            if (yritys == Tallennusyrityksiä)
                m_loki.Kirjoita_raportti(m_käyttäjä.Nimi, virhe);
        }
    }
    kirjaa("Oppilastietoja ei voitu tallentaa kolmen yrityskerran jälkeen.");
    Tallennus_epäonnistui();
    return false;
}

void mOppilastiedot::Yritä_uudelleen()
{
    if (!Odottaa_lukkoa())
        return;
    const qint64 alkoi = *std::exchange(m_odotus_alkoi, std::nullopt);
    const bool jumissa = m_clock.elapsedMs() - alkoi >= Lukon_odotus_ms;
    if (jumissa) {
        m_haltija_jumissa = true;
        m_loki.Kirjaa(m_käyttäjä.Nimi, "Oppilastietojen tallennus",
                      m_käyttäjä.Tulostiedosto + ": toinen ohjelmasi on pitänyt lukkoa " +
                          QString::number(Lukon_odotus_ms / 1000) + " sekuntia, joten tallennetaan ilman sitä.");
    }
    Tallenna_oppilastiedot(jumissa ? Odotus::Ei_odoteta : Odotus::Saa_odottaa);
    // The wait counts from its first try.
    if (Odottaa_lukkoa())
        m_odotus_alkoi = alkoi;
    // Told once the results are in, since a box waits for the pupil.
    if (jumissa && !std::exchange(m_jumi_kerrottu, true))
        Lukko_jumissa();
}

mOppilastiedot::Kirjoitus mOppilastiedot::Kirjoita(const std::function<void(const QString&)>& kirjaa, Odotus odotus)
{
    const QString& polku = m_käyttäjä.Tulostiedosto;
    // The read, the merge and the replace are one step that no save of another of the pupil's programs comes between.
    // Hidden, so that the folder lists the pupils' results alone. The lock is only tried: the window waits for
    // nothing.
    const QFileInfo tiedosto(polku);
    const HeldLock lukko = SharedFolder(m_asetukset.Käyttäjäkansio)
                               .hold(tiedosto.dir().filePath(u'.' + tiedosto.fileName() + ".lock"),
                                     odotus == Odotus::Ei_odoteta && !m_haltija_jumissa ? Lopun_odotus_ms : 0, polku);
    if (lukko.held())
        m_haltija_jumissa = false;
    if (!lukko.held() && odotus == Odotus::Saa_odottaa)
        return Kirjoitus::Lukko_varattu;
    Yhdistä_ja_korvaa(kirjaa);
    // Told once the results are in, since a box waits for the pupil.
    if (!lukko.refused().isEmpty() && !std::exchange(m_ohitus_kerrottu, true)) {
        kirjaa(lukko.refused());
        Lukko_ohitettu(lukko.refused());
    }
    return Kirjoitus::Kirjoitettu;
}

void mOppilastiedot::Yhdistä_ja_korvaa(const std::function<void(const QString&)>& kirjaa)
{
    const QString& polku = m_käyttäjä.Tulostiedosto;
    for (int kerta = 1;; ++kerta) {
        const Levyltä nyt = Lue_levyltä(kirjaa);
        Oppilastiedosto kirjoitettava = m_tiedot;
        // Another machine of the pupil's may have saved since: what it did is merged in, not written over.
        if (nyt.tiedot && nyt.tiedot != m_levyllä) {
            Oppilastiedosto pohja;
            pohja.Oppilaan_nimi = m_tiedot.Oppilaan_nimi;
            kirjoitettava = Yhdistä_oppilastiedot(m_levyllä.value_or(pohja), m_tiedot, *nyt.tiedot);
            if (Laske_yhdistetyt)
                Laske_yhdistetyt(kirjoitettava);
        }
        // Where the lock is not the one that every machine of the pupil's takes, another may have saved meanwhile.
        if (SharedFolder(m_asetukset.Käyttäjäkansio)
                .replace(polku, nyt.tavut, Koodaa_oppilastiedosto(kirjoitettava), Oppilastiedoston_enimmäiskoko)) {
            if (kirjoitettava.Valinnat != m_tiedot.Valinnat)
                m_asetukset.Aseta_valinnat(kirjoitettava.Valinnat);
            m_tiedot = kirjoitettava;
            m_levyllä = std::move(kirjoitettava);
            return;
        }
        if (kerta == Korvausyrityksiä)
            throw FileError(FileError::Kind::Unwritable, polku, "another program of the pupil's saved it meanwhile");
    }
}

mOppilastiedot::Levyltä mOppilastiedot::Lue_levyltä(const std::function<void(const QString&)>& kirjaa)
{
    const QString& polku = m_käyttäjä.Tulostiedosto;
    const SharedFolder kansio(m_asetukset.Käyttäjäkansio);
    if (!kansio.contains(polku))
        return {};
    QByteArray tavut = kansio.read(polku, Oppilastiedoston_enimmäiskoko);
    try {
        return {.tavut = tavut, .tiedot = Pura_oppilastiedosto(tavut, polku)};
    } catch (const FileError& virhe) {
        if (virhe.kind() != FileError::Kind::Damaged)
            throw;
        // Damaged since it was read: it is kept aside, as at the sign-in, and this program's results take its place.
        kirjaa(virhe.what());
        m_talteen_pantu = setAside(polku, m_asetukset.Käyttäjäkansio);
        return {};
    }
}

void mOppilastiedot::Aloita(Kirjautunut käyttäjä, Oppilastiedosto tiedot)
{
    m_uusinta.stop();
    m_odotus_alkoi.reset();
    m_ohitus_kerrottu = false;
    m_jumi_kerrottu = false;
    m_haltija_jumissa = false;
    m_käyttäjä = std::move(käyttäjä);
    m_tiedot = std::move(tiedot);
    m_tiedot.Oppilaan_nimi = m_käyttäjä.Nimi;
    m_tallessa = false;
    ++m_tiedot.Käyttökerrat;
    m_leimattu_ms = m_clock.elapsedMs();
}

Oppilastiedosto mOppilastiedot::Uudet_tiedot() const
{
    Oppilastiedosto tiedot;
    tiedot.Aloituspäivä = m_clock.now().toString(Tallennettu_päivämuoto);
    tiedot.Valinnat = m_asetukset.Uuden_oppilaan_valinnat();
    return tiedot;
}

void mOppilastiedot::Leimaa()
{
    const qint64 sekunnit = (m_clock.elapsedMs() - m_leimattu_ms) / 1000;
    m_leimattu_ms += sekunnit * 1000;
    m_tiedot.Käyttöaika_sekunnit += static_cast<int>(sekunnit);
    m_tiedot.Viimeksi_käytetty = m_clock.now().toString(Tallennettu_päivämuoto);
    m_tiedot.Valinnat = m_asetukset.Valinnat();
}

} // namespace orvi
