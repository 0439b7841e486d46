/*
 * Carries a label under the pointer and hands it over where it is dropped. Each `Raahaa` call
 * stores the pointer's position and works out the target anew; a timer does the same while it
 * scrolls the text under a pointer held at the edge. `Pudota` settles the target one last time,
 * clears the drag and passes the drop to the controller's word bank, option lists or boxes. It
 * needs a drag begun by `Raahaa`.
 */
#include "exercises/gapfill/window/drag.h"

#include "exercises/gapfill/window/gap_view.h"
#include "platform/ui/colours.h"
#include "platform/ui/fonts.h"

#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <algorithm>

namespace orvi {

namespace {

using Laji = Raahattava::Laji;

constexpr int Vierityksen_ms = 30;
// With a step each 30 ms, this makes about 233 units of the scroll bar a second.
constexpr int Vierityksen_askel = 7;
constexpr int Yläreunan_kaista = 14;
constexpr int Kuvakkeen_tila = 28;
constexpr int Pisin_teksti = 360;
/// Keeps the label from covering the place that it is aimed at.
constexpr QPoint Etäisyys_osoittimesta{12, 16};

void Piirrä_kuvake(QPainter& painter, QPointF keskus, bool kelpaa, const QColor& väri)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(väri);
    if (!kelpaa) {
        for (const double x : {-3, 3})
            for (const double y : {-6, 0, 6})
                painter.drawEllipse(keskus + QPointF(x, y), 1.7, 1.7);
        return;
    }
    painter.drawEllipse(keskus, 9, 9);
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(keskus + QPointF(0, -4), keskus + QPointF(0, 4));
    painter.drawPolyline(QPolygonF({keskus + QPointF(-4, 0.5), keskus + QPointF(0, 4.5), keskus + QPointF(4, 0.5)}));
}

} // namespace

