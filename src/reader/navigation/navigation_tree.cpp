/*
 * Gives the panel's trees their shared mouse, key and drop handling, and leaves what a row means
 * to four callbacks that the panel sets. A callback left empty turns its behaviour off, so one
 * class serves every page. The pointer makes a row current, and the menus and tips then work from
 * that row.
 */
#include "reader/navigation/navigation_tree.h"

#include "reader/content/book_control.h"
#include "reader/navigation/panel_roles.h"
#include "reader/services/common.h"

#include <QDragEnterEvent>
#include <QHeaderView>
#include <QMimeData>

namespace orvi {

Navigointipuu::Navigointipuu(QWidget* isä) : QTreeWidget(isä)
{
    header()->hide();
    // Without tracking, move events would come only while a button is held, and hovering would
    // show no tips.
    setMouseTracking(true);
    setUniformRowHeights(true);
    setFrameShape(QFrame::NoFrame);
    setExpandsOnDoubleClick(false);
    setEditTriggers(NoEditTriggers);
    // The row chosen stays marked while the keyboard is in the book.
    QPalette paletti = palette();
    paletti.setColor(QPalette::Inactive, QPalette::Highlight, paletti.color(QPalette::Active, QPalette::Highlight));
    paletti.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     paletti.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(paletti);
}

void Navigointipuu::mouseMoveEvent(QMouseEvent* event)
{
    QTreeWidget::mouseMoveEvent(event);
    // A tree without tips does not select under the pointer either.
    if (!Vihje)
        return;
    QTreeWidgetItem* rivi = itemAt(event->position().toPoint());
    if (!rivi) {
        m_vihje.Piilota();
        return;
    }
    if (currentItem() != rivi)
        setCurrentItem(rivi);
    // Default colours, which the callback may replace through its reference parameters.
    QColor tausta = Rgb_väriksi(Anna_väri("keltainen1"));
    QColor teksti = Qt::black;
    const QString vihje = Vihje(rivi, tausta, teksti);
    // An unchanged, visible tip is left where it is instead of being shown again at each move.
    if (vihje != m_vihje.text() || !m_vihje.isVisible())
        m_vihje.Näytä(vihje, tausta, teksti, event->globalPosition().toPoint());
}

void Navigointipuu::mousePressEvent(QMouseEvent* event)
{
    m_vihje.Piilota();
    if (event->button() == Qt::RightButton && Valikko) {
        // The row becomes current before the menu is built, since the menus read currentItem(); a
        // press on empty space keeps the earlier row.
        if (QTreeWidgetItem* rivi = itemAt(event->position().toPoint()))
            setCurrentItem(rivi);
        Valikko(event->globalPosition().toPoint());
        return;
    }
    QTreeWidget::mousePressEvent(event);
}

void Navigointipuu::leaveEvent(QEvent* event)
{
    m_vihje.Piilota();
    QTreeWidget::leaveEvent(event);
}

void Navigointipuu::keyReleaseEvent(QKeyEvent* event)
{
    if (Näppäin_vapautettu) {
        Näppäin_vapautettu(event->key());
        return; // the tree itself never acts on a released key
    }
    QTreeWidget::keyReleaseEvent(event);
}

void Navigointipuu::dragEnterEvent(QDragEnterEvent* event)
{
    if (Pudotus && event->mimeData()->hasFormat(Pykälän_raahaus))
        event->acceptProposedAction();
    else
        event->ignore();
}

void Navigointipuu::dragMoveEvent(QDragMoveEvent* event)
{
    if (Pudotus && event->mimeData()->hasFormat(Pykälän_raahaus))
        event->acceptProposedAction();
    else
        event->ignore();
}

void Navigointipuu::dropEvent(QDropEvent* event)
{
    if (!Pudotus || !event->mimeData()->hasFormat(Pykälän_raahaus)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    const QString numero = QString::fromUtf8(event->mimeData()->data(Pykälän_raahaus));
    // The row is null when the drop lands below the last one, so the callback has to accept that.
    Pudotus(itemAt(event->position().toPoint()), numero);
}

} // namespace orvi
