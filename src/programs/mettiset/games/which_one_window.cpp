/*
 * Runs the exercise in which one of two written words is picked, by turning button, toolbar and
 * timer events into calls on the model m_peli and showing its state. Lataa makes the model and a
 * number button for each task, Asettele_näkymä places the buttons and settles the font sizes, and
 * Aloita lets the timers run. What the model answers to a choice, a move or the speaking timer
 * goes through Toteuta, which records the result, plays the clip and then calls Päivitä to redraw.
 * Lataa must have succeeded first, since layout, listening and help all read m_peli.
 */
#include "programs/mettiset/games/which_one_window.h"

#include "framework/content/messages.h"
#include "framework/exercise/answer_marks.h"
#include "framework/toolbar/toolbar.h"
#include "platform/base/numbers.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/fonts.h"
#include "platform/ui/units.h"
#include "programs/mettiset/controls/package_loader.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace orvi {

namespace {

// In milliseconds; both timers use this one wait.
constexpr int Odotus = 2000;
constexpr QColor Avoin_pinta(0, 0, 255);
constexpr QColor Kehys(255, 128, 0);
constexpr QColor Ratkaistu(0, 192, 0);
const QString Latausvirheen_teksti = QStringLiteral("Tehtävää ei saada ladattua!");

// Only green and red have a colour of their own here; the other values of the enum fall to black.
QColor Tekstin_väri(Kumman_kuulet::Väri väri)
{
    switch (väri) {
    case Kumman_kuulet::Väri::Vihreä:
        return Ratkaistu;
    case Kumman_kuulet::Väri::Punainen:
        return Kuvan_virhemerkki.Väri;
    default:
        return Qt::black;
    }
}

} // namespace

// Starts from the largest size between 8 and 60 that the button itself reports, then steps down
// until the text also fits the narrower Numeron_tila. A button 100 pixels wide leaves 0.6 * (100 -
// 13.33) = 52 pixels. At size 8 the loop ends even if the text is still wider.
int Numeron_fonttikoko(Näppäin& nappi, const QString& levein)
{
    int koko = nappi.Ylätekstin_suurin_fonttikoko(levein, 8, 60);
    const double tila = Numeron_tila(nappi.width());
    while (koko > 8 && QFontMetrics(sansFont(koko)).horizontalAdvance(levein) > tila)
        --koko;
    return koko;
}

// Works in two passes: a trial size T for which the rows fit, then the real size S with its own
// count of buttons in a row. With n = 10, an area of 12000 by 8000 and no bar, T stays 1200 and S
// becomes 800, so the step is 1000. Eleven buttons would fit in a row, so all ten stand in one,
// beginning at x = 1100.
std::vector<QRectF> Numeropainikkeiden_paikat(int n, QSizeF alue, double vaihtoehtojen_ala, double palkin_korkeus)
{
    const double W = alue.width(), H = alue.height();
    const double G = H / 40;
    const double x0 = roundToEven(W / 20);
    const double y0 = roundToEven(2 * H / 7 + H / 5 + H / 80);
    // A row takes buttons while the next one's left edge stays this side of the right margin.
    const auto rivissä = [&](double sivu) {
        // At least 1 even when the area is narrower than a button, so the divisions by this count
        // never meet a zero.
        return std::max(1, int(std::floor((W - W / 60 - sivu - x0) / roundToEven(sivu + G))) + 1);
    };
    // The trial size shrinks until the simulated rows end above the limit.
    double T = roundToEven(W / 10);
    const auto täydet_rivit = [&](double sivu) { return n / rivissä(sivu); }; // whole rows, as the loop counts them
    // In the example above one whole row is counted, and 8000 - 1200 - 344 = 6456 is more than
    // 3986 + 1400 = 5386, so nothing is taken off. A size of 60 or less is accepted whether the
    // rows fit or not, which ends the loop in a very low area.
    while (T > 60 && !(H - T - palkin_korkeus - W / 34.9 > y0 + täydet_rivit(T) * roundToEven(T + G)))
        T -= 2;
    // S is smaller than T, so a row may hold more buttons than in the trial, and the count is
    // taken again from S.
    const double S = std::max(30, roundToEven(T / 1.5));
    const double askel = roundToEven(S + G);
    const int rivin_napit = rivissä(S);
    // Rounded up, so that a partly filled last row counts too: 12 buttons at 11 a row give 2 rows.
    const int rivit = (n + rivin_napit - 1) / rivin_napit;
    // The first row centred across, the block centred between the alternatives and the bottom, then moved down.
    const double vasen = roundToEven((W - (std::min(n, rivin_napit) - 1) * askel - S) / 2);
    const double keskellä = roundToEven((vaihtoehtojen_ala + H - (rivit - 1) * askel - S) / 2);
    // Moves the block down by a fifth of its distance from the top of the area: 5000 becomes 6000.
    const double ylä = roundToEven(keskellä * 1.2);
    std::vector<QRectF> paikat;
    // A count of zero or less reserves nothing, and the loop below then leaves the list empty.
    paikat.reserve(static_cast<size_t>(std::max(n, 0)));
    for (int k = 0; k < n; ++k) {
        const int rivi = k / rivin_napit; // the button's whole row
        paikat.emplace_back(vasen + (k % rivin_napit) * askel, ylä + rivi * askel, S, S);
    }
    return paikat;
}

