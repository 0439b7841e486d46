/*
 * Paints the loading window in two layers: a background image drawn on another thread, and the
 * status lines with the bar, drawn over it in paintEvent. Each new status line moves the bar,
 * starts the background if nothing has, and shows the window or asks for a repaint. Tausta_valmis
 * polls the background's future and moves the result into m_tausta, so the loading never blocks on
 * it. After Väistä_seuraavaa_ikkunaa an event filter deletes the window when another one is
 * exposed.
 */
#include "framework/start/splash.h"

#include "platform/base/beside.h"

#include "framework/signin/brand.h"
#include "platform/ui/colours.h"
#include "platform/ui/fonts.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QWindow>

namespace orvi {
namespace {
constexpr int Näkyviä_rivejä = 3;
// Matches the six lines that Työkirja::Lataa adds when no shell is set; Aseta_vaiheita replaces
// it.
constexpr int Latausvaiheita = 6;
constexpr int Nimiön_korkeus = 170;
constexpr QSize kuvan_koko(480, 290);
} // namespace

frmKäynnistys::frmKäynnistys(Tuote tuote)
    : Edistymisikkuna(tuote.Ohjelman_otsikko), m_tuote(std::move(tuote)), m_vaiheita(Latausvaiheita)
{
    resize(kuvan_koko);
}

void frmKäynnistys::Lisää_tilarivi(const QString& teksti)
{
    m_rivit << teksti;
    Aseta(std::min(100, 100 * static_cast<int>(m_rivit.size()) / m_vaiheita), teksti);
    if (m_tausta.isNull() && !m_tuleva_tausta.valid())
        Aloita_tausta({});
    if (m_maalattu) {
        update(); // the steps are short, and each painting would hold the sign-in back
        return;
    }
    if (!isVisible()) {
        move(screen()->geometry().center() - rect().center());
        show();
    }
    if (Tausta_valmis()) {
        // The display tells when the window is there, and it is painted as it does.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
        // The events just handled may already have painted the window, hence the second look at
        // m_maalattu.
        if (!m_maalattu && windowHandle()->isExposed())
            repaint();
    }
}

void frmKäynnistys::Aseta_kuva(std::function<QImage()> tee_kuva, const QString& versio)
{
    Aloita_tausta([tee_kuva = std::move(tee_kuva), versio](QPainter& painter, const QRect& alue) {
        const QImage kuva = tee_kuva();
        if (kuva.isNull())
            return false;
        painter.drawImage(alue, kuva);
        painter.setPen(inkColour);
        painter.setFont(sansFont(9));
        painter.drawText(QRect(0, alue.bottom() + 5, alue.width() - 32, 16), Qt::AlignRight, versio);
        return true;
    });
}

void frmKäynnistys::Aloita_tausta(std::function<bool(QPainter&, const QRect&)> piirrä_kuva)
{
    m_tausta = {};
    // The lambda captures nothing, so the worker reads no member of the window; size and pixel
    // ratio are read here, on the calling thread.
    m_tuleva_tausta = beside(
        [](const std::function<bool(QPainter&, const QRect&)>& piirrä_kuva, const Tuote& tuote, QSize koko,
           qreal suhde) {
            // At a ratio of 1.5 the image has 720 x 435 pixels, while the painter still works in
            // 480 x 290 units.
            QImage tausta(koko * suhde, QImage::Format_ARGB32_Premultiplied);
            tausta.setDevicePixelRatio(suhde);
            tausta.fill(paperColour);
            QPainter painter(&tausta);
            const QRect alue(0, 0, koko.width(), Nimiön_korkeus);
            if (!piirrä_kuva || !piirrä_kuva(painter, alue))
                Piirrä_nimiö(painter, alue, tuote);
            return tausta;
        },
        std::move(piirrä_kuva), m_tuote, size(), devicePixelRatio());
}

bool frmKäynnistys::Tausta_valmis()
{
    if (m_tuleva_tausta.valid()) {
        if (m_tuleva_tausta.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return false;
        // get() leaves the future invalid, so later calls skip this block and answer from
        // m_tausta.
        m_tausta = m_tuleva_tausta.get();
    }
    return !m_tausta.isNull();
}

QSize frmKäynnistys::Kuvan_koko() const
{
    return QSize(kuvan_koko.width(), Nimiön_korkeus) * devicePixelRatio();
}

void frmKäynnistys::Väistä_seuraavaa_ikkunaa()
{
    // Its last status lines would be painted only to hold that window's own painting back.
    setUpdatesEnabled(false);
    qApp->installEventFilter(this);
}

bool frmKäynnistys::eventFilter(QObject* kohde, QEvent* tapahtuma)
{
    // Expose also comes when a window is hidden, so isExposed() decides. The type test must
    // precede the cast, as an application-wide filter sees events of every kind of object.
    if (tapahtuma->type() == QEvent::Expose && kohde != windowHandle() && kohde->isWindowType() &&
        static_cast<QWindow*>(kohde)->isExposed()) {
        qApp->removeEventFilter(this);
        // Deletion waits for the event loop because this object's own filter is still running.
        deleteLater();
    }
    return false;
}

void frmKäynnistys::paintEvent(QPaintEvent*)
{
    // Until its picture is made the window is left blank: painting it would only hold the loading back.
    if (!Tausta_valmis())
        return;
    m_maalattu = true;
    QPainter painter(this);
    painter.drawImage(rect(), m_tausta);
    painter.setPen(inkColour);
    painter.setFont(sansFont(10));
    // Shows the newest three lines: of five, mid(2) drops two; of two, the start is held at 0.
    painter.drawText(QRect(32, Nimiön_korkeus + 14, width() - 64, 62), Qt::AlignBottom,
                     m_rivit.mid(std::max<qsizetype>(m_rivit.size() - Näkyviä_rivejä, 0)).join(u'\n'));
    Piirrä_palkki(painter, QRect(32, height() - 32, width() - 64, 10));
}

} // namespace orvi
