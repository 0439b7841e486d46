/*
 * Runs a multiple-choice exercise on a story, with a picture, numbered buttons for moving between
 * questions and a player that reads the story aloud. Lataa builds a new m_harjoitus with the
 * buttons that fit it and then fetches the story; Asettele_näkymä sizes the parts for the window
 * and ends in Päivitä. From then on clicks and keys change m_harjoitus first, and Päivitä paints
 * its state back onto the widgets. One timer moves on after a locked answer, the other lets the
 * slider follow the sound.
 */
#include "programs/mettiset/reading/window/comprehension_window.h"

#include "platform/ui/colours.h"

#include "exercises/gapfill/engine/words.h"
#include "framework/assessment/help.h"
#include "framework/content/gap_record.h"
#include "framework/content/messages.h"
#include "framework/content/program_file.h"
#include "framework/media/package_pictures.h"
#include "framework/media/sounds.h"
#include "framework/toolbar/info_text.h"
#include "framework/toolbar/toolbar.h"
#include "platform/audio/player.h"
#include "platform/base/cipher.h"
#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/base/numbers.h"
#include "platform/richtext/document.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/fonts.h"
#include "platform/ui/units.h"
#include "programs/mettiset/controls/package_loader.h"
#include "programs/mettiset/reading/questions_layout.h"
#include "programs/mettiset/reading/story.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace orvi {

namespace {

// How long a locked answer stays on view before the timer calls Tikitys.
constexpr int Lukitus_ms = 1500;
constexpr int Seuranta_ms = 500;
// The base page of the story. Asettele_näkymä replaces its width to suit the window and keeps the
// height and the other four values.
constexpr PageSetup Sivu{{12038.4, 17107.2}, {1152, 576, 576, 576}};
const QColor Sininen(0, 0, 0xFF);
const QColor Vihreä(0, 0xC0, 0);
/// As a board's exercise left half done: answered, but not right at once.
const QColor Oranssi(255, 140, 0);
// What ends a word when the story is clicked. The hyphen is among them and the apostrophe is not,
// which decides how much of a compound the dictionary is asked for.
const Sanaerottimet Tarinan_erottimet{" \t\r\n.,;:!?\"()-", {}};

// Turns the exercise's view of an answer into the look of its button. Piilossa shares the resting
// look because Päivitä hides such a button anyway. The switch has no default, so a compiler that
// checks enum switches can point out a value added later.
Sanan_tila Tila(Ymmärtäminen::Ilme ilme)
{
    switch (ilme) {
    case Ymmärtäminen::Ilme::Valittu:
        return Sanan_tila::Valittu;
    case Ymmärtäminen::Ilme::Oikein:
        return Sanan_tila::Oikein;
    case Ymmärtäminen::Ilme::Väärin:
        return Sanan_tila::Väärin;
    case Ymmärtäminen::Ilme::Tavallinen:
    case Ymmärtäminen::Ilme::Piilossa:
        break;
    }
    return Sanan_tila::Levossa;
}

/// The illustration's name: the line "NNN;name" of the picture list.
QString Kuvan_nimi(const QStringList& rivit, int numero)
{
    // The first matching line wins, and a line without exactly one semicolon is passed over. For
    // number 12 the line "012; talo " gives "talo", as toInt ignores leading zeros and both halves
    // are trimmed, while "12;talo;x" splits into three and is skipped. No match gives an empty
    // name, which the layout shows as no picture.
    for (const QString& rivi : rivit) {
        const QStringList osat = rivi.split(u';');
        if (osat.size() == 2 && osat[0].trimmed().toInt() == numero)
            return osat[1].trimmed();
    }
    return {};
}

} // namespace