// The unit u is an eightieth of the height and serves as the gap between the bands. An area of
// 12000 by 8000 gives u = 100: the listen button ends at 300 + 943 = 1243, and the alternatives,
// 2100 by 1400, begin at about 2386.
Kumman_kuulet_asettelu Asettele_kumman_kuulet(QSizeF alue)
{
    const double W = alue.width(), H = alue.height();
    const double u = roundToEven(H / 80);
    Kumman_kuulet_asettelu a;
    a.kuuntele = QRectF(W / 2 - W / 8, 3 * u, W / 4, H / 7 - 2 * u);
    const double korkeus = H / 5 - 2 * u;
    const double leveys = 1.5 * korkeus;
    const double ylä = 2 * (H / 7) + u;
    a.vasen = QRectF(H / 10, ylä, leveys, korkeus);
    a.oikea = QRectF(W - W / 10 - leveys, ylä, leveys, korkeus);
    return a;
}

// The speaking timer goes through Toteuta because Sanomisaika answers with an effect to carry out;
// after Jatkoaika a redraw is enough. The connections are kept in m_yhteydet, which is declared
// after the three fixed buttons and so is destroyed before them.
frmKummankuulet::frmKummankuulet(Harjoitusympäristö& ympäristö, QWidget* valikko)
    : Harjoituslomake(ympäristö, valikko), m_kuuntele(Pakettikuvien_lataaja(m_palvelut.kuvat), this),
      m_vasen(Pakettikuvien_lataaja(m_palvelut.kuvat), this), m_oikea(Pakettikuvien_lataaja(m_palvelut.kuvat), this),
      m_sanomaan(m_palvelut.clock, [this] { Toteuta(m_peli->Sanomisaika()); }), m_jatkamaan(m_palvelut.clock, [this] {
          m_peli->Jatkoaika();
          Päivitä();
      })
{
    setObjectName("frmKummankuulet");
    using Puoli = Kumman_kuulet::Puoli;
    m_yhteydet.push_back(m_kuuntele.MouseDown.connect([this](const Hiiren_tila&) { Puhu(); }));
    m_yhteydet.push_back(m_kuuntele.MouseMove.connect(
        [this](const Hiiren_tila&) { Palkki().Näytä_infoteksti("#c100Kuuntele#c000 oikea ratkaisu"); }));
    for (const Puoli puoli : {Puoli::Vasen, Puoli::Oikea}) {
        Näppäin& nappi = Vaihtoehto(puoli);
        // Pressing only informs the model; the choice itself is made when the mouse button is
        // released.
        m_yhteydet.push_back(nappi.MouseDown.connect([this](const Hiiren_tila&) { m_peli->Vaihtoehtoa_painettu(); }));
        m_yhteydet.push_back(
            nappi.MouseUp.connect([this, puoli](const Hiiren_tila&) { Toteuta(m_peli->Valitse(puoli)); }));
        // The word is read when the pointer enters, so the line names the word now on the button
        // and not the one it had when this was connected.
        m_yhteydet.push_back(nappi.MouseEnter.connect([this, &nappi] {
            Palkki().Näytä_infoteksti("#c100Valitse#c000 vaihtoehto #p100'" + nappi.Malli().Ominaisuudet().toptext +
                                      "'");
        }));
    }
}

