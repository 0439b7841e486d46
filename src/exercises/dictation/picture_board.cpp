/*
 * Draws the pictures of a picture dictation with their marks and turns mouse events into picture
 * indexes. The board holds no game state: each paint reads the model given to Näytä, and clicks go
 * out through Napsautettu for the owner to handle. The model is kept by pointer, so it must
 * outlive the board's use of it, and a change in it shows only at the next repaint.
 */
#include "exercises/dictation/picture_board.h"
#include "framework/exercise/answer_marks.h"

#include <QMouseEvent>
#include <QPainter>

namespace orvi {

namespace {

constexpr int Kynän_leveys = 10;
constexpr QColor Oikein_väri(0, 128, 0);
constexpr QColor Oikea_kehys(0, 192, 0);

void Piirrä_oikein_merkki(QPainter& piirtäjä, const QRect& alue)
{
    const double w = alue.width(), h = alue.height();
    piirtäjä.setPen(QPen(Oikein_väri, Kynän_leveys));
    piirtäjä.setBrush(Qt::NoBrush);
    // The ring is inset by a seventh on each side: in a picture of 140 by 140 it starts at 20 and
    // is 100 wide.
    piirtäjä.drawEllipse(QRectF(alue.left() + w / 7, alue.top() + h / 7, w - 2 * w / 7, h - 2 * h / 7));
}

void Piirrä_väärin_merkki(QPainter& piirtäjä, const QRect& alue)
{
    const double w = alue.width(), h = alue.height();
    // The cross is narrower than the ring: at a width of 140 the inset is 40 and 60 remain.
    const QRectF risti(alue.left() + w / 3.5, alue.top() + h / 7, w - 2 * w / 3.5, h - 2 * h / 7);
    piirtäjä.setPen(QPen(Kuvan_virhemerkki.Väri, Kynän_leveys));
    piirtäjä.drawLine(risti.topLeft(), risti.bottomRight());
    piirtäjä.drawLine(risti.topRight(), risti.bottomLeft());
}

void Piirrä_kehys(QPainter& piirtäjä, const QRect& alue, const QColor& väri)
{
    // The frame lies inside the picture, as wide as the marks' pen.
    piirtäjä.setPen(QPen(väri, Kynän_leveys, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    piirtäjä.setBrush(Qt::NoBrush);
    // A pen paints half its width on either side of the line. In a picture 100 wide the line runs
    // from 5 to 95 and the stroke covers 0 to 100.
    const int puolet = Kynän_leveys / 2;
    piirtäjä.drawRect(alue.adjusted(puolet, puolet, -puolet, -puolet));
}

} // namespace

Kuvasanelutaulu::Kuvasanelutaulu(QWidget* parent) : QWidget(parent)
{
    // Without tracking, Qt sends move events only while a button is held, and neither the hand
    // cursor nor Kuvaa_osoitettu would react to hovering.
    setMouseTracking(true);
}

void Kuvasanelutaulu::Näytä(const Kuvasanelu& malli, std::vector<QRect> paikat, std::vector<QPixmap> kuvat,
                            QPixmap tausta)
{
    m_malli = &malli;
    m_paikat = std::move(paikat);
    m_kuvat = std::move(kuvat);
    m_tausta = std::move(tausta);
    update();
}

void Kuvasanelutaulu::paintEvent(QPaintEvent*)
{
    QPainter piirtäjä(this);
    piirtäjä.drawPixmap(0, 0, m_tausta);
    if (!m_malli)
        return;
    piirtäjä.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < m_malli->Kuvia() && i < static_cast<int>(m_paikat.size()); ++i) {
        const QRect& alue = m_paikat[static_cast<size_t>(i)];
        // A picture without a pixmap still gets its outline and marks.
        if (i < static_cast<int>(m_kuvat.size()))
            piirtäjä.drawPixmap(alue, m_kuvat[static_cast<size_t>(i)]);
        piirtäjä.setPen(QPen(Qt::black, 1));
        piirtäjä.setBrush(Qt::NoBrush);
        // A one-pixel pen makes the outline one pixel wider and higher than the rectangle, hence
        // the -1.
        piirtäjä.drawRect(alue.adjusted(0, 0, -1, -1));
        // A failed picture is drawn as an open one: a mark on it would tell the missed word's picture.
        if (m_malli->Kuvan_tila(i) == Kuvasanelu::Tila::Oikein)
            Piirrä_oikein_merkki(piirtäjä, alue);
        if (m_malli->Väärin_valittu(i))
            Piirrä_väärin_merkki(piirtäjä, alue);
        if (const auto kehys = m_malli->Kuvan_kehys(i); kehys != Kuvasanelu::Kehys::Ei)
            Piirrä_kehys(piirtäjä, alue, kehys == Kuvasanelu::Kehys::Vihreä ? Oikea_kehys : Kuvan_virhemerkki.Väri);
    }
}

std::optional<int> Kuvasanelutaulu::Kuva_kohdassa(QPoint kohta) const
{
    for (size_t i = 0; i < m_paikat.size(); ++i)
        if (m_paikat[i].contains(kohta))
            return static_cast<int>(i);
    return std::nullopt;
}

void Kuvasanelutaulu::mousePressEvent(QMouseEvent* event)
{
    // The callback is tested first, since calling an empty std::function throws.
    if (const auto kuva = Kuva_kohdassa(event->position().toPoint());
        kuva && Napsautettu && event->button() == Qt::LeftButton)
        Napsautettu(*kuva);
}

void Kuvasanelutaulu::mouseMoveEvent(QMouseEvent* event)
{
    const auto kuva = Kuva_kohdassa(event->position().toPoint());
    setCursor(kuva ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // Sent at every move over a picture, not just on entering it.
    if (kuva && Kuvaa_osoitettu)
        Kuvaa_osoitettu();
}

} // namespace orvi
