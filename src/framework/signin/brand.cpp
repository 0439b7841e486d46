/*
 * Paints the program's visual identity from the product's title, description and accent colour.
 * The banner and the icon share one routine for the mark, with the two colours swapped between
 * them.
 */
#include "framework/signin/brand.h"

#include "platform/ui/colours.h"
#include "platform/ui/fonts.h"

#include <QPainter>

namespace orvi {
namespace {

void Piirrä_merkki(QPainter& painter, const QRect& alue, const QString& nimi, const QColor& pohja,
                   const QColor& kirjain)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(pohja);
    // The radii are percentages of half the side, so the 72-pixel mark gets corners of about 16
    // pixels and the icon keeps the same shape.
    painter.drawRoundedRect(alue, 45, 45, Qt::RelativeSize);
    painter.setPen(kirjain);
    painter.setFont(sansFont(alue.height() * 0.5, true));
    // An empty title draws no letter, only the rounded ground.
    painter.drawText(alue, Qt::AlignCenter, nimi.left(1));
}

} // namespace

void Piirrä_nimiö(QPainter& painter, const QRect& alue, const Tuote& tuote)
{
    painter.save();
    // The circles below reach past the banner's edges and are cut off here; restore() at the end
    // lifts the clip from the caller's painter.
    painter.setClipRect(alue);
    QLinearGradient liuku(alue.topLeft(), alue.bottomRight());
    liuku.setColorAt(0, tuote.Korostusväri.darker(135));
    liuku.setColorAt(1, tuote.Korostusväri.lighter(112));
    painter.fillRect(alue, liuku);

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 22));
    painter.drawEllipse(alue.topRight() + QPoint(-40, 10), 110, 110);
    painter.drawEllipse(alue.bottomRight() + QPoint(-150, 20), 70, 70);

    const QRect merkki(alue.left() + 32, alue.center().y() - 36, 72, 72);
    Piirrä_merkki(painter, merkki, tuote.Ohjelman_otsikko, paperColour, tuote.Korostusväri);
    painter.setPen(Qt::white);
    painter.setFont(sansFont(30, true));
    painter.drawText(merkki.topRight() + QPoint(22, 38), tuote.Ohjelman_otsikko);
    painter.setFont(sansFont(13));
    painter.drawText(merkki.topRight() + QPoint(24, 66), tuote.Kuvaus);
    painter.restore();
}

QIcon Ohjelman_kuvake(const Tuote& tuote)
{
    QPixmap kuva(64, 64);
    kuva.fill(Qt::transparent);
    {
        // The block ends the painter before the pixmap is turned into an icon, as a pixmap should
        // not be copied while it is being painted on.
        QPainter painter(&kuva);
        Piirrä_merkki(painter, kuva.rect(), tuote.Ohjelman_otsikko, tuote.Korostusväri, paperColour);
    }
    return kuva;
}

} // namespace orvi