bool frmKummankuulet::Lataa()
{
    // Cleared first, so that a failed load leaves no earlier tasks behind; Päivitä and Lopeta test
    // for the empty model.
    m_peli.reset();
    auto tehtävät = Lue_kummankuulet_tehtävät(m_palvelut.harjoitus.Tietue.Harjoituskohteet);
    if (tehtävät.empty()) {
        // The wait dialog goes away before the load error is reported.
        m_palvelut.odotus.Sulje();
        return Latausvirhe(Palkki().Ohjelman_otsikko(), Latausvirheen_teksti, Failure::Box::Information);
    }
    m_peli.emplace(std::move(tehtävät), m_palvelut.random);
    m_ympäristö.pisteytys.Alusta_pisteytys(m_peli->Tehtäviä());
    m_numerot.clear();
    // k counts from 1 as the model's tasks do, and the handlers capture it by value, so each
    // button keeps its own number.
    for (int k = 1; k <= m_peli->Tehtäviä(); ++k) {
        auto nappi = std::make_unique<Näppäin>(Pakettikuvien_lataaja(m_palvelut.kuvat), this);
        m_yhteydet.push_back(nappi->MouseDown.connect([this, k](const Hiiren_tila&) { Näytä_arvo(k); }));
        m_yhteydet.push_back(nappi->MouseUp.connect([this, k](const Hiiren_tila&) { Toteuta(m_peli->Siirry(k)); }));
        m_yhteydet.push_back(nappi->MouseEnter.connect(
            [this, k] { Palkki().Näytä_infoteksti("#c100Siirry#c000 harjoituskohtaan #p100" + QString::number(k)); }));
        nappi->show();
        m_numerot.push_back(std::move(nappi));
    }
    // Holds the timers back until Aloita, even when Päivitä runs before it.
    m_aloitettu = false;
    return true;
}