// Makes the parts that last as long as the window. The answer and number buttons depend on the
// exercise and are made in Lataa.
frmYmmärtäminen::frmYmmärtäminen(Harjoitusympäristö& ympäristö, QWidget* valikko)
    : Harjoituslomake(ympäristö, valikko), m_kuva(new QLabel(this)), m_kysymys(new QLabel(this)), m_teksti(this),
      m_soita(Pakettikuvien_lataaja(m_palvelut.kuvat), this), m_pysäytä(Pakettikuvien_lataaja(m_palvelut.kuvat), this),
      m_kohta(Qt::Horizontal, this), m_uusi_kysymys(m_palvelut.clock,
                                                    [this] {
                                                        // Runs once the lock after an answer has lasted its
                                                        // time. Tikitys does the move itself and reports
                                                        // Valmis when the exercise is finished; the redraw
                                                        // is needed in either case.
                                                        if (m_harjoitus->Tikitys() == Ymmärtäminen::Siirto::Valmis)
                                                            Harjoitus_valmis();
                                                        Päivitä();
                                                    }),
      m_seuranta(m_palvelut.clock, [this] { Seuraa_soittoa(); })
{
    setObjectName("frmYmmärtäminen");
    m_kuva->setScaledContents(true);
    m_kysymys->setWordWrap(true);
    m_kysymys->setAlignment(Qt::AlignCenter);
    m_kysymys->setStyleSheet("background:#FFFF80; color:black; " + inkFrameStyle());
    m_teksti.setMode(TextView::Mode::Display);
    m_teksti.setPage(Sivu);
    // Both the view and its viewport are watched, because eventFilter takes keys from either but
    // looks for a clicked word only on the viewport.
    m_teksti.installEventFilter(this);
    m_teksti.viewport()->installEventFilter(this);
    m_tekstin_alue = m_teksti.viewport();
    m_kohta.setMinimum(0);
    // With focus on the slider the arrow keys would move it and not reach keyPressEvent, where
    // they steer the exercise. The player's buttons give up focus for the same reason.
    m_kohta.setFocusPolicy(Qt::NoFocus);
    for (auto [nappi, kuva] : {std::pair{&m_soita, "play.jpg"}, {&m_pysäytä, "stop.jpg"}}) {
        nappi->Hae_yläkuva({"muu.kiz", 0, kuva, 1});
        nappi->Muokkaa().TopPicture = true;
        nappi->Aseta_kehyksen_leveys(0);
        nappi->Aseta_pallon_näkyvyys(false);
        nappi->setFocusPolicy(Qt::NoFocus);
    }
    // These connections last as long as the window. Those of the number buttons are kept apart in
    // m_numeroyhteydet, since each load replaces them.
    m_kytkennät.push_back(m_soita.MouseUp.connect([this](const Hiiren_tila&) { Soita_tarina(); }));
    m_kytkennät.push_back(m_soita.MouseEnter.connect([this] { Näytä_info(375); }));
    m_kytkennät.push_back(m_pysäytä.MouseEnter.connect([this] { Näytä_info(377); }));
    m_kohta.installEventFilter(this);
    m_kytkennät.push_back(m_pysäytä.MouseUp.connect([this](const Hiiren_tila&) { m_palvelut.äänet.Pysäytä_äänet(); }));
}

