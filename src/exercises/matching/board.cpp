/*
 * Paints the matching exercise and turns mouse events into calls on the listener. The model is
 * asked afresh for each label's text and state, so a repaint is enough to show a change. The one
 * thing remembered between mouse events is the grip `m_ote`: a press on an open word sets it, a
 * long enough move turns it into a drag, and the release empties it. Hit-testing and painting
 * share the same rectangles, which come from the layout handed over in `Näytä`.
 */
#include "exercises/matching/board.h"

#include "platform/ui/colours.h"
#include "platform/ui/units.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace orvi {

namespace {

constexpr double Kulman_pyöristys = 10;

QColor Läpikuultava(QColor väri, int peitto)
{
    väri.setAlpha(peitto);
    return väri;
}

} // namespace

Yhdistelytaulu::Yhdistelytaulu(Kuuntelija& kuuntelija, QWidget* parent) : QWidget(parent), m_kuuntelija(kuuntelija)
{
    setObjectName("picTausta");
    // Without tracking, moves arrive only while a button is down, and neither the cursor nor the
    // pointed label would follow a free mouse.
    setMouseTracking(true);
}

// The grip holds a row number of the exercise shown so far, so it must go when the model changes.
void Yhdistelytaulu::Näytä(const Yhdistely& harjoitus, Ulkoasu ulkoasu)
{
    m_harjoitus = &harjoitus;
    m_ulkoasu = std::move(ulkoasu);
    m_ote.reset();
    update();
}

QRect Yhdistelytaulu::Alue(Nimiö nimiö) const
{
    const auto& rivi = Asettelu().Rivit[nimiö.rivi];
    return toPixels(nimiö.sana ? rivi.Sana : rivi.Lause);
}

/// The label with a margin: what is painted behind it, and what the mouse hits.
QRect Yhdistelytaulu::Laatta(Nimiö nimiö) const
{
    const int reuna = std::min(width() / 130, 16);
    // The tile may grow only up to the picture's height. With a margin of 10, a picture of 60
    // pixels and a label of 48, the spare room is 6 on each side; a label higher than the picture
    // gets none.
    const int korkeuden_vara = std::max(0, toPixels(Asettelu().Kuvan_koko) - Alue(nimiö).height()) / 2;
    const int pystyreuna = std::min(korkeuden_vara, reuna * 2 / 3);
    // A sentence's tile ends half a margin inside its text area on the right, while a word's tile
    // reaches a whole margin outside.
    return Alue(nimiö).adjusted(-reuna, -pystyreuna, nimiö.sana ? reuna : -reuna / 2, pystyreuna);
}

Yhdistely::Tila Yhdistelytaulu::Tila(Nimiö nimiö) const
{
    return nimiö.sana ? m_harjoitus->Sanan_tila(nimiö.rivi) : m_harjoitus->Lauseen_tila(nimiö.rivi);
}

QColor Yhdistelytaulu::Väri(Nimiö nimiö) const
{
    const Väripaletti& värit = m_ulkoasu.värit;
    switch (Tila(nimiö)) {
    case Yhdistely::Tila::Tavallinen:
        break;
    case Yhdistely::Tila::Valittu:
        return värit.Valinnan_väri;
    case Yhdistely::Tila::Väärin:
        return värit.Virheen_väri;
    case Yhdistely::Tila::Ratkaistu:
        return värit.Ratkaistun_väri;
    }
    return värit.Perusväri;
}

std::optional<Yhdistelytaulu::Nimiö> Yhdistelytaulu::Nimiö_kohdassa(QPoint kohta) const
{
    for (int rivi = 0; rivi < sizeOf(Asettelu().Rivit); ++rivi) {
        for (const Nimiö nimiö : {Nimiö{true, rivi}, Nimiö{false, rivi}}) {
            // The text area is joined in because a sentence's tile stops short of it on the right.
            // Where labels overlap, the upper row wins, and within a row the word.
            if (Laatta(nimiö).united(Alue(nimiö)).contains(kohta))
                return nimiö;
        }
    }
    return std::nullopt;
}

