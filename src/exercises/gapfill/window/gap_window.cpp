/*
 * Builds and runs the window of a gap exercise: it loads the content, wraps it in a controller,
 * sets the text, panel and book views round that controller, and carries events between them, the
 * scoring and the saves. Lataa creates the parts in order of need, since the scoring, the views
 * and the drag all read the controller. After that most moves end in Päivitä, which redraws the
 * views and rebuilds the info line from the controller's state. Three timers work beside this: the
 * delayed refill of the word bank, the return of the info line after a passing message, and the
 * repeated save of a composition. Lopeta stops them, and ppPalaa saves a composition before the
 * base class takes the pupil back.
 */
#include "exercises/gapfill/window/gap_window.h"

#include "exercises/gapfill/engine/kinds.h"
#include "exercises/gapfill/engine/layout.h"
#include "exercises/gapfill/engine/single_item_score.h"
#include "exercises/gapfill/window/panels.h"
#include "framework/assessment/help.h"
#include "framework/content/exercise_types.h"
#include "framework/toolbar/toolbar.h"
#include "platform/base/numbers.h"
#include "platform/richtext/rtf.h"
#include "platform/ui/colours.h"

#include <QEnterEvent>
#include <QPainter>
#include <QToolButton>

namespace orvi {

namespace {

// The word bank is refilled this long after the text has moved, and the same wait is used again
// when a refill has to be put off.
constexpr int Pankin_täytön_ms = 300;
/// A composition is saved at most this often while it changes, so a crash loses no more.
constexpr int Välitallennuksen_ms = 30'000;
// Used both to fetch the picture and to size the button, so the two agree.
constexpr QSize Videopainikkeen_koko{114, 38};
/// The package whose first picture is the side panel's background.
const QString Paneelin_tausta = QStringLiteral("AukPin.KIZ");

/// Measures in the font of the text's last paragraph, in twips.
Sanamitta Tekstin_mitta(const QTextDocument& asiakirja)
{
    // characterCount() includes the closing paragraph mark, so the last real character is at count
    // - 2: for "abc" the count is 4 and the position 2. An empty document has a count of 1, which
    // would give -1; the max keeps it at 0.
    const QFontMetricsF mitat(formatAt(asiakirja, std::max(0, asiakirja.characterCount() - 2)).font());
    // The function holds its own copy of the metrics, so it does not depend on the document
    // reference after this call.
    return [mitat](const QString& teksti) { return mitat.horizontalAdvance(teksti) * twipsPerDocumentPixel; };
}

/// Paints its picture as it is, not as an icon: an icon's painting keeps a copy in the application's picture cache
/// under the picture's own key, which no later window meets again, so each exercise opened left one behind.
class Videopainike : public QToolButton {
public:
    Videopainike(QPixmap kuva, std::function<void()> osoitettu, QWidget* parent)
        : QToolButton(parent), m_kuva(std::move(kuva)), m_osoitettu(std::move(osoitettu))
    {
    }

private:
    // Stands in for the button's own handling of the pointer's arrival and only runs the callback,
    // which puts the help on the info line.
    void enterEvent(QEnterEvent*) override { m_osoitettu(); }
    // The picture is stretched to the whole button, and no frame, text or pressed look is drawn,
    // as the base class is not called.
    void paintEvent(QPaintEvent*) override { QPainter(this).drawPixmap(rect(), m_kuva); }

