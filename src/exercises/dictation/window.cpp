#include "exercises/dictation/window.h"

#include "framework/toolbar/toolbar.h"
#include "platform/ui/units.h"

namespace orvi {

namespace {

constexpr double kaiutinkaistan_vaalennus = 0.7;
constexpr double paneelin_vaalennus = 0.5;

/// The scoring counts items from 1.
int Kohta(int rivi)
{
    return rivi + 1;
}

} // namespace

frmSanelu::frmSanelu(Harjoitusympäristö& ympäristö, QWidget* valikko)
    : Harjoituslomake(ympäristö, valikko),
      m_taulu(std::make_unique<Sanelutaulu>(static_cast<Sanelutaulu::Kuuntelija&>(*this), m_säännöt, this))
{
    setObjectName("frmSanelu");
}

bool frmSanelu::Lataa()
{
    const Nykyinen_harjoitus& nykyinen = m_palvelut.harjoitus;
    m_säännöt = Valitse_sanelusäännöt(m_palvelut.asetukset.tuote.ohjelma, nykyinen.Harjoituksen_alatyyppi);
    Sanelutehtävä tehtävä = Lataa_sanelutehtävä(nykyinen.Tietue, m_säännöt, m_palvelut.random);
    if (tehtävä.Sanelurivit.empty()) {
        showWarning(Palkki().Ohjelman_otsikko(), "Saneluharjoitusta ei saatu ladattua.");
        return false;
    }

    QStringList aiheet;
    if (m_säännöt.Vihjeet_ja_aiheet)
        std::ranges::transform(tehtävä.Sanelurivit, std::back_inserter(aiheet), &Sanelurivi::Aiheavain);
    m_ympäristö.pisteytys.Alusta_pisteytys(sizeOf(tehtävä.Sanelurivit), aiheet);
    m_harjoitus = Sanelu(std::move(tehtävä), m_säännöt.Iso_alkukirjain_kelpaa, *this);
    m_taulu->Luo_kohtien_kontrollit(*m_harjoitus);
    return true;
}

void frmSanelu::Asettele_näkymä()
{
    m_taulu->setGeometry(Työalue());
    Sanelutaulu::Ulkoasu ulkoasu{
        .asettelu = Asettele_sanelu(m_harjoitus->Tehtävä(), m_taulu->size() * twipsPerPixel, m_säännöt.Kaiuttimet)};
    ulkoasu.tausta = Tausta(ulkoasu.asettelu);
    if (m_säännöt.Kaiuttimet) {
        const QSize koko = Sanelutaulu::Kuvan_koko(ulkoasu.asettelu);
        ulkoasu.kuulokkeet = m_palvelut.kuvat.Näytä_pakettikuva("Sovellus.KIZ", "KUULOKKEET1.JPG", koko);
        for (const Sanelurivi& rivi : m_harjoitus->Tehtävä().Sanelurivit)
            ulkoasu.kuvat.push_back(m_palvelut.kuvat.Näytä_pakettikuva("PW.KIZ", rivi.Kuvanumero, koko));
    }
    m_taulu->Näytä(std::move(ulkoasu));
}

QPixmap frmSanelu::Tausta(const Saneluasettelu& asettelu)
{
    if (m_säännöt.Taustalaatta != 0)
        return Pinnoita_kuva(m_taulu->size(), m_säännöt.Taustalaatta);
    const double vasen = asettelu.Paneeli.left() / toTwips(m_taulu->width());
    const double oikea = asettelu.Paneeli.right() / toTwips(m_taulu->width());
    return Lataa_olemuskuva(m_taulu->size(), {{0, vasen, kaiutinkaistan_vaalennus},
                                              {vasen, oikea - vasen, paneelin_vaalennus},
                                              {oikea, 1 - oikea, kaiutinkaistan_vaalennus}});
}

void frmSanelu::Aloita()
{
    m_taulu->setEnabled(true);
    m_harjoitus->Valitse(0);
}

void frmSanelu::AsetaINFO()
{
    Näytä_pysyvä_inforivi(m_harjoitus->Oikeat_vastaukset(), m_harjoitus->Väärät_vastaukset());
}

/// An item without topics of its own has those of the exercise.
std::vector<Kielioppiaihe> frmSanelu::Kohdan_aiheet() const
{
    if (!m_säännöt.Vihjeet_ja_aiheet)
        return {};
    const auto& omat = Nykyinen_rivi().Kielioppiaiheet;
    return omat.empty() ? m_palvelut.harjoitus.Tietue.Kielioppiaiheet : omat;
}

void frmSanelu::Kohta_valittu(int rivi)
{
    m_taulu->Korosta(rivi);
    m_ympäristö.pisteytys.Näytä_kohdan_arvo(Kohta(rivi));
    Näytä_INFO(rivi);
}

void frmSanelu::Kohta_tarkistettu(int rivi, const Sanelutuomio& tuomio)
{
    m_taulu->Näytä_tuomio(rivi, tuomio);
    m_ympäristö.pisteytys.Kirjaa_tapahtuma(Kohta(rivi), tuomio.Oikein() ? Tapahtuma::Oikein : Tapahtuma::Väärin, true,
                                           tuomio.Prosentti);
    if (m_säännöt.Tulosrivi_heti)
        AsetaINFO();
}

void frmSanelu::Kaikki_ratkaistu()
{
    m_taulu->Korosta(std::nullopt);
    Harjoitus_valmis();
}

void frmSanelu::Soita_kohdan_ääni(int rivi)
{
    m_palvelut.äänet.Soita_leike(m_harjoitus->Rivi(rivi).Ääninumero);
}

void frmSanelu::Pysäytä_äänet()
{
    m_palvelut.äänet.Pysäytä_äänet();
}

void frmSanelu::Enter_painettu()
{
    m_harjoitus->Tarkista(Valinnat().Palauteäänet);
}

void frmSanelu::Laatikkoa_painettu(int rivi, Qt::MouseButton painike, QPoint kohta)
{
    // A click in the box that is being written only moves the caret.
    if (painike == Qt::LeftButton && (rivi != m_harjoitus->Nykyinen_kohta() || m_harjoitus->Ratkaistu(rivi)))
        m_harjoitus->Kuuntele(rivi);
    else
        m_harjoitus->Valitse(rivi);
    m_taulu->Korosta(rivi);
    if (painike == Qt::RightButton)
        Näytä_valikko(kohta, Kohdan_aiheet());
}

void frmSanelu::Kaiutinta_painettu(int rivi, Qt::MouseButton painike, QPoint kohta)
{
    if (painike != Qt::LeftButton && rivi == m_taulu->Korostettu())
        Näytä_valikko(kohta, Nykyinen_rivi().Kielioppiaiheet);
    else
        m_harjoitus->Kuuntele(rivi);
}

void frmSanelu::Osoitettu(std::optional<int> rivi)
{
    if (rivi)
        Näytä_INFO(*rivi);
    else
        AsetaINFO();
}

void frmSanelu::Näytä_INFO(int rivi)
{
    const QString vihje = m_säännöt.Vihjeet_ja_aiheet ? m_harjoitus->Rivi(rivi).Vihje : QString();
    const Vihjelaji laji{.Muoto = m_säännöt.Muunnelma ? int(*m_säännöt.Muunnelma) : int(m_harjoitus->Tehtävä().Laji)};
    Aseta_vihje_tooltipiksi(m_taulu->Teksti(rivi), vihje, m_harjoitus->Ratkaistu(rivi), laji);
    Näytä_vihje_inforivillä(vihje, m_harjoitus->Ratkaistu(rivi), laji);
}

void frmSanelu::Näytä_valikko(QPoint kohta, const std::vector<Kielioppiaihe>& aiheet)
{
    if (!m_säännöt.Ponnahdusvalikot)
        return;
    std::vector<MenuEntry> valikko;
    if (Käytössä(Palkkiosa::Kuuntelu) && Valinnat().Äänet_käytössä)
        valikko.push_back({"&Kuuntele", [this] { ppKuuntelu(); }});
    if (Sanasto_tarjolla())
        valikko.push_back({"&Sanasto", [this] { ppSanakirja(); }});
    if (Käytössä(Palkkiosa::Oppikirja))
        Aiheet().Lisää_alivalikko(valikko, "Kieli&oppiaiheet", aiheet);
    if (Käytössä(Palkkiosa::Apuohje))
        valikko.push_back({"&Apunäyttö", [this] { ppApunäyttö(); }});
    showPopupMenu(this, kohta, valikko);
}

/// Listening is the task itself, so it costs nothing.
void frmSanelu::ppKuuntelu()
{
    Pysäytä_äänet();
    Soita_kohdan_ääni(m_harjoitus->Nykyinen_kohta());
}

void frmSanelu::ppSanakirja()
{
    const int rivi = m_harjoitus->Nykyinen_kohta();
    Hae_sanastosta(m_taulu->Teksti(rivi).Haettava_sana(), Kohta(rivi));
}

void frmSanelu::ppApunäyttö()
{
    const Sanelurivi& rivi = Nykyinen_rivi();
    Apunäytön_tiedot tiedot{.Oikea_ratkaisu = rivi.Malli,
                            .Ratkaisun_ääni = rivi.Ääninumero,
                            .Suomennos = rivi.Hakusana,
                            .Kuvan_numero = rivi.Kuvanumero,
                            .Lisävihje_1 = rivi.Vihje};
    for (const Hyväksytty_vaihtoehto& vaihtoehto : rivi.Vaihtoehdot)
        tiedot.Synonyymit.push_back({vaihtoehto.Teksti, vaihtoehto.Numero});
    Näytä_apunäyttö(Kohta(m_harjoitus->Nykyinen_kohta()), tiedot, Kohdan_aiheet());
}

} // namespace orvi
