/*
 * Lays out, draws and runs a page of nine squares, where the middle one holds the topic button and
 * the hyphen check box stands below that button. Asettele computes the squares in twips on each
 * resize, and painting, tooltips, mouse and keyboard all convert the same m_ruudut to pixels, so
 * they agree on where a box is. Sanakoe_laatikossa decides, from the box and the hyphen setting,
 * whether a box starts anything. The page itself starts no test; it reports choices through its
 * signals.
 */
#include "programs/mettiset/menu/word_test_page.h"

#include "platform/ui/colours.h"

#include "platform/base/numbers.h"
#include "platform/ui/pictures.h"
#include "platform/ui/units.h"
#include "programs/mettiset/menu/word_tests.h"
#include "programs/mettiset/shared/areas.h"
#include "programs/mettiset/shared/text_fitting.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace orvi {

namespace {

const QString Selite = QStringLiteral("Käytä tavuviivoja");
// The search for the legend's font size in Asettele stops here, even if the text is still wider
// than the topic button.
constexpr int Pienin_selite = 6;

} // namespace

std::array<QRect, 9> Aloitusruudut(int leveys, int korkeus)
{
    // On a wide page the squares fill their strips' height: a margin at the top and the bottom keeps the first and
    // the last row clear of the bars.
    const int reuna = std::max(50, roundToEven(korkeus / 40.0));
    // For a height of 6000 the margin is 150 and a row is 1900, so the rows start at 150, 2050 and
    // 3950. Below a height of 2000 the margin stays at 50. The row stays a fraction and only its
    // multiple is rounded, so rounding errors do not add up down the page.
    const double rivi = (korkeus - 2 * reuna) / 3.0;
    const std::vector<QRect> kaista = Jaa_alue_ruutuihin(3, leveys, roundToEven(rivi), 50, 0, true);
    std::array<QRect, 9> ruudut;
    for (int b = 0; b < 9; ++b) {
        const int kaistan_rivi = b / 3;
        ruudut[b] = kaista[b % 3].translated(0, reuna + roundToEven(kaistan_rivi * rivi));
    }
    return ruudut;
}

