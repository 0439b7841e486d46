/*
 * Runs the dictation form in two modes that share one set of loaded rows. In the row mode Sanelu
 * holds the state and m_taulu shows the rows; in the picture mode Kuvasanelu decides what is
 * asked, and Toteuta carries out the effects it returns as sounds, scoring, box state and timers.
 * Lataa builds the rules and the models, so it has to succeed before the layout, start and event
 * methods, which use m_harjoitus without testing it. Row numbers count from 0 here, while the
 * scoring wants them from 1.
 */
#include "exercises/dictation/window.h"

#include "platform/ui/colours.h"

#include "exercises/dictation/picture_layout.h"
#include "framework/content/messages.h"
#include "framework/exercise/comparison.h"
#include "framework/toolbar/toolbar.h"
#include "platform/richtext/rtf.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/fonts.h"
#include "platform/ui/units.h"

#include <cmath>

namespace orvi {

namespace {

constexpr double Kaiutinkaistan_vaalennus = 0.7;
constexpr double Paneelin_vaalennus = 0.5;

/// The scoring counts items from 1.
int Kohta(int rivi)
{
    return rivi + 1;
}

} // namespace

frmSanelu::frmSanelu(Harjoitusympäristö& ympäristö, QWidget* valikko, Kuuntelupainikkeen_tekijä kuuntelupainike)
    : Harjoituslomake(ympäristö, valikko),
      m_taulu(std::make_unique<Sanelutaulu>(static_cast<Sanelutaulu::Kuuntelija&>(*this), m_säännöt, this)),
      m_kuuntelupainikkeen_tekijä(std::move(kuuntelupainike)),
      m_kuuntelukello(m_palvelut.clock, [this] { Toteuta(m_kuvasanelu->Kuuntelutikki()); }),
      m_palautuskello(m_palvelut.clock, [this] {
          // Nothing is played or scored on this tick; only the marks and the timers are refreshed.
          m_kuvasanelu->Palautustikki();
          Päivitä_kuvasanelu();
      })
{
    setObjectName("frmSanelu");
    // An empty maker leaves m_kuuntele null, which is why the button is tested before its later
    // uses.
    if (m_kuuntelupainikkeen_tekijä) {
        m_kuuntele = m_kuuntelupainikkeen_tekijä(this);
        m_yhteydet.push_back(m_kuuntele->Vapautettu.connect([this] { Kuuntelu_Näppäin_Vapautettu(); }));
        m_yhteydet.push_back(m_kuuntele->Osoitettu.connect([this] { Kuuntelunappia_osoitettu(); }));
        m_kuuntele->Ohjain().hide();
    }
    m_kuva = new QLabel(this);
    m_kuva->setScaledContents(true);
    m_kuva->hide();
    m_kuvataulu = new Kuvasanelutaulu(this);
    m_kuvataulu->hide();
    m_kuvataulu->Napsautettu = [this](int kuva) { Toteuta(m_kuvasanelu->Napsauta(kuva)); };
    m_kuvataulu->Kuvaa_osoitettu = [this] { Palkki().Näytä_infoteksti("#c000" + m_palvelut.viestit.Hae_viesti(407)); };
}

frmSanelu::~frmSanelu() = default;

/// A sentence dictation whose instruction asks for capitals takes a missing one as no slip, as the program's own rule
/// does where its sentences all begin with one.
Alkukirjaimen_sääntö frmSanelu::Alkukirjain(const Harjoitustietue& tietue) const
{
    // The instruction can only turn the demand on, never off. The Latin-1 bytes serve the RTF test
    // and conversion alone; a plain instruction is passed on as the original text, so characters
    // outside Latin-1 survive.
    Alkukirjaimen_sääntö sääntö = m_säännöt.Alkukirjain;
    const QByteArray ohje = tietue.Ohjeteksti.toLatin1();
    if (mLausetarkastus::Ohje_pyytää_isoja_alkukirjaimia(isRtf(ohje) ? rtfToText(ohje) : tietue.Ohjeteksti))
        sääntö.Iso_vaaditaan = true;
    return sääntö;
}

bool frmSanelu::Lataa()
{
    const Nykyinen_harjoitus& nykyinen = m_palvelut.harjoitus;
    m_säännöt = Valitse_sanelusäännöt(m_palvelut.asetukset.tuote.ohjelma, nykyinen.Harjoituksen_alatyyppi);
    Sanelutehtävä tehtävä = Lataa_sanelutehtävä(nykyinen.Tietue, m_säännöt, m_palvelut.random);
    if (tehtävä.Sanelurivit.empty()) {
        return Latausvirhe(Palkki().Ohjelman_otsikko(), "Saneluharjoitusta ei saatu ladattua.");
    }

    QStringList aiheet;
    if (m_säännöt.Vihjeet_ja_aiheet)
        std::ranges::transform(tehtävä.Sanelurivit, std::back_inserter(aiheet), &Sanelurivi::Aiheavain);
    m_ympäristö.pisteytys.Alusta_pisteytys(sizeOf(tehtävä.Sanelurivit), aiheet);
    const auto muunnelma = m_säännöt.Muunnelma.value_or(Sanelumuunnelma::Sanat);
    // Both timers must be stopped before the model goes, because their callbacks use m_kuvasanelu
    // without testing it.
    m_kuuntelukello.stop();
    m_palautuskello.stop();
    m_kuvasanelu.reset();
    // Forgets the runs of the previous exercise, so that Päivitä_kuvasanelu does not take an equal
    // number for the same run.
    m_kuuntelun_kerta = m_palautuksen_kerta = -1;
    if (muunnelma >= Sanelumuunnelma::Kuvat)
        m_kuvasanelu.emplace(sizeOf(tehtävä.Sanelurivit),
                             muunnelma == Sanelumuunnelma::Kuvat ? Kuvasanelu::Muunnelma::Napsauta
                                                                 : Kuvasanelu::Muunnelma::Napsauta_ja_kirjoita,
                             m_palvelut.random, [this]() -> std::optional<int> {
                                 const auto jono = m_palvelut.äänet.Äänijono();
                                 return jono.empty() ? std::nullopt : std::optional(jono.front());
                             });
    // The rows are moved away here, so all that reads tehtävä has to stand above.
    m_harjoitus = Sanelu(std::move(tehtävä), Alkukirjain(nykyinen.Tietue), *this);
    m_taulu->Luo_kohtien_kontrollit(*m_harjoitus);
    Aseta_kuvasanelun_ikkuna();
    return true;
}

/// The picture variants show the pictures and, when typing follows, one answer box in place of the rows.
void frmSanelu::Aseta_kuvasanelun_ikkuna()
{
    m_taulu->setVisible(!Kuvasanelua());
    m_kuvataulu->setVisible(Kuvasanelua());
    // The box of the previous exercise goes first; the pointer then stays null unless this variant
    // asks for typing, and Toteuta skips the box.
    delete std::exchange(m_kuvan_vastaus, nullptr);
    if (!m_kuvasanelu || m_kuvasanelu->Kuvia() == 0)
        return;
    if (m_säännöt.Muunnelma == Sanelumuunnelma::Kuvat_ja_sanat) {
        m_kuvan_vastaus = new Vastauslaatikko(m_säännöt, m_harjoitus->Tehtävä().Vastauksen_enimmäispituus(),
                                              m_kirjaimet, m_kuvataulu);
        // The box starts locked; Toteuta unlocks it when the model asks for the word.
        m_kuvan_vastaus->setReadOnly(true);
        m_kuvan_vastaus->setEnabled(false);
        m_kuvan_vastaus->Kehystä(inkColour, 1);
        m_yhteydet.push_back(m_kuvan_vastaus->Enter_painettu.connect([this] { Kuvan_vastaus_annettu(); }));
        m_kuvan_vastaus->show();
    }
}

void frmSanelu::Asettele_näkymä()
{
    if (Kuvasanelua()) {
        // The pictures must be in place first, because the button and the answer box are fitted
        // between their rows.
        Sijoita_kuvat();
        Luo_kuvasanelun_kuvat();
        return;
    }
    Luo_kuvasanelun_kuvat();
    // With a listen button of its own the first third of the area holds it and the picture.
    m_taulu->setGeometry(m_kuuntele ? Työalue().adjusted(Työalue().width() / 3, 0, 0, 0) : Työalue());
    Sanelutaulu::Ulkoasu ulkoasu{
        .asettelu = Asettele_sanelu(m_harjoitus->Tehtävä(), m_taulu->size() * twipsPerPixel, m_säännöt.Kaiuttimet)};
    // The background needs the finished layout, whose panel decides where its bands meet.
    ulkoasu.tausta = Tausta(ulkoasu.asettelu);
    if (m_säännöt.Kaiuttimet) {
        const QSize koko = Sanelutaulu::Kuvan_koko(ulkoasu.asettelu);
        ulkoasu.kuulokkeet = m_palvelut.kuvat.Näytä_pakettikuva("Sovellus.KIZ", "KUULOKKEET1.JPG", koko);
        // One picture is added for each row, in row order, also where the number is 0, so the two
        // lists keep the same indexes.
        for (const Sanelurivi& rivi : m_harjoitus->Tehtävä().Sanelurivit)
            ulkoasu.kuvat.push_back(m_palvelut.kuvat.Näytä_pakettikuva("PW.KIZ", rivi.Kuvanumero, koko));
    }
    m_taulu->Näytä(std::move(ulkoasu));
}

QPixmap frmSanelu::Tausta(const Saneluasettelu& asettelu)
{
    if (m_säännöt.Taustalaatta != 0)
        return Pinnoita_kuva(m_taulu->size(), m_säännöt.Taustalaatta);
    // The panel's edges become shares of the width, and each band is a start, a width and a
    // lightening. A panel from 1500 to 7500 in a width of 10000 gives bands of 0.15, 0.6 and 0.25,
    // which together cover the whole.
    const double vasen = asettelu.Paneeli.left() / toTwips(m_taulu->width());
    const double oikea = asettelu.Paneeli.right() / toTwips(m_taulu->width());
    return Lataa_olemuskuva(m_taulu->size(), {{0, vasen, Kaiutinkaistan_vaalennus},
                                              {vasen, oikea - vasen, Paneelin_vaalennus},
                                              {oikea, 1 - oikea, Kaiutinkaistan_vaalennus}});
}

void frmSanelu::Aloita()
{
    if (m_kuuntele)
        m_kuuntele->Ohjain().show();
    if (Kuvasanelua()) {
        Toteuta(m_kuvasanelu->Aloita());
        return;
    }
    m_taulu->setEnabled(true);
    m_harjoitus->Valitse(0);
}

void frmSanelu::Lopeta()
{
    m_kuuntelukello.stop();
    m_palautuskello.stop();
    if (m_kuvasanelu)
        m_kuvasanelu->Pysäytä();
}

/// The pictures round the area, each loaded from the word pictures by its row's number.
void frmSanelu::Sijoita_kuvat()
{
    const QRect alue = Työalue();
    m_kuvataulu->setGeometry(alue);
    const int n = m_kuvasanelu->Kuvia();
    // The layout works in twips, so the area is converted for it and each place back to pixels; a
    // picture is then fetched at the exact size of its place.
    const Kuvien_asettelu asettelu = SkaalaaKuvat(n, toTwips(alue.width()), toTwips(alue.height()),
                                                  Palkki().Ohjelman_otsikko(), m_palvelut.Ilmoittaja());
    std::vector<QRect> paikat;
    std::vector<QPixmap> kuvat;
    // A refused count still comes with null places, so the loop tests tehty and the table gets
    // empty lists.
    for (int i = 0; i < n && asettelu.tehty; ++i) {
        const QRect paikka = toPixels(QRectF(asettelu.paikat[static_cast<size_t>(i)]));
        paikat.push_back(paikka);
        kuvat.push_back(m_palvelut.kuvat.Näytä_pakettikuva("PW.KIZ", m_harjoitus->Rivi(i).Kuvanumero, paikka.size()));
    }
    m_kuvataulu->Näytä(*m_kuvasanelu, std::move(paikat), std::move(kuvat), Pinnoita_kuva(alue.size(), 64));
    Aseta_tooltip(*m_kuvataulu, m_palvelut.viestit.Hae_viesti(406));
    if (m_kuvan_vastaus)
        Aseta_tooltip(*m_kuvan_vastaus, m_palvelut.viestit.Hae_viesti(402));
}

/// The listen button, and the exercise's picture under it or the answer box between the rows of pictures.
void frmSanelu::Luo_kuvasanelun_kuvat()
{
    if (!m_kuuntele && !Kuvasanelua())
        return;
    const QRect P = Työalue();
    const int SW = width();
    const auto muunnelma = m_säännöt.Muunnelma.value_or(Sanelumuunnelma::Sanat);
    QRect nappi;
    if (muunnelma <= Sanelumuunnelma::Lauseet) {
        // With a form and area 900 wide and 600 high, reuna is 10, the button is 280 x 102 at (10,
        // 10), and the picture area runs from 132 to 510.
        const int reuna = SW / 90;
        nappi = QRect(reuna, reuna, P.width() / 3 - 2 * reuna, roundToEven(0.17 * P.height()));
        Aseta_kuuntelun_vihje(muunnelma == Sanelumuunnelma::Sanat ? QStringLiteral("Kuuntele kysyttävä sana")
                                                                  : m_palvelut.viestit.Hae_viesti(245));
        // The area must be set before Näytä_sanelun_kuva, which does nothing while it is empty.
        m_kuvan_alue = QRect(nappi.left(), nappi.bottom() + 1 + 2 * reuna, nappi.width(),
                             P.height() - (nappi.height() + 12 * reuna))
                           .translated(P.topLeft());
        Näytä_sanelun_kuva();
        // The button and the picture stand on the same surface as the boxes.
        if (m_säännöt.Taustalaatta != 0)
            Pinnoita_tausta(m_säännöt.Taustalaatta);
    } else if (muunnelma == Sanelumuunnelma::Kuvat) {
        // The button stands centred in the area's height: with a width of 900 and a height of 600
        // it is 150 - 50 - 20 = 80 high and starts at 260.
        const int korkeus = P.height() / 4 - 5 * SW / 90 - SW / 45;
        nappi = QRect(SW / 3, (P.height() - korkeus) / 2, SW / 3, korkeus);
        Aseta_kuuntelun_vihje(m_palvelut.viestit.Hae_viesti(408));
    } else {
        // Between the top and the bottom row: the button a quarter of the free height, then the box.
        const QRect ylä = m_kuvataulu->Kuvan_alue(0), ala = m_kuvataulu->Kuvan_alue(1);
        // bottom() is the last pixel inside the upper picture, hence the + 1. A free height of 200
        // gives the button and the box 50 each and D 20: the button starts 40 below the pictures,
        // the box 20 below the button, and 40 remain under it.
        const int G = ala.top() - (ylä.bottom() + 1);
        const int korkeus = G / 4;
        const int laatikon_korkeus = G / 4;
        const int D = static_cast<int>(std::lround((G - korkeus - laatikon_korkeus) / 5.0));
        nappi = QRect(SW / 3, ylä.bottom() + 1 + 2 * D, SW / 3, korkeus);
        // The box is a child of m_kuvataulu, which already stands at the work area's corner, so
        // unlike the button it must not be translated.
        m_kuvan_vastaus->Sijoita(QRect(SW / 3, nappi.bottom() + 1 + D, SW / 3, laatikon_korkeus),
                                 sansFont(std::max(10, laatikon_korkeus / 3)));
        Aseta_kuuntelun_vihje(m_palvelut.viestit.Hae_viesti(408));
    }
    if (muunnelma > Sanelumuunnelma::Lauseet)
        m_kuva->hide();
    if (m_kuuntele) {
        m_kuuntele->Sijoita(nappi.translated(P.topLeft()));
        // The picture table covers the whole work area and was created later, so without raise()
        // it would lie over the button.
        m_kuuntele->Ohjain().raise();
    }
}

/// The picture of the row being asked, when the rows have pictures: a child who cannot read yet takes the
/// picture for the word, so it follows the current row. Without one the exercise's own picture stands.
void frmSanelu::Näytä_sanelun_kuva()
{
    // The area stays empty until Luo_kuvasanelun_kuvat has set it, and there is nowhere to draw
    // before that.
    if (m_kuvan_alue.isEmpty())
        return;
    const Sanelutehtävä& tehtävä = m_harjoitus->Tehtävä();
    const int rivin_kuva = tehtävä.Sanelurivit.empty() ? 0 : Nykyinen_rivi().Kuvanumero;
    QRect kuva = m_kuvan_alue;
    QPixmap kuvake;
    if (rivin_kuva != 0) {
        kuva.setHeight(kuva.width());
        kuvake = m_palvelut.kuvat.Näytä_pakettikuva("PW.KIZ", rivin_kuva, kuva.size());
    } else if (tehtävä.Sanelun_kuvanumero != 0) {
        // The exercise's picture keeps its shape inside the box, at the box's top.
        const QString paketti = "TJ" + m_palvelut.asetukset.tuote.Tuotekoodi + ".KIZ";
        const QString jäsen = "Corel " + QString::number(tehtävä.Sanelun_kuvanumero) + ".jpg";
        const QSize oma = m_palvelut.kuvat.Kuva(paketti, jäsen).size();
        // Without a size there is nothing to scale; kuvake stays null and the label is hidden.
        if (!oma.isEmpty()) {
            // An own size of 200 x 400 in an area of 280 x 378 becomes 189 x 378, moved 45 to the
            // right.
            const QSize sovitettu = oma.scaled(kuva.size(), Qt::KeepAspectRatio);
            kuva = QRect(kuva.left() + (kuva.width() - sovitettu.width()) / 2, kuva.top(), sovitettu.width(),
                         sovitettu.height());
            kuvake = m_palvelut.kuvat.Näytä_pakettikuva(paketti, jäsen, kuva.size());
        }
    }
    m_kuva->setGeometry(kuva);
    m_kuva->setPixmap(kuvake);
    m_kuva->setHidden(kuvake.isNull());
    // This keeps the picture's number, not the row's; Kohta_valittu compares it to skip needless
    // redraws.
    m_kuvan_rivi = rivin_kuva;
}

void frmSanelu::Aseta_kuuntelun_vihje(const QString& vihje)
{
    if (m_kuuntele)
        m_kuuntele->Aseta_vihje(vihje);
}

void frmSanelu::Kuuntelu_Näppäin_Vapautettu()
{
    if (Kuvasanelua()) {
        Toteuta(m_kuvasanelu->Kuuntele());
        return;
    }
    const int rivi = m_harjoitus->Nykyinen_kohta();
    Pysäytä_äänet();
    Soita_kohdan_ääni(rivi);
    m_taulu->Korosta(rivi);
}

void frmSanelu::Kuuntelunappia_osoitettu()
{
    const auto muunnelma = m_säännöt.Muunnelma.value_or(Sanelumuunnelma::Sanat);
    // Only the row mode has a wording for a solved item; the picture mode never asks Sanelu about
    // it.
    const bool ratkaistu = !Kuvasanelua() && m_harjoitus->Ratkaistu(m_harjoitus->Nykyinen_kohta());
    const int viesti = muunnelma == Sanelumuunnelma::Sanat     ? (ratkaistu ? 140 : 132)
                       : muunnelma == Sanelumuunnelma::Lauseet ? (ratkaistu ? 246 : 241)
                       : muunnelma == Sanelumuunnelma::Kuvat   ? 391
                                                               : 401;
    Palkki().Näytä_infoteksti("#c000" + m_palvelut.viestit.Hae_viesti(viesti));
}

// The steps keep a fixed order: stop before play, locking before opening, and the end last, after
// the refresh that may have started a timer.
void frmSanelu::Toteuta(const Kuvasanelu::Vaikutus& vaikutus)
{
    if (vaikutus.pysäytä_äänet)
        Pysäytä_äänet();
    if (vaikutus.sano)
        Soita_kohdan_ääni(*vaikutus.sano);
    for (const auto& [kohta, tapahtuma] : vaikutus.tapahtumat)
        Kirjaa(kohta, tapahtuma);
    if (m_kuvan_vastaus) {
        // A new task empties the box; a right word stays in it, locked.
        if (vaikutus.lukitse_vastaus && vaikutus.sano) {
            // A lock together with a sound to say marks a new task; the blocker keeps clear() from
            // sending its change signal.
            const QSignalBlocker hiljaa(m_kuvan_vastaus);
            m_kuvan_vastaus->clear();
        }
        if (vaikutus.lukitse_vastaus) {
            m_kuvan_vastaus->setReadOnly(true);
            m_kuvan_vastaus->setEnabled(false);
        }
        if (vaikutus.avaa_vastaus) {
            m_kuvan_vastaus->setReadOnly(false);
            m_kuvan_vastaus->setEnabled(true);
            m_kuvan_vastaus->setFocus();
        }
    }
    Päivitä_kuvasanelu();
    if (vaikutus.loppu) {
        m_kuuntelukello.stop();
        m_palautuskello.stop();
        Harjoitus_valmis();
    }
}

/// The timers run as the model asks, and the pictures show its marks.
void frmSanelu::Päivitä_kuvasanelu()
{
    // A refresh comes with every effect and return tick, so a running timer is left alone while
    // its run number is the same; restarting it each time would keep putting the tick off. Run 3
    // met again changes nothing, while run 4 starts a full interval anew.
    const auto aja = [](Timer& kello, const Kuvasanelu::Ajastin& ajastin, int& kerta) {
        if (!ajastin.käy)
            kello.stop();
        else if (ajastin.kerta != kerta || !kello.isActive())
            kello.startRepeating(ajastin.väli);
        kerta = ajastin.kerta;
    };
    aja(m_kuuntelukello, m_kuvasanelu->Kuunteluajastin(), m_kuuntelun_kerta);
    aja(m_palautuskello, m_kuvasanelu->Palautusajastin(), m_palautuksen_kerta);
    if (!m_kuvasanelu->Valmis())
        m_ympäristö.pisteytys.Näytä_kohdan_arvo(m_kuvasanelu->Kysyttävä_kohta() + 1);
    m_kuvataulu->update();
}

void frmSanelu::Kuvan_vastaus_annettu()
{
    // Enter in a locked box is ignored, so a right word left standing is not judged again.
    if (m_kuvan_vastaus->isReadOnly())
        return;
    const Sanelurivi& rivi = m_harjoitus->Rivi(m_kuvasanelu->Kysyttävä_kohta());
    const Sanelutuomio tuomio = Tarkista_kohta(Sanelun_laji::Sanat, rivi, m_kuvan_vastaus->toPlainText());
    // The verdict is shown before the model hears of it, because Toteuta may then lock or empty
    // the box for the next task.
    if (tuomio.Oikein())
        m_kuvan_vastaus->Lukitse(tuomio.Teksti, QColor(0, 128, 0));
    else
        m_kuvan_vastaus->Tulosta_Palaute_Näytölle(tuomio.Teksti, tuomio.Värit);
    Toteuta(m_kuvasanelu->Kirjoitettu(tuomio.Oikein()));
}

void frmSanelu::AsetaINFO()
{
    if (Kuvasanelua())
        return Näytä_pysyvä_inforivi(m_kuvasanelu->Oikeat_vastaukset(), m_kuvasanelu->Väärät_vastaukset());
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
    // Going from a row with picture 12 to another with 12 keeps the picture; going on to 15
    // redraws it.
    if (m_kuvan_rivi != m_harjoitus->Rivi(rivi).Kuvanumero)
        Näytä_sanelun_kuva();
    m_ympäristö.pisteytys.Näytä_kohdan_arvo(Kohta(rivi));
    Näytä_INFO(rivi);
}

void frmSanelu::Kohta_tarkistettu(int rivi, const Sanelutuomio& tuomio)
{
    m_taulu->Näytä_tuomio(rivi, tuomio);
    m_ympäristö.pisteytys.Kirjaa_tapahtuma(Kohta(rivi), tuomio.Oikein() ? Tapahtuma::Oikein : Tapahtuma::Väärin, true,
                                           tuomio.Prosentti);
    // Without this rule the result line waits until Osoitettu reports that the pointer is on no
    // row.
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
    // The selection above comes before the menu, whose topics are read from the current row.
    m_taulu->Korosta(rivi);
    if (painike == Qt::RightButton)
        Näytä_valikko(kohta, Kohdan_aiheet());
}

void frmSanelu::Kaiutinta_painettu(int rivi, Qt::MouseButton painike, QPoint kohta)
{
    // The menu opens only on the highlighted row's speaker; other clicks, a right one on another
    // row included, play the row. The topics are the row's own, with no fallback to the
    // exercise's.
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
    // Both enums give words 1 and sentences 2, so the two sources agree; 3 and 4 come from the
    // picture variants only.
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
    // In the picture mode the model decides what is heard, so the request goes through it and its
    // effect through Toteuta.
    if (Kuvasanelua())
        return Toteuta(m_kuvasanelu->Kuuntele());
    Pysäytä_äänet();
    Soita_kohdan_ääni(m_harjoitus->Nykyinen_kohta());
}

void frmSanelu::ppSanakirja()
{
    // The picture mode looks up the model word, the row mode the word that the row's text field
    // offers.
    if (Kuvasanelua())
        return Hae_sanastosta(m_harjoitus->Rivi(m_kuvasanelu->Kysyttävä_kohta()).Malli,
                              m_kuvasanelu->Kysyttävä_kohta() + 1);
    const int rivi = m_harjoitus->Nykyinen_kohta();
    Hae_sanastosta(m_taulu->Teksti(rivi).Haettava_sana(), Kohta(rivi));
}

void frmSanelu::ppApunäyttö()
{
    // Both modes index the same rows from 0, so one lookup serves both; Kohta makes the scoring
    // number.
    const int kohta = Kuvasanelua() ? m_kuvasanelu->Kysyttävä_kohta() : m_harjoitus->Nykyinen_kohta();
    const Sanelurivi& rivi = m_harjoitus->Rivi(kohta);
    Apunäytön_tiedot tiedot{.Oikea_ratkaisu = rivi.Malli,
                            .Ratkaisun_ääni = rivi.Ääninumero,
                            .Suomennos = rivi.Hakusana,
                            .Kuvan_numero = rivi.Kuvanumero,
                            .Lisävihje_1 = rivi.Vihje};
    for (const Hyväksytty_vaihtoehto& vaihtoehto : rivi.Vaihtoehdot)
        tiedot.Synonyymit.push_back({vaihtoehto.Teksti, vaihtoehto.Numero});
    Näytä_apunäyttö(Kohta(kohta), tiedot, Kohdan_aiheet());
}

} // namespace orvi