    QPixmap m_kuva;
    std::function<void()> m_osoitettu;
};

} // namespace

void Rekisteröi_aukkoharjoitukset(Harjoitusympäristö& ympäristö, const Aukkolisät& lisät)
{
    // One printing object serves all the gap types. Each registered function holds a share of it,
    // so it lives as long as any of them does.
    const auto tulostus = std::make_shared<Aukkotulostus>(
        Aukkotulostus::Tiedot{
            .clock = ympäristö.palvelut.clock,
            .asetukset = ympäristö.palvelut.asetukset,
            .tietokanta = ympäristö.palvelut.tietokanta,
            .harjoitus = ympäristö.palvelut.harjoitus,
            .oppilas = ympäristö.palvelut.oppilas,
            .Ilmoita = [&palvelut = ympäristö.palvelut](const Failure& virhe) { palvelut.Ilmoita_virhe(virhe); }},
        lisät.Valitse_tulostettavat);
    for (const QString& tyyppi : Aukkoikkunan_tyypit()) {
        // The function keeps its own copy of lisät because the window stores only a reference to
        // it. The environment is held by reference and must outlive the registration. The window
        // is a temporary that is destroyed once Suorita returns.
        ympäristö.tyypit.Rekisteröi(tyyppi, [&ympäristö, lisät, tulostus](QWidget* valikko) {
            FrmAukko(ympäristö, lisät, *tulostus, valikko).Suorita();
        });
    }
    Lisää_tyyppien_ohjeet(ympäristö, &FrmAukko::Lisää_ohjeet);
}

// Only the content reader and the timers are set up here. The controller, the views and the drag
// come in Lataa, so Ajo() and Harjoitus() must not be used before it.
FrmAukko::FrmAukko(Harjoitusympäristö& ympäristö, const Aukkolisät& lisät, Aukkotulostus& tulostus, QWidget* valikko)
    : Harjoituslomake(ympäristö, valikko), m_lisät(lisät), m_tulostus(tulostus), m_sisältö(m_palvelut),
      m_pankin_täyttö(m_palvelut.clock,
                      [this] {
                          // The label in the pupil's hand, or marked wrong, must stay what it is.
                          if (m_raahaus->Käynnissä() || m_ohjain->Pankki()->Odottava_virhe())
                              return m_pankin_täyttö.start(Pankin_täytön_ms);
                          m_ohjain->Pankki()->Täytä_sanapankki();
                          Päivitä();
                      }),
      TimerInfoPois(m_palvelut.clock, [this] { AsetaINFO(); }),
      m_välitallennus(m_palvelut.clock, [this] { Tallenna_välillä(); })
{
}

FrmAukko::~FrmAukko()
{
    // The help function set in Lataa captures this window, so it has to be replaced before the
    // window is gone.
    m_ympäristö.apu.Aseta_tehtävän_ohje({});
}

// Builds the whole window and returns true even when the exercise could not be read, as a
// substitute run then takes its place.
bool FrmAukko::Lataa()
{
    std::optional<Aukkoajo> ajo = m_sisältö.Lue_ajo();
    m_palvelut.odotus.Vaihda(10);
    if (ajo && ajo->Kuvaus.Kirjoitelma()) {
        m_aiempi_tulkinta = m_sisältö.Tulkinta_tallessa();
        ajo->Tulkintavastaukset = m_sisältö.lataa_kesken_jäänyt_tulkinta_harjoitus();
        // The program may overwrite the file when there was none before, or when its answers were
        // taken into this run. A file that exists but gave no answers leaves this false, so the
        // timed saves do not touch it.
        m_oma_tulkintatiedosto = !m_aiempi_tulkinta || !ajo->Tulkintavastaukset.isEmpty();
    }
    m_palvelut.odotus.Vaihda(25);
    Harjoituksen_kuvat kuvat = Rakenna_harjoitus(ajo ? std::move(*ajo) : m_sisältö.Puuttuva_ajo());
    // Asks for the background early; Luo_paneeli fetches the same picture further on.
    if (On_sivupaneeli(*m_ohjain))
        m_palvelut.kuvat.Ennakoi(Paneelin_tausta, 1);
    m_palvelut.odotus.Vaihda(45);

    Alusta_pisteytys();
    // The texts are made when the help asks for them, not now, so they follow the state of that
    // moment.
    m_ympäristö.apu.Aseta_tehtävän_ohje([this] {
        return Tehtävän_ohje{{Muodosta_tehtäväteksti(Ajo(), m_sisältö), Muodosta_tehtävänanto(Ajo(), m_sisältö)}};
    });
    m_äänet = std::make_unique<Aukkoäänet>(m_palvelut.asetukset, m_palvelut.äänet, m_palvelut.harjoitus,
                                           m_palvelut.clock, Harjoitus());
    Luo_tekstinäkymä();
    m_palvelut.odotus.Vaihda(65);
    Luo_paneeli();
    // The book goes in the same place beside the text as the side panel, so it is made only when
    // Luo_paneeli has left fC empty.
    if (!fC && Ajo().Kuvaus.Kirjateksti())
        Luo_kirjapaneeli();
    if (Ajo().Kuvaus.Harjoitustyyppi == Tyyppi::Sääntö)
        Luo_videopainike();
    // The drag gets plain pointers to the views, so it is made after them; the panel's pointer is
    // null when there is no panel.
    m_raahaus = std::make_unique<Raahaus>(*m_ohjain, *TXa, fC.get(), m_palvelut.clock, this);
    m_palvelut.odotus.Vaihda(85);

    m_ohjain->Aloita();
    // Connected after Aloita, so a gap made active by the start itself does not reach
    // Aktiivinen_vaihtui; the Päivitä below shows the opening state.
    m_yhteydet.push_back(Harjoitus().Aktiivinen_vaihtui.connect([this](int aukko) { Aktiivinen_vaihtui(aukko); }));
    if (Ajo().Kuvaus.Kirjoitelma()) {
        // The answers as loaded count as already saved, so the timer writes nothing until one of
        // them changes.
        m_tallennetut_vastaukset = Kirjoitelman_vastaukset();
        m_välitallennus.startRepeating(Välitallennuksen_ms);
        m_yhteydet.push_back(m_palvelut.Istunto_päättyy.connect([this] {
            // The exchange sets the flag and gives its old value, so the composition is saved
            // once, whether the session ends first or the pupil goes back first.
            if (!std::exchange(m_kirjoitelma_tallennettu, true))
                Tallenna_kirjoitelma(Kysymys::Ei_kysytä);
        }));
    }
    Päivitä();
    // The pictures have been decoded while the rest was built.
    kuvat.Aseta();
    return true;
}

// Reads the text into a document and hands both the run and the document to the controller. The
// pictures and the word measure are taken first, because the run and the document are moved away
// when the controller is made.
Harjoituksen_kuvat FrmAukko::Rakenna_harjoitus(Aukkoajo ajo)
{
    auto asiakirja = std::make_unique<QTextDocument>();
    readRtf(*asiakirja, ajo.Tehtävä.Asiakirja);
    Harjoituksen_kuvat kuvat = Hae_harjoituksen_kuvat(*asiakirja, ajo.Tehtävä, m_sisältö);
    const Sanamitta mitta = Tekstin_mitta(*asiakirja);
    // The observer is a private base, so the conversion has to be made here, inside the class;
    // make_unique could not make it from *this.
    Aukkotarkkailija& tarkkailija = *this;
    m_ohjain =
        std::make_unique<Aukko_ohjain>(std::move(ajo), std::move(asiakirja), tarkkailija, mitta, m_palvelut.random);
    // Reads the text and the run through the controller, so it can be made only now.
    m_ohjeet = std::make_unique<Tehtävän_ohjeet>(Harjoitus().Teksti(), Ajo(), m_sisältö);
    return kuvat;
}

// Where gaps are hidden, the scoring goes word by word and is given only the topics, not a number
// of items that would tell how many gaps there are to find. Other exercises have one score for
// each item.
void FrmAukko::Alusta_pisteytys()
{
    if (Ajo().Kuvaus.Piilotetut_aukot())
        m_ympäristö.pisteytys.Alusta_sanoittain(Harjoitus().Aihetunnukset());
    else
        m_ympäristö.pisteytys.Alusta_pisteytys(Harjoitus().Kohtia_yhteensä(), Harjoitus().Aihetunnukset());
    // Follows either branch, since it marks items of the scoring just set up.
    Jätä_vapaat_opettajalle();
}

/// An analysis takes any passage picked from the book and any free answer, and a composition any text: only the
/// teacher can judge them.
void FrmAukko::Jätä_vapaat_opettajalle()
{
    std::vector<int> vapaat;
    for (const int aukko : Harjoitus().Teksti().Aukkojärjestys()) {
        const Aukkotietue& tietue = Harjoitus().Aukko(aukko);
        if (Vapaamuotoinen(tietue.Tyyppi))
            vapaat.push_back(tietue.Kohdan_numero);
    }
    m_ympäristö.pisteytys.Jätä_opettajalle(vapaat);
}

void FrmAukko::Luo_tekstinäkymä()
{
    TXa = std::make_unique<Aukkonäkymä>(*m_ohjain, this);
    // Runs on both scrolling and a new layout. The refill is put on a timer instead of being done
    // at once, and the timer is started only when there is a word bank, which its callback relies
    // on.
    const auto teksti_liikkui = [this] {
        if (fC)
            fC->update();
        if (m_ohjain->Pankki())
            m_pankin_täyttö.start(Pankin_täytön_ms);
    };
    m_yhteydet.insert(m_yhteydet.end(),
                      {TXa->Näppäilty.connect([this] { Päivitä(); }),
                       TXa->Painettu.connect([this](const QMouseEvent& event) { TXa_MouseDown(event); }),
                       TXa->Osoitettu.connect([this](const QMouseEvent& event) { TXa_MouseMove(event); }),
                       TXa->Vapautettu.connect([this](const QMouseEvent& event) { TXa_MouseUp(event); }),
                       TXa->scrolled.connect(teksti_liikkui), TXa->relaid.connect([this, teksti_liikkui] {
                           // The panel takes its new measures first, so the redraw that follows
                           // uses them.
                           if (fC)
                               fC->Mitoita();
                           teksti_liikkui();
                       })});
}

void FrmAukko::Luo_paneeli()
{
    // Gives null for an exercise without a side panel; fC then stays empty, which is why its users
    // test it.
    fC.reset(Luo_sivupaneeli(*m_ohjain, *TXa, this));
    if (!fC)
        return;
    fC->Aseta_tausta(m_palvelut.kuvat.Kuva(Paneelin_tausta, 1));
    m_yhteydet.insert(
        m_yhteydet.end(),
        {fC->Muuttui.connect([this] { Päivitä(); }), fC->Osoitettu.connect([this](Osoitusviestit viestit) {
             // The hint about listening replaces the panel's own hint only when there is a sound
             // to hear.
             if (!viestit.Kuunteluvihje.isEmpty() && m_äänet->Kuunneltavissa())
                 viestit.Oma_vihje = viestit.Kuunteluvihje;
             Näytä_osoitus(*fC, viestit);
         }),
         fC->Oikea_painettu.connect(
             [this](std::optional<Puhuttava> puhuttava, QPoint piste) { Paneelin_oikea_painike(puhuttava, piste); }),
         fC->Raahataan.connect([this](const Raahattava& lappu, QPoint piste) { m_raahaus->Raahaa(lappu, piste); }),
         fC->Pudotettu.connect([this](QPoint piste) {
             // The drop comes first, so that the refresh shows its outcome.
             m_raahaus->Pudota(piste);
             Päivitä();
         })});
}

void FrmAukko::Luo_kirjapaneeli()
{
    const QByteArray kirjateksti = m_sisältö.Lue_kirjateksti();
    // Without a book text TXKirja stays null, and the layout gives the exercise text the whole
    // width unless there is a side panel.
    if (kirjateksti.isEmpty())
        return;
    Kirjan_äänisegmentit = m_sisältö.Lue_kirjan_segmentit();
    TXKirja = std::make_unique<Kirjanäkymä>(kirjateksti, m_ohjain->Katkelmat(), Ajo(), this);
    m_yhteydet.push_back(TXKirja->Poimittiin.connect([this] { Päivitä(); }));
    m_yhteydet.push_back(
        TXKirja->Valikkoa_pyydetty.connect([this](int kohta, QPoint piste) { Avaa_kirjan_valikko(kohta, piste); }));
}

void FrmAukko::Luo_videopainike()
{
    // The window is the button's parent and deletes it; Pic_sääntö only points to it.
    Pic_sääntö = new Videopainike(
        m_palvelut.kuvat.Näytä_pakettikuva("Sääntö.KIZ", QString("video kutsu.jpg"), Videopainikkeen_koko),
        [this] { MuutaInforiviä("Tällä painikkeella voit pysäyttää kaikki äänet."); }, this);
    // A click must not take the keyboard from the text, where the pupil may be typing.
    Pic_sääntö->setFocusPolicy(Qt::NoFocus);
    Pic_sääntö->resize(Videopainikkeen_koko);
    // No video is played, so the button says what it does: it silences what plays.
    Aseta_tooltip(*Pic_sääntö, "Pysäytä äänet");
    connect(Pic_sääntö, &QAbstractButton::clicked, this, [this] { m_palvelut.äänet.Pysäytä_äänet(); });
}

void FrmAukko::Asettele_näkymä()
{
    // A side panel goes before a book, and with neither the text stands alone.
    const Paneelijako jako = fC ? Paneelijako::Kapea : TXKirja ? Paneelijako::Kirja : Paneelijako::Pelkkä_teksti;
    const Paneelit paneelit = Jaa_paneelit(Työalue(), jako, Valinnat().Tehtäväsarake_vasemmalla);
    if (fC) {
        fC->setGeometry(paneelit.Sivu);
        fC->Valmistele_tausta();
    }
    if (TXKirja)
        TXKirja->setGeometry(paneelit.Sivu);
    // The composition takes the same rectangle as the exercise text, since the two are shown in
    // turn in Muokkaa_tulkintaa.
    if (txtulkinta) {
        txtulkinta->setGeometry(paneelit.Teksti);
        txtulkinta->Aseta_paneelin_leveys(paneelit.Tekstipaneelin_leveys);
    }
    // Keeps the button near the top right corner of the text. With right() at 799 and top() at 60,
    // the 114 wide button goes to x = 799 - 114 - 30 = 655 and y = 70.
    if (Pic_sääntö)
        Pic_sääntö->move(paneelit.Teksti.right() - Pic_sääntö->width() - 30, paneelit.Teksti.top() + 10);
    TXa->setGeometry(paneelit.Teksti);
    TXa->Aseta_paneelin_leveys(paneelit.Tekstipaneelin_leveys);
    TXa->Keskitä_vihjeet(Valinnat().Vihje_keskellä);
}

void FrmAukko::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), inkColour);
}

