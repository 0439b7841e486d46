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
    m_arvo = arvo;
    update();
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
    m_näkyvä = QColor(200, 200, 200);
    update();
}

void CheckBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        return;
    m_näkyvä = m_tausta;
    m_arvo = m_arvo == 1 ? 0 : 1;
    update();
    Click();
}

void CheckBox::mouseMoveEvent(QMouseEvent* event)
{
    MouseMove(Hiiren_tila_tapahtumasta(*event, {}));
}

} // namespace orvi
