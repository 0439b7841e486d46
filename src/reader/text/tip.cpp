#include "reader/text/tip.h"

#include <QToolTip>

namespace orvi {

void Näytä_värivihje(QWidget* kohde, QPoint kohta, const Vihje& vihje)
{
    if (vihje.Teksti.isEmpty()) {
        QToolTip::hideText();
        return;
    }
    QPalette paletti = QToolTip::palette();
    paletti.setColor(QPalette::ToolTipBase, Rgb_väriksi(vihje.Tausta));
    paletti.setColor(QPalette::ToolTipText, Rgb_väriksi(vihje.Väri));
    QToolTip::setPalette(paletti);
    // A tip already up keeps its colours: hiding it first shows the new ones.
    QToolTip::hideText();
    QToolTip::showText(kohta, vihje.Teksti, kohde);
}

} // namespace orvi