bool FrmAukko::Näytön_ohje_alussa() const
{
    return Ajo().Säännöt.Näytön_ohje_alussa;
}

void FrmAukko::Aloita()
{
    TXa->setFocus();
    // Items are numbered from 1, so an exercise without items has no value to show.
    if (Harjoitus().Kohtia_yhteensä() > 0)
        m_ympäristö.pisteytys.Näytä_kohdan_arvo(1);
    if (TXKirja)
        TXKirja->Näytä_lähde();
}

void FrmAukko::Aktiivinen_vaihtui(int aukko)
{
    TXa->Näytä_aukko(aukko);
    m_ympäristö.pisteytys.Näytä_kohdan_arvo(Harjoitus().Aukko(aukko).Kohdan_numero);
    if (TXKirja)
        TXKirja->Näytä_lähde();
}

// The common ending of a move: call it after the state has changed, since it only reads the
// controller and shows what is there.
void FrmAukko::Päivitä()
{
    TXa->Päivitä();
    if (fC)
        fC->update();
    if (TXKirja)
        TXKirja->aseta_aukkokohdan_maalaukset();
    AsetaINFO();
}

// Builds the info line from the scoring and the controller. The texts go in with a single arg
// call, which fills all the places at once, so a per cent sign in an exercise's name cannot be
// taken for a place.
void FrmAukko::AsetaINFO()
{
    mPisteytys& pisteytys = m_ympäristö.pisteytys;
    const int ratkaistut = Harjoitus().Ratkaistut_kohdat();
    const int yhteensä = Harjoitus().Kohtia_yhteensä();
    // With hidden gaps the result is worked out again from the counts on each call, until
    // Päätä_yhden_kohdan_pisteytys closes it; after that it must stay as it was.
    if (Ajo().Kuvaus.Piilotetut_aukot() && !m_yksi_kohta_päätetty)
        Laske_yhden_kohdan_tulos(pisteytys, ratkaistut, yhteensä);
    const Nykyinen_harjoitus& harjoitus = m_palvelut.harjoitus;
    const double paras = m_palvelut.oppilas.Tiedot().Pura_tulos(harjoitus.Harjoituksen_numero, harjoitus.Triplan_rivi);
    // Where the teacher reads every answer, as in a composition, there is no score to show: only what is answered.
    const QString rivi =
        pisteytys.Kaikki_opettajalle()
            ? QString("#n000Vastattu: #v100%1 / %2#n000   ¤Aihe: #K100%3¤")
                  .arg(QString::number(ratkaistut), QString::number(yhteensä), harjoitus.Harjoituksen_nimi)
            : QString("#n000Tulos: #v100%1#n000   Paras tulos: #V100%2#n000   Ratkaistu: #v100%3 / %4#n000   "
                      "¤Aihe: #K100%5¤")
                  .arg(formatFixed(pisteytys.Tulos(), 1), formatFixed(paras, 1), QString::number(ratkaistut),
                       QString::number(yhteensä), harjoitus.Harjoituksen_nimi);
    // A passing message keeps the bar until its timer, but the line that returns after it, on the bar's own
    // hovers too, is the new one at once: waiting for the timer would show the old score meanwhile.
    if (TimerInfoPois.isActive())
        Palkki().Muista_infoteksti(rivi);
    else
        Palkki().Aseta_infoteksti(rivi);
}

