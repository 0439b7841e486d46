/*
 * Paints the window background with the contents picture scaled over it, and lays clickable hot
 * spots on top. The picture is decoded, keyed and cropped beside the main thread, and the painting
 * collects the result. A hot spot only passes its index to the view's callbacks, which may be
 * unset.
 */
#include "reader/mainwindow/contents_view.h"

#include "platform/base/beside.h"

#include "platform/base/error.h"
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
        // Qt sends the release to the widget that was pressed, so a pointer dragged off the spot
        // before letting go opens nothing.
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
    // Qt then erases nothing beforehand, so paintEvent has to cover the whole rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Sisällysnäkymä::Aseta_kuva(std::optional<QByteArray> tavut, const QString& nimi)
{
    m_kuva = {};
    m_tuleva = {};
    if (tavut)
        // Its green is left out once, not at every painting.
        m_tuleva = beside(
            [](const QByteArray& tavut, const QString& nimi) {
                // An exception left in the future would be thrown again by get(), in the middle of
                // a painting.
                try {
                    return Näkyvä_osa(colourKeyed(decodePicture(tavut, nimi), QColor(0, 255, 0)));
                } catch (const FileError&) {
                    return Sisällyskuva{}; // a damaged picture shows the background alone
                }
            },
            std::move(*tavut), nimi);
    update();
}

void Sisällysnäkymä::Luo_napit(int määrä)
{
    // Counts on from the spots already made, so a smaller or repeated number changes nothing and
    // each index matches its position in the list.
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

const Sisällysnäkymä::Sisällyskuva& Sisällysnäkymä::Kuva()
{
    // get() waits for unfinished decoding and leaves the future invalid, so later paintings go
    // straight to the kept picture.
    if (m_tuleva.valid())
        m_kuva = m_tuleva.get();
    return m_kuva;
}

Sisällysnäkymä::Sisällyskuva Sisällysnäkymä::Näkyvä_osa(const QImage& kuva)
{
    // The rows and columns that have anything but the left-out green.
    QRect osa;
    for (int y = 0; y < kuva.height(); ++y) {
        // Reading pixels as QRgb needs a 32-bit image with alpha.
        const auto* rivi = reinterpret_cast<const QRgb*>(kuva.constScanLine(y));
        int vasen = 0;
        int oikea = kuva.width();
        while (vasen < oikea && qAlpha(rivi[vasen]) == 0)
            ++vasen;
        while (oikea > vasen && qAlpha(rivi[oikea - 1]) == 0)
            --oikea;
        // In a row 10 wide with only pixels 3 to 7 visible, vasen stops at 3 and oikea at 8, which
        // adds a strip 5 wide. A fully transparent row adds nothing.
        if (vasen < oikea)
            osa |= QRect(vasen, y, oikea - vasen, 1);
    }
    return {kuva.copy(osa), osa, kuva.size()};
}

void Sisällysnäkymä::paintEvent(QPaintEvent*)
{
    QPainter piirtäjä(this);
    piirtäjä.setRenderHint(QPainter::SmoothPixmapTransform);
    // The window background under the area, then the contents over it with its green left out.
    piirtäjä.fillRect(rect(), Qt::white);
    m_tausta->Piirrä_kontrollin_tila(
        piirtäjä, QRectF(rect()), QRect(m_tausta->mapFromGlobal(mapToGlobal(QPoint())), size()), Napin_tila::Normaali);
    if (const Sisällyskuva& kuva = Kuva(); !kuva.kuva.isNull()) {
        // The scale comes from the whole picture's size, not the cropped part's: at 800 shown 1200
        // wide it is 1.5, and a part starting at 100 lands at 150. The null check above also keeps
        // a zero size out of the division.
        const double x = double(width()) / kuva.koko.width();
        const double y = double(height()) / kuva.koko.height();
        const QRectF kohde(kuva.osa.x() * x, kuva.osa.y() * y, kuva.osa.width() * x, kuva.osa.height() * y);
        piirtäjä.drawImage(kohde, kuva.kuva);
    }
}

} // namespace orvi
