/*
 * Shows the big-picture exercise and passes the pupil's typing, clicks and drags to the model in
 * m_harjoitus, which judges them. Lataa builds the model and the labels, Asettele_näkymä then
 * scales the spots and sets sizes, and Päivitä redraws from the model after each change. Actions
 * that may judge an answer end in Jälkeen_tuomion, which starts the timers the model asks for.
 * Labels, cards and spots are numbered from 1, while the vectors behind them count from 0.
 */
#include "programs/mettiset/reading/window/big_picture_window.h"

#include "platform/ui/colours.h"

#include "framework/content/messages.h"
#include "framework/exercise/answer_marks.h"
#include "framework/media/package_pictures.h"
#include "framework/media/sounds.h"
#include "framework/toolbar/info_text.h"
#include "framework/toolbar/toolbar.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/fonts.h"
#include "platform/ui/units.h"
#include "programs/mettiset/reading/big_picture_layout.h"

#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>

namespace orvi {

namespace {

constexpr int Punaisena_ms = 1000;

// Numbers in the typing variant pass true for `kirjoitus`; cards and squares pass false and so
// keep the default colours for a right answer. The colours for a wrong one are the defaults in
// both cases.
QString Tyyli(Isokuva::Ilme ilme, bool kirjoitus)
{
    // A spot answered by typing turns pale green under its black letters, a matched one as every right word does.
    Sanan_ulkoasu ulkoasu{.Levossa = {{0xFF, 0xFF, 0x80}, Qt::black}, .Valittu = {{0xC0, 0xC0, 0xFF}, Qt::black}};
    if (kirjoitus)
        ulkoasu.Oikein = {{0x80, 0xFF, 0x80}, Qt::black};
    switch (ilme) {
    case Isokuva::Ilme::Valittu:
        return Tyylinä(ulkoasu.Valittu);
    case Isokuva::Ilme::Vastattu:
        return Tyylinä(ulkoasu.Oikein);
    case Isokuva::Ilme::Väärin:
        return Tyylinä(ulkoasu.Väärin);
    case Isokuva::Ilme::Tavallinen:
        break;
    }
    return Tyylinä(ulkoasu.Levossa);
}

// The window filters the events of its plain labels, so clicks on all of them are handled together
// in eventFilter.
QLabel* Uusi_laatikko(QWidget* isä, QObject* suodatin, bool rivitys)
{
    auto* laatikko = new QLabel(isä);
    laatikko->setAlignment(Qt::AlignCenter);
    laatikko->setWordWrap(rivitys);
    laatikko->installEventFilter(suodatin);
    return laatikko;
}

} // namespace

// m_kirjoitussäännöt and m_erikoiskirjaimet are declared before m_kirjoitus in the class, so they
// exist when the typing box receives them; keep that order. The callbacks set up here use
// m_harjoitus, which is empty until Lataa has succeeded.
frmIsokuva::frmIsokuva(Harjoitusympäristö& ympäristö, QWidget* valikko)
    : Harjoituslomake(ympäristö, valikko), m_kuva(new QLabel(this)),
      m_kirjoitus(new Vastauslaatikko(m_kirjoitussäännöt, 40, m_erikoiskirjaimet, this)),
      m_ajastin(m_palvelut.clock,
                [this] {
                    m_harjoitus->Ajastimen_tikitys();
                    Päivitä();
                }),
      m_leike(m_palvelut.clock, [this] {
          // The model is told of the clip's end before it is asked about the timer, so the answer
          // takes that end into account.
          m_harjoitus->Leike_soitettu();
          if (m_harjoitus->Ajastin_käy())
              m_ajastin.start(Punaisena_ms);
          Päivitä();
      })
{
    setObjectName("frmIsokuva");
    m_kuva->setScaledContents(true);
    m_kuva->installEventFilter(this);
    // Without tracking, Qt reports moves only while a button is held, and the translation could
    // not follow a hovering pointer.
    m_kuva->setMouseTracking(true);
    m_kirjoitus->installEventFilter(this);
    m_kirjoitus->Kehystä(QColor(0x3E8E4F), 2);
    m_kirjoitus->hide();
    m_kytkennät.push_back(m_kirjoitus->Enter_painettu.connect([this] { Kirjoita(); }));
    m_kytkennät.push_back(m_kirjoitus->Muokattu.connect([this] { m_harjoitus->Vastaus_muuttui(); }));
}

// The exercise rows are checked first: with none, the method leaves before it touches the model or
// the labels.
bool frmIsokuva::Lataa()
{
    std::vector<Isokuvakohde> kohteet = Lue_isokuvakohteet(m_palvelut.harjoitus.Tietue.Harjoituskohteet);
    if (kohteet.empty()) {
        return Latausvirhe(Palkki().Ohjelman_otsikko(), "Tehtävää ei saada ladattua!");
    }
    const int numero = m_palvelut.harjoitus.Harjoituksen_numero;
    // A missing, short or broken spot file is a damaged program file, named to the pupil.
    m_murtokohdat = Lue_isokuvan_kohtatiedosto(
        QDir(m_palvelut.asetukset.Datakansio).filePath(Isokuvan_kohtatiedoston_nimi(numero)));
    // The count is taken here because `kohteet` is moved into the model in the next statement.
    m_ympäristö.pisteytys.Alusta_pisteytys(sizeOf(kohteet));
    // Both callbacks capture the window, and the one that plays a clip reads m_harjoitus itself.
    // It can therefore work only once emplace has finished, not while the model is being
    // constructed.
    m_harjoitus.emplace(std::move(kohteet), m_palvelut.harjoitus.Harjoituksen_alatyyppi, m_palvelut.random,
                        Isokuva::Toimet{.Kirjaa = [this](int kohta, Tapahtuma t) { Kirjaa(kohta, t); },
                                        .Sano =
                                            [this](int kohde) {
                                                m_palvelut.äänet.Pysäytä_äänet();
                                                m_palvelut.äänet.Soita_leike(m_harjoitus->Kohde(kohde).Ääninumero);
                                            }});
    // Labels of an earlier load are deleted by hand. As children of the window they would
    // otherwise stay until it is destroyed, and clearing the vectors frees only the pointers.
    for (QLabel* laatikko : m_numerot)
        delete laatikko;
    for (QLabel* laatikko : m_kortit)
        delete laatikko;
    for (QLabel* laatikko : m_ruudut)
        delete laatikko;
    m_numerot.clear();
    m_kortit.clear();
    m_ruudut.clear();
    for (int i = 1; i <= m_harjoitus->Kohtia(); ++i) {
        m_numerot.push_back(Uusi_laatikko(this, this, false));
        if (m_harjoitus->Sovellus() != 1)
            m_kortit.push_back(Uusi_laatikko(this, this, true));
        if (m_harjoitus->Sovellus() == 3)
            m_ruudut.push_back(Uusi_laatikko(this, this, false));
    }
    return true;
}

void frmIsokuva::Asettele_näkymä()
{
    // Only the geometry is redone: answers, colours and the card order stay with the model.
    const QRect alue = Työalue();
    const Isokuvan_asettelu asettelu =
        Asettele_isokuva(m_harjoitus->Sovellus(), toTwips(alue.width()), toTwips(alue.top()),
                         toTwips(alue.bottom() + 1), m_harjoitus->Kohtia());
    // The picture's area comes first, since the pixmap, the scaled spots and the later placing in
    // Päivitä all depend on it.
    m_kuva_ala = toPixels(QRectF(asettelu.kuva));
    m_kuva->setGeometry(m_kuva_ala);
    m_kuva->setPixmap(m_palvelut.kuvat.Näytä_pakettikuva(
        "isokuva.kiz", QString::number(m_palvelut.harjoitus.Harjoituksen_numero) + ".jpg", m_kuva_ala.size()));
    // The spots are scaled afresh from m_murtokohdat, not from the last scaled values, so repeated
    // resizing adds up no rounding errors.
    m_kohdat.clear();
    for (int i = 0; i < m_harjoitus->Kohtia(); ++i)
        m_kohdat.push_back(Skaalaa_kohta(m_murtokohdat[i], m_kuva_ala.size()));

    const QSize laatikko = toPixels(QRectF(QRect({}, asettelu.kirjoituslaatikko))).size();
    // Sized for two digits with a blank on either side. The fit may go down to 8, but 12 is the
    // floor: a fit of 9 still gives 12, and the number labels grow with their text in Päivitä.
    const int numerokoko = std::max(12, Sovita_fonttikoko(" XX ", sansFont(12), asettelu.kirjoituslaatikko.width(),
                                                          asettelu.kirjoituslaatikko.height(), 8, 48));
    for (QLabel* numero : m_numerot)
        numero->setFont(sansFont(numerokoko, true));
    m_kirjoitus->resize(laatikko);
    m_kirjoitus->setFont(sansFont(numerokoko));
    // One size for all cards: the one that the widest word allows.
    double korttikoko = 60;
    // Starts at 60 and can only shrink from word to word. Without cards the loop does not run, so
    // front() is not called on an empty list.
    for (int kohde = 1; kohde <= sizeOf(asettelu.kortit); ++kohde)
        korttikoko = std::min(korttikoko, Korttien_fonttikoko(m_harjoitus->Sovellus(), asettelu.kortit.front().size(),
                                                              sansFont(12), m_harjoitus->Kohde(kohde).Sana));
    for (std::size_t i = 0; i < m_kortit.size(); ++i) {
        m_kortit[i]->setGeometry(toPixels(QRectF(asettelu.kortit[i])));
        m_kortit[i]->setFont(sansFont(korttikoko));
    }
    for (std::size_t i = 0; i < m_ruudut.size(); ++i)
        m_ruudut[i]->setGeometry(toPixels(QRectF(asettelu.ruudut[i])));
    // The picture is a sibling of the labels, so it goes to the back, where it neither covers them
    // nor takes their clicks.
    m_kuva->lower();
    Päivitä();
}

// Scaled spots are relative to the picture; adding its corner gives window coordinates.
QPoint frmIsokuva::Kohdan_keskus(int kohde) const
{
    const Isokuvan_kohta& kohta = m_kohdat[kohde - 1];
    return m_kuva_ala.topLeft() + QPoint(int(kohta.x), int(kohta.y));
}

// Can be called at any time after the layout, as it takes texts, colours and places from the
// model. The typing box's text is the exception: it lives in the box and survives a redraw while
// the box is visible.
void frmIsokuva::Päivitä()
{
    const Isokuva& h = *m_harjoitus;
    const bool kirjoitus = h.Sovellus() == 1;
    const QRect sisus(QPoint(), m_kuva_ala.size() * twipsPerPixel);
    for (int i = 1; i <= h.Kohtia(); ++i) {
        QLabel& numero = Numero(i);
        numero.setText(h.Numeron_teksti(i));
        numero.setStyleSheet(inkFrameStyle() + Tyyli(h.Numeron_ilme(i), kirjoitus));
        // The label must have its final size before it is centred on the spot below.
        numero.adjustSize();
        const Isokuvan_kohta& kohta = m_kohdat[i - 1];
        // In the typing variant an answered number moves from its spot to the separate answer
        // position; in the others it stays centred on the spot.
        const bool vastattu = kirjoitus && h.Kohde_vastattu(i);
        const QPointF keskus = vastattu ? QPointF(kohta.vastaus_x, kohta.vastaus_y) : QPointF(kohta.x, kohta.y);
        QRect paikka = Keskitä(keskus * twipsPerPixel, numero.size() * twipsPerPixel);
        // Comes to the same as asking whether the spot is answered. Such a label is kept within
        // the picture, while an unanswered one stays centred even if it crosses the edge.
        if (vastattu || (!kirjoitus && h.Kohde_vastattu(i)))
            paikka = Pidä_kuvan_sisällä(paikka, sisus.size());
        numero.move(m_kuva_ala.topLeft() + toPixels(QRectF(paikka)).topLeft());
        numero.setToolTip(kirjoitus ? "Suomennos: " + h.Kohde(i).Käännös : m_palvelut.viestit.Hae_viesti(341));
        numero.show();
        numero.raise();
    }
    for (int k = 1; k <= sizeOf(m_kortit); ++k) {
        QLabel& kortti = Kortti(k);
        kortti.setText(h.Kortin_teksti(k));
        kortti.setStyleSheet(inkFrameStyle() + Tyyli(h.Kortin_ilme(k), false));
        kortti.setToolTip(m_palvelut.viestit.Hae_viesti(h.Kortti_vastattu(k) ? 343 : 339));
        // Variant 2 lays out all its cards at once; otherwise just the model's current card is
        // visible.
        kortti.setVisible(h.Sovellus() == 2 || k == h.Näkyvä_kortti());
    }
    for (int k = 1; k <= sizeOf(m_ruudut); ++k) {
        QLabel& ruutu = *m_ruudut[k - 1];
        // A square has no state of its own: it takes the look of the card with the same number.
        ruutu.setStyleSheet(inkFrameStyle() + Tyyli(h.Kortin_ilme(k), false));
        ruutu.setToolTip(m_palvelut.viestit.Hae_viesti(345));
        ruutu.show();
    }
    if (const auto kohta = h.Kirjoituskohta()) {
        const Isokuvan_kohta& paikka = m_kohdat[*kohta - 1];
        QRect laatikko =
            Keskitä(QPointF(paikka.vastaus_x, paikka.vastaus_y) * twipsPerPixel, m_kirjoitus->size() * twipsPerPixel);
        laatikko = Pidä_kuvan_sisällä(laatikko, sisus.size());
        m_kirjoitus->move(m_kuva_ala.topLeft() + toPixels(QRectF(laatikko)).topLeft());
        m_kirjoitus->setToolTip(m_palvelut.viestit.Hae_viesti(h.Vastaus_odottaa() ? 331 : 335));
        // Text is cleared only when the box comes out of hiding, so a redraw by a timer does not
        // wipe what is being typed. Code that wants an empty box hides it before calling Päivitä.
        if (!m_kirjoitus->isVisible()) {
            m_kirjoitus->clear();
            m_kirjoitus->show();
        }
        m_kirjoitus->raise();
        m_kirjoitus->setFocus();
    } else {
        m_kirjoitus->hide();
    }
}

// Spots may lie close together, so several numbers can come back, in rising order and counted from
// 1.
std::vector<int> frmIsokuva::Kohdat_pisteessä(QPoint kuvassa, bool päällä) const
{
    std::vector<int> osuvat;
    for (int i = 0; i < sizeOf(m_kohdat); ++i)
        if (päällä ? Kohdan_päällä(m_kohdat[i], kuvassa) : Kohdan_lähellä(m_kohdat[i], kuvassa))
            osuvat.push_back(i + 1);
    return osuvat;
}

void frmIsokuva::Kuvaa_painettu(QPoint kuvassa)
{
    // Each nearby spot is pressed in turn, and any press may move the typing spot. Hiding the box
    // on a change makes the final redraw open it empty.
    for (int kohde : Kohdat_pisteessä(kuvassa, false)) {
        const std::optional<int> ennen = m_harjoitus->Kirjoituskohta();
        m_harjoitus->Paina_numeroa(kohde, true);
        if (m_harjoitus->Kirjoituskohta() != ennen)
            m_kirjoitus->hide();
    }
    Päivitä();
}

// Also runs after actions that judged nothing, such as a double click beside every spot, so it
// asks the model what is pending instead of assuming a result.
void frmIsokuva::Jälkeen_tuomion()
{
    if (m_harjoitus->Ajastin_käy())
        m_ajastin.start(Punaisena_ms);
    // A negative clip length counts as 0, so the wait is started all the same.
    if (m_harjoitus->Odottaa_leikettä())
        m_leike.start(std::max(0, m_palvelut.äänet.Leikkeen_kesto()));
    AsetaINFO();
    if (m_harjoitus->Valmis())
        Harjoitus_valmis();
    Päivitä();
}

void frmIsokuva::Kirjoita()
{
    // No result means nothing was judged, and the box is left exactly as it is. A wrong answer
    // stays in the box with its marks; a right one hides it.
    const std::optional<Kirjoitustulos> tulos = m_harjoitus->Kirjoita(m_kirjoitus->toPlainText());
    if (!tulos)
        return;
    if (tulos->oikein) {
        m_kirjoitus->hide();
    } else {
        m_kirjoitus->Tulosta_Palaute_Näytölle(tulos->merkitty.Teksti, tulos->merkitty.Värit);
    }
    Jälkeen_tuomion();
}

// The number labels are tried before the picture, since they lie on top of it. Where labels
// overlap, the lowest number gets the drop.
void frmIsokuva::Pudota(QPoint ikkunassa)
{
    for (int i = 1; i <= m_harjoitus->Kohtia(); ++i)
        if (Numero(i).geometry().contains(ikkunassa)) {
            m_harjoitus->Pudota_numerolle(i);
            Jälkeen_tuomion();
            return;
        }
    // A drop beside the labels still counts when it is near a spot; with several near, the lowest
    // number takes it. Anywhere else the model is not called.
    if (m_kuva_ala.contains(ikkunassa)) {
        const std::vector<int> osuvat = Kohdat_pisteessä(ikkunassa - m_kuva_ala.topLeft(), false);
        if (!osuvat.empty()) {
            m_harjoitus->Pudota_numerolle(osuvat.front());
            Jälkeen_tuomion();
        }
    }
}

void frmIsokuva::Näytä_osoitettu(QObject* kohde)
{
    // Gives the position from 1, or 0 when absent, so the result can serve directly as the
    // condition in the chain below.
    const auto indeksi = [kohde](const std::vector<QLabel*>& joukko) {
        const auto löytö = std::ranges::find(joukko, kohde);
        return löytö == joukko.end() ? 0 : int(löytö - joukko.begin()) + 1;
    };
    const Isokuva& h = *m_harjoitus;
    int viesti = 0;
    if (kohde == m_kirjoitus) {
        viesti = h.Vastaus_odottaa() ? 332 : 336;
    } else if (const int numero = indeksi(m_numerot)) {
        const Isokuva::Ilme ilme = h.Numeron_ilme(numero);
        // In the typing variant a wrong number gets 338 like an open one; in the others wrong
        // gives 0, which is handled below.
        viesti = h.Sovellus() == 1                 ? (ilme == Isokuva::Ilme::Vastattu ? 334 : 338)
                 : ilme == Isokuva::Ilme::Vastattu ? 344
                 : ilme == Isokuva::Ilme::Väärin   ? 0
                                                   : 342;
    } else if (const int kortti = indeksi(m_kortit)) {
        const Isokuva::Ilme ilme = h.Kortin_ilme(kortti);
        viesti = ilme == Isokuva::Ilme::Vastattu ? 344 : ilme == Isokuva::Ilme::Väärin ? 0 : 340;
    } else if (indeksi(m_ruudut)) {
        viesti = 346;
    } else {
        // The picture itself ends here and leaves the info line unchanged.
        return;
    }
    // A box marked wrong has no pointing text of its own: the line keeps the count of right and wrong answers.
    if (viesti == 0)
        return AsetaINFO();
    Palkki().Näytä_infoteksti(Muodosta_koodietuliite(u'c', 0) + m_palvelut.viestit.Hae_viesti(viesti));
}

bool frmIsokuva::eventFilter(QObject* kohde, QEvent* tapahtuma)
{
    // The filter is installed in the constructor, so events can arrive before there is a model;
    // false lets them pass.
    if (!m_harjoitus)
        return false;
    if (tapahtuma->type() == QEvent::Enter)
        Näytä_osoitettu(kohde);
    if (kohde == m_kuva && tapahtuma->type() == QEvent::MouseMove && m_harjoitus->Sovellus() == 1) {
        // The picture tells the translation of the last spot under the pointer.
        QString selitys;
        // Where spots overlap, the highest number wins. With no spot under the pointer the text
        // stays empty, which clears the old tooltip.
        for (int osuva : Kohdat_pisteessä(static_cast<QMouseEvent*>(tapahtuma)->position().toPoint(), true))
            selitys = "Suomennos: " + m_harjoitus->Kohde(osuva).Käännös;
        Aseta_tooltip(*m_kuva, selitys);
    }
    // The typing box keeps its own mouse handling, for placing the cursor and selecting text.
    if (kohde == m_kirjoitus)
        return Harjoituslomake::eventFilter(kohde, tapahtuma);
    const auto* hiiri = dynamic_cast<QMouseEvent*>(tapahtuma);
    // Moves end here too: Qt gives them no button of their own, even during a drag, so a drag is
    // known by its press and release alone.
    if (!hiiri || hiiri->button() != Qt::LeftButton)
        return Harjoituslomake::eventFilter(kohde, tapahtuma);
    auto* ohjain = static_cast<QWidget*>(kohde);
    // Qt sends the release to the widget that was pressed, wherever the pointer is by then. Window
    // coordinates let Pudota find what lies under it.
    const QPoint ikkunassa = ohjain->mapTo(this, hiiri->position().toPoint());
    const auto indeksi = [](const std::vector<QLabel*>& joukko, QObject* kohde) {
        const auto löytö = std::ranges::find(joukko, kohde);
        return löytö == joukko.end() ? 0 : int(löytö - joukko.begin()) + 1;
    };
    const int numero = indeksi(m_numerot, kohde), kortti = indeksi(m_kortit, kohde), ruutu = indeksi(m_ruudut, kohde);
    switch (tapahtuma->type()) {
    case QEvent::MouseButtonPress:
        if (numero) {
            // Remembered before the press, because the press itself may change the typing spot.
            const std::optional<int> ennen = m_harjoitus->Kirjoituskohta();
            m_harjoitus->Paina_numeroa(numero);
            // The box opens empty at another spot: what was typed for the last one is not this one's answer.
            if (m_harjoitus->Kirjoituskohta() != ennen)
                m_kirjoitus->hide();
            m_ympäristö.pisteytys.Näytä_kohdan_arvo(m_harjoitus->Sovellus() == 1 ? numero
                                                                                 : m_harjoitus->Vihjeen_paikka(numero));
        } else if (kortti && m_harjoitus->Paina_korttia(kortti)) {
            // A drag begins only if the model accepted the press; a square also needs an empty
            // sound queue.
            m_raahattu = kortti;
        } else if (ruutu && m_palvelut.äänet.Äänijono().empty() && m_harjoitus->Paina_ruutua(ruutu)) {
            m_raahattu = ruutu;
        } else if (kohde == m_kuva && !m_harjoitus->Lukittu()) {
            Kuvaa_painettu(hiiri->position().toPoint());
            // Kuvaa_painettu has already redrawn the window.
            return true;
        }
        Päivitä();
        return true;
    case QEvent::MouseButtonRelease:
        // The drag is cleared before the drop is handled, so one press gives at most one drop, and
        // a release without a drag does nothing.
        if (std::exchange(m_raahattu, std::nullopt))
            Pudota(ikkunassa);
        return true;
    // Qt sends press and release before the double click, so the press branch has already run for
    // the same label.
    case QEvent::MouseButtonDblClick:
        if (numero) {
            m_harjoitus->Kaksoisnapsauta_numeroa(numero);
        } else if (kortti) {
            m_harjoitus->Kaksoisnapsauta_korttia(kortti);
        } else if (kohde == m_kuva && !m_harjoitus->Lukittu()) {
            // A double click must hit the spot itself, while a single press also takes spots
            // nearby.
            for (int osuva : Kohdat_pisteessä(hiiri->position().toPoint(), true))
                m_harjoitus->Kaksoisnapsauta_numeroa(osuva);
        }
        Jälkeen_tuomion();
        return true;
    default:
        return Harjoituslomake::eventFilter(kohde, tapahtuma);
    }
}

void frmIsokuva::keyPressEvent(QKeyEvent* tapahtuma)
{
    if (tapahtuma->key() == Qt::Key_Return || tapahtuma->key() == Qt::Key_Enter) {
        // Enter pressed in the typing box is reported by its own signal and goes to Kirjoita
        // instead.
        m_harjoitus->Enter();
        Jälkeen_tuomion();
        return;
    }
    Harjoituslomake::keyPressEvent(tapahtuma);
}

void frmIsokuva::AsetaINFO()
{
    if (m_harjoitus)
        Näytä_pysyvä_inforivi(m_harjoitus->Oikeat(), m_harjoitus->Väärät());
}

void frmIsokuva::ppKuuntelu()
{
    // Stops the current sound even if the model then has nothing to play.
    m_palvelut.äänet.Pysäytä_äänet();
    m_harjoitus->Kuuntele();
}

void frmIsokuva::ppApunäyttö()
{
    // The spot with the solution, the number displayed and the item charged come as separate
    // values from the model; do not use one for another.
    const Isokuva::Apunäyttö apu = m_harjoitus->Apunäytön_kohde();
    const Isokuvakohde& kohde = m_harjoitus->Kohde(apu.kohde);
    Apunäytön_tiedot tiedot;
    tiedot.Oikea_ratkaisu = kohde.Sana;
    tiedot.Ratkaisun_ääni = kohde.Ääninumero;
    tiedot.Suomennos = kohde.Käännös;
    tiedot.Kysymys = QString::number(apu.numero);
    Näytä_apunäyttö(apu.maksaja, tiedot, {});
    Päivitä();
}

// Both timers must stop: a late clip end could otherwise start the other one and redraw an
// exercise that has ended.
void frmIsokuva::Lopeta()
{
    m_ajastin.stop();
    m_leike.stop();
}

} // namespace orvi
