#include "framework/start/splash.h"

#include "framework/signin/brand.h"
#include "platform/ui/colours.h"
#include "platform/ui/fonts.h"

#include <QPainter>

namespace orvi {
namespace {
constexpr int näkyviä_rivejä = 3;
constexpr int latausvaiheita = 6;
constexpr int nimiön_korkeus = 170;
} // namespace

frmKäynnistys::frmKäynnistys(Tuote tuote) : Edistymisikkuna(tuote.Ohjelman_otsikko), m_tuote(std::move(tuote))
{
    resize(480, 290);
}

void frmKäynnistys::Lisää_tilarivi(const QString& teksti)
{
    m_rivit << teksti;
    Aseta(100 * static_cast<int>(m_rivit.size()) / latausvaiheita, teksti);
    // Painted at once only the first time: the steps are short, and each painting would hold the sign-in back.
    if (isVisible())
        update();
    else
        Näytä_heti();
}

void frmKäynnistys::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), paperColour);
    Piirrä_nimiö(painter, QRect(0, 0, width(), nimiön_korkeus), m_tuote);
    painter.setPen(inkColour);
    painter.setFont(sansFont(10));
    painter.drawText(QRect(32, nimiön_korkeus + 14, width() - 64, 62), Qt::AlignBottom,
                     m_rivit.mid(std::max<qsizetype>(m_rivit.size() - näkyviä_rivejä, 0)).join(u'\n'));
    Piirrä_palkki(painter, QRect(32, height() - 32, width() - 64, 10));
}

} // namespace orvi
