#include "framework/signin/pupil_data.h"

#include "platform/base/files.h"

namespace orvi {
namespace {
constexpr int Tallennusyrityksiä = 3;
}

mOppilastiedot::mOppilastiedot(mAsetukset& asetukset, const Virheloki& loki, const Clock& clock)
    : m_asetukset(asetukset), m_loki(loki), m_clock(clock)
{
    Sulje();
}

mOppilastiedot::Avaus mOppilastiedot::Avaa(Kirjautunut käyttäjä)
{
    Oppilastiedosto tiedot = Uudet_tiedot();
    Avaus tulos = Avaus::Luettu;
    bool tallessa = false;
    m_talteen_pantu.clear();
    try {
        if (!käyttäjä.Tulostiedosto.isEmpty()) {
            tiedot = Lue_oppilastiedosto(käyttäjä.Tulostiedosto, m_asetukset.Käyttäjäkansio);
            tallessa = true;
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
    m_tallessa = tallessa;
    m_asetukset.Aseta_valinnat(m_tiedot.Valinnat);
    return tulos;
}

void mOppilastiedot::Sulje()
{
    Aloita({}, Uudet_tiedot());
}

bool mOppilastiedot::Tallenna_oppilastiedot()
{
    Leimaa();
    if (!Nimetty())
        return true;
    const auto kirjaa = [this](const QString& viesti) {
        m_loki.Kirjaa(m_käyttäjä.Nimi, "Oppilastietojen tallennus", viesti);
    };
    for (int yritys = 1; yritys <= Tallennusyrityksiä; ++yritys) {
        try {
            Tallenna_oppilastiedosto(m_käyttäjä.Tulostiedosto, m_tiedot, m_asetukset.Käyttäjäkansio);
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
