/*
 * Puts a drawn button, with a picture face and an optional ball on it, into a Qt widget. The state
 * lives in m_malli; this widget turns pointer, keyboard and focus events into its Liike, Painallus
 * and Vapautus, and Raportoi passes the events they return to the host's handlers. Setters change
 * the model and ask for a repaint, and paintEvent draws from a small store of finished faces.
 * m_kaappaus names the area that holds the pointer, and Tahdista_koko brings the model's size up
 * to the widget's. Handlers may destroy the button, so the mouse methods call them last.
 */
#include "programs/mettiset/controls/button.h"

#include "platform/base/numbers.h"
#include "platform/ui/units.h"
#include "programs/mettiset/controls/button_geometry.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace orvi {

Näppäin::Näppäin(Kuvanlataaja lataaja, QWidget* parent, TextMeasurer mittaa)
    : QWidget(parent), m_malli(std::move(lataaja), std::move(mittaa))
{
    // Without tracking, Qt reports moves only while a mouse button is down, and the face could not
    // react to a pointer over it.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    m_malli.Aseta_tarkkuus(devicePixelRatioF());
    m_malli.ilmoita = [this](const QString& viesti) {
        QMessageBox::information(this, QApplication::applicationDisplayName(), viesti);
    };
}

void Näppäin::Lataa(const Ominaisuusvarasto& varasto)
{
    m_malli.Lataa(varasto);
    m_näyttöaika.reset(); // a loaded show time takes effect only when the host sets it
    update();
}

void Näppäin::Aseta_kehyksen_leveys(double leveys)
{
    m_malli.Aseta_kehyksen_leveys(leveys);
    // The next paintEvent reloads the upper picture before drawing; several changes before one
    // paint cost a single reload.
    m_piirto_odottaa = true;
    update();
}

void Näppäin::Aseta_kehyksen_tyyli(int tyyli)
{
    m_malli.Aseta_kehyksen_tyyli(tyyli);
    update();
}

void Näppäin::Aseta_kehyksen_väri(const QColor& väri)
{
    m_malli.Aseta_kehyksen_väri(väri);
    update();
}

void Näppäin::Aseta_kehyksen_pyöristys(int pyöristys)
{
    m_malli.Aseta_kehyksen_pyöristys(pyöristys);
    update();
}

void Näppäin::Aseta_pallon_näkyvyys(bool näkyy)
{
    m_malli.Aseta_pallon_näkyvyys(näkyy);
    update();
}

void Näppäin::Aseta_pallon_pyöristys(int pyöristys)
{
    m_malli.Aseta_pallon_pyöristys(pyöristys);
    update();
}

void Näppäin::Aseta_pallon_leveys(int leveys)
{
    m_malli.Aseta_pallon_leveys(leveys);
    update();
}

void Näppäin::Aseta_pallon_vasen(int vasen)
{
    m_malli.Aseta_pallon_vasen(vasen);
    update();
}

void Näppäin::Aseta_pallon_ylä(int ylä)
{
    m_malli.Aseta_pallon_ylä(ylä);
    update();
}

void Näppäin::Aseta_vihjeen_näyttöaika(int millisekunnit)
{
    m_malli.Muokkaa().ToolTipShowTime = millisekunnit;
    m_näyttöaika = millisekunnit;
}

void Näppäin::Hae_yläkuva(const Kuvalähde& lähde, bool venytä)
{
    // The size goes first, so that the model fetches the picture knowing the widget's present
    // size. If it changed, the next paint also reloads the picture.
    Tahdista_koko();
    m_malli.Hae_yläkuva(lähde, venytä);
    update();
}

void Näppäin::Pinnoita_yläkuva(const Kuvalähde& lähde)
{
    Tahdista_koko();
    m_malli.Pinnoita_yläkuva(lähde);
    update();
}

void Näppäin::Hae_pallokuva(const Kuvalähde& lähde, bool venytä)
{
    Tahdista_koko();
    m_malli.Hae_pallokuva(lähde, venytä);
    update();
}

void Näppäin::Päivitä_yläkuva(bool lataa_uudelleen)
{
    Tahdista_koko();
    m_malli.Päivitä_yläkuva(lataa_uudelleen);
    update();
}

void Näppäin::Päivitä_pallo()
{
    Tahdista_koko();
    m_malli.Päivitä_pallo();
    update();
}

void Näppäin::Päivitä_edistymispalkki()
{
    Tahdista_koko();
    m_malli.Päivitä_edistymispalkki();
    update();
}

void Näppäin::Keskitä_yläteksti()
{
    Tahdista_koko();
    m_malli.Keskitä_yläteksti();
}