Raahaus::Raahaus(Aukko_ohjain& ohjain, Aukkonäkymä& teksti, Sivupaneeli* paneeli, Clock& clock, QWidget* ikkuna)
    : QWidget(ikkuna), m_ohjain(ohjain), m_teksti(teksti), m_paneeli(paneeli),
      m_vieritys(clock, [this] { Vieritä_reunalla(); })
{
    // The label lies near the pointer and must not catch the mouse events meant for what is
    // beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void Raahaus::Raahaa(const Raahattava& raahattava, QPoint piste)
{
    // The exchange stores the label and tells whether a drag was already going on. Only the first
    // call measures and shows the label; later ones just move it.
    if (!std::exchange(m_raahattava, raahattava)) {
        m_ohjain.Harjoitus().Poista_merkki();
        m_teksti.Päivitä();
        setFont(sansFont(14, true));
        const QSize teksti = measureText(raahattava.Teksti, font());
        // A text 100 wide and 18 high gives a label of 142 by 32. Longer texts than `Pisin_teksti`
        // are elided when painted.
        resize(std::min(teksti.width(), Pisin_teksti) + Kuvakkeen_tila + 14, std::max(teksti.height(), 22) + 10);
        show();
        raise();
        // A picked passage goes to a box in the side panel, so the text need not scroll for it.
        if (raahattava.Mikä != Laji::Poimittu)
            m_vieritys.startRepeating(Vierityksen_ms);
    }
    m_piste = piste;
    const QPoint paikka = parentWidget()->mapFromGlobal(piste) + Etäisyys_osoittimesta;
    // Only the right edge is held inside the window: 1000 wide, with a label of 142, the label
    // goes no further than 858.
    move(std::min(paikka.x(), parentWidget()->width() - width()), paikka.y());
    Näytä_pudotuskohta();
}

void Raahaus::Pudota(QPoint piste)
{
    m_piste = piste;
    // `Kohde` reads the dragged label, so it must run before the exchange empties it.
    const std::optional<int> kohde = Kohde();
    const Raahattava raahattu = *std::exchange(m_raahattava, std::nullopt);
    m_vieritys.stop();
    m_teksti.setDropCaret({});
    m_kohde.reset();
    hide();
    // The drag is fully cleared by here, so whatever the controller sets off below finds none in
    // progress.
    if (!kohde)
        return;
    if (raahattu.Mikä == Laji::Poimittu)
        m_ohjain.Pane_laatikkoon(*kohde);
    else if (raahattu.Mikä == Laji::Vaihtoehto)
        m_ohjain.Listat()->Vahvista(raahattu.Numero);
    else if (m_ohjain.Harjoitus().Kuvaus().Sijoittelu())
        m_ohjain.Pankki()->Pudota_sana_kohtaan(raahattu.Numero, *kohde);
    else
        m_ohjain.Pankki()->Pudota_sana_aukkoon(raahattu.Numero, *kohde);
}

std::optional<QPoint> Raahaus::Tekstin_piste() const
{
    const QPoint piste = m_teksti.viewport()->mapFromGlobal(m_piste);
    return m_teksti.viewport()->rect().contains(piste) ? std::optional(piste) : std::nullopt;
}

// What counts as a target depends on the label: a box for a passage, a text position in placing
// exercises, otherwise an open gap. Whether the word is the right one is not asked here, so a
// wrong word can be dropped as well.
std::optional<int> Raahaus::Kohde() const
{
    const Aukkoharjoitus& harjoitus = m_ohjain.Harjoitus();
    if (m_raahattava->Mikä == Laji::Poimittu) {
        const auto laatikko = m_paneeli->Lappu_kohdassa(m_paneeli->mapFromGlobal(m_piste));
        return laatikko ? std::optional(laatikko->Numero) : std::nullopt;
    }
    const std::optional<QPoint> piste = Tekstin_piste();
    if (!piste || harjoitus.Päättynyt())
        return {};
    const Tekstikohta kohta = m_teksti.Kohta(*piste);
    if (harjoitus.Kuvaus().Sijoittelu()) {
        if (kohta.Kohta < harjoitus.Teksti().Rungon_alku())
            return {};
        // Snapping to a word can lead back before the body. If the body starts at 40 and a drop at
        // 41 snaps to 39, the target is 40.
        return std::max(m_ohjain.Pankki()->Sijoituskohta(m_raahattava->Numero, kohta.Kohta, kohta.Merkki),
                        harjoitus.Teksti().Rungon_alku());
    }

    const int aukko = m_ohjain.Aukko_kohdassa(kohta);
    const bool sopii = m_raahattava->Mikä == Laji::Vaihtoehto
                           ? m_ohjain.Listat()->Laput()[m_raahattava->Numero].Aukko == aukko
                           : harjoitus.Aukko(aukko).Tyyppi == Aukkotyyppi::Cloze2;
    return sopii && harjoitus.Aukko(aukko).Avoin() ? std::optional(aukko) : std::nullopt;
}

// Runs after each move of the pointer or the text. It renews `m_kohde`, on which `Kelpaa` and so
// the icon and colour depend, and in placing exercises moves the drop caret, or removes it when
// there is no target.
void Raahaus::Näytä_pudotuskohta()
{
    m_kohde = Kohde();
    Aukkoharjoitus& harjoitus = m_ohjain.Harjoitus();
    if (harjoitus.Kuvaus().Sijoittelu()) {
        m_teksti.setDropCaret(m_kohde);
    } else if (m_kohde && m_raahattava->Mikä == Laji::Sanalappu && *m_kohde != harjoitus.Aktiivinen_aukko()) {
        // The gap lights up as the target, but must not be scrolled from under the pointer.
        const int vieritys = m_teksti.verticalScrollBar()->value();
        harjoitus.Vaihda_AktiivinenAukkokohta(*m_kohde);
        m_teksti.verticalScrollBar()->setValue(vieritys);
        m_teksti.Päivitä();
    }
    update();
}

void Raahaus::Vieritä_reunalla()
{
    const std::optional<QPoint> piste = Tekstin_piste();
    if (!piste)
        return;
    // In a view 600 high, the text scrolls up at 14 and above, and down from 570.
    const int suunta = piste->y() <= Yläreunan_kaista ? -1 : piste->y() >= 0.95 * m_teksti.viewport()->height() ? 1 : 0;
    if (suunta == 0)
        return;
    m_teksti.verticalScrollBar()->setValue(m_teksti.verticalScrollBar()->value() + suunta * Vierityksen_askel);
    // The pointer may be still, but other text is under it now.
    Näytä_pudotuskohta();
}

void Raahaus::paintEvent(QPaintEvent*)
{
    // A paint can still arrive after the drop, when there is no label to read.
    if (!m_raahattava)
        return;
    const QColor väri = Kelpaa() ? m_ohjain.Harjoitus().Ajo().Värit.Valinnan_väri : QColor(0x7A, 0x84, 0x99);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(väri, 1.5));
    painter.setBrush(QColor(255, 255, 255, 240));
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 8, 8);
    Piirrä_kuvake(painter, {Kuvakkeen_tila / 2.0 + 2, height() / 2.0}, Kelpaa(), väri);
    painter.setPen(inkColour);
    painter.drawText(rect().adjusted(Kuvakkeen_tila + 2, 0, 0, 0), Qt::AlignVCenter,
                     fontMetrics().elidedText(m_raahattava->Teksti, Qt::ElideRight, Pisin_teksti + 4));
}

} // namespace orvi