void FrmAukko::Kirjaa_tapahtuma(int kohta, Tapahtuma tapahtuma, double prosentti, const QString& aihe)
{
    if (!Ajo().Kuvaus.Piilotetut_aukot()) {
        Kirjaa(kohta, tapahtuma, prosentti, aihe);
        return;
    }
    // Events of hidden gaps are entered by word, and the info line is then rebuilt here, which
    // also recounts the result.
    m_ympäristö.pisteytys.Kirjaa_sanalle(kohta, tapahtuma, prosentti, aihe);
    AsetaINFO();
}

void FrmAukko::Soita_aukon_ääni(int aukko)
{
    m_äänet->Soita_aukon_ääni(aukko);
}

void FrmAukko::Toista_ratkaisu(int aukko)
{
    m_äänet->Soita({aukko});
}

void FrmAukko::Ilmoita(const QString& teksti)
{
    showInformation(m_palvelut.asetukset.tuote.Ohjelman_otsikko, teksti);
}

Paikkaväli FrmAukko::Näkyvät_aukot()
{
    // Gives a range of places, although the name of the call speaks of the first visible gap.
    return TXa->Hae_ensimmäinen_näkyvä_aukko();
}

void FrmAukko::Päätä_yhden_kohdan_pisteytys()
{
    // Does nothing for ordinary exercises, for one where nothing is solved, and on a second call:
    // both Harjoitus_päättyi and Lopeta come here.
    if (!Ajo().Kuvaus.Piilotetut_aukot() || Harjoitus().Ratkaistut_kohdat() == 0 || m_yksi_kohta_päätetty)
        return;
    // The last count has to be made before the flag is set, because AsetaINFO leaves the result
    // alone once it is.
    AsetaINFO();
    m_yksi_kohta_päätetty = true;
    Päätä_yksi_kohta(m_ympäristö.pisteytys);
}