int Näppäin::Ylätekstin_suurin_fonttikoko(const QString& teksti, int pienin, int Suurin)
{
    // Not const although it only asks: bringing the size up to date may change the model and mark
    // a reload.
    Tahdista_koko();
    return m_malli.Ylätekstin_suurin_fonttikoko(teksti, pienin, Suurin);
}

double Näppäin::Pallon_suurin_fonttikoko(const QString& teksti)
{
    Tahdista_koko();
    return m_malli.Pallon_suurin_fonttikoko(teksti);
}

int Näppäin::Yläkuvan_leveys()
{
    Tahdista_koko();
    return m_malli.Yläkuvan_leveys();
}

int Näppäin::Yläkuvan_korkeus()
{
    Tahdista_koko();
    return m_malli.Yläkuvan_korkeus();
}

bool Näppäin::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* vihje = static_cast<QHelpEvent*>(event);
        // An empty text, given outside the areas, hides a tooltip that is showing. With no time
        // set, -1 lets Qt choose it by the length of the text.
        QToolTip::showText(vihje->globalPos(), Vihje_kohdassa(vihje->pos()), this, {}, m_näyttöaika.value_or(-1));
        return true;
    }
    return QWidget::event(event);
}

QString Näppäin::Vihje_kohdassa(QPoint kohta) const
{
    return Alue_kohdassa(kohta) == Alue::Ei ? QString() : m_malli.Ominaisuudet().ToolTipTeksti;
}

namespace {

QPainterPath Pyöristetty(const QRect& alue, int halkaisija)
{
    QPainterPath polku;
    polku.addRoundedRect(alue, halkaisija / 2.0, halkaisija / 2.0);
    return polku;
}

} // namespace

void Näppäin::paintEvent(QPaintEvent*)
{
    // Done before the key is taken, so that the key describes the reloaded pictures.
    if (std::exchange(m_piirto_odottaa, false))
        m_malli.Päivitä_yläkuva(true);
    const Ilmeen_avain avain = Nykyinen_avain();
    auto ilme = std::ranges::find(m_ilmeet, avain, &Ilme::avain);
    if (ilme == m_ilmeet.end()) {
        constexpr std::size_t Muistettavat = 4; // at rest, under the pointer, held, and one more
        // The face drawn earliest goes, however lately it was used. push_back may move the
        // elements, so the iterator is taken anew after it.
        if (m_ilmeet.size() == Muistettavat)
            m_ilmeet.erase(m_ilmeet.begin());
        m_ilmeet.push_back({avain, Piirrä_ilme()});
        ilme = std::prev(m_ilmeet.end());
    }
    QPainter(this).drawImage(0, 0, ilme->kuva);
}

Näppäin::Ilmeen_avain Näppäin::Nykyinen_avain() const
{
    // Everything that Piirrä_ilme draws from must have its part here, or an old face would be
    // shown after a change. While the ball is hidden its fields hold fixed values, so changes to
    // them do not call for a new face.
    const auto& o = m_malli.Ominaisuudet();
    return {.koko = size(),
            .tarkkuus = devicePixelRatioF(),
            .napin_kulma = m_malli.Napin_kulma(),
            .kuvan_kulma = m_malli.Kuvan_kulma(),
            .pallon_kulma = o.ballVisible ? m_malli.Pallon_kulma() : 0,
            .kuva = Alueen_pikselit(Alue::Kuva),
            .pallo = o.ballVisible ? Alueen_pikselit(Alue::Pallo) : QRect(),
            .kuvan_väri = o.TopColor.rgba(),
            .pallon_väri = o.ballVisible ? o.BallColor.rgba() : 0,
            .pallo_näkyy = o.ballVisible,
            .kehys = m_malli.Kehys().cacheKey(),
            .näkymät = m_malli.Näkymien_lähteet()};
}