void frmKummankuulet::Asettele_näkymä()
{
    const QRect alue = Työalue();
    const QSizeF koko = alue.size() * twipsPerPixel;
    // Counted in twips and turned into pixels once, so that no place drifts by the rounding of its parts.
    const auto sijoita = [&](Näppäin& nappi, const QRectF& twipit) {
        nappi.setGeometry(toPixels(twipit).translated(alue.topLeft()));
    };
    const Kumman_kuulet_asettelu asettelu = Asettele_kumman_kuulet(koko);
    Pinnoita_tausta(64);
    const auto valmistele = [](Näppäin& nappi, const QColor& kehys, bool kuva) {
        auto& o = nappi.Muokkaa();
        o.TopPicture = kuva;
        o.TopTextFontName = QStringLiteral("Arial");
        nappi.Aseta_kehyksen_tyyli(1);
        nappi.Aseta_kehyksen_väri(kehys);
        nappi.Aseta_pallon_näkyvyys(false);
        o.ProgressBarVisible = false;
        nappi.Hae_yläkuva({"pin.kiz", 2, {}, 1});
    };
    sijoita(m_kuuntele, asettelu.kuuntele);
    valmistele(m_kuuntele, Avoin_pinta, true);
    m_kuuntele.Muokkaa().toptext = QStringLiteral("Kuuntele");
    m_kuuntele.Muokkaa().toptextFontSize = m_kuuntele.Ylätekstin_suurin_fonttikoko("Kuuntele", 2, 100);
    m_kuuntele.Aseta_vihjeteksti(QStringLiteral("Kuuntele sana"));
    m_kuuntele.Keskitä_yläteksti();

    sijoita(m_vasen, asettelu.vasen);
    sijoita(m_oikea, asettelu.oikea);
    // One size for every task, from the exercise's widest word.
    for (const auto& puoli : {Kumman_kuulet::Puoli::Vasen, Kumman_kuulet::Puoli::Oikea}) {
        valmistele(Vaihtoehto(puoli), Kuvan_virhemerkki.Väri, true);
        Vaihtoehto(puoli).Aseta_vihjeteksti(m_palvelut.viestit.Hae_viesti(301));
    }
    QString levein;
    // Size 12 serves only to compare the words with each other. levein starts empty with width 0,
    // so the first word with any width replaces it.
    const QFontMetrics mitat(sansFont(12));
    for (const auto& tehtävä : m_peli->Tehtävät())
        for (const QString& sana : {tehtävä.Sana1, tehtävä.Sana2})
            if (mitat.horizontalAdvance(sana) > mitat.horizontalAdvance(levein))
                levein = sana;
    // Kept in a member because Päivitä gives this size to the texts at every redraw. Measuring the
    // left button is enough, since both alternatives are laid out with the same width and height.
    m_fonttikoko = m_vasen.Ylätekstin_suurin_fonttikoko(levein, 2, 100);

    const auto paikat = Numeropainikkeiden_paikat(m_peli->Tehtäviä(), koko, asettelu.vasen.bottom(), 0);
    int numerokoko = 0;
    for (int k = 1; k <= m_peli->Tehtäviä(); ++k) {
        Näppäin& nappi = Numero(k);
        // The place comes before the font size, because Numeron_fonttikoko reads the button's
        // width. There is one place for each task, so k - 1 stays in range.
        sijoita(nappi, paikat[static_cast<size_t>(k - 1)]);
        // The number buttons show their task's state in their face colour, so they go without the face picture.
        valmistele(nappi, Kehys, false);
        nappi.Aseta_kehyksen_leveys(100);
        nappi.Aseta_kehyksen_pyöristys(100);
        nappi.Aseta_vihjeteksti(QStringLiteral("Siirry tehtäväkohtaan"));
        nappi.Muokkaa().toptext = QString::number(k);
        // Sized for the widest number, so that two digits stay inside the round face too.
        if (k == 1)
            numerokoko = Numeron_fonttikoko(nappi, QString::number(m_peli->Tehtäviä()));
        nappi.Muokkaa().toptextFontSize = numerokoko;
    }
    Päivitä();
}

void frmKummankuulet::Aloita()
{
    // The first word comes two seconds after the screen help has gone.
    m_aloitettu = true;
    Päivitä();
}

void frmKummankuulet::Lopeta()
{
    m_sanomaan.stop();
    m_jatkamaan.stop();
    // The model is empty after a failed load, and then there is nothing to pause.
    if (m_peli)
        m_peli->Pysäytä();
}

void frmKummankuulet::AsetaINFO()
{
    Näytä_pysyvä_inforivi(m_peli->Oikeat_vastaukset(), m_peli->Väärät_vastaukset());
}

void frmKummankuulet::Näytä_arvo(int tehtävä)
{
    // Task k has its result at index k; the entry at index 0 belongs to no single task and gives
    // the bar its second number.
    const auto& tulokset = m_ympäristö.pisteytys.Kohtatulokset();
    Palkki().Aseta_edistyminen(tulokset.at(static_cast<size_t>(tehtävä)).Arvo, tulokset.front().Arvo);
}

// Shared by the listen button and the toolbar's listen command. The sound already playing is cut
// off, so repeated clicks do not pile up clips.
void frmKummankuulet::Puhu()
{
    m_palvelut.äänet.Pysäytä_äänet();
    m_palvelut.äänet.Soita_leike(m_peli->Kuuntele());
}

// The order matters: the result is recorded first, the old sound stops before the new clip starts,
// and the end is announced last, when buttons and timers already show the final state. An effect
// without an event or a clip skips that step but still redraws.
void frmKummankuulet::Toteuta(const Kumman_kuulet::Vaikutus& vaikutus)
{
    if (vaikutus.tapahtuma)
        Kirjaa(vaikutus.kohta, *vaikutus.tapahtuma);
    if (vaikutus.leike) {
        m_palvelut.äänet.Pysäytä_äänet();
        m_palvelut.äänet.Soita_leike(*vaikutus.leike);
    }
    Päivitä();
    if (vaikutus.lopetus)
        Harjoitus_valmis();
}