void FrmAukko::Harjoitus_päättyi()
{
    // The score is closed before the base class is told that the exercise is finished.
    Päätä_yhden_kohdan_pisteytys();
    TXa->Aseta_sanaraja({});
    Harjoitus_valmis();
}

void FrmAukko::Lopeta()
{
    // The timers go first, so that none of their callbacks runs while the exercise is being
    // closed.
    m_pankin_täyttö.stop();
    TimerInfoPois.stop();
    m_välitallennus.stop();
    m_äänet->SammutaAukkoTimerit();
    Päätä_yhden_kohdan_pisteytys();
    // An analysis or a composition ends when the pupil leaves it: with every gap done, it is finished.
    const int kohtia = Harjoitus().Kohtia_yhteensä();
    // Without the test for zero, an exercise with no items would count as finished, as 0 solved
    // equals 0 in all.
    if ((Ajo().Kuvaus.Kirjoitelma() || Ajo().Kuvaus.Analyysi()) && kohtia > 0 &&
        Harjoitus().Ratkaistut_kohdat() == kohtia)
        Tallenna_valmis_suoritus();
}

void FrmAukko::ppPalaa()
{
    // The flag is touched only for a composition, and once set it keeps a later Back or the end of
    // the session from saving again.
    if (Ajo().Kuvaus.Kirjoitelma() && !std::exchange(m_kirjoitelma_tallennettu, true))
        Tallenna_kirjoitelma(Kysymys::Kysytään);
    Harjoituslomake::ppPalaa();
}