QImage Näppäin::Piirrä_ilme() const
{
    // Painted on a see-through picture as it was painted on the window, so that the picture over the board gives
    // the pixels the shapes clipped on the board gave.
    const double tarkkuus = devicePixelRatioF();
    // Sized in device pixels: a button of 100 x 40 at a ratio of 1.5 gives 150 x 60, while drawing
    // goes on in widget units.
    QImage kuva((QSizeF(size()) * tarkkuus).toSize(), QImage::Format_ARGB32_Premultiplied);
    kuva.setDevicePixelRatio(tarkkuus);
    kuva.fill(Qt::transparent);
    const auto& o = m_malli.Ominaisuudet();
    QPainter piirtäjä(&kuva);
    piirtäjä.setRenderHint(QPainter::Antialiasing);
    piirtäjä.setClipPath(Pyöristetty(rect(), m_malli.Napin_kulma()));
    piirtäjä.drawImage(0, 0, m_malli.Kehys());

    const QRect alue = Alueen_pikselit(Alue::Kuva);
    // Each clip narrows the one before: the face stays within the button's rounded corners, and
    // the ball further down within the face.
    piirtäjä.setClipPath(Pyöristetty(alue, m_malli.Kuvan_kulma()), Qt::IntersectClip);
    piirtäjä.fillRect(alue, o.TopColor);
    if (const QImage näkymä = m_malli.Kuvan_näkymä(); !näkymä.isNull())
        piirtäjä.drawImage(alue.topLeft(), näkymä);

    if (o.ballVisible) {
        const QRect pallo = Alueen_pikselit(Alue::Pallo);
        piirtäjä.setClipPath(Pyöristetty(pallo, m_malli.Pallon_kulma()), Qt::IntersectClip);
        piirtäjä.fillRect(pallo, o.BallColor);
        if (const QImage näkymä = m_malli.Pallon_näkymä(); !näkymä.isNull())
            piirtäjä.drawImage(pallo.topLeft(), näkymä);
    }
    piirtäjä.end();
    return kuva;
}

void Näppäin::resizeEvent(QResizeEvent*)
{
    Tahdista_koko();
}

void Näppäin::Tahdista_koko()
{
    // A hidden widget hears of its size only when it is shown, but hosts load pictures before that.
    const QSizeF koko(toTwips(width()), toTwips(height()));
    // Without this check each call that syncs the size would mark a reload.
    if (koko == m_malli.Koko())
        return;
    m_malli.Aseta_koko(koko);
    m_piirto_odottaa = true;
}

QRect Näppäin::Alueen_pikselit(Alue alue) const
{
    const QRect kuva = toPixels(m_malli.Kuvan_alue());
    // The model gives the ball's place from the face's corner, while the widget needs it from its
    // own.
    if (alue == Alue::Pallo)
        return toPixels(m_malli.Pallon_alue()).translated(kuva.topLeft());
    return kuva;
}

Näppäin::Alue Näppäin::Alue_kohdassa(QPoint kohta) const
{
    // The ball lies on the face, so it is asked first, and here by its rectangle, not its circle.
    if (m_malli.Ominaisuudet().ballVisible && Alueen_pikselit(Alue::Pallo).contains(kohta))
        return Alue::Pallo;
    if (Alueen_pikselit(Alue::Kuva).contains(kohta))
        return Alue::Kuva;
    return Alue::Ei;
}

void Näppäin::mouseMoveEvent(QMouseEvent* event)
{
    // The capturing area keeps the pointer until a move outside it, and positions are counted from
    // that area's corner.
    const Alue alue = m_kaappaus != Alue::Ei ? m_kaappaus : Alue_kohdassa(event->pos());
    if (alue == Alue::Ei || !m_malli.Ominaisuudet().Enabled)
        return;
    Liike(alue, Hiiren_tila_tapahtumasta(*event, Alueen_pikselit(alue).topLeft()));
}

void Näppäin::leaveEvent(QEvent*)
{
    // The pointer left the window without a move on the ring: what a move outside would have done.
    if (m_kaappaus != Alue::Ei && m_malli.Ominaisuudet().Enabled)
        Liike(m_kaappaus, {0, 0, -1, -1});
}

void Näppäin::Liike(Alue alue, const Hiiren_tila& tila)
{
    const QSizeF koko = alue == Alue::Pallo ? m_malli.Pallon_alue().size() : m_malli.Kuvan_alue().size();
    const bool sisällä = Osuu_alueeseen({tila.X, tila.Y}, koko);
    // A move outside lets go of the area; the next event then looks for one by position.
    m_kaappaus = sisällä ? alue : Alue::Ei;
    if (sisällä && alue == Alue::Kuva && m_malli.Ominaisuudet().ballVisible) {
        // Inside the ball's circle the ball takes over.
        const QRectF pallo = m_malli.Pallon_alue();
        // With a ball 300 wide and centred at (400, 400), a pointer at (490, 520) is 150 away and
        // goes to the ball; at (491, 520) the distance rounds to 151 and the face keeps it. The
        // event itself is still told in the face's coordinates; positions from the ball's corner
        // begin with the next one.
        const int etäisyys = roundToEven(std::hypot(tila.X - pallo.center().x(), tila.Y - pallo.center().y()));
        if (pallo.width() / 2 >= etäisyys)
            m_kaappaus = Alue::Pallo;
    }
    const auto tapahtumat = m_malli.Liike(sisällä);
    update();
    // Last, because a handler may destroy the button; the repaint is asked for before that.
    Raportoi(tapahtumat, tila);
}