/// The open sentence under the word that is being dragged.
std::optional<int> Yhdistelytaulu::Pudotuskohde() const
{
    // A grip without a drag point is still a click, so a mere press has no target.
    const auto nimiö = m_ote && m_ote->raahattu_kohtaan ? Nimiö_kohdassa(*m_ote->raahattu_kohtaan) : std::nullopt;
    if (!nimiö || nimiö->sana || Ratkaistu(*nimiö))
        return std::nullopt;
    return nimiö->rivi;
}

void Yhdistelytaulu::mousePressEvent(QMouseEvent* event)
{
    m_ote.reset();
    update();
    const auto nimiö = Nimiö_kohdassa(event->pos());
    if (!nimiö) {
        m_kuuntelija.Taustaa_napsautettu();
        return;
    }
    // Other buttons, sentences and solved words are still reported below, but they can't be
    // dragged.
    if (nimiö->sana && event->button() == Qt::LeftButton && !Ratkaistu(*nimiö))
        m_ote = Ote{nimiö->rivi, event->pos()};
    // A press on the tile's left or top margin gives negative coordinates here.
    m_kuuntelija.Painettu(*nimiö, event->button(), event->pos() - Alue(*nimiö).topLeft());
}

void Yhdistelytaulu::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends this event in place of the second press, so the press is passed on first.
    mousePressEvent(event);
    const auto nimiö = Nimiö_kohdassa(event->pos());
    if (!nimiö || event->button() != Qt::LeftButton)
        return;
    // With the grip gone, the release that follows isn't reported as a click on the word.
    m_ote.reset();
    m_kuuntelija.Kaksoisnapsautettu(*nimiö);
}

void Yhdistelytaulu::mouseMoveEvent(QMouseEvent* event)
{
    const auto nimiö = Nimiö_kohdassa(event->pos());
    // While a word is held, only sentences are reported as pointed at, and the cursor is left to
    // the drag.
    if (m_ote && event->buttons() & Qt::LeftButton) {
        Raahaa(event->pos());
        if (nimiö && !nimiö->sana)
            m_kuuntelija.Osoitettu(nimiö);
        return;
    }
    const bool avoin = nimiö && !Ratkaistu(*nimiö);
    setCursor(!avoin ? Qt::ArrowCursor : nimiö->sana ? Qt::OpenHandCursor : Qt::PointingHandCursor);
    m_kuuntelija.Osoitettu(nimiö);
}

// Needs a grip. The empty drag point marks that the drag hasn't begun, so the listener hears of
// its start once; after that, coming back near the start doesn't undo it.
void Yhdistelytaulu::Raahaa(QPoint kohta)
{
    if (!m_ote->raahattu_kohtaan) {
        // A trembling click must not count as a drag, which would clear the selected sentence.
        if ((kohta - m_ote->alku).manhattanLength() < QApplication::startDragDistance())
            return;
        setCursor(Qt::ClosedHandCursor);
        m_kuuntelija.Raahaus_alkoi(m_ote->sana);
    }
    m_ote->raahattu_kohtaan = kohta;
    update();
}

void Yhdistelytaulu::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_ote || event->button() != Qt::LeftButton)
        return;
    // The drop counts from where the button came up, not from the last move.
    if (m_ote->raahattu_kohtaan)
        m_ote->raahattu_kohtaan = event->pos();
    // The target is read from the grip, so it must be found before the grip is emptied. The
    // listener is called only after that.
    const auto lause = Pudotuskohde();
    const Ote ote = *std::exchange(m_ote, std::nullopt);
    update();
    if (!ote.raahattu_kohtaan) {
        m_kuuntelija.Sana_vapautettu(ote.sana);
        return;
    }
    unsetCursor();
    if (lause)
        m_kuuntelija.Pudotettu(*lause);
}

void Yhdistelytaulu::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), paperColour);
    painter.drawPixmap(0, 0, m_ulkoasu.tausta);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int rivi = 0; rivi < sizeOf(Asettelu().Rivit); ++rivi) {
        Piirrä_kuva(painter, rivi);
        // The word comes after its sentence and so lies on top where they meet. A dragged word is
        // also painted at its own place.
        for (const Nimiö nimiö : {Nimiö{false, rivi}, Nimiö{true, rivi}}) {
            Piirrä_laatta(painter, nimiö);
            Piirrä_teksti(painter, nimiö);
        }
    }
    if (m_ote && m_ote->raahattu_kohtaan)
        Piirrä_raahattava(painter);
}

