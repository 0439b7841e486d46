/*
 * Turns mouse and key input into one held state and runs the action on release. Presses set
 * m_painettu, painting picks the picture by it, and both release paths end in Päästä, which clears
 * it and decides whether to act. Losing the focus or a change of the enabled state clears it too,
 * so a release that comes later does nothing.
 */
#include "reader/start/picture_button.h"

#include "reader/services/dialog_pictures.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace orvi {
namespace {

// Auto-repeat is left out because a held key sends repeated presses and releases, and each release
// would run the action.
bool Painikenäppäin(const QKeyEvent& event)
{
    return !event.isAutoRepeat() &&
           (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter || event.key() == Qt::Key_Space);
}

} // namespace

Kuvanappi::Kuvanappi(std::array<QImage, 3> kuvat, std::function<void()> toiminto, QWidget* parent)
    : QWidget(parent), m_kuvat(std::move(kuvat)), m_toiminto(std::move(toiminto))
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    resize(m_kuvat[Normaali].isNull() ? QSize(65, 25) : m_kuvat[Normaali].size());
}

void Kuvanappi::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QImage& kuva = m_kuvat[!isEnabled() ? Pois_käytöstä : m_painettu ? Painettu : Normaali];
    if (kuva.isNull())
        painter.fillRect(rect(), palette().button());
    else
        painter.drawImage(rect(), kuva);
    if (hasFocus()) {
        painter.setPen(QPen(Qt::black, 1));
        // Without the -1 the right and bottom lines would fall outside, as drawRect covers one
        // pixel more than the rectangle's size.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void Kuvanappi::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_painettu = true;
    update();
}

void Kuvanappi::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_painettu)
        return;
    const QPoint piste = event->position().toPoint();
    // A button 65 wide takes x from 0 to 65, one past its last pixel.
    Päästä(piste.x() >= 0 && piste.y() >= 0 && piste.x() <= width() && piste.y() <= height());
}

void Kuvanappi::keyPressEvent(QKeyEvent* event)
{
    if (!Painikenäppäin(*event))
        return QWidget::keyPressEvent(event);
    m_painettu = true;
    update();
}

void Kuvanappi::keyReleaseEvent(QKeyEvent* event)
{
    if (!Painikenäppäin(*event) || !m_painettu)
        return QWidget::keyReleaseEvent(event);
    Päästä(true);
}

void Kuvanappi::focusOutEvent(QFocusEvent* event)
{
    m_painettu = false;
    QWidget::focusOutEvent(event);
    update();
}

void Kuvanappi::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        m_painettu = false;
        update();
    }
    QWidget::changeEvent(event);
}

void Kuvanappi::Päästä(bool sisällä)
{
    // Cleared before the action, which may open a dialog or hide the button.
    m_painettu = false;
    update();
    if (sisällä && isEnabled() && m_toiminto)
        m_toiminto();
}

} // namespace orvi