// Reads the questions and checks them before anything is replaced, so a failed load leaves the
// previous exercise and its buttons as they were.
bool frmYmmärtäminen::Lataa()
{
    std::vector<Ymmärtämiskysymys> kysymykset = Lue_ymmärtämiskysymykset(m_palvelut.harjoitus.Tietue.Harjoituskohteet);
    if (kysymykset.empty()) {
        return Latausvirhe(Palkki().Ohjelman_otsikko(), "Tehtävää ei saada ladattua!");
    }
    // A tick still pending from the previous exercise would otherwise call Tikitys on the new one.
    m_uusi_kysymys.stop();
    // The count must be taken here, before the next statement moves the questions into the
    // exercise.
    m_ympäristö.pisteytys.Alusta_pisteytys(sizeOf(kysymykset));
    m_harjoitus.emplace(std::move(kysymykset), m_palvelut.random, [this](int kohta, Tapahtuma t) { Kirjaa(kohta, t); });
    // Deleting a child widget also takes it off its parent's list, so the window will not delete
    // it a second time.
    for (Sananappi* nappi : m_vaihtoehdot)
        delete nappi;
    for (Näppäin* nappi : m_numerot)
        delete nappi;
    m_vaihtoehdot.clear();
    m_numerot.clear();
    m_numeroyhteydet.clear();
    // One button for each answer place, shared by the questions. Päivitä hides the places that the
    // present question leaves unused.
    for (int j = 0; j < m_harjoitus->Vaihtoehtopaikkoja(); ++j) {
        auto* nappi = new Sananappi(this);
        nappi->Aseta_tekstin_asettelu(Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap, 4);
        nappi->installEventFilter(this);
        m_vaihtoehdot.push_back(nappi);
    }
    for (int i = 0; i < m_harjoitus->Kysymysten_määrä(); ++i) {
        auto* nappi = new Näppäin(Pakettikuvien_lataaja(m_palvelut.kuvat), this);
        nappi->Aseta_pallon_näkyvyys(false);
        nappi->setFocusPolicy(Qt::NoFocus);
        nappi->Muokkaa().toptext = QString::number(i + 1);
        // The index is captured by value, because the handler runs long after the loop variable is
        // gone.
        m_numeroyhteydet.push_back(nappi->MouseUp.connect([this, i](const Hiiren_tila&) {
            m_harjoitus->Mene_kysymykseen(i);
            // From here the dictionary goes by the question again, not by a word clicked earlier
            // in the story.
            m_sana_tarinasta = false;
            Päivitä();
        }));
        m_numeroyhteydet.push_back(nappi->MouseEnter.connect([this] { Näytä_info(363); }));
        m_numerot.push_back(nappi);
    }
    // Has to follow the creation of m_harjoitus, whose number of questions goes into preparing the
    // story.
    Lataa_tarina();

    const auto& asetukset = m_palvelut.asetukset;
    const int numero = m_palvelut.harjoitus.Harjoituksen_numero;
    const QString lista = asetukset.Datapolku("kuv" + asetukset.tuote.Tuotekoodi + ".khk");
    const QString nimi = fileExists(lista) ? Kuvan_nimi(Lue_ohjelmatiedosto(lista), numero) : QString();
    // Just the name is kept here, as a property of the label. The picture is fetched in
    // Asettele_näkymä, where its size is known.
    m_kuva->setPixmap({});
    m_kuva->setProperty("nimi", nimi);
    return true;
}

// Loads two things that can fail independently: the text, which variant 1 alone shows, and the
// segments by which the story is read aloud in either variant. A text that is missing or refused
// by setRtf leaves the view hidden, and the player may still work.
void frmYmmärtäminen::Lataa_tarina()
{
    const auto& asetukset = m_palvelut.asetukset;
    const int numero = m_palvelut.harjoitus.Harjoituksen_numero;
    m_tarina_näkyy = false;
    if (m_palvelut.harjoitus.Harjoituksen_alatyyppi == 1) {
        const auto tarina = asetukset.Lue_numeroitu_tiedosto(numero, ".sal");
        if (tarina && m_teksti.setRtf(*tarina)) {
            Valmistele_tarina(m_teksti.document(), m_harjoitus->Kysymysten_määrä());
            m_teksti.scrollToTop(0);
            m_tarina_näkyy = true;
        }
    }
    m_teksti.setVisible(m_tarina_näkyy);
    // Without its task file the story has no segments, and playing does nothing.
    m_kappaleet.clear();
    m_tehtävä = 0;
    try {
        // The story's sound is described by a task numbered 80 above the exercise: exercise 5
        // reads the .tht file of number 85. If reading throws, both members keep the empty values
        // set just above.
        const Aukkotehtävätietue tehtävä = Lue_aukkotehtävä(asetukset.Harjoituksen_polku(numero + 80, ".tht"));
        m_kappaleet = tehtävä.Tekstin_äänisegmentit.Kappaleet;
        m_tehtävä = tehtävä.Leikenumero;
    } catch (const FileError&) {
    }
    // The slider has one position more than there are segments: four segments give 0 to 4.
    m_kohta.setMaximum(sizeOf(m_kappaleet));
    m_kohta.setValue(0);
    // The order matters: with no segments the sound file is not even opened.
    m_kohta.setVisible(!m_kappaleet.empty() && m_palvelut.äänet.Avaa_äänitiedosto(Leikelaji::Aukko));
    m_soita.Aseta_vihjeteksti(m_palvelut.viestit.Hae_viesti(374));
    m_pysäytä.Aseta_vihjeteksti(m_palvelut.viestit.Hae_viesti(376));
    m_kohta.setToolTip(m_palvelut.viestit.Hae_viesti(378));
}

