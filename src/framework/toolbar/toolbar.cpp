/*
 * Runs the toolbar: it holds the pictures, the state of the parts, the texts and the pressed part,
 * and turns the mouse into commands. Alusta_palkki has to come first, since it fills the parts and
 * loads the pictures. Changes are told through Muuttui, and Näkymä gathers what a paint then
 * needs. A press and a release on the same part lead through Suorita_palkkikomento to Suorita,
 * which calls the window's form or m_kutsut.
 */
#include "framework/toolbar/toolbar.h"

#include "framework/toolbar/bar_window.h"

#include <QGuiApplication>
#include <QScopeGuard>

#include <cmath>

namespace orvi {

// The state object just stores these two callbacks while it is built. They read the services
// later, each time it asks for conditions or a message.
mRamoPalkkiKoodi::mRamoPalkkiKoodi(Palkin_palvelut palvelut)
    : m_palvelut(palvelut), m_tila(
                                Valitse_palkkisäännöt(palvelut.asetukset.tuote.ohjelma), [this] { return Ehdot(); },
                                [this](int numero) { return m_palvelut.viestit.Hae_viesti(numero); }),
      m_kutsut(*this, palvelut.asetukset, palvelut.äänet)
{
    // A recording can end by itself, and the button must then show the recording icon again, as
    // Suorita goes by that icon.
    m_yhteydet = {m_tila.Muuttui.connect([this] { Muuttui(); }),
                  palvelut.asetukset.Valinnat_muuttuivat.connect([this] { Muuttui(); }),
                  palvelut.äänet.Äänitys_päättyi.connect([this] { m_tila.Rec_Rec(); })};
}

Palkkiehdot mRamoPalkkiKoodi::Ehdot() const
{
    const auto& asetukset = m_palvelut.asetukset;
    const auto& harjoitus = m_palvelut.harjoitus;
    const bool äänet = asetukset.Ääni && asetukset.Valinnat().Äänet_käytössä;
    // Asking for the devices starts the sound system, which the menu has no need of.
    const bool laitteet =
        äänet && (harjoitus.Harjoitus_käynnissä || m_tila.AnnaPalkkiTila() == cPalkkiTila::Tila::Harjoitus);
    // When laitteet is false, the device questions are not asked at all and both devices count as
    // absent.
    return {.Kirjautuminen = asetukset.Kirjautuminen_päällä,
            .Oppikirja = asetukset.Oppikirja,
            .Sanakirja = asetukset.Sanakirja,
            .Apunäyttö = asetukset.Apunäyttö,
            .Asetusnäyttö = asetukset.Asetusnäyttö,
            .Tulostus = asetukset.Tulostus,
            .Äänet = äänet,
            .Toistolaite = laitteet && m_palvelut.äänet.Onko_toistolaitetta(),
            .Äänityslaite = laitteet && m_palvelut.äänet.Onko_äänityslaitetta(),
            .Termistö = asetukset.Termistö && m_toiminnot.Termistö,
            .Vihko = !asetukset.Vihkokansio.isEmpty() && m_toiminnot.Tekstivihko,
            .Testitila = asetukset.Valinnat().Testitila,
            .Harjoitustyyppi = harjoitus.Harjoitustyyppi,
            .Tulostettava_sisältö = harjoitus.Sisällön_lähde == Sisältölähde::Aukkotehtävä,
            .Maahanmuuttajaharjoitus = harjoitus.Maahanmuuttajaharjoitus,
            .Valikko = m_toiminnot.Valikon_tila()};
}

void mRamoPalkkiKoodi::Alusta_palkki()
{
    // The states can switch just the parts that have an element, so the elements are made before
    // them.
    m_tila.Alusta();
    Lataa_kuvat();
    m_alaotsikko = m_palvelut.asetukset.tuote.Tilateksti;
    m_numero = {};
    m_edistymisaskel = 0;
    Tyhjennä_infoteksti();
    // Only what the menu's state may enable comes back after this.
    m_tila.Tyhjä();
    m_tila.Päävalikko();
}

/// On a dense screen a picture's double-size twin, "name@2x.ext", when the package has one.
QString mRamoPalkkiKoodi::Tarkin_jäsen(const QString& paketti, const QString& jäsen) const
{
    const QString tarkka = QString(jäsen).insert(jäsen.lastIndexOf(u'.'), "@2x");
    return qGuiApp->devicePixelRatio() > 1 && m_palvelut.kuvat.Onko_kuvaa(paketti, tarkka) ? tarkka : jäsen;
}

QImage mRamoPalkkiKoodi::Lataa_kuva(const QString& paketti, const QString& jäsen) const
{
    const QString tarkin = Tarkin_jäsen(paketti, jäsen);
    QImage kuva = m_palvelut.kuvat.Kuva(paketti, tarkin);
    // With the ratio set, Palkkikuvat finds the cells of a double-size sheet by the same logical
    // places as in the plain one.
    if (tarkin != jäsen)
        kuva.setDevicePixelRatio(2);
    return kuva;
}

void mRamoPalkkiKoodi::Lataa_kuvat()
{
    const QString paketti = m_palvelut.asetukset.Olemuspaketti(Olemuslaji::Painikepalkki);
    m_kuvat.Aseta_otsikkopalkki(Lataa_kuva(paketti, "captionbar.jpg"));
    m_kuvat.Aseta_kuvakkeet(Lataa_kuva(paketti, "ikonit.bmp"), Lataa_kuva(paketti, "ikonit maski.bmp"));
    m_kuvat.Aseta_infopalkki(Lataa_kuva(paketti, "infobar.jpg"));
    m_kuvat.Aseta_painikerivi(Lataa_kuva(paketti, "palkki.jpg"));
    m_kuvat.Aseta_logo(Lataa_kuva("ik.kiz", m_palvelut.asetukset.tuote.Tuoteosio + ".jpg"));
    m_palvelut.odotus.Lisää(4);
}

QPixmap mRamoPalkkiKoodi::Valikon_tausta(QSize koko) const
{
    const QString paketti = m_palvelut.asetukset.Olemuspaketti(Olemuslaji::Valikkokuvat);
    const QString valittu = m_palvelut.asetukset.Valinnat().Valikkokuva + ".jpg";
    const QStringList jäsenet = m_palvelut.kuvat.Jäsenet(paketti);
    // A chosen picture that is not in the package gives way to the first member. An empty list
    // counts as found, because first() may not be called on it.
    const bool löytyy = jäsenet.isEmpty() || jäsenet.contains(valittu, Qt::CaseInsensitive);
    const qreal suhde = qGuiApp->devicePixelRatio();
    QPixmap tausta = QPixmap::fromImage(
        m_palvelut.kuvat.Venytetty(paketti, Tarkin_jäsen(paketti, löytyy ? valittu : jäsenet.first()), koko * suhde));
    // The picture was asked for in device pixels, 1600 x 1200 for 800 x 600 at ratio 2. This
    // brings it back to the logical size.
    tausta.setDevicePixelRatio(suhde);
    return tausta;
}

void mRamoPalkkiKoodi::Palauta_tila()
{
    if (m_palvelut.harjoitus.Harjoitus_käynnissä)
        m_tila.Harjoitus();
    else
        m_tila.Päävalikko();
}

void mRamoPalkkiKoodi::Näytä_infoteksti(const QString& teksti)
{
    // The exchange stores the text and compares it with the former one, so moving the mouse within
    // one part causes no repaint. While the status line is off, nothing is stored.
    if (m_palvelut.asetukset.Valinnat().Tilarivin_näyttö && std::exchange(m_nykyinen_infoteksti, teksti) != teksti)
        Muuttui();
}

void mRamoPalkkiKoodi::Aseta_infoteksti(const QString& teksti)
{
    // The lasting text is kept apart from the shown one, which the help of a part under the mouse
    // replaces for a while. Vihje uses the lasting one.
    Muista_infoteksti(teksti);
    Näytä_infoteksti(teksti);
}

void mRamoPalkkiKoodi::Muista_infoteksti(const QString& teksti)
{
    if (m_palvelut.asetukset.Valinnat().Tilarivin_näyttö)
        m_pysyvä_infoteksti = teksti;
}

void mRamoPalkkiKoodi::Tyhjennä_infoteksti()
{
    m_pysyvä_infoteksti.clear();
    m_nykyinen_infoteksti.clear();
    Muuttui();
}

void mRamoPalkkiKoodi::Aseta_edistyminen(double tehty, double yhteensä)
{
    constexpr int Askelia = 14;
    // Anything done gives at least step 1: 5 of 10 gives 5 * 14 / 10 + 1 = 8, and a full count
    // gives 15. More done than the total is cut to the total, and a total of zero gives 0 without
    // dividing.
    m_edistymisaskel = tehty <= 0 || yhteensä <= 0 ? 0 : int(std::min(tehty, yhteensä) * Askelia / yhteensä) + 1;
    Muuttui();
}

void mRamoPalkkiKoodi::Aseta_numerolaatikko(const Numerolaatikko& laatikko)
{
    m_numero = laatikko;
    Muuttui();
}

void mRamoPalkkiKoodi::Aseta_harjoitusnumero(const QString& numero)
{
    // The cursor stays where it was, and Numerolaatikko::Näppäile fits it to the new length.
    m_numero.Harjoitusnumero = numero;
    Muuttui();
}

void mRamoPalkkiKoodi::Tyhjennä_harjoitusnumero()
{
    // During an exercise the number shows which one is open, so a click must not empty it.
    if (m_palvelut.harjoitus.Harjoitus_käynnissä)
        return;
    m_numero.Tyhjennä();
    Muuttui();
}

void mRamoPalkkiKoodi::Aseta_alaotsikko(const QString& alaotsikko)
{
    m_alaotsikko = alaotsikko;
    Muuttui();
}

void mRamoPalkkiKoodi::Käsittele_MouseDown(std::optional<Palkkiosa> osa)
{
    m_painettu = osa;
    m_osoitin_painetulla = true;
    Muuttui();
}

void mRamoPalkkiKoodi::Käsittele_MouseMove(std::optional<Palkkiosa> osa)
{
    // Elementti throws for a part without an element, so the caller may pass just parts that this
    // bar has.
    if (osa && osa != Palkkiosa::Infoteksti)
        Näytä_infoteksti(m_tila.Elementti(*osa).Ohjeteksti);
    else
        Palauta_infoteksti();
    // Repaints just when the pointer crosses the edge of the pressed part. Leaving it turns true
    // into false and raises the button, and moving on outside compares false with false. The press
    // itself is remembered, so coming back lowers the button again.
    if (m_painettu && std::exchange(m_osoitin_painetulla, osa == m_painettu) != (osa == m_painettu))
        Muuttui();
}

void mRamoPalkkiKoodi::Käsittele_MouseUp(std::optional<Palkkiosa> osa, Palkkilomake& lomake)
{
    // The press is forgotten before the command runs, so a command that opens a window does not
    // leave the button drawn down.
    const auto painettu = std::exchange(m_painettu, std::nullopt);
    Muuttui();
    // Two empty values compare equal, so a press and a release outside the parts must be ruled out
    // by the first test.
    if (osa && osa == painettu)
        Suorita_palkkikomento(*osa, lomake);
}

QString mRamoPalkkiKoodi::Vihje(std::optional<Palkkiosa> osa) const
{
    if (!osa || !m_palvelut.asetukset.Valinnat().Painikevihjeet_käytössä)
        return {};
    return osa == Palkkiosa::Infoteksti ? Poista_muotoilukoodit(m_pysyvä_infoteksti) : m_tila.Elementti(*osa).Vihje;
}

Palkkinäkymä mRamoPalkkiKoodi::Näkymä(const Palkkiasettelu& asettelu) const
{
    const auto& valinnat = m_palvelut.asetukset.Valinnat();
    // The pictures, the state and the layout go in as references, so the view must not outlive
    // them. The texts and the number are copies.
    return {.Kuvat = m_kuvat,
            .Tila = m_tila,
            .Asettelu = asettelu,
            .Alhaalla = m_osoitin_painetulla ? m_painettu : std::nullopt,
            .Testitila = valinnat.Testitila,
            .Otsikko = Otsikko(),
            .Infoteksti = valinnat.Tilarivin_näyttö ? m_nykyinen_infoteksti : QString(),
            .Numero = m_numero,
            .Edistymisaskel = m_palvelut.harjoitus.Harjoitus_käynnissä ? m_edistymisaskel : 0};
}

void mRamoPalkkiKoodi::Suorita_palkkikomento(Palkkiosa osa, Palkkilomake& lomake)
{
    // These open a modal window of the exercise's own, and must not start again from inside it.
    if (osa != Palkkiosa::Apuohje && osa != Palkkiosa::Sanakirja)
        return Suorita(osa, lomake);
    // The exchange sets the flag and tells whether it was set already, so a second call from
    // inside the open window returns at once. The guard below clears it on every way out, an
    // exception included.
    if (std::exchange(m_apu_auki, true))
        return;
    const auto vapauta = qScopeGuard([this] { m_apu_auki = false; });
    Suorita(osa, lomake);
}

void mRamoPalkkiKoodi::Suorita(Palkkiosa osa, Palkkilomake& lomake)
{
    using enum Palkkiosa;
    switch (osa) {
    case Palaa:
        // The icon set by cPalkkiTila::Aseta_paluu decides the command, so the button does what it
        // shows.
        return m_tila.Elementti(Palaa).Kuvake == Kuvake::Poistu ? lomake.ppPoistu() : lomake.ppPalaa();
    case NäytönOhje:
        return m_kutsut.Näytä_näytön_ohje();
    case Oppikirja:
        return lomake.ppOppikirja();
    case Sanakirja:
        return lomake.ppSanakirja();
    case Termistö:
        return lomake.ppTermistö();
    case Apuohje:
        return lomake.ppApunäyttö();
    case Kuuntelu:
        return lomake.ppKuuntelu();
    case Rec:
        // The stop icon stands for a recording under way, so the same button ends it.
        return m_tila.Elementti(Rec).Kuvake == Kuvake::Stop ? m_kutsut.Lopeta_äänitys() : m_kutsut.Aloita_äänitys();
    case Play:
        return m_kutsut.Kuuntele_äänitys();
    case Tekstivihko:
        return m_kutsut.Avaa_tekstivihko();
    case Tulostus:
        return lomake.ppTulosta();
    case Raportti:
        return m_kutsut.Näytä_raportti();
    case Asetukset:
        return m_kutsut.Näytä_asetukset();
    case Ohjekirja:
        return m_kutsut.Avaa_ohjekirja();
    case Erikoismerkit:
        return m_kutsut.Näytä_erikoismerkit();
    case Tilakytkin:
        return m_palvelut.asetukset.Valinnat().Testitila ? m_kutsut.Harjoitustilaan() : m_kutsut.Testitilaan();
    case Edellinen:
        return lomake.ppEdellinenharjoitus();
    case Seuraava:
        return lomake.ppSeuraavaharjoitus();
    case Harjoitusnumero:
        return Tyhjennä_harjoitusnumero();
    case Tietoja:
        return m_kutsut.Näytä_tietoja_ohjelmasta();
    case Pienennä:
        return lomake.showMinimized();
    case Sulje:
        return Sulje_lomake(lomake);
    // These parts just show something, and a click on them does nothing.
    case Merkkivalo:
    case Infoteksti:
    case Edistyminen:
        return;
    }
}

void mRamoPalkkiKoodi::Sulje_lomake(Palkkilomake& lomake)
{
    // The close button leaves the program just from the top level of the menu with no exercise
    // running. Elsewhere it goes one step back, like Palaa.
    if (m_palvelut.harjoitus.Harjoitus_käynnissä || !m_toiminnot.Valikon_tila().Ylin_taso)
        lomake.ppPalaa();
    else
        lomake.ppExit();
}

} // namespace orvi
