/*
 * An event filter on the whole application catches tooltip events, shows the widget's text itself
 * and stops the event, so that Qt does not show it again.
 */
#include "platform/ui/tooltips.h"

#include "platform/ui/fonts.h"

#include <QApplication>
#include <QHelpEvent>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

namespace orvi {

QString wrappedToolTip(const QString& text, int width)
{
    // Even a short text is escaped if Qt would take it for markup, so that it shows as typed.
    if (measureText(text, QToolTip::font()).width() <= width && !Qt::mightBeRichText(text))
        return text;
    return QString("<table width=%1><tr><td>%2</td></tr></table>").arg(width).arg(text.toHtmlEscaped());
}

ToolTipStyle::ToolTipStyle(int width, int ms) : m_width(width), m_ms(ms)
{
    qApp->installEventFilter(this);
}

ToolTipStyle::~ToolTipStyle()
{
    qApp->removeEventFilter(this);
}

bool ToolTipStyle::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ToolTip || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    // Not stopped here, so the event can still reach a parent that has a tooltip.
    if (widget->toolTip().isEmpty())
        return false;
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), wrappedToolTip(widget->toolTip(), m_width), widget,
                       {}, m_ms);
    return true;
}

} // namespace orvi