// Calculates the layout in twips and turns each rectangle into pixels shifted to the work area's
// corner. Geometry is set before whatever depends on it: the picture's size, the font sizes and
// the plate behind the player.
void frmYmmärtäminen::Asettele_näkymä()
{
    const QRect alue = Työalue();
    const Ymmärtämisasettelu a = Asettele_ymmärtäminen(
        QSize(toTwips(alue.width()), toTwips(alue.height())), QSize(toTwips(width()), toTwips(height())),
        m_palvelut.harjoitus.Harjoituksen_alatyyppi, sizeOf(m_vaihtoehdot), sizeOf(m_numerot), toTwips(16));
    const auto paikka = [&](const QRect& twipit) { return toPixels(QRectF(twipit)).translated(alue.topLeft()); };
    m_kuva->setGeometry(paikka(a.kuva));
    const QString nimi = m_kuva->property("nimi").toString();
    // The picture is asked for at the size the label has just been given, so this must stay below
    // setGeometry.
    m_kuva->setPixmap(nimi.isEmpty()
                          ? QPixmap()
                          : m_palvelut.kuvat.Näytä_pakettikuva("ymm" + m_palvelut.asetukset.tuote.Tuotekoodi + ".KIZ",
                                                               nimi + ".jpg", m_kuva->size()));
    m_kysymys->setGeometry(paikka(a.kysymys));
    for (std::size_t j = 0; j < m_vaihtoehdot.size(); ++j)
        m_vaihtoehdot[j]->setGeometry(paikka(a.vaihtoehdot[j]));
    // One size for the whole exercise, the one that its longest text allows.
    const QRect& mitta = a.vaihtoehdot.front();
    // The room is measured in twips: the button's width less 100, and its height less what 8
    // pixels come to.
    m_fonttikoko = Sovita_fonttikoko(m_harjoitus->Pisin_teksti(), sansFont(12, true), mitta.width() - 100,
                                     mitta.height() - toTwips(8), 7, 100);
    m_kysymys->setFont(sansFont(m_fonttikoko, true));
    for (Sananappi* nappi : m_vaihtoehdot)
        nappi->setFont(sansFont(m_fonttikoko, true));
    for (std::size_t i = 0; i < m_numerot.size(); ++i) {
        m_numerot[i]->setGeometry(paikka(a.numeronapit[i]));
        m_numerot[i]->Aseta_kehyksen_tyyli(1);
        // A small window's buttons keep most of their face for the number.
        m_numerot[i]->Aseta_kehyksen_leveys(std::min(100, roundToEven(a.numeronapit[i].width() / 5.0)));
        m_numerot[i]->Aseta_kehyksen_pyöristys(100);
        m_numerot[i]->Muokkaa().ProgressBarVisible = false;
        m_numerot[i]->Hae_yläkuva({"pin.kiz", 1, {}, 1});
        m_numerot[i]->Aseta_kehyksen_väri(QColor(0xFF, 0x80, 0x00));
        m_numerot[i]->Muokkaa().TopTextFontBold = true;
        m_numerot[i]->Muokkaa().toptextFontSize =
            m_numerot[i]->Ylätekstin_suurin_fonttikoko(m_numerot[i]->Malli().Ominaisuudet().toptext, 8, 60);
    }
    if (m_tarina_näkyy) {
        // The scroll bar is the view's own, at its right edge.
        const QRect tarina = paikka(a.tarina);
        m_teksti.setGeometry(tarina.adjusted(0, 0, paikka(a.vierityspalkki).width(), 0));
        // The measures go by the story's width without the scroll bar, so that the bar does not
        // cover the ends of the lines. A class that is learning to read passes its own zoom,
        // others pass 0.
        const Tarinan_mitat mitat = Tarinan_mitat_näkymään(
            tarina.width(), Sivu.size.width(),
            m_ympäristö.apu.Alakoulun_paikka.Lukemaan_oppiva_luokka() ? Lukemaan_oppivan_zoomi : 0);
        PageSetup sivu = Sivu;
        sivu.size.setWidth(mitat.Sivun_leveys);
        m_teksti.setPage(sivu);
        m_teksti.setZoom(mitat.Zoomi);
    }
    m_soita.setGeometry(paikka(a.soita));
    m_pysäytä.setGeometry(paikka(a.pysäytä));
    m_kohta.setGeometry(paikka(a.liukusäädin));
    for (Näppäin* nappi : {&m_soita, &m_pysäytä})
        nappi->Päivitä_yläkuva();
    // Must come after the player's parts are placed, as the plate is drawn around their geometry.
    Piirrä_tausta(paikka(a.tarina).adjusted(0, 0, paikka(a.vierityspalkki).width(), 0));
    Päivitä();
}