// Lists the text of each gap in the order of the document, empty ones included, so a place in the
// list means the same gap on every call and two lists can be compared.
QStringList FrmAukko::Kirjoitelman_vastaukset() const
{
    QStringList vastaukset;
    for (const int aukko : Harjoitus().Teksti().Aukkojärjestys())
        vastaukset << Harjoitus().Teksti().Nykyinen_teksti(aukko);
    return vastaukset;
}

void FrmAukko::Tallenna_välillä()
{
    const QStringList vastaukset = Kirjoitelman_vastaukset();
    // The write is tried only when the file may be replaced and something has changed. The saved
    // copy is updated only if it succeeds, so a failed save is tried again at the next tick.
    if (m_oma_tulkintatiedosto && vastaukset != m_tallennetut_vastaukset &&
        m_sisältö.Tallenna_tulkinta_kysymättä(vastaukset))
        m_tallennetut_vastaukset = vastaukset;
}

void FrmAukko::Tallenna_kirjoitelma(Kysymys kysymys)
{
    // Comes before the answers are collected, so that the list holds the confirmed text.
    m_ohjain->Vahvista_kirjoitelma();
    const QStringList vastaukset = Kirjoitelman_vastaukset();
    // At the end of the session the file goes first, since the notebook may show a box that nobody will answer.
    if (kysymys == Kysymys::Ei_kysytä && m_oma_tulkintatiedosto)
        m_sisältö.Tallenna_tulkinta_kysymättä(vastaukset);
    if (m_lisät.Lisää_teksti_vihkoon)
        m_lisät.Lisää_teksti_vihkoon(Ajo().Kuvaus.Harjoituksen_numero,
                                     Anna_tulkinta_vihkoteksti(*m_ohjeet->Muodosta_tulkinta()),
                                     Vihkon_viitteet(Ajo().Tehtävä));
    // Back asks before replacing answers of an earlier visit; a file made by the saves of this one is replaced.
    if (kysymys == Kysymys::Kysytään)
        m_sisältö.tallenna_kesken_jäänyt_tulkinta_harjoitus(vastaukset, m_aiempi_tulkinta,
                                                            bool(m_lisät.Lisää_teksti_vihkoon));
}