void Näppäin::mousePressEvent(QMouseEvent* event)
{
    const Alue alue = m_kaappaus != Alue::Ei ? m_kaappaus : Alue_kohdassa(event->pos());
    if (alue == Alue::Ei || !m_malli.Ominaisuudet().Enabled)
        return;
    const auto tapahtumat = m_malli.Painallus();
    update();
    Raportoi(tapahtumat, Hiiren_tila_tapahtumasta(*event, Alueen_pikselit(alue).topLeft()));
}

void Näppäin::mouseReleaseEvent(QMouseEvent* event)
{
    // Qt gives the release to the widget that took the press; it counts only where the pointer is now.
    const Alue alue = m_kaappaus != Alue::Ei ? m_kaappaus : Alue_kohdassa(event->pos());
    if (alue == Alue::Ei || !m_malli.Ominaisuudet().Enabled)
        return;
    const auto tapahtumat = m_malli.Vapautus();
    update();
    Raportoi(tapahtumat, Hiiren_tila_tapahtumasta(*event, Alueen_pikselit(alue).topLeft()));
}

void Näppäin::keyPressEvent(QKeyEvent* event)
{
    // The keypad's Enter and arrows carry KeypadModifier, so it is let through. With any other
    // modifier the key goes to KeyDown and KeyPress below.
    if (m_näppäimistö && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            // A held key clicks once: its repeats are swallowed without effect.
            if (m_malli.Ominaisuudet().Enabled && !event->isAutoRepeat()) {
                // As a click in the middle of the face: its handlers may close the window, so the face goes last.
                const QSizeF kuva = m_malli.Kuvan_alue().size();
                const Hiiren_tila tila{.Button = 1, .X = kuva.width() / 2, .Y = kuva.height() / 2};
                const QPointer<Näppäin> olemassa(this);
                Raportoi(m_malli.Painallus(), tila);
                if (olemassa)
                    Raportoi(m_malli.Vapautus(), tila);
                if (olemassa)
                    update();
            }
            return;
        case Qt::Key_Left:
        case Qt::Key_Up:
            focusNextPrevChild(false);
            return;
        case Qt::Key_Right:
        case Qt::Key_Down:
            focusNextPrevChild(true);
            return;
        default:
            // Passed on to the parent, so that for example Escape can still close a dialog.
            event->ignore();
            return;
        }
    }
    const int vaihto = Vaihtonäppäimet(event->modifiers());
    KeyDown(event->key(), vaihto);
    // Keys without text, such as the arrows, give KeyDown alone; of a longer text only the first
    // unit is passed.
    if (!event->text().isEmpty())
        KeyPress(event->text().at(0).unicode());
}

void Näppäin::keyReleaseEvent(QKeyEvent* event)
{
    KeyUp(event->key(), Vaihtonäppäimet(event->modifiers()));
}

void Näppäin::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    if (m_näppäimistö && m_malli.Ominaisuudet().Enabled) {
        const QSizeF kuva = m_malli.Kuvan_alue().size();
        // Focus affects the button as a pointer in the middle of the face would. If the ball's
        // circle covers that point, the ball captures it.
        Liike(Alue::Kuva, {0, 0, kuva.width() / 2, kuva.height() / 2});
    }
}

void Näppäin::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    // Only a captured area is let go, by the same outside position as in leaveEvent.
    if (m_näppäimistö && m_kaappaus != Alue::Ei && m_malli.Ominaisuudet().Enabled)
        Liike(m_kaappaus, {0, 0, -1, -1});
}

void Näppäin::Raportoi(const std::vector<Napin_tapahtuma>& tapahtumat, const Hiiren_tila& tila)
{
    // A host may close a window or hide this button from a handler: stop if it is gone.
    const QPointer<QWidget> olemassa(this);
    for (const Napin_tapahtuma tapahtuma : tapahtumat) {
        if (!olemassa)
            return;
        switch (tapahtuma) {
        case Napin_tapahtuma::MouseMove:
            MouseMove(tila);
            break;
        case Napin_tapahtuma::MouseEnter:
            MouseEnter();
            break;
        case Napin_tapahtuma::MouseLeave:
            MouseLeave();
            break;
        case Napin_tapahtuma::MouseDown:
            MouseDown(tila);
            break;
        case Napin_tapahtuma::MouseUp:
            MouseUp(tila);
            break;
        case Napin_tapahtuma::Click:
            Click();
            break;
        }
    }
}

} // namespace orvi