/// The tiled background, the frame of the story, which reaches a little left of it, and the plate behind the
/// player's buttons and slider.
void frmYmmärtäminen::Piirrä_tausta(const QRect& tarina)
{
    Pinnoita_tausta(67, [&](QPainter& piirtäjä) {
        if (m_tarina_näkyy) {
            // The frame reaches left by 2 % of the window's width, 20 pixels in a window of 1000.
            const int e = roundToEven(width() * 0.02);
            piirtäjä.setPen(QPen(Qt::black, 1));
            piirtäjä.setBrush(m_teksti.palette().base());
            piirtäjä.drawRect(tarina.adjusted(-e, -1, 1, 2));
        }
        // At least one pixel: in a window 100 wide, 0.4 % would round to nothing.
        const int reuna = std::max(1, roundToEven(width() * 0.004));
        const QRect levy = m_soita.geometry().united(m_pysäytä.geometry()).united(m_kohta.geometry());
        piirtäjä.setPen(QPen(withAlpha(inkColour, 0x60), 1));
        piirtäjä.setBrush(QColor(0xEE, 0xEA, 0xE0));
        piirtäjä.drawRoundedRect(levy.adjusted(-reuna, -reuna, reuna, reuna), 3, 3);
    });
}

// Repaints the question, the answers and the number buttons from the exercise, without changing
// the exercise, so it can follow any change of state. It needs a loaded exercise.
void frmYmmärtäminen::Päivitä()
{
    const Ymmärtäminen& h = *m_harjoitus;
    m_kysymys->setText(h.Nykyinen().Kysymys);
    for (int j = 0; j < sizeOf(m_vaihtoehdot); ++j) {
        const Ymmärtäminen::Ilme ilme = h.Vaihtoehdon_ilme(j);
        Sananappi& nappi = *m_vaihtoehdot[j];
        nappi.setVisible(ilme != Ymmärtäminen::Ilme::Piilossa);
        nappi.setText(h.Vaihtoehdon_teksti(j));
        nappi.Aseta_tila(Tila(ilme));
        Aseta_tooltip(nappi, m_palvelut.viestit.Hae_viesti(364));
    }
    for (int i = 0; i < sizeOf(m_numerot); ++i) {
        Näppäimen_ominaisuudet& nappi = m_numerot[i]->Muokkaa();
        using enum Ymmärtäminen::Kysymyksen_tila;
        const auto tila = h.Napin_tila(i);
        // Green for a question right at once, orange for one right after a mistake, blue for the
        // rest.
        const QColor pohja = tila == Oikein ? Vihreä : tila == Virheen_jälkeen ? Oranssi : Sininen;
        // The present question swaps its two colours: one answered right is white on green, and
        // green on white while it is on view.
        const bool nykyinen = i == h.Nykyinen_kysymys();
        nappi.TopColor = nykyinen ? Qt::white : pohja;
        nappi.toptextColor = nykyinen ? pohja : Qt::white;
        m_numerot[i]->Aseta_vihjeteksti(m_palvelut.viestit.Hae_viesti(362));
        m_numerot[i]->Keskitä_yläteksti();
        m_numerot[i]->Päivitä_yläkuva(false);
        // Qt keeps a child hidden when it is made after its parent is already on screen, so new
        // buttons have to be shown explicitly.
        m_numerot[i]->show();
    }
}

