#include "framework/start/splash.h"

#include "framework/signin/brand.h"
#include "platform/ui/colours.h"
#include "platform/ui/fonts.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QWindow>

namespace orvi {
namespace {
constexpr int näkyviä_rivejä = 3;
constexpr int latausvaiheita = 6;
constexpr int nimiön_korkeus = 170;
constexpr QSize kuvan_koko(480, 290);
} // namespace

frmKäynnistys::frmKäynnistys(Tuote tuote)
    : Edistymisikkuna(tuote.Ohjelman_otsikko), m_tuote(std::move(tuote)), m_vaiheita(latausvaiheita)
{
    resize(kuvan_koko);
}

void frmKäynnistys::Lisää_tilarivi(const QString& teksti)
{
    m_rivit << teksti;
    Aseta(std::min(100, 100 * static_cast<int>(m_rivit.size()) / m_vaiheita), teksti);
    if (m_kuva.isNull() && !m_tuleva_kuva.valid())
        Aloita_kuva([tuote = m_tuote, koko = Kuvan_koko(), suhde = devicePixelRatio()] {
            QImage kuva(koko, QImage::Format_ARGB32_Premultiplied);
            kuva.setDevicePixelRatio(suhde);
            QPainter painter(&kuva);
            Piirrä_nimiö(painter, QRect(QPoint(), kuva.deviceIndependentSize().toSize()), tuote);
            return kuva;
        });
    if (m_maalattu) {
        update(); // the steps are short, and each painting would hold the sign-in back
        return;
    }
    if (!isVisible()) {
        move(screen()->geometry().center() - rect().center());
        show();
    }
    if (Kuva_valmis()) {
        // The display tells when the window is there, and it is painted as it does.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
        if (!m_maalattu && windowHandle()->isExposed())
            repaint();
    }
}

void frmKäynnistys::Aseta_kuva(std::function<QImage()> tee_kuva, const QString& versio)
{
    m_versio = versio;
    Aloita_kuva(std::move(tee_kuva));
}

void frmKäynnistys::Aloita_kuva(std::function<QImage()> tee_kuva)
{
    m_kuva = {};
    m_tuleva_kuva = std::async(std::launch::async, std::move(tee_kuva));
}

bool frmKäynnistys::Kuva_valmis()
{
    if (m_tuleva_kuva.valid()) {
        if (m_tuleva_kuva.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return false;
        m_kuva = m_tuleva_kuva.get();
    }
    return true;
}

QSize frmKäynnistys::Kuvan_koko() const
{
    return QSize(kuvan_koko.width(), nimiön_korkeus) * devicePixelRatio();
}

void frmKäynnistys::Väistä_seuraavaa_ikkunaa()
{
    // Its last status lines would be painted only to hold that window's own painting back.
    setUpdatesEnabled(false);
    qApp->installEventFilter(this);
}

bool frmKäynnistys::eventFilter(QObject* kohde, QEvent* tapahtuma)
{
    if (tapahtuma->type() == QEvent::Expose && kohde != windowHandle() && kohde->isWindowType() &&
        static_cast<QWindow*>(kohde)->isExposed()) {
        qApp->removeEventFilter(this);
        deleteLater();
    }
    return false;
}

void frmKäynnistys::paintEvent(QPaintEvent*)
{
    // Until its picture is made the window is left blank: painting it would only hold the loading back.
    if (!Kuva_valmis())
        return;
    m_maalattu = true;
    QPainter painter(this);
    painter.fillRect(rect(), paperColour);
    if (m_kuva.isNull()) // a program's picture that could not be made
        Piirrä_nimiö(painter, QRect(0, 0, width(), nimiön_korkeus), m_tuote);
    else
        painter.drawImage(QRect(0, 0, width(), nimiön_korkeus), m_kuva);
    painter.setPen(inkColour);
    if (!m_versio.isEmpty()) {
        painter.setFont(sansFont(9));
        painter.drawText(QRect(0, nimiön_korkeus + 4, width() - 32, 16), Qt::AlignRight, m_versio);
    }
    painter.setFont(sansFont(10));
    painter.drawText(QRect(32, nimiön_korkeus + 14, width() - 64, 62), Qt::AlignBottom,
                     m_rivit.mid(std::max<qsizetype>(m_rivit.size() - näkyviä_rivejä, 0)).join(u'\n'));
    Piirrä_palkki(painter, QRect(32, height() - 32, width() - 64, 10));
}

} // namespace orvi
