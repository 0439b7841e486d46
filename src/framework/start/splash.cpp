#include "framework/start/splash.h"

#include "framework/signin/brand.h"
#include "platform/ui/colours.h"
#include "platform/ui/fonts.h"

#include <QApplication>
#include <QPainter>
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
    // Painted at once only the first time: the steps are short, and each painting would hold the sign-in back.
    if (isVisible())
        update();
    else
        Näytä_heti();
}

void frmKäynnistys::Aseta_kuva(const QImage& kuva, const QString& versio)
{
    m_kuva = kuva;
    m_versio = versio;
    resize(kuvan_koko);
    Näytä_heti();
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
    QPainter painter(this);
    painter.fillRect(rect(), paperColour);
    if (m_kuva.isNull()) {
        Piirrä_nimiö(painter, QRect(0, 0, width(), nimiön_korkeus), m_tuote);
    } else {
        painter.drawImage(QRect(0, 0, width(), nimiön_korkeus), m_kuva);
        painter.setPen(inkColour);
        painter.setFont(sansFont(9));
        painter.drawText(QRect(0, nimiön_korkeus + 4, width() - 32, 16), Qt::AlignRight, m_versio);
    }
    painter.setPen(inkColour);
    painter.setFont(sansFont(10));
    painter.drawText(QRect(32, nimiön_korkeus + 14, width() - 64, 62), Qt::AlignBottom,
                     m_rivit.mid(std::max<qsizetype>(m_rivit.size() - näkyviä_rivejä, 0)).join(u'\n'));
    Piirrä_palkki(painter, QRect(32, height() - 32, width() - 64, 10));
}

} // namespace orvi
