#include "framework/signin/pupil_data.h"

#include "platform/base/files.h"

#include <QDir>
#include <QFileInfo>

namespace orvi {
namespace {
constexpr int Tallennusyrityksiä = 3;
/// A save of the results takes milliseconds; another program of the pupil's that holds the lock longer is stuck.
constexpr int Lukon_odotus_ms = 5000;
} // namespace

mOppilastiedot::mOppilastiedot(mAsetukset& asetukset, const Virheloki& loki, const Clock& clock)
    : m_asetukset(asetukset), m_loki(loki), m_clock(clock)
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

bool mOppilastiedot::Tallenna_oppilastiedot()
{
    Leimaa();
    if (!Nimetty())
        return true;
    // Nothing is written when nothing has changed, so that an idle program never puts back what another machine of
    // the pupil's has changed since.
    if (m_levyllä == m_tiedot)
        return true;
    const auto kirjaa = [this](const QString& viesti) {
        m_loki.Kirjaa(m_käyttäjä.Nimi, "Oppilastietojen tallennus", viesti);
    };
    for (int yritys = 1; yritys <= Tallennusyrityksiä; ++yritys) {
        try {
            Kirjoita(kirjaa);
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

void mOppilastiedot::Kirjoita(const std::function<void(const QString&)>& kirjaa)
{
    const QString& polku = m_käyttäjä.Tulostiedosto;
    const QString& kansio = m_asetukset.Käyttäjäkansio;
    // The read, the merge and the replace are one step that no save of another of the pupil's programs comes between.
    // Hidden, so that the folder lists the pupils' results alone.
    const QFileInfo tiedosto(polku);
    const HeldLock lukko =
        SharedFolder(kansio).hold(tiedosto.dir().filePath(u'.' + tiedosto.fileName() + ".lock"), Lukon_odotus_ms);
    if (!lukko.refused().isEmpty())
        kirjaa(lukko.refused());
    if (!lukko.held())
        throw FileError(FileError::Kind::Unwritable, polku, "another program of the pupil's holds the lock");
    Oppilastiedosto kirjoitettava = m_tiedot;
    // Another machine of the pupil's may have saved since: what it did is merged in, not written over.
    if (const std::optional<Oppilastiedosto> nyt = Lue_levyltä(kirjaa); nyt && nyt != m_levyllä) {
        Oppilastiedosto pohja;
        pohja.Oppilaan_nimi = m_tiedot.Oppilaan_nimi;
        kirjoitettava = Yhdistä_oppilastiedot(m_levyllä.value_or(pohja), m_tiedot, *nyt);
        if (Laske_yhdistetyt)
            Laske_yhdistetyt(kirjoitettava);
    }
    Tallenna_oppilastiedosto(polku, kirjoitettava, kansio);
    if (kirjoitettava.Valinnat != m_tiedot.Valinnat)
        m_asetukset.Aseta_valinnat(kirjoitettava.Valinnat);
    m_tiedot = kirjoitettava;
    m_levyllä = std::move(kirjoitettava);
}

std::optional<Oppilastiedosto> mOppilastiedot::Lue_levyltä(const std::function<void(const QString&)>& kirjaa)
{
    try {
        return Lue_oppilastiedosto(m_käyttäjä.Tulostiedosto, m_asetukset.Käyttäjäkansio);
    } catch (const FileError& virhe) {
        if (virhe.kind() == FileError::Kind::Missing)
            return std::nullopt;
        if (virhe.kind() != FileError::Kind::Damaged)
            throw;
        // Damaged since it was read: it is kept aside, as at the sign-in, and this program's results take its place.
        kirjaa(virhe.what());
        m_talteen_pantu = setAside(m_käyttäjä.Tulostiedosto, m_asetukset.Käyttäjäkansio);
        return std::nullopt;
    }
}

void mOppilastiedot::Aloita(Kirjautunut käyttäjä, Oppilastiedosto tiedot)
{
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
