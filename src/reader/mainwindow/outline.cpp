/*
 * Sizes and shows the outline that follows a resize drag. Aloita stores the owner's place and
 * ratio, which Siirrä needs for every later move, so it has to come first. The owner's geometry is
 * only read here.
 */
#include "reader/mainwindow/outline.h"

#include <QScreen>

namespace orvi {

namespace {
constexpr QSize Pienin(640, 480);
} // namespace

QRect Ääriviivan_koko(QRect ehdotus, QSize näyttö, double korkeus_leveydestä, QPoint osoitin)
{
    // On a 1280 x 1024 screen with ratio 0.75, 1400 x 900 at the origin becomes 1280 x 1024, then
    // 1280 x 960, and the second round changes nothing. The limit of four rounds ends cases where
    // the rules keep undoing each other.
    for (int kierros = 0; kierros < 4; ++kierros) {
        const QRect ennen = ehdotus;
        if (ehdotus.width() > näyttö.width() || ehdotus.height() > näyttö.height())
            ehdotus.setSize(näyttö);
        if (ehdotus.width() < Pienin.width() && ehdotus.height() < Pienin.height())
            ehdotus.setSize(Pienin);
        if (korkeus_leveydestä > 0) {
            const int dx = osoitin.x() - ehdotus.left();
            if (ehdotus.top() + dx * korkeus_leveydestä >= osoitin.y())
                ehdotus.setHeight(qRound(ehdotus.width() * korkeus_leveydestä));
            else
                ehdotus.setWidth(qRound(ehdotus.height() / korkeus_leveydestä));
        }
        if (ehdotus == ennen)
            break;
    }
    return ehdotus;
}

Ääriviiva::Ääriviiva(QWidget* omistaja) : ResizeOutline(omistaja), m_omistaja(omistaja)
{
    setObjectName("frmSkaalaus");
}

void Ääriviiva::Aloita()
{
    m_alku = m_omistaja->geometry();
    m_suhde = m_alku.width() > 0 ? double(m_alku.height()) / m_alku.width() : 0;
    setGeometry(m_alku);
    show();
    raise();
}

void Ääriviiva::Siirrä(QPoint siirto, QPoint osoitin)
{
    const QScreen* näyttö = m_omistaja->screen();
    const QSize koko = näyttö ? näyttö->geometry().size() : QSize(1280, 1024);
    // Measured from the starting size, not the current outline, because `siirto` is the whole drag
    // so far.
    QRect ehdotus(m_alku.topLeft(), m_alku.size() + QSize(siirto.x(), siirto.y()));
    setGeometry(Ääriviivan_koko(ehdotus, koko, m_suhde, osoitin));
}

} // namespace orvi
