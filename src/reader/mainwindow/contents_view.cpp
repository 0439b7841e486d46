#include "reader/mainwindow/contents_view.h"

#include "platform/ui/pictures.h"
#include "reader/mainwindow/skinned_area.h"

#include <QMouseEvent>
#include <QPainter>

namespace orvi {
namespace {

/// A hot spot: the up-arrow pointer, the chapter's title as its tip, a click opens it.
class Sisällysnappi : public QWidget {
public:
    Sisällysnappi(Sisällysnäkymä* näkymä, int i) : QWidget(näkymä), m_näkymä(näkymä), m_i(i)
    {
        setObjectName(QString("ImageNappi%1").arg(i));
        setCursor(Qt::UpArrowCursor);
        setMouseTracking(true);
    }

protected:
    void enterEvent(QEnterEvent*) override
    {
        if (m_näkymä->Vihje)
            setToolTip(m_näkymä->Vihje(m_i));
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_näkymä->Napsautettu)
            m_näkymä->Napsautettu(m_i);
    }

private:
    Sisällysnäkymä* m_näkymä;
    int m_i;
};

} // namespace

Sisällysnäkymä::Sisällysnäkymä(QWidget* isä, Olemusalue* tausta, const QString& nimi) : QWidget(isä), m_tausta(tausta)
{
    setObjectName(nimi);
}

void Sisällysnäkymä::Aseta_kuva(QImage kuva)
{
    // Its green is left out once, not at every layout.
    m_kuva = kuva.isNull() ? kuva : colourKeyed(std::move(kuva), QColor(0, 255, 0));
    Kokoa_uudelleen();
    update();
}

void Sisällysnäkymä::Luo_napit(int määrä)
{
    while (int(m_napit.size()) < määrä) {
        auto* nappi = new Sisällysnappi(this, int(m_napit.size()));
        nappi->show();
        nappi->raise();
        m_napit.push_back(nappi);
    }
}

QWidget* Sisällysnäkymä::Nappi(int i) const
{
    return i >= 0 && i < int(m_napit.size()) ? m_napit[i] : nullptr;
}

void Sisällysnäkymä::Kokoa()
{
    if (size().isEmpty())
        return;
    const qreal tiheys = devicePixelRatioF();
    QPixmap kuva(size() * tiheys);
    kuva.setDevicePixelRatio(tiheys);
    kuva.fill(Qt::white);
    QPainter piirtäjä(&kuva);
    piirtäjä.setRenderHint(QPainter::SmoothPixmapTransform);
    // The window background under the area, then the contents over it with its green left out.
    m_tausta->Piirrä_kontrollin_tila(piirtäjä, QRectF(QPointF(), QSizeF(size())),
                                     QRect(m_tausta->mapFromGlobal(mapToGlobal(QPoint())), size()),
                                     Napin_tila::Normaali);
    if (!m_kuva.isNull())
        piirtäjä.drawImage(QRectF(QPointF(), QSizeF(size())), m_kuva);
    m_koottu = kuva;
}

void Sisällysnäkymä::paintEvent(QPaintEvent*)
{
    if (m_koottu.isNull())
        Kokoa();
    QPainter(this).drawPixmap(0, 0, m_koottu);
}

void Sisällysnäkymä::resizeEvent(QResizeEvent*)
{
    if (!m_koottu.isNull() && m_koottu.deviceIndependentSize().toSize() != size())
        Kokoa();
}

} // namespace orvi
