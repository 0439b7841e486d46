/*
 * Draws a progress card while the caller's work keeps the event loop from running. Aseta just
 * stores the values; Näytä_heti has to follow for them to be seen at once.
 */
#include "framework/common/progress_window.h"

#include "platform/ui/colours.h"
#include "platform/ui/fonts.h"

#include <QCoreApplication>
#include <QPainter>
#include <QScreen>
#include <QWindow>

namespace orvi {

Edistymisikkuna::Edistymisikkuna(QString kehote)
    : QWidget(nullptr, Qt::ToolTip | Qt::WindowDoesNotAcceptFocus), m_kehote(std::move(kehote))
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(m_kehote);
    resize(400, 130);
}

void Edistymisikkuna::Aseta(int arvo, const QString& selite)
{
    // Keeps the bar inside its track: 120 is stored as 100 and -5 as 0.
    m_arvo = std::clamp(arvo, 0, 100);
    if (!selite.isEmpty())
        m_selite = selite;
}

void Edistymisikkuna::Näytä_heti()
{
    if (!isVisible()) {
        move(screen()->geometry().center() - rect().center());
        show();
    }
    // The window can be painted only after the display has said that it is there, and is painted as it says so.
    if (!testAttribute(Qt::WA_Mapped) || !windowHandle()->isExposed()) {
        // User input and socket events are held back, so that waiting for the display cannot start
        // other work in the middle of the caller's.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
        if (windowHandle()->isExposed())
            return;
    }
    repaint();
}

void Edistymisikkuna::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().highlight());
    // What this leaves uncovered of the highlight colour forms a band six pixels high at the top
    // and a thin border elsewhere.
    painter.fillRect(rect().adjusted(1, 6, -1, -1), paperColour);
    painter.setPen(inkColour);
    painter.setFont(sansFont(13, true));
    painter.drawText(QRect(24, 22, width() - 48, 28), Qt::AlignVCenter, m_kehote);
    painter.setFont(sansFont(10));
    painter.drawText(QRect(24, 52, width() - 48, 24), Qt::AlignVCenter, m_selite);
    Piirrä_palkki(painter, QRect(24, 92, width() - 48, 10));
}

void Edistymisikkuna::Piirrä_palkki(QPainter& painter, const QRect& alue) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(paperColour.darker(112));
    painter.drawRoundedRect(alue, 5, 5);
    painter.setBrush(palette().highlight());
    // Multiplies before the whole-number division, which would otherwise give 0 for values below
    // 100. A track 352 wide at 50 is filled to 176.
    painter.drawRoundedRect(QRect(alue.topLeft(), QSize(alue.width() * m_arvo / 100, alue.height())), 5, 5);
}

} // namespace orvi
