/*
 * Shows a coloured tip near a point, keeps it on that point's screen and hides it after
 * Vihjeen_kesto; an empty text hides it at once.
 */
#include "reader/navigation/hover_tip.h"

#include "reader/services/panel_state.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace orvi {

Värivihje::Värivihje() : QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint)
{
    setTextFormat(Qt::PlainText);
    setMargin(4);
}

void Värivihje::Näytä(const QString& teksti, QColor tausta, QColor teksti_väri, QPoint kohta)
{
    if (teksti.isEmpty()) {
        Piilota();
        return;
    }
    setStyleSheet(
        QString("QLabel { background: %1; color: %2; border: 1px solid %2; }").arg(tausta.name(), teksti_väri.name()));
    setText(teksti);
    // One line while it fits in the tip's width, wrapped within it otherwise.
    setWordWrap(false);
    // Lifts the fixed width that a wrapped tip left behind, so that adjustSize measures the new
    // text on one line.
    setMinimumWidth(0);
    setMaximumWidth(QWIDGETSIZE_MAX);
    adjustSize();
    if (width() > Vihjeen_leveys) {
        setWordWrap(true);
        setFixedWidth(Vihjeen_leveys);
        adjustSize();
    }
    // Set off from the point so that the pointer does not cover the text.
    QPoint paikka = kohta + QPoint(12, 18);
    if (const QScreen* näyttö = QGuiApplication::screenAt(kohta)) {
        const QRect ala = näyttö->availableGeometry();
        paikka.setX(std::min(paikka.x(), ala.right() - width()));
        paikka.setY(std::min(paikka.y(), ala.bottom() - height()));
    }
    move(paikka);
    show();
    raise();
    // An earlier tip's timer may still be running; comparing texts keeps it from hiding a tip with
    // another text.
    QTimer::singleShot(Vihjeen_kesto, this, [this, teksti] {
        if (text() == teksti)
            hide();
    });
}

void Värivihje::Piilota()
{
    hide();
    clear();
}

} // namespace orvi
