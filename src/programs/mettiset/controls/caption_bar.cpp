/*
 * Draws and runs the caption strip: a gradient, a caption shrunk to fit, and a square that sinks
 * while held. Asettele works out the rest position, the gradient picture and the font size on a
 * load, a resize or a new non-empty caption, and paintEvent only puts the results on screen. A
 * press adds a shift to the rest position. Painting, hit test and reported coordinates all go
 * through Sulkija, so they follow the sunk square. Signals are raised last, after the state has
 * changed.
 */
#include "programs/mettiset/controls/caption_bar.h"

#include "platform/base/numbers.h"
#include "platform/ui/units.h"
#include "programs/mettiset/controls/cross.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolTip>

namespace orvi {

// The result is in the unit of `palkki`; Asettele passes twips. A bar of 3000 by 500 gives side
// 400 and gap 50, so the square starts at x 3000 - 400 - 50 = 2550 and y 50.
QRectF Sulkimen_lepopaikka(QSizeF palkki)
{
    const double H = palkki.height();
    const double sivu = H - 0.2 * H;
    const int väli = roundToEven(0.1 * H);
    return {double(roundToEven(palkki.width() - sivu - väli)), double(roundToEven(0.1 * H)), sivu, sivu};
}

void Piirrä_otsikkoliukuväri(QImage& kuva)
{
    const int w = kuva.width(), h = kuva.height();
    // Under 130 pixels the stripes would be 0 wide and never move on.
    const int s = std::max(1, roundToEven(w / 130.0));
    // The whole colour change is spread over the stripe count: 1300 pixels give s = 10 and 130
    // stripes, so blue gains 152 / 130, about 1.17, a stripe and climbs from 90 to about 242.
    const double raitoja = double(w) / s;
    const double lisäys[] = {121 / raitoja, 199 / raitoja, 152 / raitoja};
    double väri[] = {0, 0, 90};
    QPainter piirtäjä(&kuva);
    // The pen is centred on x, so the loop runs one stripe past w to cover the right end. A
    // channel whose next step would reach 256 stays where it is.
    for (int x = 0; x - s <= w; x += s) {
        piirtäjä.setPen(QPen(QColor(roundToEven(väri[0]), roundToEven(väri[1]), roundToEven(väri[2])), s, Qt::SolidLine,
                             Qt::FlatCap));
        piirtäjä.drawLine(QPointF(x, 0), QPointF(x, h));
        for (int i = 0; i < 3; ++i)
            if (väri[i] + lisäys[i] < 256)
                väri[i] += lisäys[i];
    }
}

// Height is fitted first, with a probe text, and the width loop goes on down from that size, so
// the tighter limit wins. With the square at 300 and `väli` 2, a caption shrinks until it measures
// at most 296.
int Otsikon_fonttikoko(const QString& otsikko, int palkin_korkeus, int sulkimen_vasen, double väli,
                       const TextMeasurer& mittaa)
{
    QFont fontti = sansFont(40);
    int koko = 40;
    const auto mitta = [&](const QString& teksti) {
        fontti.setPointSize(koko);
        return mittaa(teksti, fontti, 0);
    };
    while (koko > 1 && 0.9 * palkin_korkeus < mitta(QStringLiteral("ÅyjÄ")).height())
        --koko;
    while (koko > 1 && sulkimen_vasen - väli < väli + mitta(otsikko).width())
        --koko;
    return koko;
}

CaptionBar::CaptionBar(QWidget* parent, TextMeasurer mittaa) : QWidget(parent), m_mittaa(std::move(mittaa))
{
    setMouseTracking(true);
}

void CaptionBar::setButtonVisible(bool näkyy)
{
    m_näkyy = näkyy;
    update();
}

void CaptionBar::setBrushDirection(int suunta)
{
    m_suunta = suunta;
    update();
}

void CaptionBar::setCaptionText(const QString& teksti)
{
    m_otsikko = teksti;
    if (!teksti.isEmpty())
        Asettele();
}

void CaptionBar::Lataa(const Ominaisuusvarasto& varasto)
{
    // The fallbacks match the defaults in Tallenna and must change with them. The fields are read
    // before Asettele, which needs the caption.
    m_näkyy = varasto.value(QStringLiteral("ButtonVisible"), true).toBool();
    m_suunta = varasto.value(QStringLiteral("BrushDirection"), 0).toInt();
    m_otsikko = varasto.value(QStringLiteral("CaptionText")).toString();
    m_vihje = varasto.value(QStringLiteral("Tooltippi")).toString();
    m_sisällä = m_painettu = false;
    Asettele();
}

void CaptionBar::Tallenna(Ominaisuusvarasto& varasto) const
{
    const auto kirjoita = [&](const char* avain, const QVariant& arvo, const QVariant& oletus) {
        Kirjoita_ominaisuus(varasto, QString::fromLatin1(avain), arvo, oletus);
    };
    kirjoita("ButtonVisible", m_näkyy, true);
    kirjoita("BrushDirection", m_suunta, 0);
    kirjoita("CaptionText", m_otsikko, QString());
    kirjoita("Tooltippi", m_vihje, QString());
}

QRect CaptionBar::Sulkija() const
{
    return toPixels(m_lepopaikka.translated(m_painuma));
}

void CaptionBar::Asettele()
{
    m_lepopaikka = Sulkimen_lepopaikka(QSizeF(toTwips(width()), toTwips(height())));
    // Set before the font size, because its left edge limits the caption.
    m_lepo = toPixels(m_lepopaikka);
    m_painuma = {};
    m_tausta = QImage(size().expandedTo({1, 1}), QImage::Format_RGB32);
    Piirrä_otsikkoliukuväri(m_tausta);
    if (!m_otsikko.isEmpty()) {
        // paintEvent takes its left margin from the same product; the two must agree or the fitted
        // width no longer holds.
        const double väli = 0.001 * toTwips(screen()->geometry().width());
        m_koko = Otsikon_fonttikoko(m_otsikko, height(), m_lepo.left(), väli, m_mittaa);
    }
    update();
}

void CaptionBar::resizeEvent(QResizeEvent*)
{
    Asettele();
}

void CaptionBar::paintEvent(QPaintEvent*)
{
    QPainter piirtäjä(this);
    piirtäjä.drawImage(0, 0, m_tausta);
    if (!m_otsikko.isEmpty()) {
        piirtäjä.setFont(sansFont(m_koko));
        piirtäjä.setPen(Qt::white);
        const int x = roundToEven(0.001 * toTwips(screen()->geometry().width()));
        // The fitting stops at 1 point: a caption that still does not fit is clipped before the square.
        piirtäjä.setClipRect(0, 0, m_lepo.left(), height());
        piirtäjä.drawText(QRect(x, 0, width(), height()), Qt::AlignLeft | Qt::AlignTop, m_otsikko);
        piirtäjä.setClipping(false);
    }
    if (!m_näkyy)
        return;
    const QRect sulkija = Sulkija();
    piirtäjä.fillRect(sulkija, QColor(211, 211, 211));
    piirtäjä.setRenderHint(QPainter::Antialiasing);
    Piirrä_risti(piirtäjä, sulkija, 0.2, roundToEven(sulkija.height() / 9.0), QColor(112, 138, 144));
}

bool CaptionBar::Sulkimella(QPoint kohta) const
{
    // The right and bottom limits are inclusive: a square at left 10 and 8 wide takes x from 10 to
    // 18, one pixel more than is painted. A hidden square takes nothing.
    const QRect sulkija = Sulkija();
    return m_näkyy && kohta.x() >= sulkija.left() && kohta.y() >= sulkija.top() &&
           kohta.x() <= sulkija.left() + sulkija.width() && kohta.y() <= sulkija.top() + sulkija.height();
}

bool CaptionBar::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* vihje = static_cast<QHelpEvent*>(event);
        // An empty text makes Qt hide a tip still on show.
        QToolTip::showText(vihje->globalPos(), Sulkimella(vihje->pos()) ? m_vihje : QString(), this);
        return true;
    }
    return QWidget::event(event);
}