void Yhdistelytaulu::Piirrä_kuva(QPainter& painter, int rivi) const
{
    const QRect kehys = toPixels(Asettelu().Rivit[rivi].Kehys);
    painter.setPen(Läpikuultava(inkColour, 50));
    painter.setBrush(Qt::white);
    // Half a pixel inwards puts the thin line on whole pixels and keeps it within the frame.
    painter.drawRoundedRect(QRectF(kehys).adjusted(0.5, 0.5, -0.5, -0.5), Kulman_pyöristys, Kulman_pyöristys);

    const QPixmap& kuva = m_ulkoasu.kuvat[rivi];
    // The logical size keeps a high-resolution picture centred: 120 pixels at a ratio of 2 take up
    // 60.
    QRect alue(QPoint(), kuva.deviceIndependentSize().toSize());
    alue.moveCenter(kehys.center());
    painter.drawPixmap(alue.topLeft(), kuva);
}

/// An open word always lies on a tile, so that it looks movable; a sentence only while something happens to it.
void Yhdistelytaulu::Piirrä_laatta(QPainter& painter, Nimiö nimiö) const
{
    const bool kohteena = !nimiö.sana && Pudotuskohde() == nimiö.rivi;
    const bool korostettu =
        kohteena || Tila(nimiö) == Yhdistely::Tila::Valittu || Tila(nimiö) == Yhdistely::Tila::Väärin;
    if (!korostettu && (!nimiö.sana || Ratkaistu(nimiö)))
        return;
    // The tile contrasts with the text: white behind a dark base colour, ink behind a light one.
    const bool tumma_teksti = m_ulkoasu.värit.Perusväri.lightness() < 128;
    painter.setBrush(tumma_teksti ? Läpikuultava(Qt::white, nimiö.sana ? 235 : 170) : Läpikuultava(inkColour, 200));
    painter.setPen(korostettu ? QPen(Väri(nimiö), 2.5, kohteena ? Qt::DashLine : Qt::SolidLine)
                              : QPen(Läpikuultava(Väri(nimiö), 60), 1));
    painter.drawRoundedRect(QRectF(Laatta(nimiö)).adjusted(0.5, 0.5, -0.5, -0.5), Kulman_pyöristys, Kulman_pyöristys);
}

void Yhdistelytaulu::Piirrä_teksti(QPainter& painter, Nimiö nimiö) const
{
    const QString teksti = nimiö.sana ? m_harjoitus->Sanan_teksti(nimiö.rivi) : m_harjoitus->Lauseen_teksti(nimiö.rivi);
    painter.setFont(sansFont(nimiö.sana ? Asettelu().Sanan_fonttikoko : Asettelu().Lauseen_fonttikoko));
    const QRectF alue = Alue(nimiö);
    // Wrapping is asked for only when the text is wider than its area, so a text that fits stays
    // on one line.
    const bool rivitetään = painter.fontMetrics().horizontalAdvance(teksti) > alue.width();
    const int tapa = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip | (rivitetään ? Qt::TextWordWrap : 0);

    const double siirto = Asettelu().Varjon_siirto / twipsPerPixel;
    painter.setPen(Läpikuultava(Qt::black, m_ulkoasu.värit.Perusväri.lightness() < 128 ? 35 : 170));
    painter.drawText(alue.translated(siirto, siirto), tapa, teksti);
    painter.setPen(Väri(nimiö));
    painter.drawText(alue, tapa, teksti);
}

void Yhdistelytaulu::Piirrä_raahattava(QPainter& painter) const
{
    // Moving by the drag's length keeps the word under the pointer as it was gripped: from (100,
    // 40) to (160, 70) it shifts by 60 and 30. The shift and the opacity stay on the painter, so
    // this must be painted last.
    painter.translate(*m_ote->raahattu_kohtaan - m_ote->alku);
    painter.setOpacity(0.85);
    Piirrä_laatta(painter, {true, m_ote->sana});
    Piirrä_teksti(painter, {true, m_ote->sana});
}

} // namespace orvi