// The button is built from the member m_lataaja, because the parameter has been moved from by
// then. This works only while m_lataaja is declared before m_aihepiiri in the class.
Sanakokeiden_alku::Sanakokeiden_alku(Kuvanlataaja lataaja, Sanakoesivun_vihjeet vihjeet, QWidget* parent,
                                     const TextMeasurer& mittaa)
    : QWidget(parent), m_lataaja(std::move(lataaja)), m_mittaa(mittaa), m_vihjeet(std::move(vihjeet)),
      m_aihepiiri(m_lataaja, this, mittaa), m_ruutu(this)
{
    m_yhteydet.push_back(m_aihepiiri.MouseUp.connect([this](const Hiiren_tila&) { Aihepiiri_valittu(); }));
    // Only the pupil's click sends Tavuviivat_muuttuivat; a call to Aseta_tavuviivat from outside
    // changes the page without this signal.
    m_yhteydet.push_back(m_ruutu.Click.connect([this] {
        Aseta_tavuviivat(m_ruutu.arvo() == 1);
        Tavuviivat_muuttuivat(m_tavuviivat);
    }));
    m_ruutu.setToolTippi(m_vihjeet.tavuviivat);
    m_yhteydet.push_back(
        m_aihepiiri.MouseMove.connect([this](const Hiiren_tila&) { Osoittimen_selite(m_vihjeet.aihepiirin_selite); }));
    m_yhteydet.push_back(m_ruutu.MouseMove.connect([this](const Hiiren_tila&) {
        Osoittimen_selite(m_tavuviivat ? m_vihjeet.ei_tavuviivojen_selite : m_vihjeet.tavuviivojen_selite);
    }));
    // Without tracking, Qt sends move events only while a mouse button is held, and the info line
    // would not follow the pointer. The focus policy lets the page take the keyboard by Tab and by
    // click.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

// The pictures are loaded afresh because the fading is done in m_kuvat[8] itself: only a new copy
// brings the clear picture back when the hyphens are switched off.
void Sanakokeiden_alku::Aseta_tavuviivat(bool käytössä)
{
    m_tavuviivat = käytössä;
    m_ruutu.setArvo(käytössä ? 1 : 0);
    m_ruutu.setToolTippi(käytössä ? m_vihjeet.ei_tavuviivoja : m_vihjeet.tavuviivat);
    Lataa_kuvat();
    update();
}

void Sanakokeiden_alku::Lataa_kuvat()
{
    for (int b = 0; b < 9; ++b) {
        m_kuvat[b] = b == 4 ? QImage() : m_lataaja({"Genpics.ozz", b + 1, {}, 1});
        // A box of 200 x 200 on a screen with ratio 2 gets a picture of 400 x 400. expandedTo
        // keeps a box without area at one pixel, since scaling to an empty size gives no image.
        if (m_kuvat[b].isNull())
            continue;
        // At the screen's own resolution, so that a scaled screen does not stretch it once more.
        m_kuvat[b] = m_kuvat[b].scaled(toPixels(m_ruudut[b]).size().expandedTo({1, 1}) * devicePixelRatioF(),
                                       Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Without this ratio the painter would draw the 400-pixel picture at twice the size of its
        // box.
        m_kuvat[b].setDevicePixelRatio(devicePixelRatioF());
    }
    // The hidden-word test cannot show hyphens: its box fades.
    if (m_tavuviivat && !m_kuvat[8].isNull())
        Sävytä_kuva(m_kuvat[8], 0, 150);
}

void Sanakokeiden_alku::resizeEvent(QResizeEvent*)
{
    Asettele();
}

// The order matters: the button is placed from the squares, the check box from the button, and the
// legend from the check box. The pictures come last, as they are scaled to the new squares.
void Sanakokeiden_alku::Asettele()
{
    m_ruudut = Aloitusruudut(toTwips(width()), toTwips(height()));
    const QRect B = toPixels(m_ruudut[4]);
    // The button takes the middle half of box 4: in a box 200 high it starts 50 below the top and
    // is 100 high.
    m_aihepiiri.setGeometry(B.left(), roundToEven(B.top() + B.height() / 4.0), B.width(),
                            roundToEven(B.height() / 2.0));
    m_aihepiiri.raise();
    auto& o = m_aihepiiri.Muokkaa();
    m_aihepiiri.Aseta_vihjeteksti(m_vihjeet.aihepiiri);
    m_aihepiiri.Aseta_kehyksen_väri(Tyyni_kehys);
    m_aihepiiri.Hae_yläkuva({"pin.kiz", 17, {}, 1});
    o.TopPicture = true;
    o.toptext = QStringLiteral("Valitse aihepiiri");
    o.toptextFontSize = m_aihepiiri.Ylätekstin_suurin_fonttikoko(o.toptext, 8, 60);
    m_aihepiiri.Keskitä_yläteksti();
    m_aihepiiri.Päivitä_yläkuva();

    const QRect nappi = m_aihepiiri.geometry();
    const int sivu = roundToEven(0.3 * nappi.height());
    // The check box is centred in the gap between the button and the bottom row: with a button 100
    // high and a gap of 130, its side is 30 and it stands 50 below the button.
    const int rako = toPixels(m_ruudut[6]).top() - (nappi.top() + nappi.height());
    m_ruutu.setGeometry(nappi.left(), roundToEven((rako - sivu) / 2.0 + nappi.top() + nappi.height()), sivu, sivu);
    m_selite = QPoint(roundToEven(m_ruutu.x() + m_ruutu.width() + 0.01 * width()), m_ruutu.y());
    // Starting again from 60 at each layout lets the text grow back when the page is enlarged. It
    // shrinks by 2 until its right end is within the button's right edge.
    m_selitteen_koko = 60;
    while (m_selitteen_koko > Pienin_selite &&
           m_selite.x() + m_mittaa(Selite, sansFont(m_selitteen_koko), 0).width() > nappi.left() + nappi.width())
        m_selitteen_koko -= 2;

    const QImage pinta = m_lataaja({"pin.kiz", 28, {}, 1});
    m_pinta = pinta.isNull() ? QPixmap() : QPixmap::fromImage(pinta);
    Lataa_kuvat();
    update();
}

void Sanakokeiden_alku::paintEvent(QPaintEvent*)
{
    QPainter piirtäjä(this);
    if (!m_pinta.isNull())
        drawTiled(piirtäjä, rect(), m_pinta);
    else
        piirtäjä.fillRect(rect(), QColor(0xFA, 0xF7, 0xF0));
    for (int b = 0; b < 9; ++b) {
        if (b == 4)
            continue;
        const QRect ruutu = toPixels(m_ruudut[b]);
        piirtäjä.fillRect(ruutu, Qt::white);
        if (!m_kuvat[b].isNull())
            piirtäjä.drawImage(ruutu.topLeft(), m_kuvat[b]);
        // The frame shows only while the page has the focus, though the mark itself is kept.
        // Moving it in by 2 keeps the 4-pixel pen within the box.
        if (m_merkitty == b && hasFocus()) {
            piirtäjä.setPen(QPen(QColor(255, 255, 0), 4));
            piirtäjä.drawRect(ruutu.adjusted(2, 2, -2, -2));
        }
    }
    piirtäjä.setFont(sansFont(m_selitteen_koko));
    piirtäjä.setPen(inkColour);
    piirtäjä.drawText(QRect(m_selite, QSize(width(), height())), Qt::AlignLeft | Qt::AlignTop, Selite);
}

namespace {

// A box that starts a test says so, and then what kind of test it is.
const QString Käynnistä_harjoitus = QStringLiteral("Käynnistä harjoitus");

QString Ruudun_vihje(const QString& koe)
{
    return koe.isEmpty() ? Käynnistä_harjoitus : Käynnistä_harjoitus + u'\n' + koe;
}

// The faded box says why it starts nothing, and how to start it.
const QString Piilosanat_ilman_tavuviivoja = QStringLiteral(
    "Piilosanoja ei voi pelata tavuviivoin. Poista merkki ruudusta Käytä tavuviivoja, niin voit pelata.");

} // namespace

bool Sanakokeiden_alku::event(QEvent* tapahtuma)
{
    // Every box that starts a test tells what kind of test it is, for as long as the pointer stays on that box.
    if (tapahtuma->type() == QEvent::ToolTip) {
        const auto* vihje = static_cast<QHelpEvent*>(tapahtuma);
        for (int b = 0; b < 9; ++b) {
            const QRect ruutu = toPixels(m_ruudut[b]);
            if (!ruutu.contains(vihje->pos()))
                continue;
            // Box 4 gives an empty text, as it starts no test and is not box 8. The loop then
            // breaks and any tip still showing is hidden below.
            const QString teksti = Sanakoe_laatikossa(b, m_tavuviivat) ? Ruudun_vihje(m_vihjeet.ruutujen_vihjeet[b])
                                   : b == 8 && m_tavuviivat            ? Piilosanat_ilman_tavuviivoja
                                                                       : QString();
            if (teksti.isEmpty())
                break;
            QToolTip::showText(vihje->globalPos(), teksti, this, ruutu);
            return true;
        }
        QToolTip::hideText();
        tapahtuma->ignore();
        return true;
    }
    return QWidget::event(tapahtuma);
}

// Moves over the topic button and the check box arrive through the signals connected in the
// constructor. The part of box 4 round the button counts as empty space and clears the info line.
void Sanakokeiden_alku::mouseMoveEvent(QMouseEvent* event)
{
    for (int b = 0; b < 9; ++b)
        if (b != 4 && toPixels(m_ruudut[b]).contains(event->pos()))
            return Osoittimen_selite(b == 8 && m_tavuviivat ? Piilosanat_ilman_tavuviivoja : m_vihjeet.ruudun_selite);
    Osoittimen_selite(QString());
}

void Sanakokeiden_alku::keyPressEvent(QKeyEvent* event)
{
    // Digits and Enter on the number pad carry KeypadModifier, so it is left out of the check; any
    // other modifier passes the key on.
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return event->ignore();
    const int näppäin = event->key();
    // The boxes stand three by three round the topic button in the middle, which the mark passes over.
    const auto siirry = [this](int askel) {
        // The first arrow marks box 0, whatever its direction. After that the step wraps round:
        // left from 0 gives 8, and adding 9 keeps the remainder from going negative. Down from 1
        // would land on 4, so it steps once more to 7.
        int b = m_merkitty.value_or(0);
        if (m_merkitty)
            do
                b = (b + askel + 9) % 9;
            while (b == 4);
        m_merkitty = b;
    };
    // Digits skip the middle box as well: 4 marks box 3, 5 marks box 5 and 8 marks box 8. Enter or
    // Space without a mark falls through to ignore.
    if (näppäin == Qt::Key_Right)
        siirry(1);
    else if (näppäin == Qt::Key_Left)
        siirry(-1);
    else if (näppäin == Qt::Key_Down)
        siirry(3);
    else if (näppäin == Qt::Key_Up)
        siirry(-3);
    else if (näppäin >= Qt::Key_1 && näppäin <= Qt::Key_8)
        m_merkitty = näppäin - Qt::Key_1 < 4 ? näppäin - Qt::Key_1 : näppäin - Qt::Key_1 + 1;
    else if ((näppäin == Qt::Key_Return || näppäin == Qt::Key_Enter || näppäin == Qt::Key_Space) && m_merkitty) {
        // On the faded box 8 the key is consumed but starts nothing.
        if (Sanakoe_laatikossa(*m_merkitty, m_tavuviivat))
            Sanakoe_valittu(*m_merkitty);
        return;
    } else
        return event->ignore();
    // Each branch that gets here has just set the mark, so it can be read without a check.
    Osoittimen_selite(*m_merkitty == 8 && m_tavuviivat ? Piilosanat_ilman_tavuviivoja : m_vihjeet.ruudun_selite);
    update();
}

void Sanakokeiden_alku::mouseReleaseEvent(QMouseEvent* event)
{
    // Box 4 has no test, so a click beside the topic button does nothing. The method returns
    // straight after the signal and reads no page state once the handlers have run.
    for (int b = 0; b < 9; ++b)
        if (toPixels(m_ruudut[b]).contains(event->pos()) && Sanakoe_laatikossa(b, m_tavuviivat)) {
            Sanakoe_valittu(b);
            return;
        }
}

} // namespace orvi