void frmYmmärtäminen::Jälkeen_vastauksen()
{
    // The timer is started only when it is at rest. Pressing Enter again during the lock therefore
    // does not put off the next question.
    if (m_harjoitus->Lukittu() && !m_uusi_kysymys.isActive())
        m_uusi_kysymys.start(Lukitus_ms);
    Päivitä();
}

// Plays from the segment that the slider's position stands for. Nothing happens when there is no
// such segment or the task number is still 0.
void frmYmmärtäminen::Soita_tarina()
{
    const std::optional<int> alku = Tarinan_aloitussegmentti(m_kappaleet, m_kohta.value());
    if (!alku || m_tehtävä == 0)
        return;
    // Remembered for Seuraa_soittoa, which works out the slider's position from where the playing
    // began.
    m_aloitusleike = m_kohta.value();
    // The clip's name is three digits of task and four of segment: task 85 from segment 3 gives
    // "0850003".
    m_palvelut.äänet.Soita_leikkeet(zeroPadded(m_tehtävä, 3) + zeroPadded(*alku, 4), std::nullopt, Leikelaji::Aukko,
                                    Soittovuoro::Heti);
    m_seuranta.startRepeating(Seuranta_ms);
}

// Moves the slider along with the player. The stop button silences the sound without touching this
// timer, which ends by itself once Seuraa_tarinaa returns false.
void frmYmmärtäminen::Seuraa_soittoa()
{
    if (!Seuraa_tarinaa(m_palvelut.äänet.Soitin(), m_aloitusleike, m_kohta))
        m_seuranta.stop();
}

bool frmYmmärtäminen::eventFilter(QObject* kohde, QEvent* tapahtuma)
{
    // The filters are installed in the constructor, so events can arrive before there is an
    // exercise.
    if (!m_harjoitus)
        return false;
    if (kohde == &m_kohta) {
        if (tapahtuma->type() == QEvent::Enter)
            Näytä_info(379);
        return Harjoituslomake::eventFilter(kohde, tapahtuma);
    }
    if (kohde == &m_teksti || kohde == m_tekstin_alue) {
        if (tapahtuma->type() == QEvent::KeyPress) {
            // The window takes the keys, one step for each.
            keyPressEvent(static_cast<QKeyEvent*>(tapahtuma));
            return true;
        }
        if (tapahtuma->type() == QEvent::MouseButtonPress && kohde == m_tekstin_alue) {
            m_sana_tarinasta = true;
            const int kohta = m_teksti.positionAt(static_cast<QMouseEvent*>(tapahtuma)->position().toPoint());
            // A click beside the text has a negative position and gives an empty word. The flag
            // above is set all the same, so the dictionary then opens without a word.
            m_painettu_sana =
                kohta < 0 ? QString()
                          : Hae_sana_kohdasta(m_teksti.document().toPlainText(), kohta + 1, Tarinan_erottimet).Sana;
            // Brings the keyboard back to the window, away from the view that was clicked.
            setFocus();
        }
        return Harjoituslomake::eventFilter(kohde, tapahtuma);
    }
    const auto löytö = std::ranges::find(m_vaihtoehdot, kohde);
    if (löytö == m_vaihtoehdot.end())
        return Harjoituslomake::eventFilter(kohde, tapahtuma);
    const int j = int(löytö - m_vaihtoehdot.begin());
    if (tapahtuma->type() == QEvent::Enter)
        Näytä_info(365);
    const auto* hiiri = dynamic_cast<QMouseEvent*>(tapahtuma);
    // A mouse move carries no button of its own, so moves leave here too, along with events that
    // are not from the mouse.
    if (!hiiri || hiiri->button() != Qt::LeftButton)
        return Harjoituslomake::eventFilter(kohde, tapahtuma);
    // Qt sends a double click after an ordinary press, so the answer has already been chosen by
    // the time Vastaa gets it.
    if (tapahtuma->type() == QEvent::MouseButtonPress) {
        m_sana_tarinasta = false;
        m_harjoitus->Valitse(j);
        Päivitä();
        return true;
    }
    if (tapahtuma->type() == QEvent::MouseButtonDblClick) {
        m_harjoitus->Vastaa(j);
        Jälkeen_vastauksen();
        return true;
    }
    return Harjoituslomake::eventFilter(kohde, tapahtuma);
}

