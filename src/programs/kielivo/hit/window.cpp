/*
 * Runs a hit exercise: it joins the run's model, the panel, the timers, the sounds and the
 * scoring. Lataa builds a new run and Asettele_näkymä shows it; from then on the panel reports
 * presses and clicks, which become hits, speed changes or readings. A timer moves the pictures and
 * tells the model which one has come round, another repeats the spoken word, and a third delays
 * the hint. The model judges each hit, and the window scores it, speaks and has the card redrawn.
 * Slots count from 0, the scoring from 1.
 */
#include "programs/kielivo/hit/window.h"

#include "framework/exercise/words.h"
#include "framework/toolbar/toolbar.h"
#include "platform/base/text.h"

namespace orvi {
namespace {

constexpr int Siirtoväli = 10;
// Ten ticks of the picture timer, that is 100.
constexpr int Vihjeen_viive = 10 * Siirtoväli;
constexpr int Valinnan_viive = 500;
constexpr int Lausuntaväli = 3000;
constexpr int Lausuntakertoja = 3;

/// The scoring counts items from 1.
int Kohta(int paikka)
{
    return paikka + 1;
}

} // namespace

frmOsuma::frmOsuma(Harjoitusympäristö& ympäristö, QWidget* valikko)
    : Harjoituslomake(ympäristö, valikko), m_paneeli(new Osumapaneeli(*this, m_palvelut.kuvat, m_nopeus, this)),
      m_siirto(m_palvelut.clock, [this] { Siirto_timer(); }),
      m_lausunta_tauko(m_palvelut.clock, [this] { Lausunta_tauko_Timer(); }),
      m_osoitin_paikallaan(m_palvelut.clock, [this] { Osoitin_pysähtyi(); }),
      m_salli_valinta(m_palvelut.clock, [this] { m_paneeli->Salli_valinta(); })
{
    setObjectName("frmOsuma");
    if (Käytössä(Palkkiosa::Kuuntelu)) {
        // The chooser is shown at once, but its two halves have no area until Salli_valinta is
        // called, so an early click does nothing. Without the listening feature no chooser appears
        // and the run starts in the text mode.
        m_paneeli->Näytä_tyypin_valinta(true);
        m_salli_valinta.start(Valinnan_viive);
    }
}

bool frmOsuma::Lataa()
{
    // The timers must be still before the run that their handlers read is replaced.
    Lopeta();
    const Harjoitustietue& tietue = m_palvelut.harjoitus.Tietue;
    std::vector<Osumakohde> kohteet = Luo_osumakohteet(tietue, m_palvelut.random);
    QStringList aiheet;
    std::ranges::transform(kohteet, std::back_inserter(aiheet), &Osumakohde::Aiheavain);
    // The scoring takes its count here, before the items are moved into the run below.
    m_ympäristö.pisteytys.Alusta_pisteytys(sizeOf(kohteet), aiheet);

    // The mode chosen for the previous run carries over to the new one.
    const Osumatila tila = m_harjoitus ? m_harjoitus->Tila() : Osumatila::Teksti;
    // This layout serves only for its number of pictures and label boxes, so it is made without
    // items.
    const Osuma_asettelu tyhjä = Aseta_osumanäkymä(Työalue().size(), {}, Lauseasettelu(tietue));
    m_harjoitus.emplace(std::move(kohteet), tyhjä.Kuvien_määrä, sizeOf(tyhjä.Tekstilaatikot), m_palvelut.random);
    m_harjoitus->Aseta_tila(tila);
    m_säästetty_tunniste.reset();
    // A default QSize is invalid and differs from any real size, which makes the next
    // Asettele_näkymä show the new run.
    m_näytetty = {};
    return true;
}

void frmOsuma::Asettele_näkymä()
{
    // Comes first, because the panel's new size is what the test below compares.
    m_paneeli->setGeometry(Työalue());
    // No option changes the device, and showing it anew would send the pictures back to the start.
    if (std::exchange(m_näytetty, m_paneeli->size()) != m_paneeli->size())
        m_paneeli->Näytä(*m_harjoitus, Aseta_osumanäkymä(m_näytetty, m_harjoitus->Osumapaikat(),
                                                         Lauseasettelu(m_palvelut.harjoitus.Tietue)));
}

void frmOsuma::Lopeta()
{
    // m_salli_valinta is left alone: it only unlocks the chooser and does not touch the run.
    m_siirto.stop();
    m_lausunta_tauko.stop();
    m_osoitin_paikallaan.stop();
}

/// The pictures stand still while the feedback is on its way.
void frmOsuma::Käynnistä_timeri()
{
    if (!m_siirto.isActive() && !Loppukello().Käynnissä())
        m_siirto.startRepeating(Siirtoväli);
}

void frmOsuma::Siirto_timer()
{
    const auto kiertänyt = m_paneeli->Siirrä_kuvia(m_nopeus.Askel());
    // A card is redrawn only when the picture comes back as another; otherwise its stored pixmap
    // still holds.
    if (kiertänyt && m_harjoitus->Kuva_kiersi(*kiertänyt))
        m_paneeli->Päivitä_kuva(*kiertänyt);
}

void frmOsuma::Muuta_nopeutta(bool nopeammaksi)
{
    if (nopeammaksi)
        m_nopeus.Nopeuta();
    else
        m_nopeus.Hidasta();
    // Changing the speed also sets standing pictures in motion, as does letting go of the slider.
    Käynnistä_timeri();
}

void frmOsuma::Liuku_vedetty(double osuus)
{
    m_nopeus.Aseta_osuus(osuus);
    Käynnistä_timeri();
}

void frmOsuma::Painettu(Osa osa, Qt::MouseButton painike, QPoint kohta)
{
    if (osa.laji == Laji::Nopeuspohja) {
        // The trough speeds up when pressed to the right of the slider and slows down to the left
        // of it.
        Muuta_nopeutta(kohta.x() > m_paneeli->Alue({Laji::Liuku}).right());
    } else if (osa.laji == Laji::Kuulokkeet) {
        m_palvelut.äänet.Pysäytä_äänet();
    } else if (osa.laji == Laji::Teksti) {
        // Selecting on the press, not the release, means that a label dragged to a picture is
        // already the one that the hit is judged against. The menu also speaks of the selected
        // label.
        m_harjoitus->Valitse_teksti(osa.numero);
        Näytä_valitun_arvo();
        if (painike == Qt::RightButton)
            Näytä_valikko(kohta);
    }
}

void frmOsuma::Napsautettu(Osa osa)
{
    switch (osa.laji) {
    case Laji::Kuva:
        return Kuvaan_osuttu(osa.numero);
    case Laji::Kuulokkeet:
        return Aloita_lausunta();
    case Laji::Kuuntelutyyppi:
        return Valitse_tyyppi(Osumatila::Kuuntelu);
    case Laji::Tekstityyppi:
        return Valitse_tyyppi(Osumatila::Teksti);
    case Laji::Miinus:
    case Laji::Plus:
        return Muuta_nopeutta(osa.laji == Laji::Plus);
    default:
        return;
    }
}

void frmOsuma::Valitse_tyyppi(Osumatila tila)
{
    m_harjoitus->Aseta_tila(tila);
    m_paneeli->Näytä_tyypin_valinta(false);
}

void frmOsuma::Kuvaan_osuttu(int kuva)
{
    // Stored before the verdict, so that even a click that does not count is remembered for
    // Nykyinen_paikka.
    m_säästetty_tunniste = m_harjoitus->Kuvat()[kuva].Paikka;
    // Once all is solved, a click merely speaks the picture's item and scores nothing.
    if (m_harjoitus->Valmis()) {
        Lausu(*m_säästetty_tunniste);
        return;
    }
    const auto tuomio = m_harjoitus->Osu(kuva);
    if (!tuomio)
        return;
    // Left running, the timer would read out whatever word is current by the time it fires.
    m_lausunta_tauko.stop();
    ++(tuomio->oikein ? m_oikeat : m_väärät);
    // On a miss this is the item of the word sought, not of the picture: with the word in slot 2,
    // item 3 gets the wrong mark.
    Kirjaa(Kohta(tuomio->paikka), tuomio->oikein ? Tapahtuma::Oikein : Tapahtuma::Väärin);
    if (!tuomio->oikein)
        return;

    if (Valinnat().Palauteäänet)
        Lausu(tuomio->paikka);
    m_paneeli->Päivitä_kuva(kuva);
    if (m_harjoitus->Valmis())
        Viimeinen_ratkaistu();
    else
        Näytä_valitun_arvo();
}

void frmOsuma::Viimeinen_ratkaistu()
{
    m_siirto.stop();
    // A share of 0 gives the lowest speed, 1, and the slider returns to the left end.
    m_nopeus.Aseta_osuus(0);
    Harjoitus_valmis();
}

void frmOsuma::Näytä_valitun_arvo()
{
    if (const auto paikka = m_harjoitus->Valittu_paikka())
        m_ympäristö.pisteytys.Näytä_kohdan_arvo(Kohta(*paikka));
}

void frmOsuma::Osoitettu(Osa osa)
{
    // Every move starts the wait afresh, so the hint appears only after the pointer has rested on
    // a label. Leaving the panel reports the background and cancels it too.
    m_osoitin_paikallaan.stop();
    if (osa.laji == Laji::Teksti) {
        m_osoitettu_teksti = osa.numero;
        m_osoitin_paikallaan.start(Vihjeen_viive);
    } else if (osa.laji == Laji::Kuulokkeet) {
        Näytä_vihje({});
    } else if (isVisible()) {
        Aseta_tooltip(*m_paneeli, {});
        AsetaINFO();
    }
}

void frmOsuma::Osoitin_pysähtyi()
{
    // The label may have lost its word during the wait, and then no hint is shown.
    if (const auto paikka = m_harjoitus->Tekstit()[m_osoitettu_teksti])
        Näytä_vihje(Kohde(*paikka).Vihje);
}

void frmOsuma::Näytä_vihje(const QString& vihje)
{
    const Vihjelaji laji{.Muoto = static_cast<int>(m_harjoitus->Tila())};
    Aseta_vihje_tooltipiksi(*m_paneeli, vihje, false, laji);
    Näytä_vihje_inforivillä(vihje, false, laji);
}

void frmOsuma::Näytä_valikko(QPoint kohta)
{
    // The slot is read unchecked. This relies on Painettu having just selected the pressed label,
    // and a label without a word has no area to press.
    const Osumakohde& kohde = Kohde(*m_harjoitus->Valittu_paikka());
    std::vector<MenuEntry> valikko;
    if (Käytössä(Palkkiosa::Kuuntelu) && Valinnat().Äänet_käytössä)
        valikko.push_back({"&Kuuntele teksti", [this] { Kuuntele_valittu(); }});
    if (Sanasto_tarjolla())
        valikko.push_back(Sanastovalikko(kohde.Teksti, kohta));
    if (Käytössä(Palkkiosa::Oppikirja))
        Aiheet().Lisää_alivalikko(valikko, "&Kielioppiaiheet", kohde.Aiheet);
    if (Käytössä(Palkkiosa::Apuohje))
        valikko.push_back({"&Apunäyttö", [this] { ppApunäyttö(); }});
    showPopupMenu(this, m_paneeli->mapToGlobal(kohta), valikko);
}

/// Lists the words of the current label. This window looks none of them up.
MenuEntry frmOsuma::Sanastovalikko(const QString& teksti, QPoint kohta) const
{
    MenuEntry sanasto{"&Sanasto"};
    const QStringList sanat = Pilko_merkkijono(teksti, " ");
    // A single word, or in a word exercise a text that Poista_alkusana shortens, gets the plain
    // entry with no list under it.
    if (sanat.size() == 1 ||
        (!Lauseasettelu(m_palvelut.harjoitus.Tietue) && Poista_alkusana(teksti, Alkusanat()) != teksti))
        return sanasto;

    const QRect alue = m_paneeli->Alue({Laji::Teksti, m_harjoitus->Valittu_teksti()});
    const auto osoitettu =
        Etsi_rivinvaihtokohta(kohta - alue.topLeft(), teksti, alue.size(), m_paneeli->Tekstifontti());
    // The index counts the words as they were split, even those left empty without their end mark,
    // so that it can be compared with the index of the word pointed at.
    for (int i = 0; i < sanat.size(); ++i) {
        if (const QString sana = Poista_loppumerkki(sanat[i]); !sana.isEmpty())
            sanasto.children.push_back(
                {.caption = sana, .checked = osoitettu && osoitettu->Osoitetun_sanan_indeksi == i});
    }
    return sanasto;
}

/// The current word's slot or, when the words have run out, that of the picture clicked last.
std::optional<int> frmOsuma::Nykyinen_paikka() const
{
    return m_harjoitus->Valmis() ? m_säästetty_tunniste : m_harjoitus->Valittu_paikka();
}

std::vector<Kielioppiaihe> frmOsuma::Kohdan_aiheet() const
{
    const auto paikka = m_harjoitus->Valittu_paikka();
    return paikka ? Kohde(*paikka).Aiheet : std::vector<Kielioppiaihe>();
}

void frmOsuma::ppApunäyttö()
{
    // Done before the slot is read: the current label may have run out of words while another
    // still has one.
    m_harjoitus->Valitse_avoin_teksti();
    const auto paikka = Nykyinen_paikka();
    if (!paikka)
        return;
    const Osumakohde& kohde = Kohde(*paikka);
    Näytä_apunäyttö(Kohta(*paikka),
                    {.Oikea_ratkaisu = kohde.Teksti,
                     .Ratkaisun_ääni = kohde.Ääninumero,
                     .Suomennos = kohde.Suomennos,
                     .Kuvan_numero = kohde.Kuvanumero,
                     .Lisävihje_1 = kohde.Vihje,
                     .Lisävihje_2 = kohde.Vihje},
                    kohde.Aiheet);
}

void frmOsuma::ppKuuntelu()
{
    if (m_harjoitus->Tila() == Osumatila::Teksti || m_harjoitus->Valmis()) {
        Kuuntele_valittu();
    } else if (m_harjoitus->Kuuntelu_aloittamatta()) {
        Aloita_lausunta();
    } else {
        // Sets the count so that the timer gives one last reading. A wait already under way is
        // kept, so asking again does not put the reading off.
        m_lausuntakerta = Lausuntakertoja - 1;
        if (!m_lausunta_tauko.isActive())
            m_lausunta_tauko.start(Lausuntaväli);
    }
}

void frmOsuma::Aloita_lausunta()
{
    m_harjoitus->Aloita_kuuntelu();
    // The count goes 1, 2, 3: the first reading comes at once, the next two after Lausuntaväli
    // each, and the third starts no new wait.
    m_lausuntakerta = 0;
    Lausunta_tauko_Timer();
}

void frmOsuma::Lausunta_tauko_Timer()
{
    const auto paikka = m_harjoitus->Valittu_paikka();
    if (!paikka)
        return;
    if (++m_lausuntakerta < Lausuntakertoja)
        m_lausunta_tauko.start(Lausuntaväli);
    Lausu(*paikka);
    Näytä_valitun_arvo();
}

void frmOsuma::Kuuntele_valittu()
{
    // In the test mode nothing is spoken from here.
    if (const auto paikka = Nykyinen_paikka(); paikka && !Valinnat().Testitila)
        Lausu(*paikka);
}

void frmOsuma::Lausu(int paikka)
{
    // Stops what is still playing, so that two clips do not sound together.
    m_palvelut.äänet.Pysäytä_äänet();
    m_palvelut.äänet.Soita_leike(Kohde(paikka).Ääninumero);
}

} // namespace orvi
