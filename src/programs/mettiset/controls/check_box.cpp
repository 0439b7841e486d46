/*
 * Runs a box whose state is one number and whose fill is one of two colours. A press changes only
 * the colour on show; the release restores it, flips the number and raises Click. Painting reads
 * both, so each change of them ends in update().
 */
#include "programs/mettiset/controls/check_box.h"

#include "platform/base/numbers.h"
#include "platform/ui/units.h"
#include "programs/mettiset/controls/cross.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace orvi {

CheckBox::CheckBox(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
}

void CheckBox::setArvo(int arvo)
{
    // Numbers other than 0 and 1 are kept as given but show no X, and the next click turns them
    // into 1.
    m_arvo = arvo;
    update();
}

void CheckBox::Lataa(const Ominaisuusvarasto& varasto)
{
    m_tausta = m_näkyvä = Qt::white;
    m_arvo = varasto.value(QStringLiteral("Arvo"), 0).toInt();
    m_vihje = varasto.value(QStringLiteral("ToolTippi")).toString();
    update();
}

void CheckBox::Tallenna(Ominaisuusvarasto& varasto) const
{
    Kirjoita_ominaisuus(varasto, QStringLiteral("TaustaVäri"), Väri_luvuksi(m_tausta), 0xFFFFFF);
    Kirjoita_ominaisuus(varasto, QStringLiteral("Arvo"), m_arvo, 0);
    Kirjoita_ominaisuus(varasto, QStringLiteral("ToolTippi"), m_vihje, QString());
}

bool CheckBox::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* vihje = static_cast<QHelpEvent*>(event);
        if (!m_vihje.isEmpty())
            QToolTip::showText(vihje->globalPos(), m_vihje, this);
        return true;
    }
    return QWidget::event(event);
}

void CheckBox::paintEvent(QPaintEvent*)
{
    QPainter piirtäjä(this);
    piirtäjä.fillRect(rect(), m_näkyvä);
    piirtäjä.setPen(Qt::black);
    // The outline of drawRect reaches one pixel beyond the width and height it is given; without
    // the shrink the right and bottom lines would fall outside the widget.
    piirtäjä.drawRect(rect().adjusted(0, 0, -1, -1));
    if (m_arvo == 1) {
        piirtäjä.setRenderHint(QPainter::Antialiasing);
        Piirrä_risti(piirtäjä, rect(), 0.1, roundToEven(width() / 7.0), Qt::black);
    }
}

void CheckBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        return;
    // m_tausta stays untouched, as the release restores from it.
    m_näkyvä = QColor(200, 200, 200);
    update();
}

void CheckBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        return;
    m_näkyvä = m_tausta;
    // Flipped before Click, so a handler already reads the new `arvo`.
    m_arvo = m_arvo == 1 ? 0 : 1;
    update();
    Click();
}

void CheckBox::mouseMoveEvent(QMouseEvent* event)
{
    MouseMove(Hiiren_tila_tapahtumasta(*event, {}));
}

} // namespace orvi