/// Swaps the exercise text and the composition made of it.
void FrmAukko::Muokkaa_tulkintaa()
{
    // The hidden text tells which way to go. On the way back the composition is only hidden, not
    // destroyed, because the call comes from that view's own signal.
    if (TXa->isHidden()) {
        txtulkinta->hide();
        TXa->show();
        TXa->scrollToTop(0);
        TXa->setFocus();
        return;
    }
    // The old view goes before the document it shows is replaced. Both are made anew on each
    // visit, so the composition has the latest answers.
    txtulkinta.reset();
    m_tulkinta = m_ohjeet->Muodosta_tulkintanäkymä();
    txtulkinta = std::make_unique<Sivunäkymä>(*m_tulkinta, Ajo().Säännöt, this);
    txtulkinta->setObjectName("txtulkinta");
    m_yhteydet.push_back(txtulkinta->fieldClicked.connect([this](const Field&) { Muokkaa_tulkintaa(); }));
    m_yhteydet.push_back(txtulkinta->fieldHovered.connect([this](const std::optional<Field>& linkki) {
        Näytä_osoitus(*txtulkinta, linkki ? Osoitusviestit{.Inforivi = 265, .Oma_vihje = "Muokkaa"} : Osoitusviestit{});
    }));
    // No layout is run here, so the new view takes its place from the text it covers.
    txtulkinta->setGeometry(TXa->geometry());
    txtulkinta->show();
    txtulkinta->setFocus();
    TXa->hide();
}

void FrmAukko::ppTulosta()
{
    // The mark is taken off and the view refreshed first, so that it is not there when the
    // printing starts.
    Harjoitus().Poista_merkki();
    Päivitä();
    // The printout of the book belongs to this call and is lent to Tulosta as a plain pointer,
    // null when there is no book.
    const std::unique_ptr<QTextDocument> kirja = TXKirja ? TXKirja->Muodosta_tuloste() : nullptr;
    m_tulostus.Tulosta(this, {*m_ohjain, *m_ohjeet, kirja.get()});
}

} // namespace orvi
