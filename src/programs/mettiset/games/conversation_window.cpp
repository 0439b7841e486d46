/*
 * Runs the window of a conversation exercise: loads the dialogue, lays out its widgets, passes the
 * pupil's actions and timer ticks to the run, and shows the run's state again. Rules and progress
 * live in m_kulku; most of its actions return a Vaikutus, which Toteuta books, redraws and, at the
 * end, uses to finish the exercise. Päivitä derives what the widgets show from the run and may be
 * called repeatedly. Lataa must succeed before layout, Aloita or input, as these use m_kulku
 * without a test. The layout is computed in twips, the widgets are placed in pixels.
 */
#include "programs/mettiset/games/conversation_window.h"

#include "programs/mettiset/games/conversation_views.h"

#include "framework/assessment/help.h"
#include "framework/content/messages.h"
#include "framework/toolbar/toolbar.h"
#include "platform/ui/colours.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/fonts.h"
#include "platform/ui/pictures.h"
#include "platform/ui/units.h"
#include "programs/mettiset/controls/package_loader.h"
#include "programs/mettiset/shared/text_fitting.h"

#include <QKeyEvent>

namespace orvi {

namespace {

const QString Latausvirheen_teksti = QStringLiteral("Tehtävää ei saada ladattua!");
constexpr int Haalistus = 150;

} // namespace

frmTokaDialogi::frmTokaDialogi(Harjoitusympäristö& ympäristö, QWidget* valikko)
    : Harjoituslomake(ympäristö, valikko), m_taimeri(m_palvelut.clock, [this] { Tikki(); })
{
    setObjectName("frmTokaDialogi");
    setFocusPolicy(Qt::StrongFocus);
    m_säännöt = Valitse_sanelusäännöt(m_palvelut.asetukset.tuote.ohjelma, 2);
    // The sides and the column are Qt children of the window, which deletes them; the pointers
    // kept here don't own them.
    m_puolet = {new Puoli(*this, 1), new Puoli(*this, 2)};
    m_palsta = new Palsta(*this);
    for (int k = 1; k <= 2; ++k) {
        auto nappi = std::make_unique<Näppäin>(Pakettikuvien_lataaja(m_palvelut.kuvat), this);
        m_yhteydet.push_back(nappi->Click.connect([this] {
            // The click took the focus, so an open reply box gets it back before the line plays.
            // The lambda runs at a click, by which time m_vastaus, created further down, exists.
            if (m_vastaus->isVisible() && !m_vastaus->isReadOnly())
                m_vastaus->setFocus();
            Toteuta(m_kulku->Kuuntelunappi());
        }));
        m_yhteydet.push_back(nappi->MouseMove.connect([this](const Hiiren_tila&) {
            const auto muoto = m_kulku->Muoto();
            Näytä_tila(muoto == Keskustelun_kulku::Muunnelma::Kirjoita         ? 534
                       : muoto == Keskustelun_kulku::Muunnelma::Lue_ja_valitse ? 540
                                                                               : 0);
        }));
        m_kuuntelu.at(static_cast<size_t>(k - 1)) = std::move(nappi);
    }
    // The box is a child of the column, so it can take its place straight from Vuoron_alue, and
    // the column paints its background.
    m_vastaus = new Vastauslaatikko(m_säännöt, 0, m_kirjaimet, m_palsta);
    // A line may be longer than its box is wide: it wraps, as the line shown in the box does.
    m_vastaus->Rivitä();
    m_vastaus->hide();
    m_yhteydet.push_back(m_vastaus->Enter_painettu.connect([this] { Vastaus_annettu(); }));
    m_yhteydet.push_back(m_vastaus->Muokattu.connect([this] { m_kulku->Vastausta_muokattu(); }));
    m_yhteydet.push_back(m_vastaus->Osoitettu.connect([this] { Näytä_tila(536); }));
    m_vieritys = new QScrollBar(Qt::Vertical, m_palsta);
    m_vieritys->setFocusPolicy(Qt::NoFocus);
    m_vieritys->hide();
    // Handles the pupil's scrolling. The comparison drops values the run already has, and Päivitä
    // blocks the bar's signals when it sets it, so the two don't call each other in a circle.
    QObject::connect(m_vieritys, &QScrollBar::valueChanged, m_vieritys, [this](int arvo) {
        if (m_kulku && arvo != m_kulku->Vieritys()) {
            m_kulku->Vieritä(arvo);
            Päivitä();
        }
    });
}

frmTokaDialogi::~frmTokaDialogi() = default;

bool frmTokaDialogi::Lataa()
{
    // The old run goes first. If loading then fails, m_kulku stays empty, and painting, Päivitä
    // and Lopeta do nothing with it.
    m_kulku.reset();
    m_aloitettu = false;
    m_ajastimen_kerta = -1;
    m_vastauksen_vuoro = 0;
    m_taimeri.stop();
    Nollaa_vieritys();
    const Nykyinen_harjoitus& nykyinen = m_palvelut.harjoitus;
    Keskustelu keskustelu = Lue_keskustelu(nykyinen.Tietue);
    const int puhujavuoroja = keskustelu.Puhujavuoroja();
    // Without a speaker's turn there is nothing to practise, and the share computed below would
    // divide by zero.
    if (puhujavuoroja == 0) {
        m_palvelut.odotus.Sulje();
        return Latausvirhe(Palkki().Ohjelman_otsikko(), Latausvirheen_teksti, Failure::Box::Information);
    }
    // Brings the subtype into the range of the enumeration before the cast: 0 becomes 1 and 7
    // becomes 3.
    const int muunnelma = std::clamp(nykyinen.Harjoituksen_alatyyppi, 1, 3);
    // The dialogue is moved into the run, so from here on it is read through Sisältö(). The run
    // plays clips through the callback, which silences the previous sound first so that two lines
    // don't overlap.
    m_kulku.emplace(std::move(keskustelu), static_cast<Keskustelun_kulku::Muunnelma>(muunnelma), m_palvelut.random,
                    [this](int leike) {
                        m_palvelut.äänet.Pysäytä_äänet();
                        return m_palvelut.äänet.Soita_leike(leike);
                    });
    // Narration is not scored, but every turn is an item, and each is worth a share of the speakers' turns.
    auto& pisteytys = m_ympäristö.pisteytys;
    pisteytys.Alusta_pisteytys(m_kulku->Vuoroja());
    // With 10 turns of which 8 are spoken by the speakers, there are 10 items worth 12.5 each, and
    // the 8 make up 100.
    for (auto& tulos : pisteytys.Kohtatulokset())
        tulos.Arvo = 100.0f / static_cast<float>(puhujavuoroja);
    const Keskustelu& sisältö = m_kulku->Sisältö();
    const QString& paketti = QStringLiteral("dialogi.kiz");
    m_kuvat = {m_palvelut.kuvat.Kuva(paketti, sisältö.Puhujan1_nimi + ".jpg"),
               m_palvelut.kuvat.Kuva(paketti, sisältö.Puhujan2_nimi + ".jpg")};
    // The silent speaker is faded: tinted once here, not at every showing.
    m_haalistetut = m_kuvat;
    for (QImage& kuva : m_haalistetut)
        Sävytä_kuva(kuva, 0, Haalistus);
    return true;
}

void frmTokaDialogi::Nollaa_vieritys()
{
    // Only the loading resets it: a later layout, after a resize or a change of settings, keeps the newest turn and
    // the reply box in view, as the run has them.
    const QSignalBlocker hiljaa(m_vieritys);
    m_vieritys->setRange(0, 0);
    m_vieritys->setValue(0);
    m_vieritys->hide();
}

void frmTokaDialogi::Asettele_näkymä()
{
    Rakenna_näkymä();
    // The sizes and boxes computed above take effect here: Päivitä fits the option font to the new
    // layout and moves the reply box to its turn.
    Päivitä();
}

void frmTokaDialogi::Rakenna_näkymä()
{
    const QRect alue = Työalue();
    const Keskustelun_kulku& kulku = *m_kulku;
    const QSize koko = alue.size() * twipsPerPixel;
    m_asettelu = Asettele_keskustelu(koko, height() * twipsPerPixel, static_cast<int>(kulku.Muoto()), kulku.Vuoroja());
    // Puoli::Alue reads m_asettelu, so the layout must be computed first. It is relative to the
    // work area, whose corner is added in pixels after the conversion.
    for (Puoli* puoli : m_puolet)
        puoli->setGeometry(Pikseleinä(puoli->Alue()).translated(alue.topLeft()));
    Alusta_kuuntelunäppäimet();

    // The names share the listen buttons' row; the longer one sets the size.
    const auto& a = m_asettelu;
    const auto& s = kulku.Sisältö();
    // The starting size follows the button's width: 1305 twips gives 15, and narrow buttons give
    // at least 6.
    m_nimien_koko = std::max(6.0, a.puolet[1].kuuntelu.width() / 87.0);
    // Measures at the current m_nimien_koko, so the loop below sees the name get narrower as the
    // size drops.
    const auto leveys = [&](const QString& nimi) {
        return toTwips(QFontMetrics(sansFont(m_nimien_koko)).horizontalAdvance(nimi));
    };
    const QString& pidempi = leveys(s.Puhujan1_nimi) > leveys(s.Puhujan2_nimi) ? s.Puhujan1_nimi : s.Puhujan2_nimi;
    // Shrinking starts above 98 % of the room but goes on to 95 %. In a room of 2000 twips a name
    // of 1950 is left alone, while one of 1970 is reduced until it takes 1900 or less, or the size
    // reaches its floor.
    if (a.nimien_tila * 0.98 < leveys(pidempi))
        while (m_nimien_koko > 6 && a.nimien_tila * 0.95 < leveys(pidempi))
            m_nimien_koko -= 1;
    m_ohjeen_koko = Laske_ohjeen_fonttikoko(s.Vuorot, a.puolet[0].ohje.size());
    Sijoita_vuorolaatikot();
}

void frmTokaDialogi::Sijoita_vuorolaatikot()
{
    const auto& a = m_asettelu;
    m_palsta->setGeometry(Pikseleinä(a.keski).translated(Työalue().topLeft()));
    // The background is made to the column's size, so it comes after setGeometry and is made again
    // at each layout.
    m_palsta->tausta = Pinnoita_kuva(m_palsta->size(), 64);
    m_vieritys->setGeometry(Pikseleinä(a.vierityspalkki));
    m_vuorojen_koko = Sovita_vuorojen_fonttikoko();
    Aseta_tooltip(*m_vastaus, m_palvelut.viestit.Hae_viesti(535));
}

namespace {

/// The widest of the texts, measured at one size; the first of equals.
QString Levein(const std::vector<QString>& tekstit)
{
    const QFontMetrics mitat(sansFont(12));
    // An empty list gives an empty string.
    QString levein;
    for (const QString& teksti : tekstit)
        if (mitat.horizontalAdvance(teksti) > mitat.horizontalAdvance(levein))
            levein = teksti;
    return levein;
}

} // namespace

// One size serves the whole conversation, fitted to its widest line, so the labels look alike
// while the column scrolls. It does not go below 6.
double frmTokaDialogi::Sovita_vuorojen_fonttikoko() const
{
    std::vector<QString> repliikit;
    for (const auto& vuoro : m_kulku->Sisältö().Vuorot)
        repliikit.push_back(vuoro.Repliikki);
    // Leaves out the 6 pixel margins that the column keeps on both sides of the text.
    const QSize laatikko = m_asettelu.vuorolaatikot.front().size() - QSize(12 * twipsPerPixel, 0);
    return std::max(6.0, Sovita_teksti_labeliin(laatikko, sansFont(12), Levein(repliikit), 60));
}

// Fits one size for the turn's options, at least 7. Narration has no speaker and gets that minimum
// without measuring.
double frmTokaDialogi::Sovita_vaihtoehtojen_fonttikoko(const Keskusteluvuoro& vuoro) const
{
    if (vuoro.Puhuja == 0)
        return 7;
    // The turn's own line is measured along with its options, so the size suits it too.
    std::vector<QString> tekstit{vuoro.Repliikki};
    for (const auto& vaihtoehto : vuoro.Vaihtoehdot)
        tekstit.push_back(vaihtoehto.Teksti);
    // Speaker 2's options start smaller.
    const QSize laatikko = m_asettelu.vaihtoehtolaatikot[1].size();
    return std::max(7.0, Sovita_teksti_labeliin(laatikko, sansFont(12), Levein(tekstit), vuoro.Puhuja == 1 ? 80 : 50));
}

void frmTokaDialogi::Alusta_kuuntelunäppäimet()
{
    const auto muoto = m_kulku->Muoto();
    const QString vihje = muoto == Keskustelun_kulku::Muunnelma::Kirjoita         ? m_palvelut.viestit.Hae_viesti(533)
                          : muoto == Keskustelun_kulku::Muunnelma::Lue_ja_valitse ? m_palvelut.viestit.Hae_viesti(539)
                                                                                  : QString();
    // Computed for button 1 and reused for button 2, so the loop must begin with 1.
    int koko = 0;
    for (int k = 1; k <= 2; ++k) {
        Näppäin& nappi = Kuuntelunappi(k);
        const QRect paikka = m_asettelu.puolet.at(static_cast<size_t>(k - 1)).kuuntelu;
        nappi.setGeometry(Pikseleinä(paikka).translated(Työalue().topLeft()));
        auto& o = nappi.Muokkaa();
        o.toptext = QStringLiteral("Kuuntele");
        o.TopTextFontName = QStringLiteral("Arial");
        // Both say it in the same size.
        if (k == 1)
            koko = nappi.Ylätekstin_suurin_fonttikoko("Kuuntele", 8, 40);
        o.toptextFontSize = koko;
        nappi.Aseta_kehyksen_leveys(paikka.height() / 10.0);
        o.FrameMouseEfectColor = QColor(0, 0, 255);
        nappi.Aseta_kehyksen_väri(QColor(0x3E, 0x8E, 0x4F));
        nappi.Keskitä_yläteksti();
        o.TopPicture = true;
        nappi.Hae_yläkuva({"pin.kiz", 17, {}, 1});
        nappi.Aseta_kehyksen_pyöristys(0);
        nappi.Aseta_vihjeteksti(vihje);
        nappi.Päivitä_yläkuva(false);
    }
}

void frmTokaDialogi::Aloita()
{
    // Set before Toteuta, because the Päivitä inside it shows the listen buttons, starts the turn
    // timer and shows the progress only once this is true.
    m_aloitettu = true;
    Toteuta(m_kulku->Aloita());
    if (m_vastaus->isVisible())
        m_vastaus->setFocus();
}

void frmTokaDialogi::Lopeta()
{
    m_taimeri.stop();
    // The window may be closed after a failed loading, when there is no run to stop.
    if (m_kulku)
        m_kulku->Pysäytä();
}

void frmTokaDialogi::AsetaINFO()
{
    Näytä_pysyvä_inforivi(m_kulku->Oikeat(), m_kulku->Väärät());
}

void frmTokaDialogi::Näytä_edistyminen()
{
    const auto& tulokset = m_ympäristö.pisteytys.Kohtatulokset();
    Palkki().Aseta_edistyminen(tulokset.at(static_cast<size_t>(Kohta())).Arvo, tulokset.front().Arvo);
}

void frmTokaDialogi::Näytä_tila(int viesti)
{
    // Message 0 clears the line; the listen buttons pass it in the variant that has no hint of its
    // own.
    Palkki().Näytä_infoteksti(viesti == 0 ? QString() : "#c000" + m_palvelut.viestit.Hae_viesti(viesti));
}

// The common path for what the run answers: events are booked first, then the window is redrawn,
// and the end comes last. The timer is stopped before Harjoitus_valmis, so no further tick reaches
// a finished run.
void frmTokaDialogi::Toteuta(const Keskustelun_kulku::Vaikutus& vaikutus)
{
    for (const Tapahtuma tapahtuma : vaikutus.tapahtumat)
        Kirjaa(Kohta(), tapahtuma);
    Päivitä();
    if (vaikutus.loppu) {
        m_taimeri.stop();
        Harjoitus_valmis();
    }
}

void frmTokaDialogi::Tikki()
{
    // The conversation waits while a help or message window is in front.
    if (frontWindow() != window())
        return;
    // Taken before the tick, which may move the run to another turn. The reply box gets the focus
    // just when the turn changes, so an ordinary tick doesn't take it from elsewhere.
    const int ennen = Kohta();
    Toteuta(m_kulku->Tikki());
    if (Kohta() != ennen && m_vastaus->isVisible())
        m_vastaus->setFocus();
}

void frmTokaDialogi::Vastaus_annettu()
{
    const auto kirjoitus = m_kulku->Kirjoita(m_vastaus->toPlainText());
    // Without a verdict there is nothing to mark or book, and the text stays as it was written.
    if (!kirjoitus.tuomio)
        return;
    // The feedback goes into the box before Toteuta. Its Päivitä empties the box if the turn has
    // changed, and feedback written after that would land in the next turn's box.
    if (kirjoitus.tuomio->oikein)
        m_vastaus->Lukitse(kirjoitus.tuomio->teksti, Qt::white);
    else
        m_vastaus->Tulosta_Palaute_Näytölle(kirjoitus.tuomio->teksti, Palautteen_värit(*kirjoitus.tuomio));
    Toteuta(kirjoitus.vaikutus);
}

void frmTokaDialogi::Pudotettu(QPoint kohta)
{
    // Ends a drag begun on a side. A release outside the column, such as a plain click on an
    // option, is no drop and leaves the mark as it is.
    if (!m_palsta->geometry().contains(kohta))
        return;
    const auto t = m_palsta->Vuoro_kohdassa(m_palsta->mapFrom(this, kohta));
    // A visible turn under the pointer takes the drop itself; anywhere else in the column it
    // counts as a drop on the column, and the run decides what follows.
    Toteuta(t ? m_kulku->Pudota_vuoroon(*t) : m_kulku->Pudota_palstaan());
}

void frmTokaDialogi::keyPressEvent(QKeyEvent* event)
{
    // Both the main and the keypad Enter count. The base class gets the key as well, whatever it
    // is.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        Toteuta(m_kulku->Enter());
    Harjoituslomake::keyPressEvent(event);
}

/// The window shows the run's state: the sides, the labels, the reply box, the scroll bar and the turn timer.
void frmTokaDialogi::Päivitä()
{
    if (!m_kulku)
        return;
    const Keskustelun_kulku& kulku = *m_kulku;
    const auto& vuoro = kulku.Nykyinen();
    // The options of the turn share one size, from the widest of them.
    if (vuoro.Puhuja != 0 && kulku.Muoto() != Keskustelun_kulku::Muunnelma::Kirjoita)
        m_vaihtoehtojen_koko = Sovita_vaihtoehtojen_fonttikoko(vuoro);
    // At most one button shows, that of the speaker the run names, and neither before Aloita.
    for (int k = 1; k <= 2; ++k)
        Kuuntelunappi(k).setVisible(m_aloitettu && kulku.Kuuntelunapin_puhuja() == k);

    if (kulku.Muoto() == Keskustelun_kulku::Muunnelma::Kirjoita) {
        // Empty when the current turn is scrolled out of view; the reply box is then hidden but
        // keeps its text.
        const auto alue = m_palsta->Vuoron_alue(kulku.Nykyinen_vuoro());
        const bool näkyy = alue && kulku.Vastaus_näkyvissä() && !kulku.Valmis();
        // Each turn gets the box empty and open.
        if (std::exchange(m_vastauksen_vuoro, kulku.Nykyinen_vuoro()) != kulku.Nykyinen_vuoro()) {
            const QSignalBlocker ei_oppilaan_muutos(m_vastaus);
            m_vastaus->clear();
            m_vastaus->setReadOnly(false);
        }
        if (alue)
            m_vastaus->Sijoita(*alue, sansFont(m_vuorojen_koko));
        // The line always fits, with room to spare for a slip.
        m_vastaus->Aseta_enimmäispituus(static_cast<int>(vuoro.Repliikki.size()) + 10);
        m_vastaus->setVisible(näkyy);
    }
    m_vieritys->setVisible(kulku.Vieritys_näkyvissä());
    m_vieritys->setEnabled(kulku.Vieritys_käytössä());
    {
        // Changing the range may move the value and signal it, which the handler would take for
        // the pupil's scrolling.
        const QSignalBlocker hiljaa(m_vieritys);
        // The range comes before the value, as the bar clamps to it: with the old limit 2, a new
        // value of 3 would be cut to 2.
        m_vieritys->setRange(0, kulku.Vierityksen_yläraja());
        m_vieritys->setValue(kulku.Vieritys());
    }

    const auto& ajastin = kulku.Vuoroajastin();
    // Päivitä also runs on scrolling and marking, so a running timer is restarted only when the
    // run has begun a new count. While kerta stays 4 the timer goes on undisturbed; at 5 it starts
    // afresh with the new interval.
    if (!ajastin.käy || !m_aloitettu) {
        m_taimeri.stop();
    } else if (ajastin.kerta != m_ajastimen_kerta || !m_taimeri.isActive()) {
        m_taimeri.startRepeating(ajastin.väli);
    }
    m_ajastimen_kerta = ajastin.kerta;
    if (m_aloitettu)
        Näytä_edistyminen();
    for (Puoli* puoli : m_puolet)
        puoli->update();
    m_palsta->update();
}

QRect frmTokaDialogi::Vaihtoehdon_alue(int paikka) const
{
    // Narration has speaker 0, which would give index -1; it falls back to side 1.
    Puoli& puoli = *m_puolet.at(static_cast<size_t>(std::max(m_kulku->Nykyinen().Puhuja, 1) - 1));
    return puoli.Vaihtoehdon_alue(paikka).translated(puoli.pos());
}

QRect frmTokaDialogi::Vuoron_alue(int t) const
{
    // A turn out of view gives an empty rectangle, which the shift leaves empty.
    return m_palsta->Vuoron_alue(t).value_or(QRect()).translated(m_palsta->pos());
}

QRect frmTokaDialogi::Ohjepaneeli(int puhuja) const
{
    // The speaker must be 1 or 2; at() throws for anything else.
    const Puoli& puoli = *m_puolet.at(static_cast<size_t>(puhuja - 1));
    return puoli.Omana(puoli.Osat().ohje).translated(puoli.pos());
}

QRect frmTokaDialogi::Palstan_alue() const
{
    return m_palsta->geometry();
}

void frmTokaDialogi::ppApunäyttö()
{
    const auto& vuoro = m_kulku->Nykyinen();
    Apunäytön_tiedot tiedot{.Oikea_ratkaisu = vuoro.Repliikki, .Ratkaisun_ääni = vuoro.Ääni, .Vihje = vuoro.Ohje};
    // The first accepted wording is accepted but never shown.
    for (size_t i = 1; i < vuoro.Hyväksytyt.size(); ++i)
        tiedot.Vaihtoehdot.push_back({vuoro.Hyväksytyt[i].Teksti, vuoro.Hyväksytyt[i].Numero});
    Näytä_apunäyttö(Kohta(), std::move(tiedot), {});
    Näytä_edistyminen();
    // The help window had the focus; the pupil can go on typing at once.
    if (m_vastaus->isVisible())
        m_vastaus->setFocus();
}

void frmTokaDialogi::ppKuuntelu()
{
    if (m_vastaus->isVisible() && !m_vastaus->isReadOnly())
        m_vastaus->setFocus();
    // Unlike the listen buttons in the window, this does not go through Toteuta, so nothing is
    // redrawn here but the progress.
    const auto vaikutus = m_kulku->Kuuntele();
    // The toolbar's listen books its event without touching the info line.
    for (const Tapahtuma tapahtuma : vaikutus.tapahtumat)
        m_ympäristö.pisteytys.Kirjaa_tapahtuma(Kohta(), tapahtuma, true, 100);
    Näytä_edistyminen();
}

void frmTokaDialogi::ppSanakirja()
{
    Hae_sanastosta({}, Kohta());
}

} // namespace orvi
