/*
 * Draws the scroll bar in pixels and turns the mouse into moves of the served text, whose
 * `Tekstin_vieritys` counts in twips. Held arrows and the track run as repeated steps in the text
 * view, while a dragged thumb moves the text directly. The bar keeps no scroll position of its
 * own: the text's signals only ask for a repaint, and `Palkki` works out the thumb afresh from the
 * text.
 */
#include "reader/text/scrollbar.h"

#include "platform/ui/colours.h"

#include "platform/base/numbers.h"
#include "reader/text/section_view.h"

#include <QMouseEvent>
#include <QPainter>

namespace orvi {
namespace {

// 1440 twips to the inch at 96 pixels to the inch. A track of 300 pixels is thus 4500 twips.
constexpr int Twippiä_pikselissä = 15;
const QColor Paperi(0xFA, 0xF7, 0xF0);
const QColor Korostus(0xC0, 0x76, 0x2B);

void Piirrä_nuoli(QPainter& maalari, QRect ruutu, bool ylös, bool painettu)
{
    maalari.fillRect(ruutu, painettu ? Korostus : Paperi.darker(110));
    const QPointF keski = QRectF(ruutu).center();
    // In a box 16 pixels wide `s` is 4, so the arrow is 8 wide and 4 high around the centre;
    // `suunta` turns its tip up or down.
    const double s = ruutu.width() / 4.0;
    const double suunta = ylös ? -1 : 1;
    const QPointF kärki[] = {keski + QPointF(-s, -suunta * s / 2), keski + QPointF(s, -suunta * s / 2),
                             keski + QPointF(0, suunta * s / 2)};
    maalari.setBrush(painettu ? Paperi : inkColour);
    maalari.setPen(Qt::NoPen);
    maalari.drawPolygon(kärki, 3);
}

} // namespace

Vierityspalkki::Vierityspalkki(QWidget* isä) : QWidget(isä)
{
    setObjectName("Vierityspalkki");
    setMinimumWidth(12);
}

void Vierityspalkki::Aseta_ulkoasu(Vierityspalkin_ulkoasu ulkoasu)
{
    m_ulkoasu = std::move(ulkoasu);
    // The new skin's thumb may have the same size as the old one, and painting composes again only
    // when the size differs.
    m_palkin_kuva = QImage();
    Mittaa_raide();
    update();
}

void Vierityspalkki::Palvele(Pykälänäkymä* teksti)
{
    // A hold begun on the bar would otherwise go on scrolling a text that the bar no longer shows.
    if (m_teksti)
        m_teksti->Lopeta_toisto();
    m_teksti = teksti;
    m_vieritetty = {};
    m_aseteltu = {};
    if (teksti) {
        m_vieritetty = teksti->scrolled.connect([this] { update(); });
        m_aseteltu = teksti->relaid.connect([this] { update(); });
    }
    Mittaa_raide();
    update();
}

QRect Vierityspalkki::Ylös() const
{
    return m_ulkoasu.Ylös.value_or(QRect(0, 0, width(), width()));
}

QRect Vierityspalkki::Alas() const
{
    return m_ulkoasu.Alas.value_or(QRect(0, height() - width(), width(), width()));
}

QRect Vierityspalkki::Raide() const
{
    // What is left between two square arrows: a bar 12 wide and 200 high has a track 176 high from
    // y = 12. A bar too low for both arrows gets a track of height 0, not a negative one.
    return m_ulkoasu.Raide.value_or(QRect(0, width(), width(), std::max(height() - 2 * width(), 0)));
}

QRect Vierityspalkki::Palkki() const
{
    if (!m_teksti)
        return {};
    const Tekstin_vieritys& vieritys = m_teksti->Vieritys();
    const QRect raide = Raide();
    // A thumb top of 1500 twips stands 100 pixels below the track's top. The height never goes
    // under 4 pixels, so a very long text still leaves something to grab.
    return {raide.left(), raide.top() + roundToEven(vieritys.Yläreuna() / Twippiä_pikselissä), raide.width(),
            std::max(roundToEven(vieritys.Korkeus() / Twippiä_pikselissä), 4)};
}

void Vierityspalkki::Mittaa_raide()
{
    if (m_teksti)
        m_teksti->Aseta_raide(Raide().height() * Twippiä_pikselissä);
}

void Vierityspalkki::resizeEvent(QResizeEvent*)
{
    Mittaa_raide();
}

double Vierityspalkki::Twipeiksi(int y) const
{
    return double(y - Raide().top()) * Twippiä_pikselissä;
}

void Vierityspalkki::paintEvent(QPaintEvent*)
{
    QPainter maalari(this);
    const QRect raide = Raide();
    if (!m_ulkoasu.Raidan_kuva.isNull())
        maalari.drawImage(raide, m_ulkoasu.Raidan_kuva);
    else if (!m_ulkoasu.Raide_läpinäkyvä)
        maalari.fillRect(raide, Paperi.darker(104));
    if (m_teksti) {
        const QRect palkki = Palkki();
        // If the composer gives no picture, the thumb is drawn flat and the composer is asked
        // again at the next paint.
        if (m_ulkoasu.Palkin_kokoaja && m_palkin_kuva.size() != palkki.size())
            m_palkin_kuva = m_ulkoasu.Palkin_kokoaja(palkki.size());
        if (!m_ulkoasu.Palkin_kokoaja || m_palkin_kuva.isNull()) {
            maalari.setPen(Qt::NoPen);
            maalari.setBrush(m_painettu == Osa::Palkki ? Korostus : inkColour.lighter(160));
            maalari.drawRoundedRect(palkki.adjusted(2, 1, -2, -1), 3, 3);
        } else {
            maalari.drawImage(palkki.topLeft(), m_palkin_kuva);
        }
    }
    const auto nuoli = [&](QRect ruutu, const std::array<QImage, 2>& kuvat, bool ylös, bool painettu) {
        if (ruutu.isEmpty())
            return;
        const QImage& kuva = kuvat[painettu ? 1 : 0];
        if (kuva.isNull())
            Piirrä_nuoli(maalari, ruutu, ylös, painettu);
        else
            maalari.drawImage(ruutu, kuva);
    };
    nuoli(Ylös(), m_ulkoasu.Ylös_kuvat, true, m_painettu == Osa::Ylös);
    nuoli(Alas(), m_ulkoasu.Alas_kuvat, false, m_painettu == Osa::Alas);
}

void Vierityspalkki::mousePressEvent(QMouseEvent* tapahtuma)
{
    if (!m_teksti || tapahtuma->button() != Qt::LeftButton)
        return;
    const QPoint kohta = tapahtuma->pos();
    // The steps below refer to the scrolling inside the very text that repeats them. The thumb is
    // tested before the track because it lies within it.
    Tekstin_vieritys& vieritys = m_teksti->Vieritys();
    if (Ylös().contains(kohta)) {
        m_painettu = Osa::Ylös;
        m_teksti->Aloita_toisto([&vieritys] { return vieritys.Ylös_askel(); });
    } else if (Alas().contains(kohta)) {
        m_painettu = Osa::Alas;
        m_teksti->Aloita_toisto([&vieritys] { return vieritys.Alas_askel(); });
    } else if (Palkki().contains(kohta)) {
        m_painettu = Osa::Palkki;
        m_tartunta = Twipeiksi(kohta.y()) - vieritys.Yläreuna();
    } else if (Raide().contains(kohta)) {
        m_painettu = Osa::Raide;
        m_osoitin = Twipeiksi(kohta.y());
        // The step reads `m_osoitin` anew at each pass, so moving the mouse during the hold moves
        // its goal.
        m_teksti->Aloita_toisto([this, &vieritys] { return vieritys.Raidan_askel(m_osoitin); });
    }
    update();
}

void Vierityspalkki::mouseMoveEvent(QMouseEvent* tapahtuma)
{
    if (!m_teksti)
        return;
    // A drag sends the distance from the grabbed spot to the pointer. With the thumb top at 1500,
    // a grab 120 below it and the pointer at 1770, that is 150. Since it is measured from the
    // thumb's present top, a thumb stopped at an end picks up the pointer again at the same spot.
    const double y = Twipeiksi(tapahtuma->pos().y());
    if (m_painettu == Osa::Raide)
        m_osoitin = y;
    else if (m_painettu == Osa::Palkki && tapahtuma->buttons().testFlag(Qt::LeftButton))
        m_teksti->Vieritys().Vedä(y - (m_teksti->Vieritys().Yläreuna() + m_tartunta));
    update();
}

void Vierityspalkki::mouseReleaseEvent(QMouseEvent*)
{
    if (!m_teksti)
        return;
    const Osa osa = std::exchange(m_painettu, Osa::Ei_mitään);
    m_teksti->Lopeta_toisto();
    // After a drag the text is placed once more from the thumb's rounded top, so the two agree.
    if (osa == Osa::Palkki)
        m_teksti->Vieritys().Siirrä_TX(roundToEven(m_teksti->Vieritys().Yläreuna()));
    update();
}

} // namespace orvi