void CaptionBar::mousePressEvent(QMouseEvent* event)
{
    if (!Sulkimella(event->pos()))
        return;
    // Taken before the shift, so X and Y count from where the square stood when it was hit.
    const Hiiren_tila tila = Hiiren_tila_tapahtumasta(*event, Sulkija().topLeft());
    // The shift is a tenth of the square's size in twips, rounded to pixels only where it is painted.
    m_painuma += QPointF(0.1 * m_lepopaikka.width(), 0.1 * m_lepopaikka.height());
    m_painettu = true;
    m_sisällä = m_edellinen = true;
    update();
    ButtonMouseDown(tila);
}

void CaptionBar::mouseMoveEvent(QMouseEvent* event)
{
    // The square follows the pointer while it is on it; a move off it lets go.
    if (!m_sisällä && !Sulkimella(event->pos()))
        return;
    const Hiiren_tila tila = Hiiren_tila_tapahtumasta(*event, Sulkija().topLeft());
    // The first move off the square is still reported, since m_sisällä was true until here. It
    // also ends the hold, and a release out there brings no ButtonMouseUp.
    m_sisällä = Sulkimella(event->pos());
    if (!m_sisällä && m_edellinen && m_painettu) {
        m_painuma = {};
        m_painettu = false;
        update();
    }
    m_edellinen = m_sisällä;
    ButtonMouseMove(tila);
}

void CaptionBar::mouseReleaseEvent(QMouseEvent* event)
{
    // Qt gives the release to the bar that took the press: it counts only on the square.
    if (!m_sisällä && !Sulkimella(event->pos()))
        return;
    const Hiiren_tila tila = Hiiren_tila_tapahtumasta(*event, Sulkija().topLeft());
    m_painuma = {};
    m_painettu = false;
    update();
    ButtonMouseUp(tila);
}

void CaptionBar::leaveEvent(QEvent*)
{
    // Without a button held the pointer has left the square with the bar.
    m_sisällä = m_edellinen = false;
}

} // namespace orvi