void frmYmmärtäminen::keyPressEvent(QKeyEvent* tapahtuma)
{
    std::optional<Ymmärtäminen::Näppäin> näppäin;
    switch (tapahtuma->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_harjoitus->Vahvista();
        Jälkeen_vastauksen();
        return;
    case Qt::Key_Left:
        näppäin = Ymmärtäminen::Näppäin::Vasen;
        break;
    case Qt::Key_Right:
        näppäin = Ymmärtäminen::Näppäin::Oikea;
        break;
    case Qt::Key_Up:
        näppäin = Ymmärtäminen::Näppäin::Ylös;
        break;
    case Qt::Key_Down:
        näppäin = Ymmärtäminen::Näppäin::Alas;
        break;
    default:
        Harjoituslomake::keyPressEvent(tapahtuma);
        return;
    }
    // The key is set here without a test: each case above either gives it a value or returns.
    m_harjoitus->Paina(*näppäin);
    Päivitä();
}

void frmYmmärtäminen::Näytä_info(int viesti)
{
    Palkki().Näytä_infoteksti(Muodosta_koodietuliite(u'c', 0) + m_palvelut.viestit.Hae_viesti(viesti));
}

void frmYmmärtäminen::AsetaINFO()
{
    if (m_harjoitus)
        Näytä_pysyvä_inforivi(m_harjoitus->Oikeat(), m_harjoitus->Väärät());
}

void frmYmmärtäminen::ppKuuntelu()
{
    // The sound is stopped first, so that asking again restarts the story from the slider's place.
    m_palvelut.äänet.Pysäytä_äänet();
    Soita_tarina();
}

void frmYmmärtäminen::ppApunäyttö()
{
    const Ymmärtämiskysymys& kysymys = m_harjoitus->Nykyinen();
    Apunäytön_tiedot tiedot;
    // The question's data keeps the right answer first, with its clip first as well. Changing that
    // order would make the help show a wrong solution.
    tiedot.Oikea_ratkaisu = kysymys.Vaihtoehdot.front();
    tiedot.Ratkaisun_ääni = kysymys.Vaihtoehtojen_äänet.front();
    tiedot.Lisävihje_1 = kysymys.Vihje;
    tiedot.Kysymys = kysymys.Kysymys;
    Näytä_apunäyttö(m_harjoitus->Nykyinen_kysymys() + 1, tiedot, {});
}

void frmYmmärtäminen::ppSanakirja()
{
    // The latest click decides: a word from the story if it was there, otherwise an empty word
    // with the question's number, counted from 1.
    Hae_sanastosta(m_sana_tarinasta ? m_painettu_sana : QString(), m_harjoitus->Nykyinen_kysymys() + 1);
}

void frmYmmärtäminen::Lopeta()
{
    // The timers stop before the sound, so that no tick moves the exercise on after it has been
    // left.
    m_uusi_kysymys.stop();
    m_seuranta.stop();
    m_palvelut.äänet.Pysäytä_äänet();
}

} // namespace orvi
