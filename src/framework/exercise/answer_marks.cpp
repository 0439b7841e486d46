#include "framework/exercise/answer_marks.h"

#include "framework/exercise/comparison.h"
#include "platform/ui/colours.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace orvi {

namespace {

/// The outline of a text as the font paints it, from its baseline. The font's own tight bounds of a glyph can
/// disagree with it: those of "*" reach down to the baseline, where the star stands only as high as the capitals.
QPainterPath Ääriviiva(QFont fontti, const QString& teksti)
{
    fontti.setUnderline(false);
    fontti.setStrikeOut(false);
    QPainterPath viiva;
    viiva.addText(0, 0, fontti, teksti);
    return viiva;
}

} // namespace

QPainterPath Puuttuvan_merkin_kuvio(const QFont& fontti)
{
    const QPainterPath tähti = Ääriviiva(fontti, QString(mLausetarkastus::Puuttuvan_merkki));
    const QRectF ala = tähti.boundingRect();
    const QRectF kirjain = Ääriviiva(fontti, "o").boundingRect();
    if (ala.height() <= 0)
        return {};
    const double kerroin = kirjain.height() / ala.height();
    return QTransform()
        .translate(ala.left() * (1 - kerroin), kirjain.bottom() - ala.bottom() * kerroin)
        .scale(kerroin, kerroin)
        .map(tähti);
}

double Puuttuvan_merkin_lisäväli(const QFont& fontti)
{
    const QFontMetricsF mitat(fontti);
    const double väli = mitat.horizontalAdvance(u'o') / 8;
    return std::max(0.0, Puuttuvan_merkin_kuvio(fontti).boundingRect().right() + väli -
                             mitat.horizontalAdvance(mLausetarkastus::Puuttuvan_merkki));
}

const Sanan_ulkoasu::Väripari& Sanan_ulkoasu::Tilassa(Sanan_tila tila) const
{
    switch (tila) {
    case Sanan_tila::Levossa:
        break;
    case Sanan_tila::Valittu:
        return Valittu;
    case Sanan_tila::Oikein:
        return Oikein;
    case Sanan_tila::Väärin:
        return Väärin;
    }
    return Levossa;
}

QString Tyylinä(const Sanan_ulkoasu::Väripari& värit)
{
    return QStringLiteral("background:%1; color:%2;").arg(värit.Pohja.name(), värit.Teksti.name());
}

Sananappi::Sananappi(QWidget* isä, const Sanan_ulkoasu& ulkoasu) : QPushButton(isä), m_ulkoasu(ulkoasu)
{
    setAutoDefault(false);
    setDefault(false);
    setFocusPolicy(Qt::NoFocus);
}

void Sananappi::Aseta_tila(Sanan_tila tila)
{
    if (std::exchange(m_tila, tila) != tila)
        update();
}

void Sananappi::Aseta_tekstin_asettelu(int liput, int reunus)
{
    m_liput = liput;
    m_reunus = reunus;
    update();
}

void Sananappi::paintEvent(QPaintEvent* /*tapahtuma*/)
{
    const Sanan_ulkoasu::Väripari& värit = m_ulkoasu.Tilassa(m_tila);
    QPainter piirtäjä(this);
    piirtäjä.fillRect(rect(), värit.Pohja);
    piirtäjä.setPen(inkColour);
    piirtäjä.drawRect(rect().adjusted(0, 0, -1, -1));
    QRect ala = rect().adjusted(1, 1, -1, -1) - QMargins(m_reunus, m_reunus, m_reunus, m_reunus);
    // As in a framed label, text at an edge keeps half an x from the frame, the margin included.
    if (const int sisennys = fontMetrics().horizontalAdvance(u'x') / 2 - m_reunus; sisennys > 0) {
        if (m_liput & Qt::AlignLeft)
            ala.setLeft(ala.left() + sisennys);
        else if (m_liput & Qt::AlignRight)
            ala.setRight(ala.right() - sisennys);
        if (m_liput & Qt::AlignTop)
            ala.setTop(ala.top() + sisennys);
        else if (m_liput & Qt::AlignBottom)
            ala.setBottom(ala.bottom() - sisennys);
    }
    piirtäjä.setPen(värit.Teksti);
    piirtäjä.drawText(ala, m_liput, text());
}

} // namespace orvi