/// The buttons and timers show the model's state.
void frmKummankuulet::Päivitä()
{
    if (!m_peli)
        return;
    const Kumman_kuulet& peli = *m_peli;
    using Puoli = Kumman_kuulet::Puoli;
    for (const Puoli puoli : {Puoli::Vasen, Puoli::Oikea}) {
        Näppäin& nappi = Vaihtoehto(puoli);
        auto& o = nappi.Muokkaa();
        o.toptext = peli.Teksti(puoli);
        o.toptextColor = Tekstin_väri(peli.Tekstin_väri(puoli));
        o.toptextFontSize = m_fonttikoko;
        nappi.Aseta_käytössä(peli.Vaihtoehdot_käytössä());
        nappi.Keskitä_yläteksti();
        nappi.Päivitä_yläkuva(false);
    }
    m_kuuntele.Aseta_käytössä(peli.Kuuntelu_käytössä());
    m_kuuntele.Päivitä_yläkuva(false);
    for (int k = 1; k <= peli.Tehtäviä(); ++k) {
        Näppäin& nappi = Numero(k);
        auto& o = nappi.Muokkaa();
        // Once the whole exercise is done, no task is marked as the current one.
        const bool nykyinen = k == peli.Nykyinen() && peli.Nykyinen_vaihe() != Kumman_kuulet::Vaihe::Valmis;
        // Open: white on blue; the current one the other way round; solved: white on green.
        const bool avoin_nykyinen = nykyinen && !peli.Ratkaistu(k);
        // While task 3 is current and unsolved, its face is white and its number blue. Once solved
        // it is green with a white number, current or not.
        o.TopColor = avoin_nykyinen ? QColor(Qt::white) : peli.Ratkaistu(k) ? Ratkaistu : Avoin_pinta;
        o.toptextColor = avoin_nykyinen ? Avoin_pinta : QColor(Qt::white);
        nappi.Aseta_käytössä(peli.Numerot_käytössä());
        nappi.Keskitä_yläteksti();
        nappi.Päivitä_yläkuva(false);
    }
    // The timers wait for the screen help; then they run as the model asks.
    const auto aja = [this](Timer& ajastin, bool käy) {
        // A timer already running is left alone, so a redraw in the middle of the wait does not
        // lengthen it.
        if (käy && m_aloitettu && !ajastin.isActive())
            ajastin.start(Odotus);
        else if (!käy)
            ajastin.stop();
    };
    aja(m_sanomaan, peli.Sanomaan_käynnissä());
    aja(m_jatkamaan, peli.Jatkamaan_käynnissä());
}

void frmKummankuulet::ppKuuntelu()
{
    Puhu();
}

void frmKummankuulet::ppApunäyttö()
{
    // The timers wait while the answer screen is open, and then run their full time again.
    const bool sanomaan = m_sanomaan.isActive(), jatkamaan = m_jatkamaan.isActive();
    // Whether each timer was running had to be noted before this, since a stopped timer no longer
    // tells.
    m_sanomaan.stop();
    m_jatkamaan.stop();
    // The task's first word is given as the right answer, so the sound, explanation and picture
    // must also be those of the first word.
    const auto& tehtävä = m_peli->Nykyinen_tehtävä();
    Näytä_apunäyttö(m_peli->Nykyinen(),
                    {.Oikea_ratkaisu = tehtävä.Sana1,
                     .Ratkaisun_ääni = tehtävä.Ääni1,
                     .Suomennos = tehtävä.Selite1 + "\r\n",
                     .Kuvan_numero = leadingInt(tehtävä.Kuva1),
                     .Lisävihje_1 = tehtävä.Lisävihje},
                    {});
    // Only a timer that was running starts again: one stopped 1500 ms into its wait now waits
    // another 2000 ms.
    if (sanomaan)
        m_sanomaan.start(Odotus);
    if (jatkamaan)
        m_jatkamaan.start(Odotus);
}

void frmKummankuulet::ppSanakirja()
{
    Hae_sanastosta({}, m_peli->Nykyinen());
}

} // namespace orvi
